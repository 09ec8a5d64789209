// The exported constant's address as a second translation unit sees it: a
// header that gave each unit its own copy would show two addresses.
#pragma once

#include <oxel_api/UTF8String.h>

namespace type_ids_test {

const Oxel::UTF8String* EnableZentDeepCopyAddressFromAnotherUnit();

}  // namespace type_ids_test
