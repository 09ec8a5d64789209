// Exceptions that cross DLL boundaries on their way to the caller: the JSON
// library's, thrown inside our DLL, and the host's, thrown inside oxel_api
// and passing through ours. Each DLL and this program hold their own copy
// of the exception classes' type information, so "caught by type" means
// the copies are matched by name at run time.
#include <oxel_test/HostValues.h>
#include <oxel_test/StandInFaults.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/StandIn.h>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <ostream>
#include <string>

namespace {

using FaceDelta = Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::StandIn::HostFault;
using Oxel::StandIn::Operation;
using oxel_test::Entries;
using oxel_test::ToHost;

constexpr const char* kInvalidUtf8Message = "[json.exception.type_error.316] invalid UTF-8 byte at index 1: 0xFF";

// What a handler for `Caught` receives from a writer that meets invalid
// UTF-8, or a note saying how the exception got past it.
template <class Caught>
std::string MessageCaughtAs() {
    FaceDelta delta(ToHost(Entries{{"f1", {{1}}}, {"a\xFF", {{2, 3}}}}));
    try {
        delta.AsExtensionDataContent();
    } catch (const Caught& error) {
        return error.what();
    } catch (...) {
        return "escaped the handler";
    }
    return "nothing thrown";
}

template <class Caught>
class JsonErrorFromTheWriter : public testing::Test {};

using CatchTypes = testing::Types<nlohmann::json::type_error, nlohmann::json::exception, std::exception>;
TYPED_TEST_SUITE(JsonErrorFromTheWriter, CatchTypes);

TYPED_TEST(JsonErrorFromTheWriter, IsCaughtByTypeOutsideTheDll) {
    EXPECT_EQ(MessageCaughtAs<TypeParam>(), kInvalidUtf8Message);
}

TEST(JsonErrorFromTheWriter, KeepsItsIdAcrossTheDll) {
    FaceDelta delta(ToHost(Entries{{"a\xFF", {}}}));
    try {
        delta.AsExtensionDataContent();
        FAIL() << "no exception";
    } catch (const nlohmann::json::type_error& error) {
        EXPECT_EQ(error.id, 316);
        EXPECT_STREQ(error.what(), kInvalidUtf8Message);
    }
}

struct HostFaultCase {
    const char* name;
    Operation operation;
    std::size_t nth;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const HostFaultCase& row, std::ostream* out) { *out << row.name; }

class HostFaultThroughTheDll : public testing::TestWithParam<HostFaultCase> {
protected:
    void TearDown() override { Oxel::StandIn::DisarmAll(); }
};

// The writer unwinds a half-built document inside our DLL while the host's
// exception passes from oxel_api through it to this program.
TEST_P(HostFaultThroughTheDll, ReachesTheCallerUnchanged) {
    const HostFaultCase& row = GetParam();
    const Entries entries{{"f1", {{1, 2}}}, {"f2", {}}, {"f3", {{3}, {4, 5}}}};
    FaceDelta delta(ToHost(entries));

    Oxel::StandIn::FailOnCall(row.operation, row.nth);
    try {
        delta.AsExtensionDataContent();
        FAIL() << "no exception";
    } catch (const HostFault& fault) {
        EXPECT_EQ(fault.Which(), row.operation);
        EXPECT_EQ(fault.what(), oxel_test::StandInFaultText(row.operation));
    }

    Oxel::StandIn::DisarmAll();
    EXPECT_STREQ(delta.AsExtensionDataContent().Data().Value(), R"([{"f1":[[1,2]]},{"f2":[]},{"f3":[[3],[4,5]]}])");
}

INSTANTIATE_TEST_SUITE_P(WriterSteps, HostFaultThroughTheDll,
                         testing::Values(HostFaultCase{"FirstKey", Operation::kMapKeyAt, 1},
                                         HostFaultCase{"SecondEntrysSets", Operation::kMapGet, 2},
                                         HostFaultCase{"TypeIdentifier", Operation::kSetTypeId, 1},
                                         HostFaultCase{"DataText", Operation::kSetData, 1}),
                         [](const testing::TestParamInfo<HostFaultCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HostFaultThroughTheDll, ReachesTheCallerFromTheReaderToo) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(R"({"m_bPhantom":true})");
    Oxel::StandIn::FailOnCall(Operation::kData, 1);
    try {
        Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2 phantom(record);
        Oxel::StandIn::DisarmAll();
        FAIL() << "no exception; read " << phantom.IsPhantom();
    } catch (const HostFault& fault) {
        EXPECT_EQ(fault.Which(), Operation::kData);
        EXPECT_EQ(fault.what(), oxel_test::StandInFaultText(Operation::kData));
    }
    Oxel::StandIn::DisarmAll();
}

}  // namespace
