// What a face delta data text gives the host map, held compactly between the
// parse and the filling of the map: the reader parses the whole text first
// (a text that does not parse gives nothing at all), frees the text, and only
// then calls the host.
//
// Identifiers lie in one array, set ends are offsets into it and entry ends
// offsets into those, keys lie back to back in blocks of bytes, and each
// departure (a place where the reader consults the host's assertion switch)
// is kept as its position among the items: the identifiers, sets and
// entries stored before it. Filling the map replays the items and
// departures in that one order, so the host sees exactly the calls of a
// reader that walked a whole document. The arrays grow by blocks
// (BlockArray.h), so the buffer takes little more than its contents, nothing
// is ever copied to grow, and a small text is read into the buffer's own
// first blocks, without an allocation.
#pragma once

#include "persistent_id/BlockArray.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {

class FaceDeltaBuffer {
public:
    // Where the buffer stands: the size of each of its parts. The members
    // of an object being reordered span the buffer between such marks.
    struct Mark {
        std::size_t ids;
        std::size_t sets;
        std::size_t entries;
        std::size_t departures;
    };

    // Every operation that stores throws std::bad_alloc.
    void AddId(int id) { m_ids.PushBack(id); }
    // Adds identifiers in a loop, as AddId does; the buffer holds them once
    // the writer is committed, which must come before the set is closed.
    using IdArray = BlockArray<int, 14, 9>;
    using IdWriter = IdArray::Writer;
    IdWriter Ids() noexcept { return IdWriter(m_ids); }
    // Ends a set of the identifiers added since the last one.
    void CloseSet() { m_setEnds.PushBack(m_ids.Size()); }
    // Ends an entry of the sets closed since the last one, under the key
    // `name`, of `length` bytes. Precondition: the name holds no NUL (a key
    // is a C string, so a name is cut at its first NUL before it gets here).
    void CloseEntry(const char* name, std::size_t length) {
        const char* key = m_keys.Add(name, length);
        m_entries.PushBack(Entry{key, m_setEnds.Size()});
    }
    // The reading ends here: the map receives nothing stored after this.
    void Stop() { m_entries.PushBack(Entry{nullptr, m_setEnds.Size()}); }
    // A departure at this place.
    void Depart() { m_departures.PushBack(Position()); }

    Mark Here() const noexcept { return Mark{m_ids.Size(), m_setEnds.Size(), m_entries.Size(), m_departures.Size()}; }

    // Puts the members of one object into another order. Member k spans
    // [starts[k], starts[k + 1]), the last one up to the buffer's end;
    // `order` lists the members to keep, each once, in their new order.
    // Precondition: `starts` is not empty and in buffer order.
    void Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order);

    // Drops everything stored and gives back the memory it took.
    void Clear() noexcept {
        m_ids.Clear();
        m_setEnds.Clear();
        m_entries.Clear();
        m_departures.Clear();
        m_keys.Clear();
        m_scratch = Scratch();
    }

    // Fills `map` as a reader that walked a whole document would: per entry
    // the key is assigned, each identifier added to one set, each set added
    // to one set list and cleared, and the set list stored with Set and
    // cleared; `depart(position)` is called at each departure's place, in
    // order, with the number of items (identifiers, sets, entries) stored
    // before it. Nothing after the first stop. Returns the number of Set
    // calls made. Throws what the host's operations throw.
    template <class OnDeparture>
    std::size_t Fill(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture&& depart) const {
        // The writer's own texts, nearly every record, have no departure:
        // their filling counts no places and looks for none.
        if (m_departures.Size() == 0) return FillFrom<false>(map, depart);
        return FillFrom<true>(map, depart);
    }

private:
    struct Entry {
        const char* key;  // null for the place where the reading ends
        std::size_t setEnd;
    };

    template <bool kDepartures, class OnDeparture>
    std::size_t FillFrom(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture& depart) const;

    std::uint64_t Position() const noexcept { return m_ids.Size() + m_setEnds.Size() + m_entries.Size(); }

    // Identifiers, set ends and entries: first blocks of 2, 1 and 1 KiB,
    // with 1 KiB of keys room for the records of about forty entries, which
    // most are, without an allocation: the buffer takes some 5.5 KiB of the
    // reader's stack. Largest blocks of 64 KiB. Departures, which only
    // foreign texts have, start with room for eight.
    IdArray m_ids;
    BlockArray<std::size_t, 13, 7> m_setEnds;
    BlockArray<Entry, 12, 6> m_entries;
    BlockArray<std::uint64_t, 12, 3> m_departures;
    KeyStore m_keys;

    // What Reorder takes out of the arrays, kept from call to call: objects
    // to reorder come one after another in foreign texts.
    struct Scratch {
        std::vector<int> ids;
        std::vector<std::size_t> setEnds;
        std::vector<Entry> entries;
        std::vector<std::uint64_t> departures;
    };
    Scratch m_scratch;
};

inline void FaceDeltaBuffer::Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order) {
    const Mark from = starts.front();
    const Mark to = Here();
    // The members' parts, taken out of the buffer and put back member by
    // member. Every offset and position inside a member moves by as much
    // as the member's start does; keys stay where they are.
    std::vector<int>& ids = m_scratch.ids;
    std::vector<std::size_t>& setEnds = m_scratch.setEnds;
    std::vector<Entry>& entries = m_scratch.entries;
    std::vector<std::uint64_t>& departures = m_scratch.departures;
    m_ids.CopyOut(from.ids, ids);
    m_setEnds.CopyOut(from.sets, setEnds);
    m_entries.CopyOut(from.entries, entries);
    m_departures.CopyOut(from.departures, departures);
    m_ids.Truncate(from.ids);
    m_setEnds.Truncate(from.sets);
    m_entries.Truncate(from.entries);
    m_departures.Truncate(from.departures);

    for (const std::size_t member : order) {
        const Mark& begin = starts[member];
        const Mark& end = member + 1 < starts.size() ? starts[member + 1] : to;
        const Mark now = Here();
        const std::uint64_t position = begin.ids + begin.sets + begin.entries;
        const std::uint64_t newPosition = Position();

        m_ids.Append(ids, begin.ids - from.ids, end.ids - from.ids);
        for (std::size_t s = begin.sets; s < end.sets; ++s) {
            m_setEnds.PushBack(setEnds[s - from.sets] - begin.ids + now.ids);
        }
        for (std::size_t e = begin.entries; e < end.entries; ++e) {
            Entry entry = entries[e - from.entries];
            entry.setEnd = entry.setEnd - begin.sets + now.sets;
            m_entries.PushBack(entry);
        }
        for (std::size_t d = begin.departures; d < end.departures; ++d) {
            m_departures.PushBack(departures[d - from.departures] - position + newPosition);
        }
    }
}

template <bool kDepartures, class OnDeparture>
std::size_t FaceDeltaBuffer::FillFrom(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture& depart) const {
    // One key, one set and one set list serve every entry.
    Oxel::UTF8String key;
    Oxel::PersistentIdSet set;
    Oxel::PersistentIdSetSet setList;
    std::uint64_t item = 0;
    // The next departure's place, or none.
    const std::size_t departures = m_departures.Size();
    std::size_t departed = 0;
    typename decltype(m_departures)::Reader departure(m_departures);
    const auto placeOfNext = [&]() -> std::uint64_t {
        return departed == departures ? ~std::uint64_t{0} : departure.Next();
    };
    std::uint64_t nextDeparture = placeOfNext();
    const auto departuresUpToHere = [&] {
        if constexpr (!kDepartures) return;
        while (nextDeparture <= item) {
            ++departed;
            depart(nextDeparture);
            nextDeparture = placeOfNext();
        }
    };
    typename decltype(m_ids)::Reader ids(m_ids);
    typename decltype(m_setEnds)::Reader setEnds(m_setEnds);
    typename decltype(m_entries)::Reader entryReader(m_entries);
    std::size_t id = 0;
    std::size_t setIndex = 0;
    const std::size_t entries = m_entries.Size();
    std::size_t stored = 0;
    for (std::size_t e = 0; e < entries; ++e) {
        const Entry& entry = entryReader.Next();
        departuresUpToHere();
        if (entry.key == nullptr) return stored;
        key = entry.key;
        for (; setIndex < entry.setEnd; ++setIndex) {
            const std::size_t setEnd = setEnds.Next();
            if constexpr (kDepartures) {
                for (; id < setEnd; ++id, ++item) {
                    departuresUpToHere();
                    set.Add(ids.Next());
                }
            } else {
                // No place to count: the identifiers go over block by block.
                ids.ForNext(setEnd - id, [&set](int value) { set.Add(value); });
                id = setEnd;
            }
            departuresUpToHere();
            setList.Add(set);
            set.Clear();
            ++item;
        }
        departuresUpToHere();
        map.Set(key, setList);
        setList.Clear();
        ++item;
        ++stored;
    }
    departuresUpToHere();
    return stored;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
