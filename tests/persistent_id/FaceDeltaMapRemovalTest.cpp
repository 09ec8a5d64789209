// The object's map is its own also when the caller removes an entry from
// the map it was made from (FaceDeltaWriterTest.cpp changes and drops the
// caller's map with the operations every host has). The library never calls the host map's Remove,
// and a host need not offer it to the library, so this runs only with the
// stand-in, whose map has it.
#include "FaceDeltaRecords.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

namespace {

using oxel_test::Entries;
using oxel_test::FaceDelta;
using oxel_test::FromHost;

TEST(FaceDeltaMap, KeepsAnEntryTheCallerRemoves) {
    const Entries entries{{"f1", {{1, 2}}}, {"f2", {}}};
    Oxel::EditableDataIdToPersistentIdMap callers = oxel_test::ToHost(entries);
    FaceDelta delta(callers);

    callers.Remove(Oxel::UTF8String("f1"));

    ASSERT_EQ(FromHost(callers), (Entries{{"f2", {}}}));
    EXPECT_EQ(FromHost(delta.FaceDataIdToPersistentIdMap()), entries);
    EXPECT_STREQ(delta.AsExtensionDataContent().Data().Value(), R"([{"f1":[[1,2]]},{"f2":[]}])");
}

}  // namespace
