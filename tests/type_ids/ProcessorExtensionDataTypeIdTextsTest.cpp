// The compile-time texts of the two identifiers that the writers stamp:
// constant expressions of 36 characters, usable where a host recognises a
// record without the library, and the very texts the writers stamp.
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIdTexts.h>

#include <oxel_test/HostTextBytes.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>

#include <gtest/gtest.h>

#include <string_view>

namespace {

namespace Texts = Oxel::ProcessorExtensionDataTypeIdTexts;
using oxel_test::Bytes;

static_assert(std::string_view(Texts::kExtensionData_PhantomObject2).size() == 36);
static_assert(sizeof Texts::kExtensionData_PhantomObject2 == 37);
static_assert(std::string_view(Texts::kExtensionData_FaceDeltaDataIdToPersistentIdMap).size() == 36);
static_assert(sizeof Texts::kExtensionData_FaceDeltaDataIdToPersistentIdMap == 37);
static_assert(std::string_view(Texts::kExtensionData_PhantomObject2) !=
              std::string_view(Texts::kExtensionData_FaceDeltaDataIdToPersistentIdMap));

TEST(ProcessorExtensionDataTypeIdTexts, AreWhatTheWritersStamp) {
    Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2 phantom(true);
    EXPECT_EQ(Bytes(phantom.AsExtensionDataContent().TypeId()), Texts::kExtensionData_PhantomObject2);

    const Oxel::EditableDataIdToPersistentIdMap map;
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData faceDelta(map);
    EXPECT_EQ(Bytes(faceDelta.AsExtensionDataContent().TypeId()),
              Texts::kExtensionData_FaceDeltaDataIdToPersistentIdMap);
}

}  // namespace
