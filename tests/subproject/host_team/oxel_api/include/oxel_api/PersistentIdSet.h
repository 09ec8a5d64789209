// Oxel::PersistentIdSet: the host team's identifier collection, in the
// order added, duplicates kept.
#pragma once

#include <oxel_api/TeamOxelApiExport.h>

#include <cstddef>
#include <deque>

namespace Oxel {

class TEAM_OXEL_API_EXPORT PersistentIdSet {
public:
    PersistentIdSet();
    ~PersistentIdSet();
    PersistentIdSet(const PersistentIdSet&) = delete;
    PersistentIdSet& operator=(const PersistentIdSet&) = delete;

    void Add(int id);
    void Clear();

    bool IsEmpty() const;
    std::size_t Size() const;
    // Precondition: index < Size().
    const int& At(std::size_t index) const;

private:
    std::deque<int> m_idQueue;
};

}  // namespace Oxel
