/*
 * Keeps a heap-allocated copy of the map given at construction, lends it out read-only, and
 * deletes it on destruction.
 */
#include <oxel/PersistentIdExtensionData.h>

namespace Oxel {
namespace PersistentIdExtensionData {

FaceDeltaDataIdToPersistentIdMapExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData(
    const Oxel::EditableDataIdToPersistentIdMap& map)
    : m_pFaceDataIdToPersistentIdMap(new Oxel::EditableDataIdToPersistentIdMap(map)) {}

FaceDeltaDataIdToPersistentIdMapExtensionData::~FaceDeltaDataIdToPersistentIdMapExtensionData() {
    delete m_pFaceDataIdToPersistentIdMap;
}

// The reference is to the object's own copy, so a caller must not use it after this object is
// destroyed.
const Oxel::EditableDataIdToPersistentIdMap&
FaceDeltaDataIdToPersistentIdMapExtensionData::FaceDataIdToPersistentIdMap() const {
    return *m_pFaceDataIdToPersistentIdMap;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
