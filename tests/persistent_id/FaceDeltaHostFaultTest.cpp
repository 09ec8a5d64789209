// Exceptions from the host's own operations are not the reader's to
// swallow, nor the writer's: they reach the caller unchanged, and an object
// that saw one still writes the same record afterwards.
#include "FaceDeltaRecords.h"

#include <oxel_api/StandIn.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace {

using Oxel::StandIn::HostFault;
using Oxel::StandIn::Operation;
using oxel_test::Entries;
using oxel_test::FaceDelta;
using oxel_test::FromHost;

// Three entries, four sets and five identifiers: one read makes three Set calls and five Add
// calls, which bounds the call numbers the rows below may use.
const Entries kEntries{{"f1", {{5, -7}, {}}}, {"f2", {}}, {"f3", {{1}, {2, 3}}}};
// The same record as kEntries, byte for byte: the reader's test parses it and the writer's test
// expects it, so the two constants change together.
const std::string kText = R"([{"f1":[[5,-7],[]]},{"f2":[]},{"f3":[[1],[2,3]]}])";

struct FaultCase {
    const char* name;
    Operation operation;
    // Counted from one, starting when the fault is armed; a number beyond the calls really made
    // throws nothing and ends in the test's FAIL.
    std::size_t nth;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& row) { return out << row.name; }

// GoogleTest builds test names from this, so a row's name must be unique in its list and hold only
// letters, digits or underscores.
std::string FaultCaseName(const testing::TestParamInfo<FaultCase>& info) { return info.param.name; }

// Whatever a test leaves armed must not fire in the next one.
class HostFaultTest : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { Oxel::StandIn::DisarmAll(); }
    void TearDown() override { Oxel::StandIn::DisarmAll(); }

    static void ExpectHostFault(const HostFault& fault, const FaultCase& row) {
        EXPECT_EQ(static_cast<int>(fault.Which()), static_cast<int>(row.operation));
        EXPECT_STREQ(fault.what(), row.message);
    }
};

// Rows are bound to a fixture's name, so separate fixtures keep the reader's rows out of the
// writer's test and the reverse.
class FaceDeltaReaderHostFault : public HostFaultTest {};
class FaceDeltaWriterHostFault : public HostFaultTest {};

TEST_P(FaceDeltaReaderHostFault, LeavesTheConstructor) {
    const FaultCase& row = GetParam();
    const Oxel::ExtensionDataContent record = oxel_test::Record(kText);
    const std::size_t before = Oxel::StandIn::AssertCallCount();

    // Armed after the record is built, so that the count starts with the constructor's own calls.
    Oxel::StandIn::FailOnCall(row.operation, row.nth);
    try {
        const FaceDelta delta(record);
        FAIL() << "constructed with " << FromHost(delta.FaceDataIdToPersistentIdMap()).size() << " entries";
    } catch (const HostFault& fault) {
        ExpectHostFault(fault, row);
    }
    // The text has nothing to skip, so a consulted switch would mean that the host's exception was
    // handled as bad data.
    EXPECT_EQ(Oxel::StandIn::AssertCallCount() - before, 0u);

    // The fault was one call; the record itself is sound.
    EXPECT_EQ(oxel_test::ReadCounted(record).entries, kEntries);
}

// Identifiers are added in the order 5, -7, 1, 2, 3, so the fourth Add is the 2 in the last set of
// "f3".
INSTANTIATE_TEST_SUITE_P(
    Operations, FaceDeltaReaderHostFault,
    testing::Values(
        FaultCase{"Data", Operation::kData, 1, "stand-in host fault in ExtensionDataContent::Data"},
        FaultCase{"FirstSet", Operation::kMapSet, 1, "stand-in host fault in EditableDataIdToPersistentIdMap::Set"},
        FaultCase{"SecondSet", Operation::kMapSet, 2, "stand-in host fault in EditableDataIdToPersistentIdMap::Set"},
        FaultCase{"LastSet", Operation::kMapSet, 3, "stand-in host fault in EditableDataIdToPersistentIdMap::Set"},
        FaultCase{"FirstAdd", Operation::kSetAdd, 1, "stand-in host fault in PersistentIdSet::Add"},
        FaultCase{"LaterAdd", Operation::kSetAdd, 4, "stand-in host fault in PersistentIdSet::Add"}),
    FaultCaseName);

TEST_P(FaceDeltaWriterHostFault, PassesToTheCallerAndWritesTheSameRecordAfterwards) {
    const FaultCase& row = GetParam();
    FaceDelta delta(oxel_test::ToHost(kEntries));
    const Oxel::ExtensionDataContent first = delta.AsExtensionDataContent();
    ASSERT_EQ(std::string(first.Data().Value()), kText);

    // Armed only after the first write has succeeded: armed earlier, the fault would fire in that
    // write, outside the try block.
    Oxel::StandIn::FailOnCall(row.operation, row.nth);
    try {
        const Oxel::ExtensionDataContent record = delta.AsExtensionDataContent();
        FAIL() << "no exception; wrote " << record.Data().Value();
    } catch (const HostFault& fault) {
        ExpectHostFault(fault, row);
    }
    Oxel::StandIn::DisarmAll();

    // A write that failed partway must leave the object's own map as it was.
    EXPECT_EQ(FromHost(delta.FaceDataIdToPersistentIdMap()), kEntries);
    const Oxel::ExtensionDataContent again = delta.AsExtensionDataContent();
    EXPECT_STREQ(again.Data().Value(), first.Data().Value());
    // The type id is set by a host call of its own, so it is checked apart from the text.
    EXPECT_STREQ(again.TypeId().Value(), oxel_test::kFaceDeltaTypeId);
}

// A write makes three KeyAt and three Get calls, one of each per entry, but sets the type id and
// the data once each.
INSTANTIATE_TEST_SUITE_P(
    Operations, FaceDeltaWriterHostFault,
    testing::Values(
        FaultCase{"FirstKeyAt", Operation::kMapKeyAt, 1, "stand-in host fault in EditableDataIdToPersistentIdMap::KeyAt"},
        FaultCase{"LastKeyAt", Operation::kMapKeyAt, 3, "stand-in host fault in EditableDataIdToPersistentIdMap::KeyAt"},
        FaultCase{"FirstGet", Operation::kMapGet, 1, "stand-in host fault in EditableDataIdToPersistentIdMap::Get"},
        FaultCase{"SecondGet", Operation::kMapGet, 2, "stand-in host fault in EditableDataIdToPersistentIdMap::Get"},
        FaultCase{"SetTypeId", Operation::kSetTypeId, 1, "stand-in host fault in ExtensionDataContent::SetTypeId"},
        FaultCase{"SetData", Operation::kSetData, 1, "stand-in host fault in ExtensionDataContent::SetData"}),
    FaultCaseName);

}  // namespace
