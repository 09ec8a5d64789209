// How a libFuzzer target reports a broken property: the check's account on
// standard error, then abort(), which libFuzzer records as a crash and saves
// the input for. abort() rather than assert(), which NDEBUG would remove.
#pragma once

#include "FuzzChecks.h"

#include <cstdio>
#include <cstdlib>

namespace oxel_fuzz {

inline int RunFuzzCheck(FuzzCheck check, const std::uint8_t* data, std::size_t size) {
    const std::string failure = check(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "property broken: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}

}  // namespace oxel_fuzz
