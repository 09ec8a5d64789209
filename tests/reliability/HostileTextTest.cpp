// Hostile data texts: a million levels deep, of every kind of nesting,
// complete and truncated; a string of 100 MB; an identifier of a megabyte.
// Read on the main thread and on a worker thread with a 256 KiB stack, as
// host processors do, nothing crashes and each reader gives what its rules
// say: depth plays no part, and nothing else about a text's size does.
#include "ReliabilityValues.h"
#include "SmallStackThread.h"

#include <oxel_test/HostValues.h>
#include <oxel_test/RepeatedText.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

constexpr std::size_t kMillion = 1000 * 1000;
constexpr std::size_t kHundredMegabytes = 100 * 1024 * 1024;
constexpr std::size_t kMegabyte = 1024 * 1024;

using oxel_test::Repeated;

// A megabyte of valid UTF-8 with characters of one to four bytes.
std::string MegabyteOfUtf8() {
    return Repeated("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", kMegabyte / 10) + Repeated("z", kMegabyte % 10);
}

// A braced text nested `levels` deep around the entry "k", behind which a
// true flag follows: the face delta reader stores the entry, with one empty
// set, and ends at the flag.
std::string NestedEntryBeforeFlag(std::size_t levels) {
    const std::size_t inner = levels - 3;
    return R"({"a":{"k":[)" + std::string(inner, '[') + std::string(inner, ']') + R"(]},"m_bPhantom":true})";
}

std::string MillionDeepArrays() { return std::string(kMillion, '[') + std::string(kMillion, ']'); }

struct HostileText {
    const char* name;
    std::function<std::string()> make;
    bool phantom;
    std::size_t phantomAsserts;
    oxel_test::Entries entries;
    std::size_t faceDeltaAsserts;
};

void PrintTo(const HostileText& hostile, std::ostream* out) { *out << hostile.name; }

const HostileText kHostileTexts[] = {
    // The root's one element is an array: skipped.
    {"MillionDeepArrays", MillionDeepArrays, false, 1, {}, 1},
    {"MillionDeepArraysTruncated", [] { return std::string(kMillion, '['); }, false, 1, {}, 1},
    // Element "a" whose set list and set are objects: the candidate below
    // them is an object, skipped.
    {"MillionDeepObjects",
     [] { return Repeated(R"({"a":)", kMillion) + "1" + std::string(kMillion, '}'); },
     false,
     1,
     {{"a", {{}}}},
     1},
    {"MillionDeepObjectsTruncated", [] { return Repeated(R"({"a":)", kMillion); }, false, 1, {}, 1},
    {"MillionDeepArraysAndObjectsAlternating",
     [] { return Repeated(R"([{"a":)", kMillion) + "1" + Repeated("}]", kMillion); },
     false,
     1,
     {{"a", {{}}}},
     1},
    {"MillionDeepInsideAValidEntry",
     [] { return R"([{"a":[[1,)" + MillionDeepArrays() + "]]}]"; },
     false,
     1,
     {{"a", {{1}}}},
     1},
    // Other members of the flag's object are passed over however deep; the
    // face delta reader ends at the flag, which comes first by name.
    {"FlagBeforeMillionDeepMember",
     [] { return R"({"m_bPhantom":true,"x":)" + MillionDeepArrays() + "}"; },
     true,
     0,
     {},
     1},
    {"FlagAfterMillionDeepObjects",
     [] {
         return R"({"x":)" + Repeated(R"({"a":)", kMillion) + "1" + std::string(kMillion, '}') +
                R"(,"m_bPhantom":true})";
     },
     true,
     0,
     {},
     1},
    {"EntryBeforeMillionDeepElement",
     [] { return R"([{"k":[[1]]},)" + MillionDeepArrays() + "]"; },
     false,
     1,
     {{"k", {{1}}}},
     1},
    {"NestedEntryBeforeFlag128Deep", [] { return NestedEntryBeforeFlag(128); }, true, 0, {{"k", {{}}}}, 2},
    {"NestedEntryBeforeFlag129Deep", [] { return NestedEntryBeforeFlag(129); }, true, 0, {{"k", {{}}}}, 2},
    {"NestedEntryBeforeFlagMillionDeep", [] { return NestedEntryBeforeFlag(kMillion); }, true, 0, {{"k", {{}}}}, 2},
    {"HundredMegabyteString", [] { return "\"" + std::string(kHundredMegabytes, 's') + "\""; }, false, 1, {}, 1},
    {"FlagBesideHundredMegabyteString",
     [] { return R"({"m_bPhantom":true,"s":")" + std::string(kHundredMegabytes, 's') + "\"}"; },
     true,
     0,
     {},
     1},
    {"MegabyteIdentifier",
     [] { return "[{\"" + MegabyteOfUtf8() + "\":[[1,2]]}]"; },
     false,
     1,
     {{MegabyteOfUtf8(), {{1, 2}}}},
     0},
};

// Texts are made once and kept: the large ones cost more to make than to read.
const std::string& TextOf(const HostileText& hostile) {
    static std::map<std::string, std::string> texts;
    auto found = texts.find(hostile.name);
    if (found == texts.end()) found = texts.emplace(hostile.name, hostile.make()).first;
    return found->second;
}

enum class Place { kMainThread, kSmallStackThread };

void PrintTo(Place place, std::ostream* out) {
    *out << (place == Place::kMainThread ? "main thread" : "small-stack thread");
}

// Runs `work` where the test asks; the stand-in counts the assertion switch
// per thread, so the count is taken on the thread that reads.
void RunAt(Place place, const std::function<void()>& work) {
    if (place == Place::kMainThread) {
        work();
    } else {
        oxel_reliability::RunOnThreadWithStack(oxel_reliability::kWorkerStackBytes, work);
    }
}

class HostileTexts : public ::testing::TestWithParam<std::tuple<HostileText, Place>> {
protected:
    const HostileText& Hostile() const { return std::get<0>(GetParam()); }
    Place Where() const { return std::get<1>(GetParam()); }
};

TEST_P(HostileTexts, PhantomReaderReadsByItsRules) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(TextOf(Hostile()));
    bool phantom = !Hostile().phantom;
    std::size_t asserts = 0;
    RunAt(Where(), [&] {
        const std::size_t before = Oxel::StandIn::AssertCallCount();
        phantom = PhantomObjectExtensionData2(record).IsPhantom();
        asserts = Oxel::StandIn::AssertCallCount() - before;
    });
    EXPECT_EQ(phantom, Hostile().phantom);
    EXPECT_EQ(asserts, Hostile().phantomAsserts);
}

TEST_P(HostileTexts, FaceDeltaReaderReadsByItsRules) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(TextOf(Hostile()));
    oxel_test::Entries entries;
    std::size_t asserts = 0;
    RunAt(Where(), [&] {
        const std::size_t before = Oxel::StandIn::AssertCallCount();
        const FaceDeltaDataIdToPersistentIdMapExtensionData delta(record);
        asserts = Oxel::StandIn::AssertCallCount() - before;
        entries = oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap());
    });
    EXPECT_EQ(entries, Hostile().entries);
    EXPECT_EQ(asserts, Hostile().faceDeltaAsserts);
}

std::string HostileName(const ::testing::TestParamInfo<std::tuple<HostileText, Place>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Place::kMainThread ? "OnMainThread" : "OnSmallStackThread");
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileTexts,
                         ::testing::Combine(::testing::ValuesIn(kHostileTexts),
                                            ::testing::Values(Place::kMainThread, Place::kSmallStackThread)),
                         HostileName);

class MegabyteIdentifier : public ::testing::TestWithParam<Place> {};

TEST_P(MegabyteIdentifier, WriterWritesItAndTheReaderReadsItBack) {
    const oxel_test::Entries entries{{MegabyteOfUtf8(), {{1, 2}, {}}}};
    RunAt(GetParam(), [&] {
        FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(entries));
        const Oxel::ExtensionDataContent record = delta.AsExtensionDataContent();
        EXPECT_EQ(std::string(record.Data().Value()), oxel_reliability::WrittenText(entries));
        const FaceDeltaDataIdToPersistentIdMapExtensionData readBack(record);
        EXPECT_EQ(oxel_test::FromHost(readBack.FaceDataIdToPersistentIdMap()), entries);
    });
}

TEST_P(MegabyteIdentifier, WriterRejectsItsLastByteWhenThatIsNoUtf8) {
    const std::string identifier = MegabyteOfUtf8() + "\xFF";
    RunAt(GetParam(), [&] {
        FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(oxel_test::Entries{{identifier, {{1}}}}));
        try {
            delta.AsExtensionDataContent();
            ADD_FAILURE() << "the writer accepted an identifier that is not UTF-8";
        } catch (const nlohmann::json::type_error& error) {
            EXPECT_EQ(error.id, 316);
            EXPECT_EQ(std::string(error.what()), "[json.exception.type_error.316] invalid UTF-8 byte at index " +
                                                     std::to_string(kMegabyte) + ": 0xFF");
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Places, MegabyteIdentifier, ::testing::Values(Place::kMainThread, Place::kSmallStackThread),
                         [](const auto& info) {
                             return info.param == Place::kMainThread ? "OnMainThread" : "OnSmallStackThread";
                         });

}  // namespace
