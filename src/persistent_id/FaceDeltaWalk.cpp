#include "persistent_id/FaceDeltaWalk.h"

#include "payload/StrictSax.h"
#include "persistent_id/PersistentIdConversion.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

using json = nlohmann::json;

// The levels a value can stand at, by how many containers enclose it: the
// root, an element, a set list, a set, an identifier candidate. Only the
// first four can be containers that the walk opens.
enum Level : std::size_t { kRoot = 0, kElement = 1, kSetList = 2, kSet = 3, kCandidate = 4 };

// An open container at one level. An object's members are noted as they
// come (their names and where their part of the buffer starts), so that it
// can be put into name order when it ends.
struct Container {
    bool object = false;
    std::vector<FaceDeltaBuffer::Mark> starts;
    std::string names;
    std::vector<std::size_t> nameEnds;

    std::size_t Members() const noexcept { return starts.size(); }
    const char* Name(std::size_t member) const noexcept { return names.data() + NameBegin(member); }
    std::size_t NameLength(std::size_t member) const noexcept { return nameEnds[member] - NameBegin(member); }
    std::size_t NameBegin(std::size_t member) const noexcept { return member == 0 ? 0 : nameEnds[member - 1]; }

    // Unsigned byte order, a name before every longer one it begins.
    bool Less(std::size_t a, std::size_t b) const noexcept {
        const std::size_t lengthA = NameLength(a);
        const std::size_t lengthB = NameLength(b);
        const int byBytes = std::memcmp(Name(a), Name(b), std::min(lengthA, lengthB));
        return byBytes < 0 || (byBytes == 0 && lengthA < lengthB);
    }
};

class Walk {
public:
    explicit Walk(FaceDeltaBuffer& buffer) noexcept : m_buffer(buffer) {}

    // The JSON library's SAX interface.
    bool null() { return Scalar(Kind::kNull); }
    bool boolean(bool /*value*/) { return Scalar(Kind::kOther); }
    bool number_integer(json::number_integer_t value) { return Number(ToPersistentId(std::int64_t{value})); }
    bool number_unsigned(json::number_unsigned_t value) { return Number(ToPersistentId(std::uint64_t{value})); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) {
        return Number(ToPersistentId(double{value}));
    }
    bool string(json::string_t& /*value*/) { return Scalar(Kind::kOther); }
    bool binary(json::binary_t& /*value*/) { return Scalar(Kind::kOther); }
    bool start_object(std::size_t /*elements*/) { return Open(true); }
    bool start_array(std::size_t /*elements*/) { return Open(false); }
    bool key(json::string_t& name);
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
        return false;
    }

private:
    enum class Kind { kNull, kNumber, kOther };

    bool Ignoring() const noexcept { return m_ended || m_skipping != 0; }
    bool Scalar(Kind kind, int id = 0);
    bool Number(int id) { return Scalar(Kind::kNumber, id); }
    bool Open(bool object);
    bool Close();
    void EndReading();
    std::size_t PutInNameOrder(const Container& container);

    FaceDeltaBuffer& m_buffer;
    std::array<Container, kCandidate> m_open;
    std::size_t m_depth = 0;     // containers open at m_open
    std::size_t m_skipping = 0;  // containers open inside a skipped value
    bool m_ended = false;
    std::vector<std::size_t> m_order;
};

// An element that is no object ends the reading. Inside a root array
// nothing after it can matter; inside a root object a member that comes
// first by name may still follow, so the place is kept instead and the
// filling stops there.
void Walk::EndReading() {
    m_buffer.Depart();
    m_buffer.Stop();
    if (m_depth == 0 || !m_open[kRoot].object) m_ended = true;
}

bool Walk::Scalar(Kind kind, int id) {
    if (Ignoring()) return true;
    switch (m_depth) {
        case kRoot:
            // The root alone is its only element; null has none.
            if (kind != Kind::kNull) EndReading();
            break;
        case kElement:
            EndReading();
            break;
        case kSetList:
            // A set list that is a scalar is its own only set; null has none.
            if (kind == Kind::kNull) break;
            [[fallthrough]];
        case kSet:
            // A set that is a scalar is its own only candidate; null has none.
            if (kind == Kind::kNumber) {
                m_buffer.AddId(id);
            } else if (kind == Kind::kOther) {
                m_buffer.Depart();
            }
            m_buffer.CloseSet();
            break;
        default:
            if (kind == Kind::kNumber) {
                m_buffer.AddId(id);
            } else {
                m_buffer.Depart();
            }
            break;
    }
    return true;
}

bool Walk::Open(bool object) {
    if (m_ended) return true;
    if (m_skipping != 0) {
        ++m_skipping;
        return true;
    }
    // An element that is an array, and any container where an identifier
    // belongs, is skipped whole.
    if ((m_depth == kElement && !object) || m_depth == kCandidate) {
        m_buffer.Depart();
        m_skipping = 1;
        return true;
    }
    Container& container = m_open[m_depth++];
    container.object = object;
    container.starts.clear();
    container.names.clear();
    container.nameEnds.clear();
    return true;
}

bool Walk::key(json::string_t& name) {
    if (Ignoring()) return true;
    Container& container = m_open[m_depth - 1];
    container.starts.push_back(m_buffer.Here());
    container.names += name;
    container.nameEnds.push_back(container.names.size());
    return true;
}

bool Walk::Close() {
    if (m_ended) return true;
    if (m_skipping != 0) {
        --m_skipping;
        return true;
    }
    const std::size_t level = --m_depth;
    const Container& container = m_open[level];
    const std::size_t first = container.object && container.Members() != 0 ? PutInNameOrder(container) : 0;
    if (level == kSet) {
        m_buffer.CloseSet();
    } else if (level == kElement) {
        if (container.Members() == 0) {
            m_buffer.Depart();
        } else {
            // The key is a C string: a name with an escaped NUL is cut there.
            const char* name = container.Name(first);
            const void* nul = std::memchr(name, '\0', container.NameLength(first));
            const std::size_t length = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - name)
                                                      : container.NameLength(first);
            m_buffer.CloseEntry(name, length);
        }
    }
    return true;
}

// Puts the container's members into name order in the buffer, keeping the
// last of each repeated name only, and returns the member that comes first.
// Members that came in name order already are left where they are.
std::size_t Walk::PutInNameOrder(const Container& container) {
    bool ordered = true;
    for (std::size_t member = 1; member < container.Members() && ordered; ++member) {
        ordered = container.Less(member - 1, member);
    }
    if (ordered) return 0;
    m_order.resize(container.Members());
    for (std::size_t member = 0; member < m_order.size(); ++member) m_order[member] = member;
    // By name, and members of one name in text order. (Not stable_sort,
    // which quietly does without its buffer when memory runs out.)
    std::sort(m_order.begin(), m_order.end(), [&container](std::size_t a, std::size_t b) {
        return container.Less(a, b) || (!container.Less(b, a) && a < b);
    });
    // Of each run of one name, the last.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        const bool lastOfItsName = i + 1 == m_order.size() || container.Less(m_order[i], m_order[i + 1]);
        if (lastOfItsName) m_order[kept++] = m_order[i];
    }
    m_order.resize(kept);
    m_buffer.Reorder(container.starts, m_order);
    return m_order.front();
}

}  // namespace

bool WalkFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer) {
    Walk walk(buffer);
    return Payload::ParseStrictly(begin, end, walk);
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
