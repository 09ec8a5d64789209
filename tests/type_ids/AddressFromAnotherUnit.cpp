/*
 * Takes the constant's address within this unit, for a test to compare with its own.
 */
#include "AddressFromAnotherUnit.h"

#include <oxel/ProcessorExtensionDataTypeIds.h>

namespace type_ids_test {

const Oxel::UTF8String* EnableZentDeepCopyAddressFromAnotherUnit() {
    return &Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy;
}

}  // namespace type_ids_test
