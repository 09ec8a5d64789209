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

std::uint64_t FaceDeltaBuffer::FirstStop() const noexcept {
    // Only scanned when a stop was made: a reading that ends mostly ends
    // all walking, so this is rare and once.
    if (!m_stopped) return Position();
    for (std::size_t e = 0; e < m_entries.Size(); ++e) {
        const Entry& entry = m_entries[e];
        if (entry.key != nullptr) continue;
        const std::size_t ids = entry.setEnd == 0 ? 0 : m_setEnds[entry.setEnd - 1];
        return ids + entry.setEnd + e;
    }
    return Position();
}

void FaceDeltaBuffer::Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order,
                              const std::vector<Lead>& leads) {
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

    std::size_t lead = 0;
    for (std::size_t placed = 0; placed < order.size(); ++placed) {
        const std::size_t member = order[placed];
        for (; lead < leads.size() && leads[lead].member == placed; ++lead) {
            MakeRoomForOneMore(m_notes);
            m_departures.push_back(Position());
            m_notes.push_back(leads[lead].note);
        }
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
    m_stopped = false;
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
