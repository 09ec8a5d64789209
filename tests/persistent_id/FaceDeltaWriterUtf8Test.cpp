// A face data identifier that is not UTF-8 cannot be written as JSON: the
// writer lets the JSON library's error reach the caller and makes no record,
// and nothing about the object or the library is left damaged by it. Which
// bytes are refused, and with which message, is the compact text's table;
// here a few rows show that the writer passes the error on unchanged.
#include "FaceDeltaRecords.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using oxel_test::Entries;
using oxel_test::FaceDelta;
using oxel_test::FromHost;
using oxel_test::kFaceDeltaTypeId;
using oxel_test::ToHost;

struct InvalidUtf8Case {
    const char* name;
    Entries entries;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const InvalidUtf8Case& row) { return out << row.name; }

class FaceDeltaWriterUtf8 : public testing::TestWithParam<InvalidUtf8Case> {};

TEST_P(FaceDeltaWriterUtf8, ThrowsTypeError316AndLeavesTheObjectAsItWas) {
    const InvalidUtf8Case& row = GetParam();
    FaceDelta delta(ToHost(row.entries));
    Oxel::ExtensionDataContent record = oxel_test::Record("untouched", "untouched-type");

    try {
        record = delta.AsExtensionDataContent();
        FAIL() << "no exception; wrote " << record.Data().Value();
    } catch (const nlohmann::json::type_error& error) {
        EXPECT_EQ(error.id, 316);
        EXPECT_STREQ(error.what(), row.message.c_str());
    }
    EXPECT_STREQ(record.Data().Value(), "untouched");
    EXPECT_STREQ(record.TypeId().Value(), "untouched-type");
    EXPECT_EQ(FromHost(delta.FaceDataIdToPersistentIdMap()), row.entries);

    // The same identifier fails the same way every time, and the same way
    // as in the document writer.
    EXPECT_THROW(delta.AsExtensionDataContent(), nlohmann::json::type_error);
    try {
        oxel_test::OracleWriteFaceDelta(delta.FaceDataIdToPersistentIdMap());
        ADD_FAILURE() << "the document writer threw nothing";
    } catch (const nlohmann::json::type_error& error) {
        EXPECT_STREQ(error.what(), row.message.c_str()) << "the document writer differs";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Identifiers, FaceDeltaWriterUtf8,
    testing::Values(InvalidUtf8Case{"InvalidByteFF",
                                    {{"a\xFF", {{1}}}},
                                    "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF"},
                    InvalidUtf8Case{"CutTwoByteSequence",
                                    {{"ab\xC3", {}}},
                                    "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0xC3"},
                    // The index counts within the offending identifier, not the text.
                    InvalidUtf8Case{"InALaterEntry",
                                    {{"good", {{1, 2}}}, {"", {}}, {"xy\xFE", {{3}}}},
                                    "[json.exception.type_error.316] invalid UTF-8 byte at index 2: 0xFE"}),
    [](const testing::TestParamInfo<InvalidUtf8Case>& info) { return std::string(info.param.name); });

TEST(FaceDeltaWriterUtf8, CanBeCaughtAsTheLibrarysBaseException) {
    FaceDelta delta(ToHost(Entries{{"a\xFF", {}}}));
    EXPECT_THROW(delta.AsExtensionDataContent(), nlohmann::json::exception);
}

TEST(FaceDeltaWriterUtf8, LeavesOtherObjectsWritingNormally) {
    FaceDelta broken(ToHost(Entries{{"a\xFF", {{1}}}}));
    FaceDelta sound(ToHost(Entries{{"f1", {{5, -7}, {}}}, {"f2", {}}}));
    const std::string before = sound.AsExtensionDataContent().Data().Value();

    EXPECT_THROW(broken.AsExtensionDataContent(), nlohmann::json::type_error);

    const Oxel::ExtensionDataContent after = sound.AsExtensionDataContent();
    EXPECT_EQ(std::string(after.Data().Value()), before);
    EXPECT_STREQ(after.TypeId().Value(), kFaceDeltaTypeId);
    EXPECT_EQ(oxel_test::WrittenText({{"f3", {{1}}}}), R"([{"f3":[[1]]}])");
}

}  // namespace
