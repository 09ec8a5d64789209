// Oxel::PersistentIdSet: an indexed collection of persistent identifiers.
// It keeps every identifier added, duplicates included, in the order added.
#pragma once

#include <oxel_api/OxelApiExport.h>

#include <cstddef>
#include <vector>

namespace Oxel {

class OXEL_API_EXPORT PersistentIdSet {
public:
    PersistentIdSet() noexcept;
    PersistentIdSet(const PersistentIdSet& other);
    PersistentIdSet(PersistentIdSet&& other) noexcept;
    PersistentIdSet& operator=(const PersistentIdSet& other);
    PersistentIdSet& operator=(PersistentIdSet&& other) noexcept;
    ~PersistentIdSet();

    // Appends; throws std::bad_alloc, leaving the set unchanged.
    void Add(int id);
    void Clear() noexcept;

    bool IsEmpty() const noexcept;
    std::size_t Size() const noexcept;
    // Precondition: index < Size().
    const int& At(std::size_t index) const;

private:
    std::vector<int> m_ids;
};

}  // namespace Oxel
