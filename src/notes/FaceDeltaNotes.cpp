#include "notes/FaceDeltaNotes.h"

#include "notes/JsonPointer.h"
#include "notes/ReadWithNotes.h"
#include "persistent_id/FaceDeltaBufferFill.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Oxel {
namespace Notes {
namespace {

using namespace PersistentIdExtensionData;

// Told of every departure; keeps the Pointer of the value being read.
class FaceDeltaNoter {
public:
    // What the buffer keeps of a departure: the note's index.
    struct Note {
        std::uint32_t index;
    };
    static constexpr bool kNotesEveryDeparture = true;

    explicit FaceDeltaNoter(ParseFailure& failure) noexcept : m_failure(failure) {}

    void Open(std::size_t depth, bool object) { m_steps[depth] = Step{object, 0, {}}; }
    void Arrive(std::size_t depth) {
        if (depth == 0) return;
        Step& parent = m_steps[depth - 1];
        if (!parent.object) parent.text = std::to_string(parent.next++);
    }
    void Key(std::size_t depth, const std::string& name) { m_steps[depth - 1].text = PointerStep(name); }
    Note Departure(const FaceDeltaDeparture& departure) {
        std::string place;
        for (std::size_t k = 0; k < departure.depth; ++k) place += "/" + m_steps[k].text;
        if (departure.member != nullptr) place += "/" + PointerStep(*departure.member);
        m_notes.push_back(FaceDeltaNote{departure.kind, departure.level, departure.value, std::move(place),
                                        departure.text != nullptr ? *departure.text : std::string(), departure.id});
        return Note{static_cast<std::uint32_t>(m_notes.size() - 1)};
    }
    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        m_failure.Note(byte, error);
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

    ParseFailure& m_failure;
    std::array<Step, detail::DepthOf(FaceDeltaLevel::kCandidate)> m_steps{};
    std::vector<FaceDeltaNote> m_notes;
};

}  // namespace

// The writer's own form has no departures, so the walk alone serves: it
// reads that form as the fast path does, which the fast path's tests check.
FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end,
                                          Oxel::EditableDataIdToPersistentIdMap& map) {
    FaceDeltaNotedRead read;
    BasicFaceDeltaBuffer<FaceDeltaNoter::Note> buffer;
    FaceDeltaNoter noter(read.parseFailure);
    if (!WalkFaceDeltaText(begin, end, buffer, noter)) return read;
    read.setCalls = buffer.Fill(map, [&](FaceDeltaNoter::Note note) {
        read.notes.push_back(noter[note]);
        read.notes.back().entriesKept = map.Size();
    });
    return read;
}

}  // namespace Notes
}  // namespace Oxel
