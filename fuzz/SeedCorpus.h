// The seed corpora, compiled into the replay test so that it reads no files
// and runs the same wherever the test program runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace oxel_fuzz {

struct Seed {
    std::string name;  // the seed's file name, as a C identifier
    std::string bytes;
};

// One function per corpus folder, generated from fuzz/corpus/<target>/.
const std::vector<Seed>& PhantomReaderSeeds();
const std::vector<Seed>& FaceDeltaReaderSeeds();
const std::vector<Seed>& FaceDeltaWriterSeeds();

}  // namespace oxel_fuzz
