#include "phantom_tag/PhantomFlagText.h"

#include "payload/JsonPointer.h"
#include "payload/StrictSax.h"
#include "phantom_tag/PhantomRecordTexts.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstring>
#include <string>

namespace Oxel {
namespace PhantomTagExtensionData {
namespace {

using json = nlohmann::json;
using Payload::PointerStep;

void Note(PhantomNotes& notes, PhantomNote note) {
    if (notes.observer) {
        notes.observer(note);
    } else {
        notes.notes.push_back(std::move(note));
    }
}

// Follows the top level only: the depth is all that is kept of the rest.
class FlagWalk {
public:
    explicit FlagWalk(PhantomNotes* notes) noexcept : m_notes(notes) {}

    bool RootIsObject() const noexcept { return m_rootKind == JsonKind::kObject; }
    JsonKind RootKind() const noexcept { return m_rootKind; }
    // The kind of the last flag member's value; null when there is none.
    bool HasFlag() const noexcept { return m_flags != 0; }
    JsonKind FlagKind() const noexcept { return m_flagKind; }
    bool FlagValue() const noexcept { return m_flagValue; }
    std::size_t Flags() const noexcept { return m_flags; }

    bool null() { return Value(JsonKind::kNull); }
    bool boolean(bool value) {
        m_value = value;
        return Value(JsonKind::kBoolean);
    }
    bool number_integer(json::number_integer_t /*value*/) { return Value(JsonKind::kNumber); }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return Value(JsonKind::kNumber); }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) {
        return Value(JsonKind::kNumber);
    }
    bool string(json::string_t& /*value*/) { return Value(JsonKind::kString); }
    bool binary(json::binary_t& /*value*/) { return Value(JsonKind::kString); }
    bool start_object(std::size_t /*elements*/) {
        Value(JsonKind::kObject);
        ++m_depth;
        return true;
    }
    bool start_array(std::size_t /*elements*/) {
        Value(JsonKind::kArray);
        ++m_depth;
        return true;
    }
    bool key(json::string_t& name) {
        if (m_depth != 1) return true;
        m_atFlag = name == kPhantomMember;
        m_atOtherMember = m_notes != nullptr && !m_atFlag;
        // Its value's kind completes the note.
        if (m_atOtherMember) m_otherMember = "/" + PointerStep(name);
        return true;
    }
    bool end_object() {
        --m_depth;
        return true;
    }
    bool end_array() {
        --m_depth;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
        if (m_notes != nullptr) m_notes->parseFailure.Note(position, error);
        return false;
    }

private:
    // A value at the top level of the root object, after the member's name,
    // is the flag's value; a later member of the same name replaces it.
    bool Value(JsonKind kind) {
        if (m_depth == 0) {
            m_rootKind = kind;
        } else if (m_depth == 1 && m_atFlag) {
            m_flagKind = kind;
            m_flagValue = m_value;
            ++m_flags;
            m_atFlag = false;
        } else if (m_depth == 1 && m_atOtherMember) {
            Note(*m_notes, PhantomNote{PhantomNoteKind::kOtherMember, kind, std::move(m_otherMember)});
            m_atOtherMember = false;
        }
        return true;
    }

    PhantomNotes* m_notes;
    std::size_t m_depth = 0;
    JsonKind m_rootKind = JsonKind::kNull;
    bool m_atFlag = false;
    bool m_value = false;
    std::size_t m_flags = 0;
    JsonKind m_flagKind = JsonKind::kNull;
    bool m_flagValue = false;
    // After the name of another member, for the note made of it.
    bool m_atOtherMember = false;
    std::string m_otherMember;
};

bool Is(const char* begin, const char* end, const char* text, std::size_t length) {
    return static_cast<std::size_t>(end - begin) == length && std::memcmp(begin, text, length) == 0;
}

// Why the walk found no flag, for the observer: the one note that consults
// the assertion switch, after the notes of the members met on the way.
void NoteTheOutcome(const FlagWalk& walk, PhantomNotes& notes) {
    if (walk.Flags() > 1) Note(notes, PhantomNote{PhantomNoteKind::kFlagRepeated, walk.FlagKind(), "", walk.Flags()});
    if (!walk.RootIsObject()) {
        Note(notes, PhantomNote{PhantomNoteKind::kRootNotObject, walk.RootKind(), ""});
    } else if (!walk.HasFlag()) {
        Note(notes, PhantomNote{PhantomNoteKind::kFlagMissing, JsonKind::kNull, ""});
    } else if (walk.FlagKind() != JsonKind::kBoolean) {
        Note(notes, PhantomNote{PhantomNoteKind::kFlagNotBoolean, walk.FlagKind(), std::string("/") + kPhantomMember});
    }
}

}  // namespace

std::optional<bool> ReadPhantomFlagText(const char* begin, const char* end, PhantomNotes* notes) {
    // The writer's own texts, which nearly every record holds, need no parse.
    if (Is(begin, end, kPhantomTrueText, sizeof kPhantomTrueText - 1)) return true;
    if (Is(begin, end, kPhantomFalseText, sizeof kPhantomFalseText - 1)) return false;
    // An observer is told nothing of a text that is no JSON: the JSON
    // library's own check goes first.
    if (notes != nullptr && notes->observer && !json::accept(begin, end)) {
        PhantomNotes quiet;
        quiet.observer = [](const PhantomNote&) {};
        FlagWalk failing(&quiet);
        Payload::ParseStrictly(begin, end, failing);
        notes->parseFailure = quiet.parseFailure;
        return std::nullopt;
    }
    FlagWalk walk(notes);
    if (!Payload::ParseStrictly(begin, end, walk)) return std::nullopt;
    if (notes != nullptr) NoteTheOutcome(walk, *notes);
    if (!walk.RootIsObject() || !walk.HasFlag() || walk.FlagKind() != JsonKind::kBoolean) return std::nullopt;
    return walk.FlagValue();
}

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
