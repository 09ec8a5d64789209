// The writer's text where it moves on to new room: out of the inline room
// into the first chunk, and from each chunk into the next. The widest
// identifier, -2147483648 and its separator, is the most that room asked
// for per identifier must hold; a set that ends right at an edge must still
// end inside its room, and the text after it must go on in new room. The
// texts are compared with the JSON library's own compact dump of the same
// document, byte for byte, and they go on well past the edge, so that a
// room overrun shows as text written where the writer no longer owns it.
#include "FaceDeltaRecords.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>

namespace {

using oxel_test::Entries;
using oxel_test::FaceDelta;
using oxel_test::Set;
using oxel_test::SetList;
using oxel_test::ToHost;

constexpr int kWidestId = std::numeric_limits<int>::min();

std::string DumpOf(const Entries& entries) {
    nlohmann::json document = nlohmann::json::array();
    for (const auto& entry : entries) document.push_back(nlohmann::json::object({{entry.first, entry.second}}));
    return document.dump();
}

// Whether the writer's text is the dump; where it is not, the first
// difference is told, not the whole texts, which are long.
bool WrittenAsDumped(const Entries& entries, const std::string& what) {
    FaceDelta delta(ToHost(entries));
    const std::string written = delta.AsExtensionDataContent().Data().Value();
    const std::string dumped = DumpOf(entries);
    std::size_t at = 0;
    while (at < written.size() && at < dumped.size() && written[at] == dumped[at]) ++at;
    EXPECT_EQ(at, dumped.size()) << what << ": the texts differ from byte " << at << " on, \"" << written.substr(at, 40)
                                 << "\" for \"" << dumped.substr(at, 40) << '"';
    EXPECT_EQ(written.size(), dumped.size()) << what;
    return written == dumped;
}

// The inline room holds 2,047 bytes and a NUL: one entry whose name puts
// the end of its sets of the widest identifiers at every byte around that
// edge, alone and followed by more entries.
TEST(FaceDeltaWriterChunkEdges, SetsOfTheWidestIdentifiersEndingAtTheInlineRoomsEdge) {
    for (const std::size_t ids : {1, 2, 3, 32, 33}) {
        for (std::size_t nameLength = 1600; nameLength <= 2100; ++nameLength) {
            Entries entries{{std::string(nameLength, 'a'), {Set(ids, kWidestId)}}};
            const std::string what = std::to_string(ids) + " ids, a name of " + std::to_string(nameLength);
            ASSERT_TRUE(WrittenAsDumped(entries, what));
            for (int i = 0; i < 200; ++i) entries.push_back({"e" + std::to_string(i), {{kWidestId}, {kWidestId}}});
            ASSERT_TRUE(WrittenAsDumped(entries, what + ", then 200 entries"));
        }
    }
}

// Many entries of the widest identifiers, the first name one byte longer
// each time, so that an entry's end meets the end of the first chunk (sized
// by the text's guess from its first entries) and of every later one at
// each of its bytes.
TEST(FaceDeltaWriterChunkEdges, EntriesOfTheWidestIdentifiersEndingAtEveryChunksEdge) {
    for (const std::size_t count : {100, 800, 3000}) {
        for (std::size_t shift = 0; shift < 48; ++shift) {
            Entries entries;
            entries.push_back({std::string(shift + 1, 'f'), {{kWidestId}}});
            for (std::size_t i = 1; i < count; ++i) {
                // Sets of one to three of the widest, in turn.
                entries.push_back({"f" + std::to_string(i), {Set(1 + i % 3, kWidestId)}});
            }
            ASSERT_TRUE(WrittenAsDumped(
                entries, std::to_string(count) + " entries, the first name " + std::to_string(shift + 1)));
        }
    }
}

// One long set of the widest identifiers, written in rooms of a few dozen:
// each room in turn meets a chunk's edge at each of its bytes.
TEST(FaceDeltaWriterChunkEdges, ALongSetOfTheWidestIdentifiersAcrossChunks) {
    for (std::size_t shift = 0; shift < 48; ++shift) {
        const Entries entries{{std::string(shift + 1, 's'), {Set(20000, kWidestId), {kWidestId}}},
                              {"after", SetList(50, Set{kWidestId, kWidestId})}};
        ASSERT_TRUE(WrittenAsDumped(entries, "a name of " + std::to_string(shift + 1)));
    }
}

}  // namespace
