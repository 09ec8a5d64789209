// The keys the elements of one face delta text give, each kept once with
// the place of the element that gave it first, to tell a key given again
// where it was first. A text of many small entries gives about as many
// keys, so each takes only its bytes, a few for its place and one slot of
// a table: an element of a root array is kept as its index, and its
// Pointer is made again only for a key that comes back. (With an
// unordered_map<string, string> instead, check of a 50 MB map of 1.2 million
// keys took 176 MB and 1.95 s, against 79 MB and 1.47 s.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Oxel {
namespace Notes {

class KeyPlaces {
public:
    // Where `key` was given first, or nothing when this is its first place
    // (`place`, the element's JSON Pointer), which is then kept. Throws
    // std::bad_alloc.
    std::optional<std::string> FirstPlaceOrAdd(std::string_view key, const std::string& place);

private:
    static std::string_view KeyOf(const char* record) noexcept;
    static std::string PlaceOf(const char* record);
    std::size_t SlotOf(std::string_view key) const noexcept;
    const char* Record(std::uint32_t number) const noexcept {
        return m_blocks[(number >> 16) - 1].get() + (number & 0xffffU);
    }
    std::uint32_t Add(const std::string& record);
    void Grow();

    // Each record: a number that is the index of a root array's element
    // (times two), or the length of the Pointer (times two, plus one) and
    // the Pointer's bytes; then the key, which holds no NUL, and a NUL.
    // Records lie in blocks of 64 KiB, one longer than that in a block of
    // its own, and are found by a number of 32 bits: the block's number
    // from 1 times 2^16, plus the record's offset in it. Half a pointer,
    // as the table is the most of what is kept per key after the key.
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_used = 0;  // in the last block
    std::size_t m_keys = 0;
    // Open addressing by the key's hash: a record's number, or zero.
    std::vector<std::uint32_t> m_slots;
    std::string m_scratch;
};

}  // namespace Notes
}  // namespace Oxel
