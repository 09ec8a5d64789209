// Faults of the host are not malformed payloads: the reader swallows only
// the JSON library's errors, and the writer nothing, so a host fault must
// reach the caller unchanged and leave the object as it was.
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_test/HostTextBytes.h>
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

using oxel_test::Bytes;

// Armed faults are per thread and outlive a failed expectation; disarm them
// so that one case cannot fail the next.
class PhantomObjectExtensionData2HostFault : public ::testing::Test {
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

TEST_F(PhantomObjectExtensionData2HostFault, ReaderLetsDataFaultThrough) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(R"({"m_bPhantom":true})");
    const std::size_t callsBefore = Oxel::StandIn::AssertCallCount();
    Oxel::StandIn::FailOnCall(Operation::kData, 1);
    ExpectHostFault([&record] { PhantomObjectExtensionData2 object(record); }, Operation::kData);
    EXPECT_EQ(Oxel::StandIn::AssertCallCount() - callsBefore, 0u);

    // The fault fired once; the same record then reads normally.
    const PhantomObjectExtensionData2 object(record);
    EXPECT_TRUE(object.IsPhantom());
}

TEST_F(PhantomObjectExtensionData2HostFault, ReaderTakesDataTextOnce) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(R"({"m_bPhantom":true})");
    Oxel::StandIn::FailOnCall(Operation::kData, 2);
    const PhantomObjectExtensionData2 object(record);
    EXPECT_TRUE(object.IsPhantom());
    // Had the reader asked twice, the second call would have thrown inside it.
    ExpectHostFault([&record] { static_cast<void>(record.Data()); }, Operation::kData);
}

TEST_F(PhantomObjectExtensionData2HostFault, WriterFaultReachesCallerAndObjectWritesSameRecordAfter) {
    for (const Operation operation : {Operation::kSetTypeId, Operation::kSetData}) {
        for (const bool phantom : {true, false}) {
            SCOPED_TRACE(oxel_test::StandInFaultText(operation) + (phantom ? ", true" : ", false"));
            PhantomObjectExtensionData2 object(phantom);
            const Oxel::ExtensionDataContent before = object.AsExtensionDataContent();

            Oxel::StandIn::FailOnCall(operation, 1);
            ExpectHostFault([&object] { static_cast<void>(object.AsExtensionDataContent()); }, operation);

            EXPECT_EQ(object.IsPhantom(), phantom);
            const Oxel::ExtensionDataContent after = object.AsExtensionDataContent();
            EXPECT_EQ(Bytes(after.Data()), Bytes(before.Data()));
            EXPECT_EQ(Bytes(after.TypeId()), Bytes(before.TypeId()));
        }
    }
}

}  // namespace
