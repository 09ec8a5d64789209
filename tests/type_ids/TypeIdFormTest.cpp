// Every identifier the library defines, the two stamped by its own writers
// included, is a distinct 36-character upper-case GUID text without braces.
#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>
#include <oxel/PersistentIdExtensionData.h>
#include <oxel/PhantomTagExtensionData.h>
#include <oxel/ProcessorExtensionDataTypeIds.h>

#include <oxel_test/HostTextBytes.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>
#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using oxel_test::Bytes;

// Takes the identifier from a record the writer has just made, so the test sees what is really
// stamped. The temporary record lives until the end of the return expression, by which time the
// returned string is built.
std::string PhantomWriterTypeId() {
    Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2 object(true);
    return Bytes(object.AsExtensionDataContent().TypeId());
}

// An empty map is enough, since only the identifier is looked at, not the data text.
std::string FaceDeltaWriterTypeId() {
    const Oxel::EditableDataIdToPersistentIdMap map;
    Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData object(map);
    return Bytes(object.AsExtensionDataContent().TypeId());
}

// Spelled out as ranges because std::isxdigit would also accept a to f.
bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Digits in groups of 8, 4, 4, 4 and 12, hyphens at 8, 13, 18 and 23.
bool IsGuidText(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        // Takes the hyphen rule at the four places and the digit rule elsewhere: in
        // "1B6368C8-95C0-..." index 8 must be '-' and index 9 a digit.
        if (hyphenPlace ? text[i] != '-' : !IsUpperHexDigit(text[i])) return false;
    }
    return true;
}

TEST(TypeIds, AllFourAreDistinctUpperCaseGuidTexts) {
    struct Case {
        const char* name;
        std::string actual;
        const char* expected;
    };
    // Both writers run while this table is built, so an exception from either ends the test before
    // a row is checked.
    const std::vector<Case> cases = {
        {"phantom flag records", PhantomWriterTypeId(), "26C45EC8-C6DA-4836-90A9-C50421B25686"},
        {"face delta records", FaceDeltaWriterTypeId(), "DF592103-ECD0-4312-A2CC-2E527358641E"},
        {"kExtensionData_EnableZentDeepCopy",
         Bytes(Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy),
         "1B6368C8-95C0-488F-B2B9-F43D1AB212C2"},
        {"PlaneFaceSegmentBoundaryTypeId",
         Bytes(FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId()),
         "C5CF904D-D9EE-4B17-9FFD-189E196C0945"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(cases[i].actual, cases[i].expected);
        EXPECT_TRUE(IsGuidText(cases[i].actual)) << cases[i].actual;
        // Starting at i + 1 compares each pair once: four rows give 3 + 2 + 1 = 6 comparisons.
        for (std::size_t j = i + 1; j < cases.size(); ++j) {
            EXPECT_NE(cases[i].actual, cases[j].actual) << "same as " << cases[j].name;
        }
    }
}

}  // namespace
