// The type identifiers that this library's writers stamp on their records,
// as compile-time texts, so that a host can recognise our records (compare
// a record's type identifier with one of these) without a copy of the GUID
// of its own and without loading the library.
//
// Each is a NUL-terminated array of 36 characters plus the NUL, a constant
// expression; nothing here is exported or built at load time, and any
// thread may read them at any time.
#pragma once

namespace Oxel {
namespace ProcessorExtensionDataTypeIdTexts {

// Stamped by Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2.
inline constexpr char kExtensionData_PhantomObject2[] = "26C45EC8-C6DA-4836-90A9-C50421B25686";

// Stamped by
// Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData.
inline constexpr char kExtensionData_FaceDeltaDataIdToPersistentIdMap[] = "DF592103-ECD0-4312-A2CC-2E527358641E";

}  // namespace ProcessorExtensionDataTypeIdTexts
}  // namespace Oxel
