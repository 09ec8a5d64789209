// What a face delta data text gives the host map, held compactly between the
// parse and the filling of the map: the reader parses the whole text first
// (a text that does not parse gives nothing at all), frees the text, and only
// then calls the host.
//
// Identifiers lie in one array, set and entry ends are offsets into it, keys
// lie back to back in one byte buffer, and each departure (a place where the
// reader consults the host's assertion switch) is kept as its position among
// the items: the identifiers, sets and entries stored before it. Filling the
// map replays the items and departures in that one order, so the host sees
// exactly the calls of a reader that walked a whole document.
#pragma once

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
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
        std::size_t keyBytes;
        std::size_t departures;
    };

    // Every operation that stores throws std::bad_alloc.
    void AddId(int id) { m_ids.push_back(id); }
    // Ends a set of the identifiers added since the last one.
    void CloseSet() { m_setEnds.push_back(m_ids.size()); }
    // Ends an entry of the sets closed since the last one, under the key
    // `name`, of `length` bytes, cut at its first NUL as a C string is.
    void CloseEntry(const char* name, std::size_t length);
    // The reading ends here: the map receives nothing stored after this.
    void Stop() { m_entries.push_back(Entry{kStop, m_setEnds.size()}); }
    // A departure at this place; `note` is handed back to whoever fills
    // the map, so that an observer can tell departures apart.
    void Depart(std::uint32_t note = 0);

    Mark Here() const noexcept {
        return Mark{m_ids.size(), m_setEnds.size(), m_entries.size(), m_keys.size(), m_departures.size()};
    }

    // Puts the members of one object into another order. Member k spans
    // [starts[k], starts[k + 1]), the last one up to the buffer's end;
    // `order` lists the members to keep, each once, in their new order.
    // Precondition: `starts` is not empty and in buffer order.
    void Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order);

    bool HasDepartures() const noexcept { return !m_departures.empty(); }
    // Drops everything stored.
    void Clear() noexcept;
    // Gives back the room that growing left unused, before the host map
    // is filled beside the buffer.
    void ShrinkToFit();

    // Fills `map` as a reader that walked a whole document would: per entry
    // the key is assigned, each identifier added to one set, each set added
    // to one set list and cleared, and the set list stored with Set and
    // cleared; `depart(note)` is called at each departure's place, in order.
    // Nothing after the first stop. Throws what the host's operations throw.
    template <class OnDeparture>
    void Fill(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture&& depart) const;

private:
    static constexpr std::size_t kStop = std::numeric_limits<std::size_t>::max();

    struct Entry {
        std::size_t keyBegin;  // kStop for the place where the reading ends
        std::size_t setEnd;
    };

    std::uint64_t Position() const noexcept { return m_ids.size() + m_setEnds.size() + m_entries.size(); }

    std::vector<int> m_ids;
    std::vector<std::size_t> m_setEnds;
    std::vector<Entry> m_entries;
    std::string m_keys;  // each key followed by a NUL
    std::vector<std::uint64_t> m_departures;
    std::vector<std::uint32_t> m_notes;  // one per departure
};

template <class OnDeparture>
void FaceDeltaBuffer::Fill(Oxel::EditableDataIdToPersistentIdMap& map, OnDeparture&& depart) const {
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
    for (const Entry& entry : m_entries) {
        departuresUpToHere();
        if (entry.keyBegin == kStop) return;
        key = m_keys.data() + entry.keyBegin;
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
    }
    departuresUpToHere();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
