// Oxel::PersistentIdSetSet: the host team's collection of sets, each held
// on the heap, in the order added.
#pragma once

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/TeamOxelApiExport.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace Oxel {

class TEAM_OXEL_API_EXPORT PersistentIdSetSet {
public:
    PersistentIdSetSet();
    ~PersistentIdSetSet();
    PersistentIdSetSet(const PersistentIdSetSet&) = delete;
    PersistentIdSetSet& operator=(const PersistentIdSetSet&) = delete;

    // Appends a copy.
    void Add(const PersistentIdSet& set);
    void Clear();

    std::size_t Size() const;
    // Precondition: index < Size().
    const PersistentIdSet& At(std::size_t index) const;

private:
    friend class EditableDataIdToPersistentIdMap;
    // What the map's Get returns: sets made from the lists it stores.
    explicit PersistentIdSetSet(const std::vector<std::vector<int>>& lists);

    std::vector<std::unique_ptr<PersistentIdSet>> m_ownedSets;
};

}  // namespace Oxel
