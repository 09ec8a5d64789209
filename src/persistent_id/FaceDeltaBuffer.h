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
// takes little more than its contents, and nothing is ever copied to grow.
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
    void Stop() {
        m_entries.PushBack(Entry{nullptr, m_setEnds.Size()});
        m_stopped = true;
    }
    // A departure at this place; `note` is handed back to whoever fills
    // the map, so that an observer can tell departures apart.
    void Depart(std::uint32_t note = 0);

    Mark Here() const noexcept { return Mark{m_ids.Size(), m_setEnds.Size(), m_entries.Size(), m_departures.size()}; }

    // A departure to put before the `member`-th member of a new order.
    struct Lead {
        std::size_t member;
        std::uint32_t note;
    };

    // Puts the members of one object into another order. Member k spans
    // [starts[k], starts[k + 1]), the last one up to the buffer's end;
    // `order` lists the members to keep, each once, in their new order.
    // `leads`, in order of their `member`, are departures that stand
    // before the members they name, before anything of those members.
    // Precondition: `starts` is not empty and in buffer order.
    void Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order,
                 const std::vector<Lead>& leads = {});

    // Hands each departure to `depart(note)`, in order, up to the place
    // where the reading ends (as Fill would), and drops them all.
    template <class OnDeparture>
    void TakeDepartures(OnDeparture&& depart);

    // Drops everything stored.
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

    std::uint64_t Position() const noexcept { return m_ids.Size() + m_setEnds.Size() + m_entries.Size(); }
    // The position of the first stop, as Fill counts items; the end of
    // the buffer when there is none.
    std::uint64_t FirstStop() const noexcept;

    BlockArray<int, 14> m_ids;
    BlockArray<std::size_t, 13> m_setEnds;
    BlockArray<Entry, 12> m_entries;
    KeyStore m_keys;
    // Departures are few: plain arrays serve.
    std::vector<std::uint64_t> m_departures;
    std::vector<std::uint32_t> m_notes;  // one per departure
    bool m_stopped = false;

    // What Reorder takes out of the arrays, kept from call to call: objects
    // to reorder come one after another in foreign texts.
    struct Scratch {
        std::vector<int> ids;
        std::vector<std::size_t> setEnds;
        std::vector<Entry> entries;
        std::vector<std::uint64_t> departures;
        std::vector<std::uint32_t> notes;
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
    std::size_t departure = 0;
    const auto departuresUpToHere = [&] {
        while (departure < m_departures.size() && m_departures[departure] <= item) depart(m_notes[departure++]);
    };
    std::size_t id = 0;
    std::size_t setIndex = 0;
    const std::size_t entries = m_entries.Size();
    std::size_t stored = 0;
    for (std::size_t e = 0; e < entries; ++e) {
        const Entry& entry = m_entries[e];
        departuresUpToHere();
        if (entry.key == nullptr) return stored;
        key = entry.key;
        for (; setIndex < entry.setEnd; ++setIndex) {
            for (; id < m_setEnds[setIndex]; ++id, ++item) {
                departuresUpToHere();
                set.Add(m_ids[id]);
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

template <class OnDeparture>
void FaceDeltaBuffer::TakeDepartures(OnDeparture&& depart) {
    const std::uint64_t stop = FirstStop();
    for (std::size_t d = 0; d < m_departures.size() && m_departures[d] <= stop; ++d) depart(m_notes[d]);
    m_departures.clear();
    m_notes.clear();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
