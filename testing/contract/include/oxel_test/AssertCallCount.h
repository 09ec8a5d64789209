// The calls of the host's assertion switch (Oxel::AssertOption::
// IsAssertEnabled()), where the host tells them. The stand-in counts them
// per thread; another host has no way to say. So a test checks what the
// library read or wrote with every host, and how often it consulted the
// switch where the stand-in is the host, from one table and with no
// preprocessor switch: the build links the answer that fits its host.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

namespace oxel_test {

// The calls made on this thread so far, or nothing where the host keeps
// no count.
std::optional<std::size_t> AssertCallCount() noexcept;

// The calls that `call` made on this thread, or nothing where the host
// keeps no count. Whatever `call` throws passes through.
template <class Call>
std::optional<std::size_t> AssertCallsDuring(Call&& call) {
    const std::optional<std::size_t> before = AssertCallCount();
    std::forward<Call>(call)();
    const std::optional<std::size_t> after = AssertCallCount();
    if (!before || !after) return std::nullopt;
    return *after - *before;
}

}  // namespace oxel_test
