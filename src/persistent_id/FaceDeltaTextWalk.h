// The general path of the face delta reader: any JSON text, walked by the
// reader's rules with the JSON library's SAX parser, into the buffer.
//
// Every value is walked the way the JSON library iterates it: array
// elements in order, object member values in ascending order of their
// names (a repeated name keeping its last value), null as nothing, any other
// scalar as itself once. Level by level:
//   root      its items are the elements;
//   element   an object gives one entry, keyed by its first name, whose sets
//             are those of all its member values; an array is skipped; null,
//             a string, a number or a boolean ends the reading;
//   set list  each of its items is a set;
//   set       each of its items is an identifier candidate;
//   candidate a number is an identifier (PersistentIdConversion.h), anything
//             else is skipped.
// Every skip and the end of the reading are departures; so is an element
// that is an empty object, which has no name to be stored under and is
// skipped. Nothing below a candidate is looked at.
//
// Objects whose members come in another order than their names', or that
// repeat a name, are put into name order when they end; their members'
// values are never kept beyond what the buffer holds of them. The walk needs
// no memory per level of nesting: skipped values are only counted through.
//
// The walk tells an observer, a template parameter, each departure as it
// meets it, with its place, and the containers it opens, the values that
// arrive in them, the names and the ends: the library's reader gives it
// QuietFaceDeltaObserver, which takes nothing; the inspection tool's
// observer, which words every departure and puts them in the reader's
// order, lives with the tool's notes, outside the library.
#pragma once

#include "payload/StrictSax.h"
#include "persistent_id/FaceDeltaBuffer.h"
#include "persistent_id/PersistentIdConversion.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {

using Payload::JsonKind;

// Where a value stands, by how many containers enclose it. Only the first
// four can be containers that the walk opens.
enum class FaceDeltaLevel : std::uint8_t { kRoot, kElement, kSetList, kSet, kCandidate };

constexpr std::size_t DepthOf(FaceDeltaLevel level) noexcept { return static_cast<std::size_t>(level); }
constexpr FaceDeltaLevel LevelAt(std::size_t depth) noexcept {
    return static_cast<FaceDeltaLevel>(std::min(depth, DepthOf(FaceDeltaLevel::kCandidate)));
}
// Whether a container at `depth` is skipped whole, with all it holds: an
// element that is an array, and any container where an identifier belongs.
constexpr bool SkippedWhole(std::size_t depth, bool object) noexcept {
    return (depth == DepthOf(FaceDeltaLevel::kElement) && !object) || depth >= DepthOf(FaceDeltaLevel::kCandidate);
}

// The departures from the writer's form that the walk meets.
enum class FaceDeltaDepartureKind : std::uint8_t {
    // Each of these is one call of the host's assertion switch.
    kElementSkipped,    // an array or an empty object where an entry belongs
    kReadingEnds,       // no object where an entry belongs: nothing after it is read
    kCandidateSkipped,  // no number where an identifier belongs (a set list or set
                        // that is such a scalar is one empty set)
    // None of these is.
    kRootObject,   // the elements are the root object's member values, in name order
    kObjectRead,   // a set list or a set that is an object: its member values, in name order
    kNullRead,     // a set list that is null: no sets; a set that is null: an empty set
    kNumberAlone,  // a set list or a set that is a number: one set of it
};
// How many kinds there are, one past the last: kinds that an observer finds
// beyond the walk's own can number on from here.
inline constexpr std::uint8_t kFaceDeltaDepartureKinds =
    static_cast<std::uint8_t>(FaceDeltaDepartureKind::kNumberAlone) + 1;

constexpr bool ConsultsAssertionSwitch(FaceDeltaDepartureKind kind) noexcept {
    return kind <= FaceDeltaDepartureKind::kCandidateSkipped;
}

// One departure as the walk tells it: what, where (the value's depth, the
// number of containers that enclose it), what stands there, and for a
// number alone what it is read as.
struct FaceDeltaDeparture {
    FaceDeltaDepartureKind kind{};
    std::size_t depth = 0;
    JsonKind value{};
    int id = 0;
};

// The library's reader's observer: it takes nothing.
struct QuietFaceDeltaObserver {
    static void Depart(const FaceDeltaDeparture& /*departure*/) noexcept {}
    // A container opens at `depth` (after its Arrive), and closes, after the
    // departures of its own end.
    static void Open(std::size_t /*depth*/, bool /*object*/) noexcept {}
    static void Close(std::size_t /*depth*/) noexcept {}
    // A value arrives at `depth`, inside the container opened at depth - 1;
    // in an object, after its name.
    static void Arrive(std::size_t /*depth*/) noexcept {}
    // A member's name, in the object opened at depth - 1.
    static void Key(std::size_t /*depth*/, const std::string& /*name*/) noexcept {}
    // A number read as the identifier `id`; `text` is the number as the
    // text spells it, for one with a fraction or an exponent.
    template <class Number>
    static void Id(std::size_t /*depth*/, Number /*number*/, int /*id*/, const std::string* /*text*/) noexcept {}
    // Why the text is no JSON, as the JSON library tells it.
    template <class Exception>
    static void ParseFailed(std::size_t /*byte*/, const Exception& /*error*/) noexcept {}
};

// The key an element stores its entry under, from its first name in name
// order: the key is a C string, so a name with an escaped NUL is cut there.
inline std::string_view KeyOf(std::string_view firstName) noexcept { return firstName.substr(0, firstName.find('\0')); }

// The order of member names: unsigned bytes, a name before every longer one
// it begins.
inline bool NameLess(std::string_view a, std::string_view b) noexcept {
    const int byBytes = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return byBytes < 0 || (byBytes == 0 && a.size() < b.size());
}

// Puts `members` (resized to `count`) in the order the reader reads an
// object's members, numbered 0 to count - 1 in text order: by name
// (NameLess), and of a name given more than once only the last.
// `name(member)` gives a member's name as a std::string_view;
// `repeated(member, times)` is told of each name given more than once, by
// the member kept of it, in name order. Returns false when that is all of
// them as they stand, `members` then 0, 1, ...
template <class Name, class Repeated>
bool PutInNameOrder(std::size_t count, std::vector<std::size_t>& members, const Name& name, const Repeated& repeated) {
    members.resize(count);
    for (std::size_t member = 0; member < count; ++member) members[member] = member;
    // Members in name order stay where they are; members in name order but
    // for repeats (a name given again and again) need no sort either.
    bool ordered = true;
    bool repeats = false;
    for (std::size_t member = 1; member < count && ordered; ++member) {
        if (NameLess(name(member - 1), name(member))) continue;
        ordered = !NameLess(name(member), name(member - 1));
        repeats = true;
    }
    if (ordered && !repeats) return false;
    if (!ordered) {
        // By name, and members of one name in text order. (Not stable_sort,
        // which quietly does without its buffer when memory runs out.)
        std::sort(members.begin(), members.end(), [&name](std::size_t a, std::size_t b) {
            return NameLess(name(a), name(b)) || (!NameLess(name(b), name(a)) && a < b);
        });
    }
    // Of each run of one name, the last.
    std::size_t kept = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 == count || NameLess(name(members[i]), name(members[i + 1]))) {
            if (i != run) repeated(members[i], i - run + 1);
            members[kept++] = members[i];
            run = i + 1;
        }
    }
    members.resize(kept);
    return true;
}

namespace detail {

// An open container at one level. An object's members are noted as they
// come (their names and where their part of the buffer starts), so that it
// can be put into name order when it ends.
struct Container {
    bool object = false;
    std::vector<FaceDeltaBuffer::Mark> starts;
    std::string names;
    std::vector<std::size_t> nameEnds;

    std::size_t Members() const noexcept { return starts.size(); }
    std::string_view Name(std::size_t member) const noexcept {
        const std::size_t begin = member == 0 ? 0 : nameEnds[member - 1];
        return std::string_view(names.data() + begin, nameEnds[member] - begin);
    }
};

template <class Observer>
class Walk {
public:
    using json = nlohmann::json;

    Walk(FaceDeltaBuffer& buffer, Observer& observer) noexcept : m_buffer(buffer), m_observer(observer) {}

    // The JSON library's SAX interface.
    bool null() { return Scalar(JsonKind::kNull); }
    bool boolean(bool /*value*/) { return Scalar(JsonKind::kBoolean); }
    bool number_integer(json::number_integer_t value) { return Identifier(value, ToPersistentId(std::int64_t{value})); }
    bool number_unsigned(json::number_unsigned_t value) {
        return Identifier(value, ToPersistentId(std::uint64_t{value}));
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Identifier(value, ToPersistentId(double{value}), &text);
    }
    bool string(json::string_t& /*value*/) { return Scalar(JsonKind::kString); }
    bool binary(json::binary_t& /*value*/) { return Scalar(JsonKind::kString); }
    bool start_object(std::size_t /*elements*/) { return Deeper() || Open(true); }
    bool start_array(std::size_t /*elements*/) { return Deeper() || Open(false); }
    bool key(json::string_t& name);
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
        m_observer.ParseFailed(position, error);
        return false;
    }

private:
    static constexpr std::size_t kRoot = DepthOf(FaceDeltaLevel::kRoot);
    static constexpr std::size_t kElement = DepthOf(FaceDeltaLevel::kElement);
    static constexpr std::size_t kSetList = DepthOf(FaceDeltaLevel::kSetList);
    static constexpr std::size_t kSet = DepthOf(FaceDeltaLevel::kSet);
    static constexpr std::size_t kCandidate = DepthOf(FaceDeltaLevel::kCandidate);

    bool Ignoring() const noexcept { return m_ended || m_skipping != 0; }
    // Whether a container opens where nothing is read; inside a skipped
    // value only the depth is counted, in line, as deep nesting is.
    bool Deeper() noexcept {
        if (m_skipping == 0 || m_ended) return m_ended;
        ++m_skipping;
        return true;
    }
    bool Scalar(JsonKind kind);
    template <class Number>
    bool Identifier(Number number, int id, const std::string* text = nullptr);
    bool Open(bool object);
    bool Close();
    void EndReading(JsonKind kind);
    void PutInNameOrder(const Container& container);

    void Depart(FaceDeltaDepartureKind kind, JsonKind value, std::size_t depth, int id = 0) {
        if (ConsultsAssertionSwitch(kind)) m_buffer.Depart();
        m_observer.Depart(FaceDeltaDeparture{kind, depth, value, id});
    }

    FaceDeltaBuffer& m_buffer;
    Observer& m_observer;
    std::array<Container, kCandidate> m_open;
    std::size_t m_depth = 0;     // containers open at m_open
    std::size_t m_skipping = 0;  // containers open inside a skipped value
    bool m_ended = false;
    // The members of the object being closed, in the order they are read.
    std::vector<std::size_t> m_members;
};

// An element that is no object ends the reading. Inside a root array
// nothing after it can matter; inside a root object a member that comes
// first by name may still follow, so the place is kept instead and the
// filling stops there.
template <class Observer>
void Walk<Observer>::EndReading(JsonKind kind) {
    Depart(FaceDeltaDepartureKind::kReadingEnds, kind, m_depth);
    m_buffer.Stop();
    if (m_depth == kRoot || !m_open[kRoot].object) m_ended = true;
}

template <class Observer>
bool Walk<Observer>::Scalar(JsonKind kind) {
    if (Ignoring()) return true;
    m_observer.Arrive(m_depth);
    // The root alone is its only element; null has none.
    if (m_depth == kRoot && kind == JsonKind::kNull) return true;
    if (m_depth <= kElement) {
        EndReading(kind);
        return true;
    }
    // A set list that is a scalar is its own only set, a set its own only
    // candidate; a null set list has no sets, a null set no candidates.
    const bool alone = m_depth < kCandidate;
    if (alone && kind == JsonKind::kNull) {
        Depart(FaceDeltaDepartureKind::kNullRead, kind, m_depth);
        if (m_depth == kSet) m_buffer.CloseSet();
        return true;
    }
    Depart(FaceDeltaDepartureKind::kCandidateSkipped, kind, m_depth);
    if (alone) m_buffer.CloseSet();
    return true;
}

// A number, which below the elements is read as the identifier `id`.
template <class Observer>
template <class Number>
bool Walk<Observer>::Identifier(Number number, int id, const std::string* text) {
    if (Ignoring()) return true;
    if (m_depth <= kElement) return Scalar(JsonKind::kNumber);
    m_observer.Arrive(m_depth);
    const bool alone = m_depth < kCandidate;
    if (alone) Depart(FaceDeltaDepartureKind::kNumberAlone, JsonKind::kNumber, m_depth, id);
    m_observer.Id(m_depth, number, id, text);
    m_buffer.AddId(id);
    if (alone) m_buffer.CloseSet();
    return true;
}

template <class Observer>
bool Walk<Observer>::Open(bool object) {
    m_observer.Arrive(m_depth);
    const JsonKind kind = object ? JsonKind::kObject : JsonKind::kArray;
    if (SkippedWhole(m_depth, object)) {
        Depart(
            m_depth == kElement ? FaceDeltaDepartureKind::kElementSkipped : FaceDeltaDepartureKind::kCandidateSkipped,
            kind, m_depth);
        m_skipping = 1;
        return true;
    }
    if (object && m_depth != kElement) {
        Depart(m_depth == kRoot ? FaceDeltaDepartureKind::kRootObject : FaceDeltaDepartureKind::kObjectRead, kind,
               m_depth);
    }
    m_observer.Open(m_depth, object);
    Container& container = m_open[m_depth++];
    container.object = object;
    container.starts.clear();
    container.names.clear();
    container.nameEnds.clear();
    return true;
}

template <class Observer>
bool Walk<Observer>::key(json::string_t& name) {
    if (Ignoring()) return true;
    Container& container = m_open[m_depth - 1];
    container.starts.push_back(m_buffer.Here());
    container.names += name;
    container.nameEnds.push_back(container.names.size());
    m_observer.Key(m_depth, name);
    return true;
}

template <class Observer>
bool Walk<Observer>::Close() {
    if (m_ended) return true;
    if (m_skipping != 0) {
        --m_skipping;
        return true;
    }
    const std::size_t depth = --m_depth;
    const Container& container = m_open[depth];
    if (container.object && container.Members() != 0) PutInNameOrder(container);
    if (depth == kSet) {
        m_buffer.CloseSet();
    } else if (depth == kElement) {
        if (container.Members() == 0) {
            Depart(FaceDeltaDepartureKind::kElementSkipped, JsonKind::kObject, depth);
        } else {
            const std::string_view key = KeyOf(container.Name(m_members.front()));
            m_buffer.CloseEntry(key.data(), key.size());
        }
    }
    m_observer.Close(depth);
    return true;
}

template <class Observer>
void Walk<Observer>::PutInNameOrder(const Container& container) {
    const auto name = [&container](std::size_t member) { return container.Name(member); };
    if (PersistentIdExtensionData::PutInNameOrder(container.Members(), m_members, name,
                                                  [](std::size_t /*member*/, std::size_t /*times*/) {})) {
        m_buffer.Reorder(container.starts, m_members);
    }
}

}  // namespace detail

// Walks the JSON text [begin, end) into `buffer`, which must be empty, and
// returns true; returns false when the text is no JSON (not one value with
// whitespace around it, a comment, invalid UTF-8, a number beyond double),
// with `buffer` holding a part of it. Each departure that consults the
// assertion switch is stored in the buffer at its place, and every one is
// told to `observer`. Throws std::bad_alloc, and what the observer throws.
template <class Observer>
bool WalkFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer, Observer& observer) {
    detail::Walk<Observer> walk(buffer, observer);
    return Payload::ParseStrictly(begin, end, walk);
}

// The same for the library's reader, with QuietFaceDeltaObserver.
bool WalkFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
