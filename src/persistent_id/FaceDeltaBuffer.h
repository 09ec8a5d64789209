// What a face delta data text gives the host map, held compactly between the
// parse and the filling of the map: the reader parses the whole text first
// (a text that does not parse gives nothing at all), frees the text, and only
// then calls the host.
//
// Identifiers lie in one array, set ends are offsets into it and entry ends
// offsets into those, keys lie back to back in blocks of bytes, and each
// departure (a place where the reader consults the host's assertion switch,
// or where an observer of the walk is told something) is kept as its
// position among the items: the identifiers, sets and entries stored before
// it. Filling the map (FaceDeltaBufferFill.h) replays the items and
// departures in that one order, so the host sees exactly the calls of a
// reader that walked a whole document. The arrays grow by blocks
// (BlockArray.h), so the buffer takes little more than its contents, nothing
// is ever copied to grow, and a small text is read into the buffer's own
// first blocks, without an allocation.
//
// Each departure carries a `Note`, handed back at its place: the library's
// reader keeps NoNote, which takes no room; an observer that tells
// departures apart keeps its own.
#pragma once

#include "persistent_id/BlockArray.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {

// What the library's reader keeps of a departure besides its place: nothing.
struct NoNote {};

template <class Note>
class BasicFaceDeltaBuffer {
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
    // A departure at this place, with its note.
    void Depart(const Note& note = Note{}) { m_departures.PushBack(Departure{note, Position()}); }

    Mark Here() const noexcept { return Mark{m_ids.Size(), m_setEnds.Size(), m_entries.Size(), m_departures.Size()}; }

    // Puts the members of one object into another order. Member k spans
    // [starts[k], starts[k + 1]), the last one up to the buffer's end;
    // `order` lists the members to keep, each once, in their new order.
    // Precondition: `starts` is not empty and in buffer order.
    void Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order);

    // A departure to put before the `member`-th member of a new order.
    struct Lead {
        std::size_t member;
        Note note;
    };
    // The same, with `leads`, in order of their `member`: departures that
    // stand before the members they name, before anything of those members.
    void Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order,
                 const std::vector<Lead>& leads);

    // Hands each departure's note to `depart(note)`, in order, and drops
    // them all. When `stopped` (the reading was stopped), those after the
    // first stop are dropped untold, as Fill would never reach them.
    template <class OnDeparture>
    void TakeDepartures(bool stopped, OnDeparture&& depart);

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
    // cleared; `depart(note)` is called at each departure's place, in order.
    // Nothing after the first stop. Returns the number of Set calls made.
    // Throws what the host's operations throw. (FaceDeltaBufferFill.h)
    template <class OnDeparture>
    std::size_t Fill(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture&& depart) const;

private:
    struct Entry {
        const char* key;  // null for the place where the reading ends
        std::size_t setEnd;
    };
    // A note that takes no room adds none (the empty base).
    struct Departure : Note {
        std::uint64_t position;  // the items stored before it
    };

    template <bool kDepartures, class OnDeparture>
    std::size_t FillFrom(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture& depart) const;

    std::uint64_t Position() const noexcept { return m_ids.Size() + m_setEnds.Size() + m_entries.Size(); }
    // The position of the first stop, as Fill counts items; the end of the
    // buffer when there is none.
    std::uint64_t FirstStop() const noexcept;

    // Identifiers, set ends and entries: first blocks of 2, 1 and 1 KiB,
    // with 1 KiB of keys room for the records of about forty entries, which
    // most are, without an allocation: the buffer takes some 5.5 KiB of the
    // reader's stack. Largest blocks of 64 KiB. Departures, which only
    // foreign texts have, start with room for eight.
    IdArray m_ids;
    BlockArray<std::size_t, 13, 7> m_setEnds;
    BlockArray<Entry, 12, 6> m_entries;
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

// The library's reader's buffer.
using FaceDeltaBuffer = BasicFaceDeltaBuffer<NoNote>;

template <class Note>
void BasicFaceDeltaBuffer<Note>::Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order) {
    const Mark from = starts.front();
    const Mark to = Here();
    // The members' parts, taken out of the buffer and put back member by
    // member. Every offset and position inside a member moves by as much
    // as the member's start does; keys stay where they are.
    std::vector<int>& ids = m_scratch.ids;
    std::vector<std::size_t>& setEnds = m_scratch.setEnds;
    std::vector<Entry>& entries = m_scratch.entries;
    std::vector<Departure>& departures = m_scratch.departures;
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
            Departure departure = departures[d - from.departures];
            departure.position = departure.position - position + newPosition;
            m_departures.PushBack(departure);
        }
    }
}

// Each lead is put first among the departures of the member it stands
// before, at the member's start, so that it moves with the member.
template <class Note>
void BasicFaceDeltaBuffer<Note>::Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order,
                                         const std::vector<Lead>& leads) {
    if (leads.empty()) {
        Reorder(starts, order);
        return;
    }
    const std::size_t from = starts.front().departures;
    const std::size_t to = m_departures.Size();
    std::vector<Departure> departures;
    m_departures.CopyOut(from, departures);
    m_departures.Truncate(from);
    // The leads of one member stand together, in order.
    std::vector<std::size_t> firstLead(starts.size(), leads.size());
    for (std::size_t l = leads.size(); l-- > 0;) firstLead[order[leads[l].member]] = l;
    std::vector<Mark> moved = starts;
    std::size_t d = 0;
    for (std::size_t member = 0; member < starts.size(); ++member) {
        const Mark& begin = starts[member];
        const std::size_t end = (member + 1 < starts.size() ? starts[member + 1].departures : to) - from;
        moved[member].departures = m_departures.Size();
        for (std::size_t l = firstLead[member]; l < leads.size() && order[leads[l].member] == member; ++l) {
            m_departures.PushBack(Departure{leads[l].note, begin.ids + begin.sets + begin.entries});
        }
        for (; d < end; ++d) m_departures.PushBack(departures[d]);
    }
    Reorder(moved, order);
}

template <class Note>
std::uint64_t BasicFaceDeltaBuffer<Note>::FirstStop() const noexcept {
    typename decltype(m_entries)::Reader entries(m_entries);
    for (std::size_t e = 0; e < m_entries.Size(); ++e) {
        const Entry& entry = entries.Next();
        if (entry.key == nullptr) {
            const std::size_t ids = entry.setEnd == 0 ? 0 : m_setEnds[entry.setEnd - 1];
            return ids + entry.setEnd + e;
        }
    }
    return Position();
}

template <class Note>
template <class OnDeparture>
void BasicFaceDeltaBuffer<Note>::TakeDepartures(bool stopped, OnDeparture&& depart) {
    // Scanned only when a stop was made, which ends most walking: rare and
    // once.
    const std::uint64_t stop = stopped ? FirstStop() : Position();
    typename decltype(m_departures)::Reader departures(m_departures);
    for (std::size_t d = 0; d < m_departures.Size(); ++d) {
        const Departure& departure = departures.Next();
        if (departure.position > stop) break;
        depart(static_cast<const Note&>(departure));
    }
    m_departures.Truncate(0);
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
