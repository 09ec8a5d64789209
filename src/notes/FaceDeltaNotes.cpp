#include "notes/FaceDeltaNotes.h"

#include "notes/JsonPointer.h"
#include "notes/ReadWithNotes.h"
#include "persistent_id/FaceDeltaBufferFill.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Oxel {
namespace Notes {
namespace {

using namespace PersistentIdExtensionData;
using json = nlohmann::json;

// For a streaming observer, a pass before the walk: which objects of the
// text give their members in name order already, each name once, by the
// order in which they open; and whether the text is JSON at all, before
// anything is told. It keeps the last name of each open object.
class NameOrderPass {
public:
    explicit NameOrderPass(ParseFailure& failure) noexcept : m_failure(failure) {}

    std::vector<bool> inOrder;

    // The JSON library's SAX parse calls these on its handler object.
    // NOLINTBEGIN(readability-convert-member-functions-to-static)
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
    // NOLINTEND(readability-convert-member-functions-to-static)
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
    ParseFailure& m_failure;
    std::vector<OpenObject> m_open;
};

// Told of every departure; keeps the Pointer of the value being read. With
// `tell`, it tells each note as the walk makes its order certain, and keeps
// only those whose order is not yet.
class FaceDeltaNoter {
public:
    // What the buffer keeps of a departure: the note's index.
    struct Note {
        std::uint32_t index;
    };
    static constexpr bool kNotesEveryDeparture = true;

    explicit FaceDeltaNoter(ParseFailure& failure, const FaceDeltaNoteObserver* tell = nullptr,
                            const std::vector<bool>* inOrder = nullptr) noexcept
        : m_failure(failure), m_tell(tell), m_inOrder(inOrder) {}

    void Open(std::size_t depth, bool object) { m_steps[depth] = Step{object, 0, {}}; }
    void Arrive(std::size_t depth) {
        if (depth == 0) return;
        Step& parent = m_steps[depth - 1];
        if (!parent.object) parent.text = std::to_string(parent.next++);
    }
    void Key(std::size_t depth, const std::string& name) { m_steps[depth - 1].text = PointerStep(name); }
    Note Departure(const FaceDeltaDeparture& departure) {
        m_notes.push_back(NoteOf(departure));
        return Note{static_cast<std::uint32_t>(m_notes.size() - 1)};
    }
    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        m_failure.Note(byte, error);
    }

    bool InNameOrder() { return m_inOrder != nullptr && (*m_inOrder)[m_objects++]; }
    bool Streams() const noexcept { return m_tell != nullptr; }
    void Tell(const FaceDeltaDeparture& departure) { TellIfGiven(NoteOf(departure)); }
    void Tell(Note note) { TellIfGiven(m_notes[note.index]); }
    void Forget() noexcept { m_notes.clear(); }

    // Whether `note`, met in the reader's order, is one: the walk notes the
    // key of every element stored, and only a key that an earlier one gave
    // is a departure, which is then told where that one stands.
    bool Given(FaceDeltaNote& note) {
        if (note.kind != FaceDeltaNoteKind::kKeyGivenAgain) return true;
        const auto [first, isNew] = m_keyPlaces.emplace(note.text, note.place);
        if (isNew) return false;
        note.earlier = first->second;
        return true;
    }

    const FaceDeltaNote& operator[](Note note) const noexcept { return m_notes[note.index]; }

private:
    // The Pointer step into an open container: the index of the value being
    // read (and the next one's) or its name.
    struct Step {
        bool object;
        std::size_t next;
        std::string text;
    };

    void TellIfGiven(FaceDeltaNote note) {
        if (Given(note)) (*m_tell)(note);
    }
    std::string PlaceOf(std::size_t depth) const {
        std::string place;
        for (std::size_t k = 0; k < depth; ++k) place += "/" + m_steps[k].text;
        return place;
    }
    FaceDeltaNote NoteOf(const FaceDeltaDeparture& departure) const {
        std::string place = PlaceOf(departure.depth);
        if (departure.member != nullptr) place += "/" + PointerStep(*departure.member);
        FaceDeltaNote note{departure.kind, departure.level, departure.value, std::move(place), {}, {}, departure.id};
        if (departure.text != nullptr) note.text = *departure.text;
        return note;
    }

    ParseFailure& m_failure;
    const FaceDeltaNoteObserver* m_tell;
    const std::vector<bool>* m_inOrder;
    std::size_t m_objects = 0;  // objects the parser opened, as the pass counts them
    std::array<Step, detail::DepthOf(FaceDeltaLevel::kCandidate)> m_steps{};
    std::vector<FaceDeltaNote> m_notes;
    // Each key stored, with the Pointer of the element that gave it first.
    std::unordered_map<std::string, std::string> m_keyPlaces;
};

}  // namespace

// The writer's own form has no departures but keys given again, so the walk
// alone serves: it reads that form as the fast path does, which the fast
// path's tests check.
FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end,
                                          Oxel::EditableDataIdToPersistentIdMap& map) {
    FaceDeltaNotedRead read;
    BasicFaceDeltaBuffer<FaceDeltaNoter::Note> buffer;
    FaceDeltaNoter noter(read.parseFailure);
    if (!WalkFaceDeltaText(begin, end, buffer, noter)) return read;
    read.setCalls = buffer.Fill(map, [&](FaceDeltaNoter::Note note) {
        FaceDeltaNote given = noter[note];
        if (noter.Given(given)) read.notes.push_back(std::move(given));
    });
    return read;
}

FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end,
                                          Oxel::EditableDataIdToPersistentIdMap& map,
                                          const FaceDeltaNoteObserver& tell) {
    FaceDeltaNotedRead read;
    // Nothing is told of a text that is no JSON, so the pass, which finds
    // out, comes first.
    NameOrderPass pass(read.parseFailure);
    if (!Payload::ParseStrictly(begin, end, pass)) return read;
    BasicFaceDeltaBuffer<FaceDeltaNoter::Note> buffer;
    FaceDeltaNoter noter(read.parseFailure, &tell, &pass.inOrder);
    WalkFaceDeltaText(begin, end, buffer, noter);
    std::vector<bool>().swap(pass.inOrder);
    // Every note was told by the walk's end.
    read.setCalls = buffer.Fill(map, [](FaceDeltaNoter::Note /*note*/) {});
    return read;
}

}  // namespace Notes
}  // namespace Oxel
