// The host's calls of one read: the record's data text is taken once.
// (What a failing host call does to the caller is the reliability
// programs' host-fault sweep.)
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_test/HostValues.h>
#include <oxel_test/StandInFaults.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <cstddef>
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

}  // namespace
