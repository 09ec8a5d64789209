// Every constructor and writer, with each of its allocations failing in turn
// (once, and from then on): std::bad_alloc reaches the caller, nothing
// leaks, and a writer's object is unchanged and writes the same record
// afterwards. The readers must not swallow the failure, however malformed the
// text; the library's documents must be torn down without the JSON library's
// allocating destructor, which would end the process here.
#include "AllocationSweep.h"
#include "ReliabilityValues.h"

#include <oxel_test/HostValues.h>
#include <oxel_test/TypeIdTexts.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;
using oxel_reliability::SweepAllocationFailures;
using oxel_test::FailureMode;

using oxel_test::kFaceDeltaTypeId;
using oxel_test::kPhantomTypeId;

// With kOnce the allocations after the k-th succeed again, which exposes code that catches the
// failure and carries on to a normal return. With kFromThenOn they keep failing, so unwinding has
// to finish without new memory.
const auto kModes = ::testing::Values(FailureMode::kOnce, FailureMode::kFromThenOn);

// Skips where the libraries' allocations cannot be made to fail from here.
template <class Param>
class SweepTest : public ::testing::TestWithParam<Param> {
protected:
    // Without this check the tests could pass while proving nothing: if no failure can be
    // injected, the sweep sees zero injected failures in its first run and returns 0 at once.
    // Skipping in SetUp keeps the test body from running.
    void SetUp() override {
        if (!oxel_test::LibraryAllocationsAreCounted()) {
            GTEST_SKIP() << "the libraries do not allocate through this program's operator new on this "
                            "platform, so their allocations cannot be made to fail";
        }
    }
    // Relies on every Param being a tuple with the mode in second place; a suite that needs no
    // other parameter still has to fill the first.
    FailureMode Mode() const { return std::get<1>(this->GetParam()); }
    // Puts the count in the test report without asserting on it. An operation making three
    // allocations in a clean run would typically record 3, its fourth run being the one without a
    // failure. Inside the fixtures this name hides oxel_test::Record, so the maker of records has
    // to be called with its namespace.
    void Record(std::size_t failingRuns) { this->RecordProperty("failing_runs", std::to_string(failingRuns)); }
};

// "<case>Once" or "<case>FromThenOn", for parameters of a named case and a mode.
struct CaseAndModeName {
    // Needs a first tuple element with a name member, so the suite over plain bools cannot use it.
    // GoogleTest accepts only letters, digits and underscores in such names and requires them to
    // be unique, which binds the name fields in the tables below. WriterTrue with kOnce becomes
    // "WriterTrueOnce".
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == FailureMode::kOnce ? "Once" : "FromThenOn");
    }
};

// Builds a std::string and so may allocate itself. It belongs in the after-failure checks or after
// the sweep, where failures are disarmed, and not inside an attempt, where its allocations would
// be counted as the operation's.
std::string DataOf(const Oxel::ExtensionDataContent& record) { return record.Data().Value(); }
std::string TypeIdOf(const Oxel::ExtensionDataContent& record) { return record.TypeId().Value(); }

// ---- Phantom flag -------------------------------------------------------

class PhantomFlagAllocationFailure : public SweepTest<std::tuple<bool, FailureMode>> {};

TEST_P(PhantomFlagAllocationFailure, ConstructorFromFlagThrowsBadAllocAndLeaksNothing) {
    const bool flag = std::get<0>(GetParam());
    // std::optional stores the object inline, so the allocations met in the sweep are the
    // constructor's own. When emplace throws, the optional stays empty, which the after-failure
    // check confirms; the first run without a failure leaves the object in it for the checks
    // below.
    std::optional<PhantomObjectExtensionData2> phantom;
    Record(SweepAllocationFailures(
        Mode(), [&] { phantom.emplace(flag); }, [&] { EXPECT_FALSE(phantom); }));
    ASSERT_TRUE(phantom);
    EXPECT_EQ(phantom->IsPhantom(), flag);
}

TEST_P(PhantomFlagAllocationFailure, WriterThrowsBadAllocAndKeepsTheObject) {
    const bool flag = std::get<0>(GetParam());
    // The object, the expected text and the empty record are all made before the sweep, so that
    // only the writer and the assignment of its result run with failures armed.
    PhantomObjectExtensionData2 phantom(flag);
    const std::string expected = flag ? R"({"m_bPhantom":true})" : R"({"m_bPhantom":false})";
    Oxel::ExtensionDataContent record;
    Record(SweepAllocationFailures(
        Mode(), [&] { record = phantom.AsExtensionDataContent(); },
        [&] {
            EXPECT_EQ(phantom.IsPhantom(), flag);
            // Failures are disarmed by now, so this write must succeed. Its record is gone before
            // the next run takes its count of live allocations.
            const Oxel::ExtensionDataContent again = phantom.AsExtensionDataContent();
            EXPECT_EQ(DataOf(again), expected);
            EXPECT_EQ(TypeIdOf(again), kPhantomTypeId);
        }));
    EXPECT_EQ(DataOf(record), expected);
    EXPECT_EQ(TypeIdOf(record), kPhantomTypeId);
}

INSTANTIATE_TEST_SUITE_P(Flags, PhantomFlagAllocationFailure, ::testing::Combine(::testing::Bool(), kModes));

// The expected flag applies to the run without a failure. In the failing runs even a malformed
// text has to end in std::bad_alloc and not in the false it normally reads as.
struct PhantomText {
    const char* name;
    std::string text;
    bool expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in failure messages
// instead of dumping the struct.
void PrintTo(const PhantomText& text, std::ostream* out) { *out << text.name; }

// The long strings are there to exceed std::string's inline buffer and force heap use. In the
// duplicate case a nested container has already been read when the second member replaces it, so
// it must be released. 1e400 is beyond the range of a double (about 1.8e308) and turns the whole
// read into false although the flag before it was true, while 1000 nested arrays in another member
// leave the flag intact.
const PhantomText kPhantomTexts[] = {
    {"WriterTrue", R"({"m_bPhantom":true})", true},
    {"WriterFalse", R"({"m_bPhantom":false})", false},
    {"LargerWithOtherMembers",
     R"({"a":[1,2,3,{"b":[null,true,"a string long enough for the heap"]}],"m_bPhantom":true,)"
     R"("z":{"y":[[[]]],"x":"another string long enough for the heap"}})",
     true},
    {"DuplicateMemberReplacesAContainer", R"({"m_bPhantom":[[1],{"a":[2]}],"m_bPhantom":true})", true},
    {"NotJson", R"({"m_bPhantom":true,"a string long enough for the heap")", false},
    {"MemberOfAnotherKind", R"({"m_bPhantom":"true"})", false},
    {"NumberTooLarge", R"({"m_bPhantom":true,"n":[1e400]})", false},
    {"DeepMember", R"({"m_bPhantom":true,"x":)" + std::string(1000, '[') + std::string(1000, ']') + "}", true},
    // Texts whose first token is a string or a number: the lexer's raw
    // characters are first stored where it starts such a token.
    {"TopLevelString", R"("a top-level string long enough for the heap")", false},
    {"TopLevelNumber", "-12345678901234567890123456789012345678901234567890e-3", false},
};

class PhantomReaderAllocationFailure : public SweepTest<std::tuple<PhantomText, FailureMode>> {};

TEST_P(PhantomReaderAllocationFailure, ReaderThrowsBadAllocAndLeaksNothing) {
    const PhantomText& text = std::get<0>(GetParam());
    const Oxel::ExtensionDataContent record = oxel_test::Record(text.text);
    std::optional<PhantomObjectExtensionData2> phantom;
    Record(SweepAllocationFailures(
        Mode(), [&] { phantom.emplace(record); }, [&] { EXPECT_FALSE(phantom); }));
    ASSERT_TRUE(phantom);
    EXPECT_EQ(phantom->IsPhantom(), text.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PhantomReaderAllocationFailure,
                         ::testing::Combine(::testing::ValuesIn(kPhantomTexts), kModes), CaseAndModeName());

// ---- Face delta ---------------------------------------------------------

struct FaceDeltaValue {
    const char* name;
    oxel_test::Entries entries;
};

void PrintTo(const FaceDeltaValue& value, std::ostream* out) { *out << value.name; }

const FaceDeltaValue kFaceDeltaValues[] = {
    {"Empty", {}},
    {"Small", oxel_reliability::SmallEntries()},
    {"Larger", oxel_reliability::LargerEntries()},
};

class FaceDeltaValueAllocationFailure : public SweepTest<std::tuple<FaceDeltaValue, FailureMode>> {};

TEST_P(FaceDeltaValueAllocationFailure, ConstructorFromMapThrowsBadAllocAndLeaksNothing) {
    const oxel_test::Entries& entries = std::get<0>(GetParam()).entries;
    const Oxel::EditableDataIdToPersistentIdMap map = oxel_test::ToHost(entries);
    std::optional<FaceDeltaDataIdToPersistentIdMapExtensionData> delta;
    Record(SweepAllocationFailures(
        Mode(), [&] { delta.emplace(map); }, [&] { EXPECT_FALSE(delta); }));
    ASSERT_TRUE(delta);
    EXPECT_EQ(oxel_test::FromHost(delta->FaceDataIdToPersistentIdMap()), entries);
}

TEST_P(FaceDeltaValueAllocationFailure, WriterThrowsBadAllocAndKeepsTheObject) {
    const oxel_test::Entries& entries = std::get<0>(GetParam()).entries;
    // The writer is swept over the empty map too, so its failure handling is checked even when
    // there are no entries to write.
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(entries));
    const std::string expected = oxel_reliability::WrittenText(entries);
    Oxel::ExtensionDataContent record;
    Record(SweepAllocationFailures(
        Mode(), [&] { record = delta.AsExtensionDataContent(); },
        [&] {
            EXPECT_EQ(oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
            const Oxel::ExtensionDataContent again = delta.AsExtensionDataContent();
            EXPECT_EQ(DataOf(again), expected);
            EXPECT_EQ(TypeIdOf(again), kFaceDeltaTypeId);
        }));
    EXPECT_EQ(DataOf(record), expected);
    EXPECT_EQ(TypeIdOf(record), kFaceDeltaTypeId);
}

TEST_P(FaceDeltaValueAllocationFailure, ReaderOfWrittenTextThrowsBadAllocAndLeaksNothing) {
    const oxel_test::Entries& entries = std::get<0>(GetParam()).entries;
    // Reading the text expected from the writer ties the two directions together: the entries that
    // come out must equal those the text was built from.
    const Oxel::ExtensionDataContent record = oxel_test::Record(oxel_reliability::WrittenText(entries));
    std::optional<FaceDeltaDataIdToPersistentIdMapExtensionData> delta;
    Record(SweepAllocationFailures(
        Mode(), [&] { delta.emplace(record); }, [&] { EXPECT_FALSE(delta); }));
    ASSERT_TRUE(delta);
    EXPECT_EQ(oxel_test::FromHost(delta->FaceDataIdToPersistentIdMap()), entries);
}

INSTANTIATE_TEST_SUITE_P(Values, FaceDeltaValueAllocationFailure,
                         ::testing::Combine(::testing::ValuesIn(kFaceDeltaValues), kModes), CaseAndModeName());

struct FaceDeltaText {
    const char* name;
    std::string text;
    oxel_test::Entries expected;
};

void PrintTo(const FaceDeltaText& text, std::ostream* out) { *out << text.name; }

// Traced results: k1 and k0 in one object give a single entry under k0, with k0's sets before
// k1's. Of repeated identifiers the last wins, within an object and across elements, leaving {5,
// 6}. In the skipping case "s" and null drop out, 2.9 becomes 2, and the 7 ends the reading before
// "never". The byte C3 must be followed by a continuation byte, which 28 is not, and that empties
// the whole result, including the valid first entry.
const FaceDeltaText kFaceDeltaTexts[] = {
    {"RootObjectOfEntries",
     R"({"b":{"key-two-long-enough-for-the-heap":[[3]]},"a":{"k1":[[1,2],[]],"k0":[[0]]}})",
     {{"k0", {{0}, {1, 2}, {}}}, {"key-two-long-enough-for-the-heap", {{3}}}}},
    {"DuplicateIdentifiersAndMembers", R"([{"k":[[1]],"k":[[2],[3]]},{"k":{"x":[4],"x":[5,6]}}])", {{"k", {{5, 6}}}}},
    {"SkippedAndEndingElements", R"([[1,2],{"k":[["s",1,2.9,null]]},7,{"never":[[1]]}])", {{"k", {{1, 2}}}}},
    {"TruncatedLargerText",
     [] {
         // Half of a written text is an unfinished document, and the expected map is empty:
         // entries already complete in the first half are not kept.
         const std::string text = oxel_reliability::WrittenText(oxel_reliability::LargerEntries());
         return text.substr(0, text.size() / 2);
     }(),
     {}},
    {"InvalidUtf8Identifier", "[{\"k\":[[1]]},{\"\xC3\x28\":[[2]]}]", {}},
    {"DeepCandidate", "[{\"k\":[" + std::string(1000, '[') + std::string(1000, ']') + "]}]", {{"k", {{}}}}},
};

class FaceDeltaReaderAllocationFailure : public SweepTest<std::tuple<FaceDeltaText, FailureMode>> {};

TEST_P(FaceDeltaReaderAllocationFailure, ReaderThrowsBadAllocAndLeaksNothing) {
    const FaceDeltaText& text = std::get<0>(GetParam());
    const Oxel::ExtensionDataContent record = oxel_test::Record(text.text);
    std::optional<FaceDeltaDataIdToPersistentIdMapExtensionData> delta;
    Record(SweepAllocationFailures(
        Mode(), [&] { delta.emplace(record); }, [&] { EXPECT_FALSE(delta); }));
    ASSERT_TRUE(delta);
    EXPECT_EQ(oxel_test::FromHost(delta->FaceDataIdToPersistentIdMap()), text.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, FaceDeltaReaderAllocationFailure,
                         ::testing::Combine(::testing::ValuesIn(kFaceDeltaTexts), kModes), CaseAndModeName());

// The writer's one error of its own must survive memory pressure as well:
// either the type error, complete with its message, or std::bad_alloc.
class FaceDeltaInvalidIdentifierAllocationFailure : public SweepTest<std::tuple<int, FailureMode>> {};

TEST_P(FaceDeltaInvalidIdentifierAllocationFailure, WriterThrowsBadAllocOrTheTypeErrorAndKeepsTheObject) {
    oxel_test::Entries entries = oxel_reliability::LargerEntries();
    // The part before the FF byte is 40 characters long, so the bad byte sits at index 40, the
    // position the expected message names. FF cannot occur anywhere in UTF-8.
    entries.emplace_back("bad-identifier-long-enough-for-the-heap-\xFF", oxel_test::SetList{{1}});
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(entries));
    std::optional<std::string> error;
    Record(SweepAllocationFailures(
        Mode(),
        [&] {
            // Only the type error is caught, so std::bad_alloc passes on to the sweep. Copying the
            // message allocates as well, which puts that copy under the sweep too; if it fails,
            // the optional stays empty. A run that met a failure and still returned normally from
            // here would be reported by the sweep.
            try {
                delta.AsExtensionDataContent();
            } catch (const nlohmann::json::type_error& typeError) {
                EXPECT_EQ(typeError.id, 316);
                error = typeError.what();
            }
        },
        [&] {
            EXPECT_EQ(oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
            // Drops any message before the next run counts its live allocations, so the text
            // checked at the end can only come from the run without a failure.
            error.reset();
        }));
    // An empty optional never equals a string, so this also fails if the writer raised no type
    // error at all.
    EXPECT_EQ(error, "[json.exception.type_error.316] invalid UTF-8 byte at index 40: 0xFF");
}

// The single 0 only fills the first place of the tuple so that Mode() finds the mode in the
// second. An int has no name member, hence the separate naming function.
INSTANTIATE_TEST_SUITE_P(Modes, FaceDeltaInvalidIdentifierAllocationFailure,
                         ::testing::Combine(::testing::Values(0), kModes), [](const auto& info) {
                             return std::get<1>(info.param) == FailureMode::kOnce ? "Once" : "FromThenOn";
                         });

}  // namespace
