// The reader's contract: only a top-level object whose member m_bPhantom is
// a JSON boolean yields a flag; everything else reads as false and is told
// to the host's assertion switch exactly once (counted where the host counts
// it), without ever reaching the caller as an error. The record's type
// identifier plays no part.
#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>
#include <oxel/PhantomTagExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIds.h>

#include <oxel_test/AssertCallCount.h>
#include <oxel_test/AssertCallExpectation.h>
#include <oxel_test/HostValues.h>
#include <oxel_test/RepeatedText.h>
#include <oxel_test/TypeIdTexts.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;
using oxel_test::Repeated;

// `levels` nested arrays, closed again.
std::string NestedArrays(std::size_t levels) { return Repeated("[", levels) + Repeated("]", levels); }

// Deep enough that a parser recursing once per level would be expected to run out of stack.
// NestedArrays(kMillion) makes a text of 2,000,000 characters, and the row of open objects repeats
// a 14-character piece to 14,000,000.
constexpr std::size_t kMillion = 1000000;

// One row of the table: a data text and the two results its reading must give. The flag alone
// can't tell a stored false from a failed read, so a row needs both: false with 0 calls is a flag
// that was read, false with 1 call is a text that was refused.
struct ReadCase {
    const char* name;
    // A std::string and not a C string, because some rows are put together at run time and the
    // rows with a NUL must keep the bytes after it. Those rows need the s suffix on their literal;
    // without it the text would end at the NUL before the record is made.
    std::string dataText;
    bool phantom;
    // Calls expected during this one read, not a running total. A row that expects true must have
    // 0 here, since a refused text reads as false.
    std::size_t assertCalls;
};

// Builds the table anew on each call. A new row needs a name that tells it apart, as the name is
// what a failing check prints.
std::vector<ReadCase> ReadCases() {
    // Some rows fix rules that are easy to break. The last duplicate decides: true then 1 gives
    // false and one call, though a good flag came first. A fault after the flag still spoils it,
    // so the reader can't stop at the member: 1e400 behind a true gives false. A 30-digit integer
    // passes, but a 1 with 400 zeros is beyond a double and fails. The enclosing object counts as
    // a level, so NestedArrays(127) makes 128 levels.
    return {
        // Texts that name the flag.
        {"writer's true text", R"({"m_bPhantom":true})", true, 0},
        {"writer's false text", R"({"m_bPhantom":false})", false, 0},
        {"whitespace everywhere JSON allows it", " \t\r\n{ \"m_bPhantom\"\t:\r\ntrue }\n\t ", true, 0},
        {"other members of any kind", R"({"a":"\u0000x","b":[null,{"c":-1.5e300}],"m_bPhantom":true,"z":{}})", true, 0},
        {"integer too big for 64 bits elsewhere", R"({"big":123456789012345678901234567890,"m_bPhantom":true})", true,
         0},
        {"duplicate member, false then true", R"({"m_bPhantom":false,"m_bPhantom":true})", true, 0},
        {"duplicate member, true then false", R"({"m_bPhantom":true,"m_bPhantom":false})", false, 0},
        {"duplicate member, number then true", R"({"m_bPhantom":1,"m_bPhantom":true})", true, 0},
        {"duplicate member, true then number", R"({"m_bPhantom":true,"m_bPhantom":1})", false, 1},
        {"byte-order mark before the text", "\xEF\xBB\xBF{\"m_bPhantom\":true}", true, 0},
        {"byte-order mark then whitespace", "\xEF\xBB\xBF \n{\"m_bPhantom\":true}", true, 0},
        // The host's string ends at the first NUL, so the reader sees only
        // what comes before it.
        {"NUL after a complete text", "{\"m_bPhantom\":true}\0garbage"s, true, 0},
        {"NUL inside the text", "{\"m_bPhantom\":\0true}"s, false, 1},
        // Texts that are no JSON.
        {"empty text", "", false, 1},
        {"whitespace only", " \t\r\n ", false, 1},
        {"byte-order mark only", "\xEF\xBB\xBF", false, 1},
        {"byte-order mark after whitespace", " \xEF\xBB\xBF{\"m_bPhantom\":true}", false, 1},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF{\"m_bPhantom\":true}", false, 1},
        {"not JSON", "m_bPhantom=true", false, 1},
        {"unterminated object", R"({"m_bPhantom":true)", false, 1},
        {"unterminated object after false", R"({"m_bPhantom":false)", false, 1},
        {"trailing garbage", R"({"m_bPhantom":true}x)", false, 1},
        {"trailing second value", R"({"m_bPhantom":true}{})", false, 1},
        {"trailing comma", R"({"m_bPhantom":true},)", false, 1},
        {"form feed is no JSON whitespace", "{\"m_bPhantom\":true}\f", false, 1},
        {"line comment before", "// flag\n{\"m_bPhantom\":true}", false, 1},
        {"line comment after", "{\"m_bPhantom\":true}// flag", false, 1},
        {"block comment inside", R"({/* flag */"m_bPhantom":true})", false, 1},
        {"block comment after", R"({"m_bPhantom":true}/* flag */)", false, 1},
        {"invalid UTF-8 in another member", "{\"m_bPhantom\":true,\"x\":\"\xFF\"}", false, 1},
        {"number too large, after the member", R"({"m_bPhantom":true,"x":1e400})", false, 1},
        {"number too large, before the member", R"({"a":[0,-1e400],"m_bPhantom":true})", false, 1},
        {"number too large, as the member", R"({"m_bPhantom":1e400})", false, 1},
        {"number too large, at the top", "1e400", false, 1},
        {"integer too large for a double", "{\"m_bPhantom\":true,\"x\":1" + std::string(400, '0') + "}", false, 1},
        // JSON of the wrong shape.
        {"null", "null", false, 1},
        {"empty object", "{}", false, 1},
        {"other members only", R"({"m_bPhantomX":true,"bPhantom":true})", false, 1},
        {"top-level array", R"([{"m_bPhantom":true}])", false, 1},
        {"top-level string", R"("m_bPhantom")", false, 1},
        {"top-level number", "1", false, 1},
        {"top-level true", "true", false, 1},
        {"top-level false", "false", false, 1},
        {"name differs in case", R"({"m_bphantom":true})", false, 1},
        {"name differs in first letter's case", R"({"M_bPhantom":true})", false, 1},
        {"member nested in another object", R"({"outer":{"m_bPhantom":true}})", false, 1},
        {"member holding null", R"({"m_bPhantom":null})", false, 1},
        {"member holding 1", R"({"m_bPhantom":1})", false, 1},
        {"member holding 0", R"({"m_bPhantom":0})", false, 1},
        {"member holding the string true", R"({"m_bPhantom":"true"})", false, 1},
        {"member holding an array", R"({"m_bPhantom":[true]})", false, 1},
        {"member holding an object", R"({"m_bPhantom":{"m_bPhantom":true}})", false, 1},
        // Nesting: other members are passed over however deep they nest.
        {"another member 128 levels deep", "{\"m_bPhantom\":true,\"deep\":" + NestedArrays(127) + "}", true, 0},
        {"another member 129 levels deep", "{\"m_bPhantom\":true,\"deep\":" + NestedArrays(128) + "}", true, 0},
        {"a million open arrays", Repeated("[", kMillion), false, 1},
        {"a million nested arrays in another member", "{\"m_bPhantom\":true,\"deep\":" + NestedArrays(kMillion) + "}",
         true, 0},
        {"a million nested arrays in another member before the flag",
         "{\"deep\":" + NestedArrays(kMillion) + ",\"m_bPhantom\":false}", false, 0},
        {"a million nested objects holding the flag in another member",
         "{\"deep\":" + Repeated("{\"m_bPhantom\":", kMillion) + "true" + Repeated("}", kMillion) + "}", false, 1},
        {"a million open objects", Repeated("{\"m_bPhantom\":", kMillion), false, 1},
    };
}

// Runs every row through a record and a reader of its own, so no row depends on the one before it.
TEST(PhantomObjectExtensionData2, ReadsFlagOrFalseWithOneAssertCallPerFailure) {
    // The loop keeps the returned vector alive until it ends, so the reference to each row stays
    // valid.
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        // Made before the counting starts, so that the count covers the reading alone.
        const Oxel::ExtensionDataContent record = oxel_test::Record(c.dataText);
        // Starts as the opposite of the expected flag: a row expecting false starts at true, so
        // the check below can pass only if the reading really assigned its result.
        bool phantom = !c.phantom;
        // The reader is a temporary, so its construction, the query and its destruction all fall
        // within the counted call.
        const auto calls =
            oxel_test::AssertCallsDuring([&] { phantom = PhantomObjectExtensionData2(record).IsPhantom(); });
        // An expectation and not an assertion, so a failing row still has its flag checked and the
        // later rows still run.
        EXPECT_TRUE(oxel_test::AssertCallsAre(calls, c.assertCalls));
        EXPECT_EQ(phantom, c.phantom);
    }
}

// Pairs each of 7 type identifiers with each of 3 data texts, 21 records in all. The expected
// results belong to the data text alone, so a reader that looked at the identifier would fail for
// some of the pairs.
TEST(PhantomObjectExtensionData2, ReadsAnyTypeIdByDataTextAlone) {
    // Holds std::string so that literals and the values taken from the definitions sit in one
    // array. The range runs from an empty identifier to one with a control byte and 0xFF, a byte
    // that never occurs in UTF-8, so a check of the identifier's form would show too.
    const std::string typeIds[] = {
        "",
        oxel_test::kFaceDeltaTypeId,
        Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy.Value(),
        FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId().Value(),
        oxel_test::kPhantomTypeId,
        "26c45ec8-c6da-4836-90a9-c50421b25686",
        "not an identifier \x01\xFF",
    };
    // The same expectations as a ReadCase without a name: the data text is short enough to stand
    // in the trace itself.
    struct Payload {
        const char* dataText;
        bool phantom;
        std::size_t assertCalls;
    };
    // One text for each outcome: a true that was read, a false that was read, and a refusal. The
    // last two give the same flag and differ only in the count of calls.
    const Payload payloads[] = {
        {R"({"m_bPhantom":true})", true, 0},
        {R"({"m_bPhantom":false})", false, 0},
        {"[true]", false, 1},
    };
    for (const std::string& typeId : typeIds) {
        for (const Payload& payload : payloads) {
            // Names both halves of the pair, since the checks below look the same for all 21. The
            // identifier is a std::string, which is what lets the pieces be joined with a plus.
            SCOPED_TRACE("type id '" + typeId + "', data " + payload.dataText);
            // Passes the identifier explicitly, where the table's test leaves it to the helper's
            // default.
            const Oxel::ExtensionDataContent record = oxel_test::Record(payload.dataText, typeId);
            // Inverted for the same reason as in the table's test: a result that was never
            // assigned must not pass.
            bool phantom = !payload.phantom;
            const auto calls =
                oxel_test::AssertCallsDuring([&] { phantom = PhantomObjectExtensionData2(record).IsPhantom(); });
            EXPECT_TRUE(oxel_test::AssertCallsAre(calls, payload.assertCalls));
            EXPECT_EQ(phantom, payload.phantom);
        }
    }
}

}  // namespace
