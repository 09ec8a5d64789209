// Persistent-id extension data: the face delta, a map from face data
// identifiers to sets of sets of persistent identifiers, as an
// extension-data record.
//
// FaceDeltaDataIdToPersistentIdMapExtensionData owns one heap copy of the
// host map, fixed at construction. The record's data text is compact JSON:
// an array with one single-member object per entry, in the map's index
// order, mapping the identifier to an array of arrays of integers, e.g.
// [{"f1":[[5,-7],[]]},{"f2":[]}]; a map without entries is written null.
//
// The reader takes any JSON text and walks every value as nlohmann json
// iterates it: array elements in order, object member values in byte order
// of their names (a repeated name keeping its last value), null as nothing,
// any other value as itself once. So a root object's member values are the
// elements; an element that is an object gives one entry, keyed by its first
// name (cut at an escaped NUL), with the sets of all its member values; an
// element that is an array, or an empty object, is skipped; any other element
// ends the reading, the entries before it kept. Each item of an entry's value
// is a set, each item of a set an identifier candidate: a number is read as
// an int (an integer by its low 32 bits, any other number truncated toward
// zero, -2147483648 beyond int's range), anything else is skipped, whatever
// it holds. Text that is no JSON gives an empty map. Skips and the end of the
// reading each consult the host's assertion switch once, as does text that
// is no JSON; depth plays no part. The inspection tool's check command names
// each such place.
//
// Objects share no mutable state: different objects may be used on different
// threads at once, and the const accessor and AsExtensionDataContent(), which
// only reads, may run concurrently on one object.
#pragma once

#include <oxel/ProcessorExtensionDataExport.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>

namespace Oxel {
namespace PersistentIdExtensionData {

class OXEL_PROCESSOR_EXTENSION_DATA_EXPORT FaceDeltaDataIdToPersistentIdMapExtensionData {
public:
    // Holds a copy of `map`; keeps no reference to it. Throws std::bad_alloc
    // and what the host map's copy constructor throws.
    explicit FaceDeltaDataIdToPersistentIdMapExtensionData(const Oxel::EditableDataIdToPersistentIdMap& map);

    // Rebuilds the map from `content`'s data text, whatever its type
    // identifier. Never fails on the text: text that is no JSON gives an
    // empty map; values of an unexpected kind are skipped, or end the
    // reading with the entries read so far kept; each is reported to
    // Oxel::AssertOption::IsAssertEnabled(). Throws std::bad_alloc and what
    // the host's operations throw.
    explicit FaceDeltaDataIdToPersistentIdMapExtensionData(const Oxel::ExtensionDataContent& content);

    ~FaceDeltaDataIdToPersistentIdMapExtensionData();

    FaceDeltaDataIdToPersistentIdMapExtensionData(const FaceDeltaDataIdToPersistentIdMapExtensionData&) = delete;
    FaceDeltaDataIdToPersistentIdMapExtensionData(FaceDeltaDataIdToPersistentIdMapExtensionData&&) = delete;
    FaceDeltaDataIdToPersistentIdMapExtensionData& operator=(const FaceDeltaDataIdToPersistentIdMapExtensionData&) =
        delete;
    FaceDeltaDataIdToPersistentIdMapExtensionData& operator=(FaceDeltaDataIdToPersistentIdMapExtensionData&&) = delete;

    // A new record stamped with the face delta type identifier
    // "DF592103-ECD0-4312-A2CC-2E527358641E" and holding the map. Leaves the
    // object unchanged. Throws nlohmann::json::type_error (id 316) when a face
    // data identifier is not valid UTF-8, std::bad_alloc, and what the host's
    // operations throw; no record results then. The type_error is nlohmann
    // json 3.9.1's (OXEL_PROCESSOR_EXTENSION_DATA_NLOHMANN_JSON_VERSION_STRING):
    // catch it by type through oxel/ProcessorExtensionDataJsonErrors.h, which
    // stops the compile with the headers of any other version. Catching
    // std::exception always works, whatever headers the caller has.
    Oxel::ExtensionDataContent AsExtensionDataContent();

    // The held map; valid until this object is destroyed.
    const Oxel::EditableDataIdToPersistentIdMap& FaceDataIdToPersistentIdMap() const;

private:
    Oxel::EditableDataIdToPersistentIdMap* m_pFaceDataIdToPersistentIdMap;
};

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
