// What a face delta data text gives the host map, held compactly between the
// parse and the filling of the map: the reader parses the whole text first
// (a text that does not parse gives nothing at all), frees the text, and only
// then calls the host.
//
// Identifiers lie in one array, set ends are offsets into it and entry ends
// offsets into those, keys lie back to back in blocks of bytes, and each
// departure (a place the reader's observer is told of: for the library's
// reader, each place where it consults the host's assertion switch) is kept
// as its position among the items: the identifiers, sets and entries stored
// before it. Filling the map replays the items and departures in that one
// order, so the host sees exactly the calls of a reader that walked a whole
// document. The arrays grow by blocks (BlockArray.h), so the buffer
// takes little more than its contents, nothing is ever copied to grow, and
// a small text is read into the buffer's own first blocks, without an
// allocation.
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
    // A departure at this place; `note` is handed back to whoever fills
    // the map, so that an observer can tell departures apart.
    void Depart(std::uint32_t note = 0);

    Mark Here() const noexcept { return Mark{m_ids.Size(), m_setEnds.Size(), m_entries.Size(), m_departures.Size()}; }

    // Puts the members of one object into another order. Member k spans
    // [starts[k], starts[k + 1]), the last one up to the buffer's end;
    // `order` lists the members to keep, each once, in their new order.
    // Precondition: `starts` is not empty and in buffer order.
    void Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order);

    // Drops everything stored and gives back the memory it took.
    void Clear() noexcept;

    // Fills `map` as a reader that walked a whole document would: per entry
    // the key is assigned, each identifier added to one set, each set added
    // to one set list and cleared, and the set list stored with Set and
    // cleared; `depart(note)` is called at each departure's place, in order.
    // Nothing after the first stop. Returns the number of Set calls made.
    // Throws what the host's operations throw.
    template <class OnDeparture>
    std::size_t Fill(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture&& depart) const;

private:
    struct Entry {
        const char* key;  // null for the place where the reading ends
        std::size_t setEnd;
    };
    struct Departure {
        std::uint64_t position;  // the items stored before it
        std::uint32_t note;
    };

    std::uint64_t Position() const noexcept { return m_ids.Size() + m_setEnds.Size() + m_entries.Size(); }

    // First blocks of about 128 bytes each, largest blocks of 64 KiB.
    BlockArray<int, 14, 5> m_ids;
    BlockArray<std::size_t, 13, 4> m_setEnds;
    BlockArray<Entry, 12, 3> m_entries;
    BlockArray<Departure, 12, 3> m_departures;
    KeyStore m_keys;

    // What Reorder takes out of the arrays, kept from call to call: objects
    // to reorder come one after another in foreign texts.
    struct Scratch {
        std::vector<int> ids;
        std::vector<std::size_t> setEnds;
        std::vector<Entry> entries;
        std::vector<Departure> departures;
    };
    Scratch m_scratch;
};

template <class OnDeparture>
std::size_t FaceDeltaBuffer::Fill(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture&& depart) const {
    // One key, one set and one set list serve every entry.
    Oxel::UTF8String key;
    Oxel::PersistentIdSet set;
    Oxel::PersistentIdSetSet setList;
    std::uint64_t item = 0;
    // The next departure's place, or none.
    const std::size_t departures = m_departures.Size();
    std::size_t departed = 0;
    decltype(m_departures)::Reader departure(m_departures);
    std::uint64_t nextDeparture = 0;
    Departure next{0, 0};
    const auto takeNext = [&] {
        if (departed == departures) {
            nextDeparture = ~std::uint64_t{0};
            return;
        }
        next = departure.Next();
        nextDeparture = next.position;
    };
    takeNext();
    const auto departuresUpToHere = [&] {
        while (nextDeparture <= item) {
            ++departed;
            depart(next.note);
            takeNext();
        }
    };
    decltype(m_ids)::Reader ids(m_ids);
    decltype(m_setEnds)::Reader setEnds(m_setEnds);
    decltype(m_entries)::Reader entryReader(m_entries);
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
            for (; id < setEnd; ++id, ++item) {
                departuresUpToHere();
                set.Add(ids.Next());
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
