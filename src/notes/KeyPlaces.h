// The keys the elements of one face delta text give, each kept once with
// the place of the element that gave it first, to tell a key given again
// where it was first. A text of many small entries gives about as many
// keys, so each takes only its bytes, a few for its place and one slot of
// a table: an element of a root array is kept as its index, and its
// Pointer is made again only for a key that comes back.
#pragma once

#include "persistent_id/BlockArray.h"

#include <cstddef>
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
    std::optional<std::string> Earlier(std::string_view key, const std::string& place);

private:
    static std::string_view KeyOf(const char* record) noexcept;
    static std::string PlaceOf(const char* record);
    std::size_t SlotOf(std::string_view key) const noexcept;
    void Grow();

    // Each record: a number that is the index of a root array's element
    // (times two), or the length of the Pointer (times two, plus one) and
    // the Pointer's bytes; then the key, which holds no NUL, and a NUL.
    PersistentIdExtensionData::KeyStore m_records;
    // Open addressing by the key's hash; null where there is none.
    std::vector<const char*> m_slots;
    std::size_t m_keys = 0;
    std::string m_scratch;
};

}  // namespace Notes
}  // namespace Oxel
