/*
 * Keeps the entries in a vector in insertion order and finds them by key through a separate table
 * of slots, probed linearly. Find, which Get, Set and Remove share, relies on the table matching
 * the vector, so both mutators update it before they return. Reserve keeps at least half of the
 * slots free, and a free slot is what ends the probe for an absent key. Where an operation has a
 * hook, it runs first, so an injected fault leaves the map as it was.
 */
#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include "CallHook.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

namespace Oxel {
namespace {

std::size_t HashOf(const UTF8String& key) noexcept {
    return std::hash<std::string_view>{}(std::string_view(key.Value(), key.Length()));
}

bool SameText(const UTF8String& a, const UTF8String& b) noexcept {
    return a.Length() == b.Length() && std::memcmp(a.Value(), b.Value(), a.Length()) == 0;
}

}  // namespace

EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap() {
    StandIn::detail::OnCall(StandIn::Call::kMapConstruct);
}
// Slots hold positions rather than pointers, so a memberwise copy gets a table that is valid for
// its own entries.
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(const EditableDataIdToPersistentIdMap& other) =
    default;
EditableDataIdToPersistentIdMap::EditableDataIdToPersistentIdMap(EditableDataIdToPersistentIdMap&& other) noexcept =
    default;
EditableDataIdToPersistentIdMap& EditableDataIdToPersistentIdMap::operator=(
    const EditableDataIdToPersistentIdMap& other) = default;
EditableDataIdToPersistentIdMap& EditableDataIdToPersistentIdMap::operator=(
    EditableDataIdToPersistentIdMap&& other) noexcept = default;
EditableDataIdToPersistentIdMap::~EditableDataIdToPersistentIdMap() = default;

std::size_t EditableDataIdToPersistentIdMap::Find(const UTF8String& key, std::size_t hash) const noexcept {
    // Without slots the mask below would wrap round to all ones and the first probe would read out
    // of bounds.
    if (m_slots.empty()) return kNoEntry;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& held = m_slots[slot];
        if (held.entry == 0) return kNoEntry;
        if (held.hash == hash && SameText(m_entries[held.entry - 1].key, key)) return held.entry - 1;
    }
}

// Precondition: the entry is not indexed yet and a slot is free.
void EditableDataIdToPersistentIdMap::Index(std::size_t entry) noexcept {
    const std::size_t mask = m_slots.size() - 1;
    const std::size_t hash = m_entries[entry].hash;
    // With 16 slots the mask is 15: hash 35 starts at slot 3, and a probe past slot 15 goes on at
    // slot 0.
    std::size_t slot = hash & mask;
    while (m_slots[slot].entry != 0) slot = (slot + 1) & mask;
    m_slots[slot] = Slot{hash, entry + 1};
}

void EditableDataIdToPersistentIdMap::Reindex() noexcept {
    std::fill(m_slots.begin(), m_slots.end(), Slot{0, 0});
    for (std::size_t entry = 0; entry < m_entries.size(); ++entry) Index(entry);
}

// Makes room for `entries` entries in both vectors, so that adding them
// cannot fail part-way; the map's contents do not change.
void EditableDataIdToPersistentIdMap::Reserve(std::size_t entries) {
    // Doubling keeps appends cheap on average; reserving just one more entry could reallocate on
    // each new key.
    if (entries > m_entries.capacity()) m_entries.reserve(std::max(entries, 2 * m_entries.capacity()));
    // Sixteen slots serve up to 8 entries; the ninth needs 18, so the table grows to 32.
    std::size_t slots = m_slots.empty() ? 16 : m_slots.size();
    while (slots < 2 * entries) slots *= 2;
    if (slots == m_slots.size()) return;
    // Allocated before the swap, so a failure here leaves the old table in use.
    std::vector<Slot> grown(slots, Slot{0, 0});
    m_slots.swap(grown);
    Reindex();
}

std::size_t EditableDataIdToPersistentIdMap::Size() const {
    StandIn::detail::OnCall(StandIn::Call::kMapSize);
    return m_entries.size();
}

UTF8String EditableDataIdToPersistentIdMap::KeyAt(std::size_t index) const {
    StandIn::detail::OnCall(StandIn::Call::kMapKeyAt, StandIn::Operation::kMapKeyAt);
    return m_entries.at(index).key;
}

PersistentIdSetSet EditableDataIdToPersistentIdMap::Get(const UTF8String& key) const {
    StandIn::detail::OnCall(StandIn::Call::kMapGet, StandIn::Operation::kMapGet);
    const std::size_t found = Find(key, HashOf(key));
    if (found == kNoEntry) return PersistentIdSetSet();
    return m_entries[found].sets;
}

void EditableDataIdToPersistentIdMap::Remove(const UTF8String& key) {
    const std::size_t found = Find(key, HashOf(key));
    if (found == kNoEntry) return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(found));
    // Erasing shifts the later positions, and freeing a single slot could cut a probe run short,
    // so the whole table is rebuilt.
    Reindex();
}

void EditableDataIdToPersistentIdMap::Set(const UTF8String& key, const PersistentIdSetSet& sets) {
    StandIn::detail::OnCall(StandIn::Call::kMapSet, StandIn::Operation::kMapSet);
    PersistentIdSetSet copy(sets);
    const std::size_t hash = HashOf(key);
    const std::size_t found = Find(key, hash);
    if (found != kNoEntry) {
        m_entries[found].sets = std::move(copy);
        return;
    }
    // Everything that can throw happens before the map changes.
    Reserve(m_entries.size() + 1);
    UTF8String keyCopy(key);
    m_entries.push_back(Entry{std::move(keyCopy), hash, std::move(copy)});
    Index(m_entries.size() - 1);
}

}  // namespace Oxel
