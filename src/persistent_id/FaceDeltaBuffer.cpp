#include "persistent_id/FaceDeltaBuffer.h"

#include <cstring>

namespace Oxel {
namespace PersistentIdExtensionData {

void FaceDeltaBuffer::CloseEntry(const char* name, std::size_t length) {
    if (const void* nul = std::memchr(name, '\0', length)) length = static_cast<std::size_t>(static_cast<const char*>(nul) - name);
    m_entries.push_back(Entry{m_keys.size(), m_setEnds.size()});
    m_keys.append(name, length);
    m_keys.push_back('\0');
}

void FaceDeltaBuffer::Depart(std::uint32_t note) {
    m_notes.reserve(m_departures.size() + 1);
    m_departures.push_back(Position());
    m_notes.push_back(note);
}

void FaceDeltaBuffer::Reorder(const std::vector<Mark>& starts, const std::vector<std::size_t>& order) {
    const Mark from = starts.front();
    const Mark to = Here();
    // The members' parts, taken out of the buffer and put back member by
    // member. Every offset and position inside a member moves by as much
    // as the member's start does.
    const std::vector<int> ids(m_ids.begin() + static_cast<std::ptrdiff_t>(from.ids), m_ids.end());
    const std::vector<std::size_t> setEnds(m_setEnds.begin() + static_cast<std::ptrdiff_t>(from.sets), m_setEnds.end());
    const std::vector<Entry> entries(m_entries.begin() + static_cast<std::ptrdiff_t>(from.entries), m_entries.end());
    const std::string keys(m_keys, from.keyBytes);
    const std::vector<std::uint64_t> departures(m_departures.begin() + static_cast<std::ptrdiff_t>(from.departures),
                                                m_departures.end());
    const std::vector<std::uint32_t> notes(m_notes.begin() + static_cast<std::ptrdiff_t>(from.departures), m_notes.end());
    m_ids.resize(from.ids);
    m_setEnds.resize(from.sets);
    m_entries.resize(from.entries);
    m_keys.resize(from.keyBytes);
    m_departures.resize(from.departures);
    m_notes.resize(from.departures);

    for (const std::size_t member : order) {
        const Mark& begin = starts[member];
        const Mark& end = member + 1 < starts.size() ? starts[member + 1] : to;
        const Mark now = Here();
        const std::uint64_t position = begin.ids + begin.sets + begin.entries;
        const std::uint64_t newPosition = Position();

        m_ids.insert(m_ids.end(), ids.begin() + static_cast<std::ptrdiff_t>(begin.ids - from.ids),
                     ids.begin() + static_cast<std::ptrdiff_t>(end.ids - from.ids));
        for (std::size_t s = begin.sets; s < end.sets; ++s) m_setEnds.push_back(setEnds[s - from.sets] - begin.ids + now.ids);
        for (std::size_t e = begin.entries; e < end.entries; ++e) {
            Entry entry = entries[e - from.entries];
            if (entry.keyBegin != kStop) entry.keyBegin = entry.keyBegin - begin.keyBytes + now.keyBytes;
            entry.setEnd = entry.setEnd - begin.sets + now.sets;
            m_entries.push_back(entry);
        }
        m_keys.append(keys, begin.keyBytes - from.keyBytes, end.keyBytes - begin.keyBytes);
        for (std::size_t d = begin.departures; d < end.departures; ++d) {
            m_departures.push_back(departures[d - from.departures] - position + newPosition);
            m_notes.push_back(notes[d - from.departures]);
        }
    }
}

void FaceDeltaBuffer::Clear() noexcept {
    m_ids.clear();
    m_setEnds.clear();
    m_entries.clear();
    m_keys.clear();
    m_departures.clear();
    m_notes.clear();
}

namespace {

// A copy of exactly its size takes the place of a container with room to
// spare. Unlike shrink_to_fit, which swallows a failed allocation, this lets
// std::bad_alloc reach the caller as every other allocation failure does.
template <class Container>
void Shrink(Container& container) {
    if (container.capacity() == container.size()) return;
    Container exact(container.begin(), container.end());
    container.swap(exact);
}

}  // namespace

void FaceDeltaBuffer::ShrinkToFit() {
    Shrink(m_ids);
    Shrink(m_setEnds);
    Shrink(m_entries);
    Shrink(m_keys);
    Shrink(m_departures);
    Shrink(m_notes);
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
