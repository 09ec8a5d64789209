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
// The walk tells an observer, a template parameter, of the departures: the
// library's reader gives it QuietFaceDeltaObserver, which keeps nothing but
// the places where the assertion switch is consulted; the inspection tool's
// observer, which is told of every departure and where it stands, lives
// with the tool's notes, outside the library.
//
// An observer of every departure is told them in the order the reader
// meets the places: an object's own departures (a name given again, and for
// an element its key and its other members) before those of its members.
// A streaming one is told each departure as soon as that order is certain:
// at once outside objects and inside objects that a first pass over the
// text found in name order already, each name once; inside any other
// object, once the outermost such object ends and is put in name order.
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
#include <type_traits>
#include <utility>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {

using Payload::JsonKind;

// Where a value stands, by how many containers enclose it. Only the first
// four can be containers that the walk opens.
enum class FaceDeltaLevel : std::uint8_t { kRoot, kElement, kSetList, kSet, kCandidate };

// The departures from the writer's form that the walk tells its observer.
enum class FaceDeltaNoteKind : std::uint8_t {
    // Each of these is one call of the host's assertion switch.
    kElementSkipped,    // an array or an empty object where an entry belongs
    kReadingEnds,       // no object where an entry belongs: nothing after it is read
    kCandidateSkipped,  // no number where an identifier belongs (a set list or set
                        // that is such a scalar is one empty set)
    // None of these is.
    kRootObject,     // the elements are the root object's member values, in name order
    kObjectRead,     // a set list or a set that is an object: its member values, in name order
    kNullRead,       // a set list that is null: no sets; a set that is null: an empty set
    kNumberAlone,    // a set list or a set that is a number: one set of it
    kOtherMember,    // a member of an element after its first name: its sets go under the key
    kNameRepeated,   // a name given more than once in one object: its last value is read
    kKeyCut,         // the element's first name holds a NUL: the key ends there
    kKeyGivenAgain,  // an element whose key an earlier element gave: a second Set call for it
                     // (the walk tells it of every element stored, at the element's place
                     // in the reader's order; only there is "earlier" certain)
    kIdWrapped,      // an integer beyond int: its low 32 bits are read
    kIdTruncated,    // a number with a fraction or an exponent: truncated toward zero
};

constexpr bool ConsultsAssertionSwitch(FaceDeltaNoteKind kind) noexcept {
    return kind == FaceDeltaNoteKind::kElementSkipped || kind == FaceDeltaNoteKind::kReadingEnds ||
           kind == FaceDeltaNoteKind::kCandidateSkipped;
}

// One departure as the walk tells it.
struct FaceDeltaDeparture {
    FaceDeltaNoteKind kind{};
    FaceDeltaLevel level{};
    JsonKind value{};
    // How many containers enclose the place: the observer's Pointer of the
    // value is its steps into them, then the step to `member` if given.
    std::size_t depth = 0;
    // The number as the text spells it, or the name that repeats, or the
    // key (cut at its NUL) that an element's sets go under; or null.
    const std::string* text = nullptr;
    // What a number is read as; for a repeated name, how often it is given;
    // for another member of an element, its place in name order (2 for the
    // second).
    int id = 0;
    // For a member of an element: its name.
    const std::string* member = nullptr;
};

// What the walk keeps for an observer of every departure, to tell them in
// the reader's order; nothing for one that is not.
template <class Mark, class Lead>
struct DepartureOrder {
    // Objects open whose departures wait for their name order.
    std::size_t waitingObjects = 0;
    // Whether the reading was stopped: what follows the stop is never told.
    bool stopped = false;
    // Per open container: an object whose departures are told as they come;
    // and whether the object the parser opened last is such a one.
    std::array<bool, static_cast<std::size_t>(FaceDeltaLevel::kCandidate)> told{};
    bool toldNext = false;
    // The object being closed: the names given more than once, as (member
    // kept, times given), and the departures to put before its members.
    std::vector<std::pair<std::size_t, int>> repeats;
    std::vector<Lead> leads;
};
struct NoDepartureOrder {};

// The library's reader's observer: the buffer keeps nothing of a departure
// but its place, and departures that do not consult the assertion switch
// are not kept at all.
struct QuietFaceDeltaObserver {
    using Note = NoNote;
    static constexpr bool kNotesEveryDeparture = false;

    // A container opens at `depth`.
    static void Open(std::size_t /*depth*/, bool /*object*/) noexcept {}
    // A value arrives at `depth`, inside the container opened at depth - 1;
    // in an object, after its name.
    static void Arrive(std::size_t /*depth*/) noexcept {}
    static void Key(std::size_t /*depth*/, const std::string& /*name*/) noexcept {}
    static Note Departure(const FaceDeltaDeparture& /*departure*/) noexcept { return Note{}; }
    // Why the text is no JSON, as the JSON library tells it.
    template <class Exception>
    static void ParseFailed(std::size_t /*byte*/, const Exception& /*error*/) noexcept {}

    // An observer of every departure also has (the walk asks only such one):
    //   bool InNameOrder();     at each object the parser opens, in order:
    //                           whether its members come in name order, each
    //                           name once (false when no pass found out)
    //   bool Streams();         whether departures are told as they come
    //   void Tell(departure);   told at once (when it Streams)
    //   void Tell(Note);        a kept departure told, once its order is
    //                           certain
    //   void Forget();          the kept departures were told
};

namespace detail {

constexpr std::size_t DepthOf(FaceDeltaLevel level) noexcept { return static_cast<std::size_t>(level); }
constexpr FaceDeltaLevel LevelAt(std::size_t depth) noexcept {
    return static_cast<FaceDeltaLevel>(std::min(depth, DepthOf(FaceDeltaLevel::kCandidate)));
}

// An open container at one level. An object's members are noted as they
// come (their names and where their part of the buffer starts), so that it
// can be put into name order when it ends.
template <class Mark>
struct Container {
    bool object = false;
    std::vector<Mark> starts;
    std::string names;
    std::vector<std::size_t> nameEnds;

    std::size_t Members() const noexcept { return starts.size(); }
    const char* Name(std::size_t member) const noexcept { return names.data() + NameBegin(member); }
    std::size_t NameLength(std::size_t member) const noexcept { return nameEnds[member] - NameBegin(member); }
    std::size_t NameBegin(std::size_t member) const noexcept { return member == 0 ? 0 : nameEnds[member - 1]; }
    std::string NameText(std::size_t member) const { return std::string(Name(member), NameLength(member)); }

    // Unsigned byte order, a name before every longer one it begins.
    bool Less(std::size_t a, std::size_t b) const noexcept {
        const std::size_t lengthA = NameLength(a);
        const std::size_t lengthB = NameLength(b);
        const int byBytes = std::memcmp(Name(a), Name(b), std::min(lengthA, lengthB));
        return byBytes < 0 || (byBytes == 0 && lengthA < lengthB);
    }
};

template <class Observer>
using OrderFor = std::conditional_t<Observer::kNotesEveryDeparture,
                                    DepartureOrder<typename BasicFaceDeltaBuffer<typename Observer::Note>::Mark,
                                                   typename BasicFaceDeltaBuffer<typename Observer::Note>::Lead>,
                                    NoDepartureOrder>;

// What the walk keeps for the order of departures is a base, so that the
// library's walk, whose base is empty, is laid out as it would be without.
template <class Observer>
class Walk : private OrderFor<Observer> {
public:
    using Buffer = BasicFaceDeltaBuffer<typename Observer::Note>;
    using json = nlohmann::json;

    Walk(Buffer& buffer, Observer& observer) noexcept : m_buffer(buffer), m_observer(observer) {}

    // The JSON library's SAX interface.
    bool null() { return Scalar(JsonKind::kNull); }
    bool boolean(bool /*value*/) { return Scalar(JsonKind::kBoolean); }
    bool number_integer(json::number_integer_t value) {
        const int id = ToPersistentId(std::int64_t{value});
        if constexpr (Observer::kNotesEveryDeparture) {
            if (id != value) return Number(id, FaceDeltaNoteKind::kIdWrapped, std::to_string(value));
        }
        return Scalar(JsonKind::kNumber, id);
    }
    bool number_unsigned(json::number_unsigned_t value) {
        const int id = ToPersistentId(std::uint64_t{value});
        if constexpr (Observer::kNotesEveryDeparture) {
            if (id < 0 || static_cast<json::number_unsigned_t>(id) != value) {
                return Number(id, FaceDeltaNoteKind::kIdWrapped, std::to_string(value));
            }
        }
        return Scalar(JsonKind::kNumber, id);
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Scalar(JsonKind::kNumber, ToPersistentId(double{value}), FaceDeltaNoteKind::kIdTruncated, &text);
    }
    bool string(json::string_t& /*value*/) { return Scalar(JsonKind::kString); }
    bool binary(json::binary_t& /*value*/) { return Scalar(JsonKind::kString); }
    bool start_object(std::size_t /*elements*/) {
        // Every object the parser opens, as a first pass counts them.
        if constexpr (Observer::kNotesEveryDeparture) Order().toldNext = m_observer.InNameOrder();
        return Open(JsonKind::kObject);
    }
    bool start_array(std::size_t /*elements*/) { return Open(JsonKind::kArray); }
    bool key(json::string_t& name);
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
        m_observer.ParseFailed(position, error);
        return false;
    }

private:
    using Level = FaceDeltaLevel;
    static constexpr std::size_t kRoot = DepthOf(Level::kRoot);
    static constexpr std::size_t kElement = DepthOf(Level::kElement);
    static constexpr std::size_t kSetList = DepthOf(Level::kSetList);
    static constexpr std::size_t kSet = DepthOf(Level::kSet);
    static constexpr std::size_t kCandidate = DepthOf(Level::kCandidate);

    bool Ignoring() const noexcept { return m_ended || m_skipping != 0; }
    // A value that is no container; a number read as the identifier `id`,
    // noted as `note` with its `text` when that is given.
    bool Scalar(JsonKind kind, int id = 0, FaceDeltaNoteKind note = FaceDeltaNoteKind::kIdWrapped,
                const std::string* text = nullptr);
    bool Number(int id, FaceDeltaNoteKind note, const std::string& text) {
        return Scalar(JsonKind::kNumber, id, note, &text);
    }
    void AddId(int id, FaceDeltaNoteKind note, const std::string* text);
    bool Open(JsonKind kind);
    bool Close();
    void EndReading(JsonKind kind);
    void PutInNameOrder(const Container<typename Buffer::Mark>& container, std::size_t depth);

    // A departure that consults the assertion switch, at this place.
    void Depart(FaceDeltaNoteKind kind, JsonKind value, std::size_t depth) {
        const FaceDeltaDeparture departure{kind, LevelAt(depth), value, depth};
        if constexpr (Observer::kNotesEveryDeparture) {
            Give(departure);
        } else {
            m_buffer.Depart(m_observer.Departure(departure));
        }
    }
    // A departure that does not: only for an observer that notes them.
    void Note(const FaceDeltaDeparture& departure) {
        if constexpr (Observer::kNotesEveryDeparture) Give(departure);
    }
    void Note(FaceDeltaNoteKind kind, JsonKind value, std::size_t depth, int id = 0) {
        Note(FaceDeltaDeparture{kind, LevelAt(depth), value, depth, nullptr, id});
    }

    // For an observer of every departure (DepartureOrder).
    OrderFor<Observer>& Order() noexcept { return *this; }
    // Tells the observer `departure` at once where its order is certain, else
    // keeps it at this place.
    void Give(const FaceDeltaDeparture& departure) {
        if (m_observer.Streams() && Order().waitingObjects == 0) {
            m_observer.Tell(departure);
        } else {
            m_buffer.Depart(m_observer.Departure(departure));
        }
    }
    void Lead(std::size_t member, const FaceDeltaDeparture& departure) {
        Order().leads.push_back(typename Buffer::Lead{member, m_observer.Departure(departure)});
    }
    // The departures of an object that is put in name order, before those
    // of its members; `inOrder` when its members came in that order.
    void LeadMembers(const Container<typename Buffer::Mark>& container, std::size_t depth, bool inOrder);
    void NoteMembers(const Container<typename Buffer::Mark>& container, std::size_t depth);
    // The same for an element whose departures are told as they come, for
    // one member, when its name is given.
    void NoteMemberAtOnce(const Container<typename Buffer::Mark>& container, std::size_t member);
    // A waiting object ended.
    void ObjectEnded();

    Buffer& m_buffer;
    Observer& m_observer;
    std::array<Container<typename Buffer::Mark>, kCandidate> m_open;
    std::size_t m_depth = 0;     // containers open at m_open
    std::size_t m_skipping = 0;  // containers open inside a skipped value
    bool m_ended = false;
    // The members of the object being closed, in the order they are read.
    std::vector<std::size_t> m_members;
};

// An element that is no object ends the reading. Inside a root array
// nothing after it can matter; inside a root object a member that comes
// first by name may still follow, so the place is kept instead and the
// filling stops there (for a streaming observer, unless its members came in
// name order).
template <class Observer>
void Walk<Observer>::EndReading(JsonKind kind) {
    Depart(FaceDeltaNoteKind::kReadingEnds, kind, m_depth);
    m_buffer.Stop();
    bool ended = m_depth == kRoot || !m_open[kRoot].object;
    if constexpr (Observer::kNotesEveryDeparture) {
        Order().stopped = true;
        // Nothing can come before the stop in an object in name order.
        ended = ended || Order().told[kRoot];
    }
    if (ended) m_ended = true;
}

template <class Observer>
void Walk<Observer>::AddId(int id, FaceDeltaNoteKind note, const std::string* text) {
    if (text != nullptr) {
        Note(FaceDeltaDeparture{note, LevelAt(m_depth), JsonKind::kNumber, m_depth, text, id});
    }
    m_buffer.AddId(id);
}

template <class Observer>
bool Walk<Observer>::Scalar(JsonKind kind, int id, FaceDeltaNoteKind note, const std::string* text) {
    if (Ignoring()) return true;
    m_observer.Arrive(m_depth);
    switch (m_depth) {
        case kRoot:
            // The root alone is its only element; null has none.
            if (kind != JsonKind::kNull) EndReading(kind);
            break;
        case kElement: EndReading(kind); break;
        case kSetList:
        case kSet:
            // A set list that is a scalar is its own only set, a set its own
            // only candidate; a null set list has no sets, a null set no
            // candidates.
            if (kind == JsonKind::kNull) {
                Note(FaceDeltaNoteKind::kNullRead, kind, m_depth);
                if (m_depth == kSetList) break;
            } else if (kind == JsonKind::kNumber) {
                Note(FaceDeltaNoteKind::kNumberAlone, kind, m_depth, id);
                AddId(id, note, text);
            } else {
                Depart(FaceDeltaNoteKind::kCandidateSkipped, kind, m_depth);
            }
            m_buffer.CloseSet();
            break;
        default:
            if (kind == JsonKind::kNumber) {
                AddId(id, note, text);
            } else {
                Depart(FaceDeltaNoteKind::kCandidateSkipped, kind, m_depth);
            }
            break;
    }
    return true;
}

template <class Observer>
bool Walk<Observer>::Open(JsonKind kind) {
    if (m_ended) return true;
    if (m_skipping != 0) {
        ++m_skipping;
        return true;
    }
    m_observer.Arrive(m_depth);
    const bool object = kind == JsonKind::kObject;
    // An element that is an array, and any container where an identifier
    // belongs, is skipped whole.
    if ((m_depth == kElement && !object) || m_depth == kCandidate) {
        Depart(m_depth == kElement ? FaceDeltaNoteKind::kElementSkipped : FaceDeltaNoteKind::kCandidateSkipped, kind,
               m_depth);
        m_skipping = 1;
        return true;
    }
    if (object && m_depth != kElement) {
        Note(m_depth == kRoot ? FaceDeltaNoteKind::kRootObject : FaceDeltaNoteKind::kObjectRead, kind, m_depth);
    }
    m_observer.Open(m_depth, object);
    if constexpr (Observer::kNotesEveryDeparture) {
        const bool told = object && Order().toldNext;
        Order().told[m_depth] = told;
        if (object && !told) ++Order().waitingObjects;
    }
    Container<typename Buffer::Mark>& container = m_open[m_depth++];
    container.object = object;
    container.starts.clear();
    container.names.clear();
    container.nameEnds.clear();
    return true;
}

template <class Observer>
bool Walk<Observer>::key(json::string_t& name) {
    if (Ignoring()) return true;
    Container<typename Buffer::Mark>& container = m_open[m_depth - 1];
    container.starts.push_back(m_buffer.Here());
    container.names += name;
    container.nameEnds.push_back(container.names.size());
    m_observer.Key(m_depth, name);
    if constexpr (Observer::kNotesEveryDeparture) {
        if (m_depth - 1 == kElement && Order().told[kElement]) NoteMemberAtOnce(container, container.Members() - 1);
    }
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
    const Container<typename Buffer::Mark>& container = m_open[depth];
    if (container.object && container.Members() != 0) PutInNameOrder(container, depth);
    if (depth == kSet) {
        m_buffer.CloseSet();
    } else if (depth == kElement) {
        if (container.Members() == 0) {
            Depart(FaceDeltaNoteKind::kElementSkipped, JsonKind::kObject, depth);
        } else {
            // The key is a C string: a name with an escaped NUL is cut there.
            const std::size_t first = m_members.front();
            const char* name = container.Name(first);
            const void* nul = std::memchr(name, '\0', container.NameLength(first));
            const std::size_t length = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - name)
                                                      : container.NameLength(first);
            m_buffer.CloseEntry(name, length);
        }
    }
    if constexpr (Observer::kNotesEveryDeparture) {
        if (container.object && !Order().told[depth]) ObjectEnded();
    }
    return true;
}

// Leaves in m_members the container's members in the order they are read:
// by name, the last of each repeated name only. Members that came in name
// order already stay where they are in the buffer; others are moved there.
template <class Observer>
void Walk<Observer>::PutInNameOrder(const Container<typename Buffer::Mark>& container, std::size_t depth) {
    m_members.resize(container.Members());
    for (std::size_t member = 0; member < m_members.size(); ++member) m_members[member] = member;
    // Members in name order stay where they are; members in name order but
    // for repeats (a name given again and again) need no sort either.
    bool ordered = true;
    bool repeats = false;
    for (std::size_t member = 1; member < container.Members() && ordered; ++member) {
        if (container.Less(member - 1, member)) continue;
        ordered = !container.Less(member, member - 1);
        repeats = true;
    }
    if constexpr (Observer::kNotesEveryDeparture) Order().repeats.clear();
    if (ordered && !repeats) {
        if constexpr (Observer::kNotesEveryDeparture) LeadMembers(container, depth, true);
        return;
    }
    if (!ordered) {
        // By name, and members of one name in text order. (Not stable_sort,
        // which quietly does without its buffer when memory runs out.)
        std::sort(m_members.begin(), m_members.end(), [&container](std::size_t a, std::size_t b) {
            return container.Less(a, b) || (!container.Less(b, a) && a < b);
        });
    }
    // Of each run of one name, the last.
    std::size_t kept = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        ++run;
        const bool lastOfItsName = i + 1 == m_members.size() || container.Less(m_members[i], m_members[i + 1]);
        if (!lastOfItsName) continue;
        m_members[kept++] = m_members[i];
        if constexpr (Observer::kNotesEveryDeparture) {
            if (run > 1) Order().repeats.emplace_back(m_members[i], static_cast<int>(run));
        }
        run = 0;
    }
    m_members.resize(kept);
    if constexpr (Observer::kNotesEveryDeparture) {
        LeadMembers(container, depth, false);
    } else {
        m_buffer.Reorder(container.starts, m_members);
    }
}

// For an observer of every departure: the object's own departures go before
// its members' (unless they were told as its names came), which puts it in
// order even when its members were.
template <class Observer>
void Walk<Observer>::LeadMembers(const Container<typename Buffer::Mark>& container, std::size_t depth, bool inOrder) {
    if (Order().told[depth]) return;
    Order().leads.clear();
    for (const auto& [member, times] : Order().repeats) {
        const std::string name = container.NameText(member);
        Lead(0, FaceDeltaDeparture{FaceDeltaNoteKind::kNameRepeated, LevelAt(depth), JsonKind::kObject, depth, &name,
                                   times});
    }
    if (depth == kElement) NoteMembers(container, depth);
    if (!inOrder || !Order().leads.empty()) m_buffer.Reorder(container.starts, m_members, Order().leads);
}

// For an observer of every departure: the key an element is stored under
// (for a key given again), where an element's key is cut, and which members' sets are read under the
// first member's name.
template <class Observer>
void Walk<Observer>::NoteMembers(const Container<typename Buffer::Mark>& container, std::size_t depth) {
    const std::string name = container.NameText(m_members.front());
    const std::string key = name.substr(0, name.find('\0'));
    const FaceDeltaLevel level = LevelAt(depth + 1);
    Lead(0, FaceDeltaDeparture{FaceDeltaNoteKind::kKeyGivenAgain, LevelAt(depth), JsonKind::kObject, depth, &key});
    if (key.size() != name.size()) {
        Lead(0, FaceDeltaDeparture{FaceDeltaNoteKind::kKeyCut, level, JsonKind::kObject, depth, &key, 0, &name});
    }
    for (std::size_t i = 1; i < m_members.size(); ++i) {
        const std::string other = container.NameText(m_members[i]);
        Lead(i, FaceDeltaDeparture{FaceDeltaNoteKind::kOtherMember, level, JsonKind::kObject, depth, &key,
                                   static_cast<int>(i + 1), &other});
    }
}

template <class Observer>
void Walk<Observer>::NoteMemberAtOnce(const Container<typename Buffer::Mark>& container, std::size_t member) {
    const std::string first = container.NameText(0);
    const std::string key = first.substr(0, first.find('\0'));
    const FaceDeltaLevel level = LevelAt(kSetList);
    if (member == 0) {
        Give(FaceDeltaDeparture{FaceDeltaNoteKind::kKeyGivenAgain, LevelAt(kElement), JsonKind::kObject, kElement,
                                &key});
        if (key.size() != first.size()) {
            Give(FaceDeltaDeparture{FaceDeltaNoteKind::kKeyCut, level, JsonKind::kObject, kElement, &key, 0, &first});
        }
        return;
    }
    const std::string other = container.NameText(member);
    Give(FaceDeltaDeparture{FaceDeltaNoteKind::kOtherMember, level, JsonKind::kObject, kElement, &key,
                            static_cast<int>(member + 1), &other});
}

// Once no object waits for its name order, what was kept is certain.
template <class Observer>
void Walk<Observer>::ObjectEnded() {
    if (--Order().waitingObjects != 0 || !m_observer.Streams()) return;
    m_buffer.TakeDepartures(Order().stopped, [this](const typename Observer::Note& note) { m_observer.Tell(note); });
    m_observer.Forget();
}

}  // namespace detail

// Walks the JSON text [begin, end) into `buffer`, which must be empty, and
// returns true; returns false when the text is no JSON (not one value with
// whitespace around it, a comment, invalid UTF-8, a number beyond double),
// with `buffer` holding a part of it. Each departure is stored in the buffer
// with the note `observer` makes of it. Throws std::bad_alloc, and what the
// observer throws.
template <class Observer>
bool WalkFaceDeltaText(const char* begin, const char* end, BasicFaceDeltaBuffer<typename Observer::Note>& buffer,
                       Observer& observer) {
    detail::Walk<Observer> walk(buffer, observer);
    return Payload::ParseStrictly(begin, end, walk);
}

// The same for the library's reader, with QuietFaceDeltaObserver.
bool WalkFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer);

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
