// The exported constant is one object of the library, read in place.
#include <oxel/ProcessorExtensionDataTypeIds.h>

#include "AddressFromAnotherUnit.h"

#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy;

// Makes sure that the name denotes a const object itself and not a reference or a pointer to one.
static_assert(std::is_same_v<decltype(kExtensionData_EnableZentDeepCopy), const Oxel::UTF8String>);

TEST(ProcessorExtensionDataTypeIds, EnableZentDeepCopyHoldsItsIdentifier) {
    // Built from pointer and length, so a wrong length shows up as well as a wrong character.
    EXPECT_EQ(std::string(kExtensionData_EnableZentDeepCopy.Value(), kExtensionData_EnableZentDeepCopy.Length()),
              "1B6368C8-95C0-488F-B2B9-F43D1AB212C2");
}

TEST(ProcessorExtensionDataTypeIds, EnableZentDeepCopyIsOneObjectAtOneAddress) {
    const Oxel::UTF8String* first = &kExtensionData_EnableZentDeepCopy;
    const char* firstText = first->Value();
    const Oxel::UTF8String* second = &kExtensionData_EnableZentDeepCopy;
    EXPECT_EQ(second, first);
    // The other unit takes the address for itself. Within this unit alone the comparison would
    // hold even if each unit had its own copy.
    EXPECT_EQ(type_ids_test::EnableZentDeepCopyAddressFromAnotherUnit(), first);
    // Reading leaves the object's characters where they were.
    EXPECT_EQ(second->Value(), firstText);
}

}  // namespace
