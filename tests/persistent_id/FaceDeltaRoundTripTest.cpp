// Whatever map the writer writes, the reader reads back the same: every
// entry, set and identifier in the same order, and writing that map again
// gives the same text. Maps come from a seeded generator, so a failure names
// the seed and the map number that reproduce it.
#include "FaceDeltaRecords.h"

#include <oxel_test/AssertCallExpectation.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace {

using oxel_test::Entries;
using oxel_test::FaceDelta;
using oxel_test::Set;
using oxel_test::SetList;

class MapGenerator {
public:
    explicit MapGenerator(std::uint32_t seed) : m_random(seed) {}

    // Up to 12 entries with distinct identifiers, since the host map keeps
    // one entry per identifier.
    Entries NextMap() {
        Entries entries;
        std::set<std::string> taken;
        const std::size_t count = Below(13);
        while (entries.size() < count) {
            std::string identifier = NextIdentifier();
            if (!taken.insert(identifier).second) continue;
            entries.emplace_back(std::move(identifier), NextSetList());
        }
        return entries;
    }

private:
    // The engine's output is fixed by the standard, the distributions' is
    // not; drawing straight from the engine keeps a seed's maps the same
    // with every standard library.
    std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(m_random() % bound); }

    std::string NextIdentifier() {
        std::string identifier;
        if (Below(8) == 0) return identifier;
        const std::size_t length = 1 + Below(10);
        for (std::size_t i = 0; i < length; ++i) AppendUtf8(identifier, NextCodePoint());
        return identifier;
    }

    // Every kind the writer treats differently: plain ASCII, characters it
    // escapes, U+007F, and one to four byte sequences up to U+10FFFF.
    char32_t NextCodePoint() {
        switch (Below(7)) {
            case 0: return static_cast<char32_t>(Pick(0x01, 0x1F));
            case 1: return Below(2) == 0 ? U'"' : U'\\';
            case 2: return U'\x7F';
            case 3: return static_cast<char32_t>(Pick(0x80, 0x7FF));
            case 4: {
                const std::uint32_t codePoint = Pick(0x800, 0xFFFF - 0x800);
                // Skips the surrogates, which UTF-8 cannot encode.
                return static_cast<char32_t>(codePoint < 0xD800 ? codePoint : codePoint + 0x800);
            }
            case 5: return static_cast<char32_t>(Pick(0x10000, 0x10FFFF));
            default: return static_cast<char32_t>(Pick(0x20, 0x7E));
        }
    }

    std::uint32_t Pick(std::uint32_t low, std::uint32_t high) {
        return low + static_cast<std::uint32_t>(m_random() % (high - low + 1));
    }

    static void AppendUtf8(std::string& text, char32_t codePoint) {
        const auto byte = [&text](std::uint32_t value) {
            text += static_cast<char>(static_cast<unsigned char>(value));
        };
        const auto value = static_cast<std::uint32_t>(codePoint);
        if (value < 0x80) {
            byte(value);
        } else if (value < 0x800) {
            byte(0xC0 | (value >> 6));
            byte(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            byte(0xE0 | (value >> 12));
            byte(0x80 | ((value >> 6) & 0x3F));
            byte(0x80 | (value & 0x3F));
        } else {
            byte(0xF0 | (value >> 18));
            byte(0x80 | ((value >> 12) & 0x3F));
            byte(0x80 | ((value >> 6) & 0x3F));
            byte(0x80 | (value & 0x3F));
        }
    }

    SetList NextSetList() {
        SetList sets(Below(3) == 0 ? 0 : Below(6));
        for (Set& set : sets) {
            set.resize(Below(4) == 0 ? 0 : Below(8));
            for (int& id : set) id = NextId(set);
        }
        return sets;
    }

    // Duplicates come from repeating an id already drawn for the set.
    int NextId(const Set& set) {
        switch (Below(6)) {
            case 0: return std::numeric_limits<int>::min();
            case 1: return std::numeric_limits<int>::max();
            case 2: return static_cast<int>(Below(3)) - 1;
            case 3: return set.empty() ? 0 : set[Below(set.size())];
            default: return static_cast<int>(static_cast<std::int64_t>(m_random()) - 2147483648LL);
        }
    }

    std::mt19937 m_random;
};

constexpr std::size_t kMapsPerSeed = 300;

class FaceDeltaRoundTrip : public testing::TestWithParam<std::uint32_t> {};

TEST_P(FaceDeltaRoundTrip, ReadsBackWhatWasWritten) {
    const std::uint32_t seed = GetParam();
    MapGenerator generator(seed);
    for (std::size_t n = 0; n < kMapsPerSeed; ++n) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", map " + std::to_string(n));
        const Entries entries = generator.NextMap();

        FaceDelta written(oxel_test::ToHost(entries));
        const Oxel::ExtensionDataContent record = written.AsExtensionDataContent();
        const oxel_test::ReadOutcome outcome = oxel_test::ReadCounted(record);
        ASSERT_EQ(outcome.entries, entries) << record.Data().Value();
        ASSERT_TRUE(oxel_test::AssertCallsAre(outcome.assertCalls, 0)) << record.Data().Value();

        FaceDelta read(record);
        ASSERT_STREQ(read.AsExtensionDataContent().Data().Value(), record.Data().Value());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FaceDeltaRoundTrip, testing::Values(1u, 2u, 3u, 20240517u, 4294967295u));

TEST(FaceDeltaRoundTrip, KeepsTheEmptyMapEmptySetListsAndEmptySets) {
    const Entries entries{{"", {}}, {"f1", {{}, {}}}, {"f2", {{}, {0}, {}}}};
    for (const Entries& map : {Entries{}, entries}) {
        FaceDelta written(oxel_test::ToHost(map));
        const Oxel::ExtensionDataContent record = written.AsExtensionDataContent();
        SCOPED_TRACE(record.Data().Value());
        const oxel_test::ReadOutcome outcome = oxel_test::ReadCounted(record);
        EXPECT_EQ(outcome.entries, map);
        EXPECT_TRUE(oxel_test::AssertCallsAre(outcome.assertCalls, 0));
    }
}

}  // namespace
