// The host's calls of one read and one write: the record's data text is
// taken once, and a written record is stamped with its type identifier
// before its data text.
// (What a failing host call does to the caller is the reliability
// programs' host-fault sweep.)
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_test/HostCallTrace.h>
#include <oxel_test/HostValues.h>
#include <oxel_test/StandInFaults.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;
using Oxel::StandIn::HostFault;
using Oxel::StandIn::Operation;

// Armed faults are per thread and outlive a failed expectation; disarm them
// so that one case cannot fail the next.
class PhantomObjectExtensionData2HostCalls : public ::testing::Test {
protected:
    void TearDown() override { Oxel::StandIn::DisarmAll(); }

    template <class Call>
    static void ExpectHostFault(Call&& call, Operation operation) {
        try {
            call();
            ADD_FAILURE() << "no HostFault was thrown";
        } catch (const HostFault& fault) {
            EXPECT_EQ(fault.Which(), operation);
            EXPECT_EQ(fault.what(), oxel_test::StandInFaultText(operation));
        }
    }
};

TEST_F(PhantomObjectExtensionData2HostCalls, ReaderTakesDataTextOnce) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(R"({"m_bPhantom":true})");
    Oxel::StandIn::FailOnCall(Operation::kData, 2);
    const PhantomObjectExtensionData2 object(record);
    EXPECT_TRUE(object.IsPhantom());
    // Had the reader asked twice, the second call would have thrown inside it.
    ExpectHostFault([&record] { static_cast<void>(record.Data()); }, Operation::kData);
}

// The calls in order, for the writer of either flag and for the reader of
// a text that holds a flag and of one that does not.
struct PhantomTraceCase {
    const char* name;
    bool writing;
    bool flag;
    const char* text;
    const char* calls;
};

void PrintTo(const PhantomTraceCase& row, std::ostream* out) { *out << row.name; }

class PhantomObjectExtensionData2Trace : public ::testing::TestWithParam<PhantomTraceCase> {};

TEST_P(PhantomObjectExtensionData2Trace, CallsTheHostInOrder) {
    const PhantomTraceCase& row = GetParam();
    const Oxel::ExtensionDataContent record = oxel_test::Record(row.text);
    PhantomObjectExtensionData2 object(row.flag);
    const std::string calls = oxel_test::HostCallsOf([&] {
        if (row.writing) {
            static_cast<void>(object.AsExtensionDataContent());
        } else {
            const PhantomObjectExtensionData2 read(record);
        }
    });
    EXPECT_EQ(calls, oxel_test::HostCalls(row.calls));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, PhantomObjectExtensionData2Trace,
    ::testing::Values(PhantomTraceCase{"WriterOfTrue", true, true, "", "Record() Record.SetTypeId Record.SetData"},
                      PhantomTraceCase{"WriterOfFalse", true, false, "", "Record() Record.SetTypeId Record.SetData"},
                      PhantomTraceCase{"ReaderOfAFlag", false, false, R"({"m_bPhantom":true})", "Record.Data"},
                      PhantomTraceCase{"ReaderOfNoFlag", false, false, R"({"m_bPhantom":1})", "Record.Data Assert"}),
    [](const ::testing::TestParamInfo<PhantomTraceCase>& info) { return std::string(info.param.name); });

}  // namespace
