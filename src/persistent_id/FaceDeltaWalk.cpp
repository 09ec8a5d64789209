#include "persistent_id/FaceDeltaWalk.h"

#include "payload/JsonPointer.h"
#include "payload/StrictSax.h"
#include "persistent_id/PersistentIdConversion.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace Oxel {
namespace PersistentIdExtensionData {
namespace {

using json = nlohmann::json;
using Payload::PointerStep;

// The levels a value can stand at, by how many containers enclose it: the
// root, an element, a set list, a set, an identifier candidate. Only the
// first four can be containers that the walk opens.
enum Level : std::size_t { kRoot = 0, kElement = 1, kSetList = 2, kSet = 3, kCandidate = 4 };

// An open container at one level. An object's members are noted as they
// come (their names and where their part of the buffer starts), so that it
// can be put into name order when it ends.
struct Container {
    bool object = false;
    // For a streaming observer: an object whose members come in name
    // order, each name once, so that its notes can be told as they come.
    bool told = false;
    std::vector<FaceDeltaBuffer::Mark> starts;
    std::string names;
    std::vector<std::size_t> nameEnds;
    // For notes only: the next element's index, and the Pointer step to the
    // value being read (its index, or its name escaped).
    std::size_t next = 0;
    std::string step;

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

// For a streaming observer, a pass before the walk: which objects of the
// text give their members in name order already, each name once, by the
// order in which they open. It keeps the last name of each open object.
class NameOrderPass {
public:
    explicit NameOrderPass(Payload::ParseFailure& failure) noexcept : m_failure(failure) {}

    std::vector<bool> inOrder;

    bool null() { return true; }
    bool boolean(bool /*value*/) { return true; }
    bool number_integer(json::number_integer_t /*value*/) { return true; }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return true; }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return true; }
    bool string(json::string_t& /*value*/) { return true; }
    bool binary(json::binary_t& /*value*/) { return true; }
    bool start_object(std::size_t /*elements*/) {
        m_open.push_back(OpenObject{inOrder.size(), false, {}});
        inOrder.push_back(true);
        return true;
    }
    bool start_array(std::size_t /*elements*/) { return true; }
    // Only the innermost open object can be given a name.
    bool key(json::string_t& name) {
        OpenObject& object = m_open.back();
        // std::string compares as unsigned bytes, a name before the longer
        // ones it begins, as the walk does.
        if (object.named && !(object.last < name)) inOrder[object.index] = false;
        object.last = name;
        object.named = true;
        return true;
    }
    bool end_object() {
        m_open.pop_back();
        return true;
    }
    bool end_array() { return true; }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
        m_failure.Note(position, error);
        return false;
    }

private:
    struct OpenObject {
        std::size_t index;
        bool named;
        std::string last;
    };
    Payload::ParseFailure& m_failure;
    std::vector<OpenObject> m_open;
};

FaceDeltaLevel LevelOf(std::size_t depth) noexcept { return static_cast<FaceDeltaLevel>(std::min<std::size_t>(depth, kCandidate)); }

class Walk {
public:
    // `inOrder`, for a streaming observer, is the NameOrderPass's.
    Walk(FaceDeltaBuffer& buffer, FaceDeltaNotes* notes, const std::vector<bool>* inOrder = nullptr) noexcept
        : m_buffer(buffer), m_notes(notes), m_inOrder(inOrder) {}

    // The JSON library's SAX interface.
    bool null() { return Scalar(JsonKind::kNull); }
    bool boolean(bool /*value*/) { return Scalar(JsonKind::kBoolean); }
    bool number_integer(json::number_integer_t value) {
        const int id = ToPersistentId(std::int64_t{value});
        if (m_notes == nullptr || id == value) return Scalar(JsonKind::kNumber, id);
        const std::string text = std::to_string(value);
        return Scalar(JsonKind::kNumber, id, NumberNote{FaceDeltaNoteKind::kIdWrapped, &text});
    }
    bool number_unsigned(json::number_unsigned_t value) {
        const int id = ToPersistentId(std::uint64_t{value});
        if (m_notes == nullptr || (id >= 0 && static_cast<json::number_unsigned_t>(id) == value)) {
            return Scalar(JsonKind::kNumber, id);
        }
        const std::string text = std::to_string(value);
        return Scalar(JsonKind::kNumber, id, NumberNote{FaceDeltaNoteKind::kIdWrapped, &text});
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Scalar(JsonKind::kNumber, ToPersistentId(double{value}),
                      NumberNote{FaceDeltaNoteKind::kIdTruncated, &text});
    }
    bool string(json::string_t& /*value*/) { return Scalar(JsonKind::kString); }
    bool binary(json::binary_t& /*value*/) { return Scalar(JsonKind::kString); }
    bool start_object(std::size_t /*elements*/) { return Open(JsonKind::kObject); }
    bool start_array(std::size_t /*elements*/) { return Open(JsonKind::kArray); }
    bool key(json::string_t& name);
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
        if (m_notes != nullptr) m_notes->parseFailure.Note(position, error);
        return false;
    }

private:
    // What the observer is told of a number that is no int as it stands.
    struct NumberNote {
        FaceDeltaNoteKind kind;
        const std::string* text;
    };

    bool Ignoring() const noexcept { return m_ended || m_skipping != 0; }
    bool Scalar(JsonKind kind, int id = 0, NumberNote note = {FaceDeltaNoteKind::kIdWrapped, nullptr});
    // A number read as the identifier `id`.
    void AddId(int id, const NumberNote& note);
    bool Open(JsonKind kind);
    bool Close();
    void EndReading(JsonKind kind);
    void PutInNameOrder(const Container& container, std::size_t level);
    void NoteMembers(const Container& container, std::size_t level, std::size_t keyLength);
    // The notes NoteMembers makes of an element whose notes are told as
    // they come, for one member, when its name is given.
    void NoteMemberAtOnce(const Container& container, std::size_t member);
    // A streaming observer is told the kept notes once no object is open.
    void TellKeptNotes();

    // A departure that consults the assertion switch, at this place.
    void Depart(FaceDeltaNoteKind kind, JsonKind value, std::size_t level);
    // A note for the observer alone; nothing without one.
    void Note(FaceDeltaNoteKind kind, JsonKind value, std::size_t level, std::string text = {}, int id = 0);
    // Tells a streaming observer `note` at once where its order is certain
    // (no object is open), else keeps it as a departure here.
    void Give(FaceDeltaNote note);
    std::uint32_t AddNote(FaceDeltaNoteKind kind, JsonKind value, std::size_t level, std::string place,
                          std::string text, int id);
    // The Pointer of the value being read at `level`.
    std::string Place(std::size_t level) const;
    // A value arrives at the current depth: its step in the Pointer.
    void Arrive();

    FaceDeltaBuffer& m_buffer;
    FaceDeltaNotes* m_notes;
    const std::vector<bool>* m_inOrder;
    std::size_t m_objectsSeen = 0;  // every object the parser opened, as the pass counts them
    std::array<Container, kCandidate> m_open;
    std::size_t m_depth = 0;     // containers open at m_open
    std::size_t m_skipping = 0;  // containers open inside a skipped value
    std::size_t m_objects = 0;   // objects open at m_open whose notes are kept
    bool m_ended = false;
    // The members of the object being closed, in the order they are read.
    std::vector<std::size_t> m_order;
    // For notes only: the names given more than once in that object, as
    // (member kept, times given), and the notes to put before its members.
    std::vector<std::pair<std::size_t, int>> m_repeats;
    std::vector<FaceDeltaBuffer::Lead> m_leads;
    // For notes only: each key stored, with the place of its first element.
    std::unordered_map<std::string, std::string> m_keyPlaces;
};

std::string Walk::Place(std::size_t level) const {
    std::string place;
    for (std::size_t k = 0; k < level && k < m_depth; ++k) place += "/" + m_open[k].step;
    return place;
}

void Walk::Arrive() {
    if (m_notes == nullptr || m_depth == 0) return;
    Container& parent = m_open[m_depth - 1];
    if (!parent.object) parent.step = std::to_string(parent.next++);
}

std::uint32_t Walk::AddNote(FaceDeltaNoteKind kind, JsonKind value, std::size_t level, std::string place,
                            std::string text, int id) {
    return m_notes->Add(FaceDeltaNote{kind, LevelOf(level), value, std::move(place), std::move(text), {}, id});
}

void Walk::Depart(FaceDeltaNoteKind kind, JsonKind value, std::size_t level) {
    if (m_notes == nullptr) {
        m_buffer.Depart();
        return;
    }
    Give(FaceDeltaNote{kind, LevelOf(level), value, Place(level), {}, {}, 0});
}

void Walk::Note(FaceDeltaNoteKind kind, JsonKind value, std::size_t level, std::string text, int id) {
    if (m_notes == nullptr) return;
    Give(FaceDeltaNote{kind, LevelOf(level), value, Place(level), std::move(text), {}, id});
}

void Walk::Give(FaceDeltaNote note) {
    if (m_notes->Streams() && m_objects == 0) {
        m_notes->Tell(note);
        return;
    }
    m_buffer.Depart(m_notes->Add(std::move(note)));
}

void Walk::TellKeptNotes() {
    if (m_notes == nullptr || !m_notes->Streams() || m_objects != 0) return;
    m_buffer.TakeDepartures([this](std::uint32_t note) { m_notes->Tell((*m_notes)[note]); });
    m_notes->Forget();
}

// An element that is no object ends the reading. Inside a root array
// nothing after it can matter; inside a root object a member that comes
// first by name may still follow, so the place is kept instead and the
// filling stops there, unless the pass found its members in name order.
void Walk::EndReading(JsonKind kind) {
    Depart(FaceDeltaNoteKind::kReadingEnds, kind, m_depth);
    m_buffer.Stop();
    if (m_depth == 0 || !m_open[kRoot].object || m_open[kRoot].told) m_ended = true;
}

void Walk::AddId(int id, const NumberNote& note) {
    if (m_notes != nullptr && note.text != nullptr) Note(note.kind, JsonKind::kNumber, m_depth, *note.text, id);
    m_buffer.AddId(id);
}

bool Walk::Scalar(JsonKind kind, int id, NumberNote note) {
    if (Ignoring()) return true;
    Arrive();
    switch (m_depth) {
        case kRoot:
            // The root alone is its only element; null has none.
            if (kind != JsonKind::kNull) EndReading(kind);
            break;
        case kElement:
            EndReading(kind);
            break;
        case kSetList:
        case kSet:
            // A set list that is a scalar is its own only set, a set its own
            // only candidate; a null set list has no sets, a null set no
            // candidates.
            if (kind == JsonKind::kNull) {
                Note(FaceDeltaNoteKind::kNullRead, kind, m_depth);
                if (m_depth == kSetList) break;
            } else if (kind == JsonKind::kNumber) {
                Note(FaceDeltaNoteKind::kNumberAlone, kind, m_depth, {}, id);
                AddId(id, note);
            } else {
                Depart(FaceDeltaNoteKind::kCandidateSkipped, kind, m_depth);
            }
            m_buffer.CloseSet();
            break;
        default:
            if (kind == JsonKind::kNumber) {
                AddId(id, note);
            } else {
                Depart(FaceDeltaNoteKind::kCandidateSkipped, kind, m_depth);
            }
            break;
    }
    return true;
}

bool Walk::Open(JsonKind kind) {
    const bool told = kind == JsonKind::kObject && m_inOrder != nullptr && (*m_inOrder)[m_objectsSeen++];
    if (m_ended) return true;
    if (m_skipping != 0) {
        ++m_skipping;
        return true;
    }
    Arrive();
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
    Container& container = m_open[m_depth++];
    if (object && !told) ++m_objects;
    container.object = object;
    container.told = told;
    container.starts.clear();
    container.names.clear();
    container.nameEnds.clear();
    container.next = 0;
    return true;
}

bool Walk::key(json::string_t& name) {
    if (Ignoring()) return true;
    Container& container = m_open[m_depth - 1];
    container.starts.push_back(m_buffer.Here());
    container.names += name;
    container.nameEnds.push_back(container.names.size());
    if (m_notes != nullptr) container.step = PointerStep(name);
    if (container.told && m_depth - 1 == kElement) NoteMemberAtOnce(container, container.Members() - 1);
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
    if (container.object && container.Members() != 0) PutInNameOrder(container, level);
    if (level == kSet) {
        m_buffer.CloseSet();
    } else if (level == kElement) {
        if (container.Members() == 0) {
            Depart(FaceDeltaNoteKind::kElementSkipped, JsonKind::kObject, level);
        } else {
            // The key is a C string: a name with an escaped NUL is cut there.
            const std::size_t first = m_order.front();
            const char* name = container.Name(first);
            const void* nul = std::memchr(name, '\0', container.NameLength(first));
            const std::size_t length = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - name)
                                                      : container.NameLength(first);
            m_buffer.CloseEntry(name, length);
        }
    }
    if (container.object && !container.told) {
        --m_objects;
        TellKeptNotes();
    }
    return true;
}

// Leaves in m_order the container's members in the order they are read:
// by name, the last of each repeated name only. Members that came in name
// order already stay where they are in the buffer; others are moved there.
// With notes, the notes of the object itself (names given more than once,
// and for an element its key and its other members) go before its
// members' notes, each before the member it speaks of.
void Walk::PutInNameOrder(const Container& container, std::size_t level) {
    m_order.resize(container.Members());
    for (std::size_t member = 0; member < m_order.size(); ++member) m_order[member] = member;
    m_repeats.clear();
    bool ordered = true;
    for (std::size_t member = 1; member < container.Members() && ordered; ++member) {
        ordered = container.Less(member - 1, member);
    }
    if (!ordered) {
        // By name, and members of one name in text order. (Not stable_sort,
        // which quietly does without its buffer when memory runs out.)
        std::sort(m_order.begin(), m_order.end(), [&container](std::size_t a, std::size_t b) {
            return container.Less(a, b) || (!container.Less(b, a) && a < b);
        });
        // Of each run of one name, the last.
        std::size_t kept = 0;
        std::size_t run = 0;
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            ++run;
            const bool lastOfItsName = i + 1 == m_order.size() || container.Less(m_order[i], m_order[i + 1]);
            if (!lastOfItsName) continue;
            m_order[kept++] = m_order[i];
            if (run > 1) m_repeats.emplace_back(m_order[i], static_cast<int>(run));
            run = 0;
        }
        m_order.resize(kept);
    }
    // Its notes were told as its names came.
    if (container.told) return;
    m_leads.clear();
    if (m_notes != nullptr) {
        for (const auto& [member, times] : m_repeats) {
            m_leads.push_back({0, AddNote(FaceDeltaNoteKind::kNameRepeated, JsonKind::kObject, level,
                                          Place(level), container.NameText(member), times)});
        }
        if (level == kElement) {
            const std::size_t first = m_order.front();
            const void* nul = std::memchr(container.Name(first), '\0', container.NameLength(first));
            NoteMembers(container, level,
                        nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - container.Name(first))
                                       : container.NameLength(first));
        }
    }
    if (!ordered || !m_leads.empty()) m_buffer.Reorder(container.starts, m_order, m_leads);
}

// For the observer: a key an earlier element gave, where an element's key
// is cut, and which members' sets are read under the first member's name.
void Walk::NoteMembers(const Container& container, std::size_t level, std::size_t keyLength) {
    const std::size_t first = m_order.front();
    const std::string name = container.NameText(first);
    const std::string key = name.substr(0, keyLength);
    const std::string place = Place(level);
    const auto [earlier, isNew] = m_keyPlaces.emplace(key, place);
    if (!isNew) {
        m_leads.push_back({0, m_notes->Add(FaceDeltaNote{FaceDeltaNoteKind::kKeyGivenAgain, LevelOf(level),
                                                         JsonKind::kObject, place, key, earlier->second, 0})});
    }
    if (key.size() != name.size()) {
        m_leads.push_back({0, AddNote(FaceDeltaNoteKind::kKeyCut, JsonKind::kObject, level + 1,
                                      place + "/" + PointerStep(name), key, 0)});
    }
    for (std::size_t i = 1; i < m_order.size(); ++i) {
        m_leads.push_back({i, AddNote(FaceDeltaNoteKind::kOtherMember, JsonKind::kObject, level + 1,
                                      place + "/" + PointerStep(container.NameText(m_order[i])), key,
                                      static_cast<int>(i + 1))});
    }
}

void Walk::NoteMemberAtOnce(const Container& container, std::size_t member) {
    const std::string first = container.NameText(0);
    const std::string key = first.substr(0, first.find('\0'));
    const std::string place = Place(kElement);
    if (member == 0) {
        const auto [earlier, isNew] = m_keyPlaces.emplace(key, place);
        if (!isNew) {
            Give(FaceDeltaNote{FaceDeltaNoteKind::kKeyGivenAgain, LevelOf(kElement), JsonKind::kObject, place, key,
                               earlier->second, 0});
        }
        if (key.size() != first.size()) {
            Give(FaceDeltaNote{FaceDeltaNoteKind::kKeyCut, LevelOf(kSetList), JsonKind::kObject,
                               place + "/" + PointerStep(first), key, {}, 0});
        }
        return;
    }
    Give(FaceDeltaNote{FaceDeltaNoteKind::kOtherMember, LevelOf(kSetList), JsonKind::kObject,
                       place + "/" + PointerStep(container.NameText(member)), key, {}, static_cast<int>(member + 1)});
}

}  // namespace

bool WalkFaceDeltaText(const char* begin, const char* end, FaceDeltaBuffer& buffer, FaceDeltaNotes* notes) {
    if (notes == nullptr || !notes->Streams()) {
        Walk walk(buffer, notes);
        return Payload::ParseStrictly(begin, end, walk);
    }
    // Nothing is told of a text that is no JSON, so the pass, which finds
    // out, comes first.
    NameOrderPass pass(notes->parseFailure);
    if (!Payload::ParseStrictly(begin, end, pass)) return false;
    Walk walk(buffer, notes, &pass.inOrder);
    return Payload::ParseStrictly(begin, end, walk);
}

}  // namespace PersistentIdExtensionData
}  // namespace Oxel
