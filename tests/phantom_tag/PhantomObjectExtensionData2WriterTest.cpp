// What the writer stamps and writes, and that every way of arriving at a
// flag writes the same bytes for it.
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_test/AssertCallCount.h>
#include <oxel_test/AssertCallExpectation.h>
#include <oxel_test/HostTextBytes.h>
#include <oxel_test/HostValues.h>
#include <oxel_test/TypeIdTexts.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

using oxel_test::kPhantomTypeId;

using oxel_test::Bytes;

// Each row gives the length as its own literal instead of measuring dataText, so Length() is
// checked independently of the characters: 1 for the opening brace, 12 for the quoted name, 1 for
// the colon, 4 for true and 1 for the closing brace make 19, and false adds one more.
struct WrittenRecord {
    bool phantom;
    const char* dataText;
    std::size_t length;
};

const WrittenRecord kWrittenRecords[] = {
    {true, R"({"m_bPhantom":true})", 19},
    {false, R"({"m_bPhantom":false})", 20},
};

TEST(PhantomObjectExtensionData2, WritesOneOfTwoExactTextsWithItsTypeId) {
    for (const WrittenRecord& expected : kWrittenRecords) {
        SCOPED_TRACE(expected.dataText);
        PhantomObjectExtensionData2 object(expected.phantom);
        const Oxel::ExtensionDataContent record = object.AsExtensionDataContent();
        EXPECT_EQ(Bytes(record.Data()), expected.dataText);
        EXPECT_EQ(record.Data().Length(), expected.length);
        EXPECT_EQ(Bytes(record.TypeId()), kPhantomTypeId);
    }
}

// Both records stay alive until they are compared, so a second write that disturbed the first
// one's text would show here. The flag is read last, after two writes, to catch a writer that
// changes its own object.
TEST(PhantomObjectExtensionData2, WritesEqualRecordsOnEveryCallAndKeepsItsFlag) {
    for (const WrittenRecord& expected : kWrittenRecords) {
        SCOPED_TRACE(expected.dataText);
        PhantomObjectExtensionData2 object(expected.phantom);
        const Oxel::ExtensionDataContent first = object.AsExtensionDataContent();
        const Oxel::ExtensionDataContent second = object.AsExtensionDataContent();
        EXPECT_EQ(Bytes(second.Data()), Bytes(first.Data()));
        EXPECT_EQ(Bytes(second.TypeId()), Bytes(first.TypeId()));
        EXPECT_EQ(object.IsPhantom(), expected.phantom);
    }
}

TEST(PhantomObjectExtensionData2, RoundTripsBothFlagsWithoutAssertCalls) {
    for (const bool phantom : {true, false}) {
        SCOPED_TRACE(phantom);
        PhantomObjectExtensionData2 written(phantom);
        const Oxel::ExtensionDataContent record = written.AsExtensionDataContent();
        // Starting from the opposite flag means the final comparison can pass only if the lambda
        // really stored what the reader found.
        bool read = !phantom;
        const auto calls =
            oxel_test::AssertCallsDuring([&] { read = PhantomObjectExtensionData2(record).IsPhantom(); });
        EXPECT_TRUE(oxel_test::AssertCallsAre(calls, 0));
        EXPECT_EQ(read, phantom);
    }
}

TEST(PhantomObjectExtensionData2, ObjectsFromFlagAndFromRecordWriteIdenticalRecords) {
    struct Case {
        const char* name;
        std::string dataText;
        bool phantom;
    };
    // The last three rows all expect false for different reasons: a later duplicate replaces an
    // earlier true, a quoted "true" is a string and not a boolean, and a bare word does not parse
    // at all. Assert calls are not counted here; only the records written afterwards matter.
    const Case cases[] = {
        {"writer's own true text", R"({"m_bPhantom":true})", true},
        {"writer's own false text", R"({"m_bPhantom":false})", false},
        {"true among whitespace and other members", " { \"z\" : [1, {}],\n\"m_bPhantom\" : true , \"a\":null } ", true},
        {"false after a duplicate true", R"({"m_bPhantom":true,"m_bPhantom":false})", false},
        {"failed read", R"({"m_bPhantom":"true"})", false},
        {"no JSON at all", "phantom", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhantomObjectExtensionData2 fromFlag(c.phantom);
        // The type id passed in is deliberately not the phantom one. The comparison below
        // therefore also shows that the reader accepts a foreign type id and that the writer
        // stamps its own instead of handing back the one it was given.
        PhantomObjectExtensionData2 fromRecord(oxel_test::Record(c.dataText, "any type"));
        const Oxel::ExtensionDataContent expected = fromFlag.AsExtensionDataContent();
        const Oxel::ExtensionDataContent actual = fromRecord.AsExtensionDataContent();
        EXPECT_EQ(Bytes(actual.Data()), Bytes(expected.Data()));
        EXPECT_EQ(Bytes(actual.TypeId()), Bytes(expected.TypeId()));
    }
}

}  // namespace
