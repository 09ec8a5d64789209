#include "persistent_id/FaceDeltaBuffer.h"

namespace Oxel {
namespace PersistentIdExtensionData {

namespace {

// Room for one more value in `values`, grown by half again at least, so that
// a run of appends copies each value a bounded number of times.
template <class Values>
void MakeRoomForOneMore(Values& values) {
    if (values.size() == values.capacity()) values.reserve(values.size() + values.size() / 2 + 8);
}

}  // namespace

void FaceDeltaBuffer::Depart(std::uint32_t note) {
    // The note's room is made first, so that a departure is stored with its
    // note or not at all.
    MakeRoomForOneMore(m_notes);
    m_departures.push_back(Position());
    m_notes.push_back(note);
}

void FaceDeltaBuffer::Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order) {
    const Mark from = starts.front();
    const Mark to = Here();
    // The members' parts, taken out of the buffer and put back member by
    // member. Every offset and position inside a member moves by as much
    // as the member's start does; keys stay where they are.
    std::vector<int>& ids = m_scratch.ids;
    std::vector<std::size_t>& setEnds = m_scratch.setEnds;
    std::vector<Entry>& entries = m_scratch.entries;
    std::vector<std::uint64_t>& departures = m_scratch.departures;
    std::vector<std::uint32_t>& notes = m_scratch.notes;
    m_ids.CopyOut(from.ids, ids);
    m_setEnds.CopyOut(from.sets, setEnds);
    m_entries.CopyOut(from.entries, entries);
    departures.assign(m_departures.begin() + static_cast<std::ptrdiff_t>(from.departures), m_departures.end());
    notes.assign(m_notes.begin() + static_cast<std::ptrdiff_t>(from.departures), m_notes.end());
    m_ids.Truncate(from.ids);
    m_setEnds.Truncate(from.sets);
    m_entries.Truncate(from.entries);
    m_departures.resize(from.departures);
    m_notes.resize(from.departures);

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
            MakeRoomForOneMore(m_notes);
            m_departures.push_back(departures[d - from.departures] - position + newPosition);
            m_notes.push_back(notes[d - from.departures]);
        }
    }
}

void FaceDeltaBuffer::Clear() noexcept {
    m_ids.Clear();
    m_setEnds.Clear();
    m_entries.Clear();
    m_keys.Clear();
    m_departures.clear();
    m_notes.clear();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
