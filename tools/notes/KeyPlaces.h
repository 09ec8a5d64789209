// The keys of one face delta text's elements, each with the place of the element that gave it first. A text of many
// small entries gives about as many keys, so each takes only its bytes, a few for its place (a root array's element as
// its index) and a table slot. (With an unordered_map<string, string>, check of a 50 MB map of 1.2 million keys took
// 176 MB and 1.95 s, against 79 MB and 1.47 s.)
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Oxel {
namespace Notes {

class KeyPlaces {
public:
    // Where `key` was given first, or nothing when this is its first place (`place`, the element's JSON Pointer), which
    // is then kept. Throws std::bad_alloc.
    std::optional<std::string> FirstPlaceOrAdd(std::string_view key, const std::string& place) {
        // At most three quarters of the slots taken.
        if (4 * (m_keys + 1) > 3 * m_slots.size()) {
            std::vector<std::uint32_t> slots(m_slots.empty() ? 64 : 2 * m_slots.size(), 0);
            slots.swap(m_slots);
            for (const std::uint32_t record : slots)
                if (record != 0) m_slots[SlotOf(Record(record))] = record;
        }
        std::uint32_t& slot = m_slots[SlotOf(key)];
        if (slot != 0) return PlaceOf(slot);
        // An index only in the one spelling std::to_string gives it back in.
        std::uint64_t index = 0;
        const char* const end = place.data() + place.size();
        bool indexed = place.size() >= 2 && place[0] == '/' && (place[1] != '0' || place.size() == 2);
        if (indexed) {
            const auto [stop, error] = std::from_chars(place.data() + 1, end, index);
            indexed = error == std::errc() && stop == end && index <= UINT64_MAX / 2;
        }
        // 2^16 - 1 blocks at most: a text would take tens of gigabytes to give more keys than they hold.
        const std::size_t most = 10 + (indexed ? 0 : place.size()) + key.size() + 1;
        if (m_blocks.empty() || m_blocks.back().size() + most > kBlockBytes) {
            if (m_blocks.size() == 0xffffU) throw std::bad_alloc();
            m_blocks.emplace_back().reserve(std::max(kBlockBytes, most));
        }
        std::string& block = m_blocks.back();
        slot = static_cast<std::uint32_t>((m_blocks.size() << 16) + block.size());
        char number[11] = {};  // the key's NUL, then the number
        std::size_t length = 1;
        std::uint64_t n = indexed ? index * 2 : place.size() * 2 + 1;
        for (; n >= 0x80; n >>= 7) number[length++] = static_cast<char>((n & 0x7f) | 0x80);
        number[length++] = static_cast<char>(n);
        block.append(key.data(), key.size()).append(number, length);
        if (!indexed) block.append(place);
        ++m_keys;
        return std::nullopt;
    }

private:
    // Each record: the key, which holds no NUL, and a NUL; then, 7 bits a byte, an index times two, or a Pointer's
    // length times two plus one and its bytes. Records lie in blocks of 64 KiB (one longer in a block of its own),
    // found by 32 bits, half a pointer, as the table is the most of what is kept per key after the key: the block's
    // number from 1 times 2^16, plus the record's offset in it.
    const char* Record(std::uint32_t number) const noexcept {
        return m_blocks[(number >> 16) - 1].data() + (number & 0xffffU);
    }
    std::string PlaceOf(std::uint32_t number) const {
        const char* at = Record(number);
        at += std::strlen(at) + 1;
        std::uint64_t value = 0;
        for (unsigned shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(*at++);
            value |= std::uint64_t{byte & 0x7fU} << shift;
            if ((byte & 0x80U) == 0) break;
        }
        return (value & 1U) == 0 ? "/" + std::to_string(value / 2) : std::string(at, value / 2);
    }
    std::size_t SlotOf(std::string_view key) const noexcept {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask)
            if (m_slots[slot] == 0 || Record(m_slots[slot]) == key) return slot;
    }

    static constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
    std::vector<std::string> m_blocks;
    std::size_t m_keys = 0;
    std::vector<std::uint32_t> m_slots;  // open addressing by the key's hash: a record's number, or zero
};

}  // namespace Notes
}  // namespace Oxel
