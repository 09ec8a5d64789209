// Replays every seed of the fuzz corpora through its target's check, so that
// each build, also one without clang or libFuzzer, holds the fuzzed
// properties on the seeds.
#include "FuzzChecks.h"
#include "SeedCorpus.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace oxel_fuzz {

// Names a seed in test output by its file, not by its bytes.
void PrintTo(const Seed& seed, std::ostream* out) { *out << seed.name; }

}  // namespace oxel_fuzz

namespace {

using oxel_fuzz::Seed;

std::string SeedName(const ::testing::TestParamInfo<Seed>& info) { return info.param.name; }

std::string Replay(oxel_fuzz::FuzzCheck check, const Seed& seed) {
    return check(reinterpret_cast<const std::uint8_t*>(seed.bytes.data()), seed.bytes.size());
}

class PhantomReaderCorpus : public ::testing::TestWithParam<Seed> {};
class FaceDeltaReaderCorpus : public ::testing::TestWithParam<Seed> {};
class FaceDeltaWriterCorpus : public ::testing::TestWithParam<Seed> {};

TEST_P(PhantomReaderCorpus, SeedHoldsTheFuzzedProperty) {
    EXPECT_EQ(Replay(oxel_fuzz::CheckPhantomReader, GetParam()), "");
}

TEST_P(FaceDeltaReaderCorpus, SeedHoldsTheFuzzedProperty) {
    EXPECT_EQ(Replay(oxel_fuzz::CheckFaceDeltaReader, GetParam()), "");
}

TEST_P(FaceDeltaWriterCorpus, SeedHoldsTheFuzzedProperty) {
    EXPECT_EQ(Replay(oxel_fuzz::CheckFaceDeltaWriter, GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, PhantomReaderCorpus, ::testing::ValuesIn(oxel_fuzz::PhantomReaderSeeds()), SeedName);
INSTANTIATE_TEST_SUITE_P(Seeds, FaceDeltaReaderCorpus, ::testing::ValuesIn(oxel_fuzz::FaceDeltaReaderSeeds()),
                         SeedName);
INSTANTIATE_TEST_SUITE_P(Seeds, FaceDeltaWriterCorpus, ::testing::ValuesIn(oxel_fuzz::FaceDeltaWriterSeeds()),
                         SeedName);

}  // namespace
