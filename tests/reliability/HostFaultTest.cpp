// Every host operation the library calls, failing at each of its calls in
// turn: the host's exception reaches the caller unchanged, nothing leaks,
// the assertion switch is not consulted (a host fault is no malformed
// payload), and a writer's object is unchanged and writes the same record
// afterwards.
// A run in which the armed call never came must give the right result, so a
// reader that swallowed a fault would show as a wrong value.
#include "ReliabilityValues.h"

#include <oxel_test/CountingAllocator.h>
#include <oxel_test/HostValues.h>
#include <oxel_test/StandInFaults.h>
#include <oxel_test/TypeIdTexts.h>

#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;
using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;
using Oxel::StandIn::HostFault;
using Oxel::StandIn::Operation;

struct HostFaultCase {
    const char* name;
    Operation operation;
};

const HostFaultCase kData{"Data", Operation::kData};
const HostFaultCase kSetData{"SetData", Operation::kSetData};
const HostFaultCase kSetTypeId{"SetTypeId", Operation::kSetTypeId};
const HostFaultCase kMapGet{"MapGet", Operation::kMapGet};
const HostFaultCase kMapKeyAt{"MapKeyAt", Operation::kMapKeyAt};
const HostFaultCase kMapSet{"MapSet", Operation::kMapSet};
const HostFaultCase kSetAdd{"SetAdd", Operation::kSetAdd};
const HostFaultCase kSetListAdd{"SetListAdd", Operation::kSetListAdd};

void PrintTo(const HostFaultCase& fault, std::ostream* out) { *out << fault.name; }

std::string CaseName(const ::testing::TestParamInfo<HostFaultCase>& info) { return info.param.name; }

class HostFaultSweep : public ::testing::TestWithParam<HostFaultCase> {
protected:
    void SetUp() override { m_countsAllocations = oxel_test::LibraryAllocationsAreCounted(); }
    void TearDown() override { Oxel::StandIn::DisarmAll(); }

    // Arms the case's operation to fail at its n-th call, for n = 1, 2, ...
    // until a run ends without the fault; checks each fault as the header
    // says and runs `afterFault`. Where this platform cannot count the
    // libraries' allocations (see LibraryAllocationsAreCounted) the leak
    // check is left to the sanitizer build.
    void Sweep(const std::function<void()>& attempt, const std::function<void()>& afterFault) {
        const HostFaultCase& fault = GetParam();
        for (std::size_t nth = 1; nth <= 100000; ++nth) {
            const std::size_t liveBefore = oxel_test::LiveAllocations();
            const std::size_t assertCallsBefore = Oxel::StandIn::AssertCallCount();
            Oxel::StandIn::FailOnCall(fault.operation, nth);
            bool faulted = false;
            try {
                attempt();
            } catch (const HostFault& hostFault) {
                faulted = true;
                EXPECT_EQ(hostFault.Which(), fault.operation);
                EXPECT_EQ(hostFault.what(), oxel_test::StandInFaultText(fault.operation));
            }
            EXPECT_EQ(Oxel::StandIn::AssertCallCount(), assertCallsBefore) << "fault at call " << nth;
            Oxel::StandIn::DisarmAll();
            if (!faulted) {
                RecordProperty("faulting_runs", std::to_string(nth - 1));
                return;
            }
            if (m_countsAllocations) {
                EXPECT_EQ(oxel_test::LiveAllocations(), liveBefore) << "fault at call " << nth;
            }
            afterFault();
            if (HasFailure()) return;
        }
        ADD_FAILURE() << "the fault never stopped coming";
    }

private:
    bool m_countsAllocations = false;
};

using PhantomReaderHostFault = HostFaultSweep;

TEST_P(PhantomReaderHostFault, FaultReachesTheCallerAndLeaksNothing) {
    const Oxel::ExtensionDataContent record = oxel_test::Record(R"({"other":[1,"x"],"m_bPhantom":true})");
    std::optional<PhantomObjectExtensionData2> phantom;
    Sweep([&] { phantom.emplace(record); }, [&] { EXPECT_FALSE(phantom); });
    ASSERT_TRUE(phantom);
    EXPECT_TRUE(phantom->IsPhantom());
}

INSTANTIATE_TEST_SUITE_P(Operations, PhantomReaderHostFault, ::testing::Values(kData), CaseName);

using PhantomWriterHostFault = HostFaultSweep;

TEST_P(PhantomWriterHostFault, FaultReachesTheCallerAndKeepsTheObject) {
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "true" : "false");
        const char* const text = flag ? R"({"m_bPhantom":true})" : R"({"m_bPhantom":false})";
        PhantomObjectExtensionData2 phantom(flag);
        Oxel::ExtensionDataContent record;
        Sweep([&] { record = phantom.AsExtensionDataContent(); },
              [&] {
                  EXPECT_EQ(phantom.IsPhantom(), flag);
                  EXPECT_STREQ(phantom.AsExtensionDataContent().Data().Value(), text);
              });
        EXPECT_STREQ(record.Data().Value(), text);
        EXPECT_STREQ(record.TypeId().Value(), oxel_test::kPhantomTypeId);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, PhantomWriterHostFault, ::testing::Values(kSetTypeId, kSetData), CaseName);

using FaceDeltaReaderHostFault = HostFaultSweep;

TEST_P(FaceDeltaReaderHostFault, FaultReachesTheCallerAndLeaksNothing) {
    const oxel_test::Entries entries = oxel_reliability::LargerEntries();
    const Oxel::ExtensionDataContent record = oxel_test::Record(oxel_reliability::WrittenText(entries));
    std::optional<FaceDeltaDataIdToPersistentIdMapExtensionData> delta;
    Sweep([&] { delta.emplace(record); }, [&] { EXPECT_FALSE(delta); });
    ASSERT_TRUE(delta);
    EXPECT_EQ(oxel_test::FromHost(delta->FaceDataIdToPersistentIdMap()), entries);
}

INSTANTIATE_TEST_SUITE_P(Operations, FaceDeltaReaderHostFault, ::testing::Values(kData, kMapSet, kSetAdd, kSetListAdd),
                         CaseName);

using FaceDeltaWriterHostFault = HostFaultSweep;

TEST_P(FaceDeltaWriterHostFault, FaultReachesTheCallerAndKeepsTheObject) {
    const oxel_test::Entries entries = oxel_reliability::LargerEntries();
    const std::string expected = oxel_reliability::WrittenText(entries);
    FaceDeltaDataIdToPersistentIdMapExtensionData delta(oxel_test::ToHost(entries));
    Oxel::ExtensionDataContent record;
    Sweep([&] { record = delta.AsExtensionDataContent(); },
          [&] {
              EXPECT_EQ(oxel_test::FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
              EXPECT_EQ(std::string(delta.AsExtensionDataContent().Data().Value()), expected);
          });
    EXPECT_EQ(std::string(record.Data().Value()), expected);
    EXPECT_STREQ(record.TypeId().Value(), oxel_test::kFaceDeltaTypeId);
}

INSTANTIATE_TEST_SUITE_P(Operations, FaceDeltaWriterHostFault,
                         ::testing::Values(kMapKeyAt, kMapGet, kSetTypeId, kSetData), CaseName);

}  // namespace
