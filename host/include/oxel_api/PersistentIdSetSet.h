// Oxel::PersistentIdSetSet: an indexed collection of PersistentIdSet values,
// kept in the order added.
#pragma once

#include <oxel_api/OxelApiExport.h>
#include <oxel_api/PersistentIdSet.h>

#include <cstddef>
#include <vector>

namespace Oxel {

class OXEL_API_EXPORT PersistentIdSetSet {
public:
    PersistentIdSetSet() noexcept;
    PersistentIdSetSet(const PersistentIdSetSet& other);
    PersistentIdSetSet(PersistentIdSetSet&& other) noexcept;
    PersistentIdSetSet& operator=(const PersistentIdSetSet& other);
    PersistentIdSetSet& operator=(PersistentIdSetSet&& other) noexcept;
    ~PersistentIdSetSet();

    // Appends a copy; throws std::bad_alloc, leaving the collection unchanged.
    void Add(const PersistentIdSet& set);
    void Clear() noexcept;

    std::size_t Size() const noexcept;
    // Precondition: index < Size().
    const PersistentIdSet& At(std::size_t index) const;

private:
    std::vector<PersistentIdSet> m_sets;
};

}  // namespace Oxel
