#include "persistent_id/FaceDeltaBuffer.h"

namespace Oxel {
namespace PersistentIdExtensionData {

void FaceDeltaBuffer::Depart(std::uint32_t note) { m_departures.PushBack(Departure{Position(), note}); }

void FaceDeltaBuffer::Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order) {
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

void FaceDeltaBuffer::Clear() noexcept {
    m_ids.Clear();
    m_setEnds.Clear();
    m_entries.Clear();
    m_departures.Clear();
    m_keys.Clear();
    m_scratch = Scratch();
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
