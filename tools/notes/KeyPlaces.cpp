/*
 * Remembers, for each distinct key, the place where it was first given, packed into byte records.
 * FirstPlaceOrAdd looks the key up in an open-addressed table of 32-bit record numbers; a hit
 * decodes the stored place, a miss builds a record in a scratch string and copies it into a block.
 * A record is a variable-length number, the place's bytes unless it is an index, then the key and
 * a NUL.
 */
#include "notes/KeyPlaces.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <system_error>

namespace Oxel {
namespace Notes {
namespace {

// Seven bits a byte, lowest first, the high bit set on all but the last: 300 becomes 0xAC 0x02.
void PutNumber(std::uint64_t number, std::string& out) {
    for (; number >= 0x80; number >>= 7) out += static_cast<char>((number & 0x7f) | 0x80);
    out += static_cast<char>(number);
}

// Moves the caller's pointer past the number, so it then stands at the place or the key.
std::uint64_t TakeNumber(const char*& at) noexcept {
    std::uint64_t number = 0;
    for (unsigned shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        number |= std::uint64_t{byte & 0x7fU} << shift;
        if ((byte & 0x80U) == 0) return number;
    }
}

// The index of a root array's element that `place` names, in the one
// spelling std::to_string gives it back in.
std::optional<std::uint64_t> IndexIn(const std::string& place) noexcept {
    // "/0" passes but "/07" does not, as it would come back as "/7". The upper bound keeps the
    // later doubling from overflowing.
    if (place.size() < 2 || place[0] != '/' || (place[1] == '0' && place.size() != 2)) return std::nullopt;
    std::uint64_t index = 0;
    const char* const end = place.data() + place.size();
    const auto [stop, error] = std::from_chars(place.data() + 1, end, index);
    if (error != std::errc() || stop != end || index > UINT64_MAX / 2) return std::nullopt;
    return index;
}

}  // namespace

std::string_view KeyPlaces::KeyOf(const char* record) noexcept {
    const std::uint64_t number = TakeNumber(record);
    // An odd number means a spelled-out place of number / 2 bytes lies before the key.
    if ((number & 1U) != 0) record += number / 2;
    return std::string_view(record);
}

std::string KeyPlaces::PlaceOf(const char* record) {
    const std::uint64_t number = TakeNumber(record);
    if ((number & 1U) == 0) return "/" + std::to_string(number / 2);
    return std::string(record, static_cast<std::size_t>(number / 2));
}

std::size_t KeyPlaces::SlotOf(std::string_view key) const noexcept {
    // The mask works only while the table's size is a power of two; the probe ends because Grow
    // keeps some slots empty.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
        if (m_slots[slot] == 0 || KeyOf(Record(m_slots[slot])) == key) return slot;
    }
}

void KeyPlaces::Grow() {
    std::vector<std::uint32_t> slots(m_slots.empty() ? 64 : 2 * m_slots.size(), 0);
    // Swapped first, since SlotOf probes m_slots, which must be the new table by then.
    slots.swap(m_slots);
    for (const std::uint32_t record : slots) {
        if (record != 0) m_slots[SlotOf(KeyOf(Record(record)))] = record;
    }
}

std::optional<std::string> KeyPlaces::FirstPlaceOrAdd(std::string_view key, const std::string& place) {
    // At most three quarters of the slots taken.
    if (4 * (m_keys + 1) > 3 * m_slots.size()) Grow();
    const std::size_t slot = SlotOf(key);
    if (m_slots[slot] != 0) return PlaceOf(Record(m_slots[slot]));
    m_scratch.clear();
    if (const std::optional<std::uint64_t> index = IndexIn(place)) {
        // The low bit tells the two forms apart: "/150" is stored as 300, "/a/0" as 9 and its four
        // bytes.
        PutNumber(*index * 2, m_scratch);
    } else {
        PutNumber(std::uint64_t{place.size()} * 2 + 1, m_scratch);
        m_scratch += place;
    }
    m_scratch += key;
    m_scratch += '\0';
    // Add comes before the count, so if it throws, the key stays absent.
    m_slots[slot] = Add(m_scratch);
    ++m_keys;
    return std::nullopt;
}

std::uint32_t KeyPlaces::Add(const std::string& record) {
    constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
    // 2^16 - 1 blocks at most: a text would take tens of gigabytes to
    // give more keys than they hold.
    if (m_blocks.empty() || m_used + record.size() > kBlockBytes) {
        if (m_blocks.size() == 0xffffU) throw std::bad_alloc();
        // An oversized record gets a block to itself: m_used then exceeds kBlockBytes, so the next
        // record opens another.
        m_blocks.push_back(std::unique_ptr<char[]>(new char[std::max(kBlockBytes, record.size())]));
        m_used = 0;
    }
    std::memcpy(m_blocks.back().get() + m_used, record.data(), record.size());
    // Block numbers start from 1, so the first record is 65536 and zero stays free to mark an
    // empty slot.
    const auto number = static_cast<std::uint32_t>((m_blocks.size() << 16) + m_used);
    m_used += record.size();
    return number;
}

}  // namespace Notes
}  // namespace Oxel
