#include "notes/ReadWithNotes.h"
#include "notes/KeyPlaces.h"

#include <array>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Oxel {
namespace Notes {
namespace {

using namespace PersistentIdExtensionData;

constexpr std::size_t kElement = DepthOf(FaceDeltaLevel::kElement);

// A pass before the walk: whether the text is JSON at all, before anything is told, and which objects the walk opens
// give their members in name order already, each name once.
struct NameOrderPass : Payload::IgnoringSaxHandler {
    ParseFailure& failure;
    std::vector<bool>& inOrder;
    std::vector<std::pair<std::size_t, std::optional<std::string>>> open;  // an object's index, its last name
    std::size_t skipping = 0;

    // The walk opens no container inside one it skips.
    bool start_object(std::size_t /*elements*/) { return Open(true); }
    bool start_array(std::size_t /*elements*/) { return Open(false); }
    bool key(nlohmann::json::string_t& name) {
        if (skipping != 0) return true;
        auto& [index, last] = open.back();
        if (last && !NameLess(*last, name)) inOrder[index] = false;
        last = name;
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
        failure = ParseFailure{error.what(), position};
        return false;
    }
    bool Open(bool object) {
        if (skipping != 0 || SkippedWhole(open.size(), object)) return ++skipping != 0;
        open.emplace_back(inOrder.size(), std::nullopt);
        if (object) inOrder.push_back(true);
        return true;
    }
    bool Close() {
        skipping != 0 ? void(--skipping) : open.pop_back();
        return true;
    }
};

// The walk's observer: notes each departure at its place and tells it in the reader's order (ReadWithNotes.h). With the
// pass the map is filled in parts, each once what the buffer holds is in that order for good: the host's calls of one
// filling of it all.
class FaceDeltaNoter {
public:
    FaceDeltaNoter(ParseFailure& failure, const FaceDeltaNoteObserver& tell, const std::vector<bool>* inOrder,
                   FaceDeltaBuffer& buffer, HostMap& map)
        : m_failure(failure), m_tell(tell), m_inOrder(inOrder), m_buffer(buffer), m_map(map) {}

    void Depart(const FaceDeltaDeparture& departure) {
        // The filling that holds the end of the reading is the last.
        m_fillingStops = m_fillingStops || departure.kind == FaceDeltaDepartureKind::kReadingEnds;
        Emit(NoteAt(departure.kind, departure.depth, departure.value, {}, departure.id));
    }
    void Open(std::size_t depth, bool object) {
        const bool told = object && m_inOrder != nullptr && (*m_inOrder)[m_objects++];
        // Each level's buffers are kept from one container to the next.
        Container& container = m_open[depth];
        container.object = object;
        container.told = told;
        container.items = 0;
        container.names.clear();
        container.starts.clear();
        if (object && !told) ++m_waiting;
    }
    void Arrive(std::size_t depth) {
        if (depth == 0) return;
        if (depth == kElement && m_inOrder != nullptr && (!m_open[0].object || m_open[0].told)) Fill();
        Container& parent = m_open[depth - 1];
        if (!parent.object) parent.step = std::to_string(parent.items++);
    }
    void Key(std::size_t depth, const std::string& name) {
        Container& container = m_open[depth - 1];
        container.step = name;
        const std::size_t member = container.items++;
        // In name order already: of its names only an element's first, its key, is asked for again.
        if (!container.told || member == 0) container.names.push_back(name);
        if (!container.told) return container.starts.push_back(m_held.size());
        if (depth - 1 == kElement) ElementNotes(member, container.names.front(), name);
    }
    void Close(std::size_t depth) {
        const Container& container = m_open[depth];
        if (!container.object || container.told) return;
        if (!container.names.empty()) PutInNameOrder(container, depth);
        if (--m_waiting != 0) return;
        for (FaceDeltaNote& note : m_held) Tell(std::move(note));
        m_held.clear();
    }
    template <class Number>
    void Id(std::size_t depth, Number number, int id, const std::string* text) {
        if constexpr (std::is_floating_point_v<Number>)
            Emit(NoteAt(FaceDeltaFinding::kIdTruncated, depth, JsonKind::kNumber, *text, id));
        else if (std::is_signed_v<Number> ? id != number : id < 0 || static_cast<Number>(id) != number)
            Emit(NoteAt(FaceDeltaFinding::kIdWrapped, depth, JsonKind::kNumber, std::to_string(number), id));
    }
    template <class Exception>
    void ParseFailed(std::size_t byte, const Exception& error) {
        m_failure = ParseFailure{error.what(), byte};
    }
    // Skipped elements leave no entry, only their departures: nothing to fill, and a few thousand of them are dropped
    // at a time. The keys' places are not needed for the last filling.
    void Fill(bool last = false) {
        const FaceDeltaBuffer::Mark held = m_buffer.Here();
        if (last) m_keyPlaces = KeyPlaces();
        if (!last && held.entries == 0 && held.departures < 4096) return;
        if (!m_fillingStopped) setCalls += m_buffer.Fill(m_map, [](std::uint64_t /*place*/) {});
        m_fillingStopped = m_fillingStops;
        m_buffer.Clear();
    }

    std::size_t setCalls = 0;

private:
    struct Container {
        bool object;
        bool told;
        std::size_t items;                // values arrived, or members named
        std::string step;                 // the value being read's name or index, made a Pointer step only for a note
        std::vector<std::string> names;   // its names (only the first where told at once)
        std::vector<std::size_t> starts;  // where each member's notes start among those held
    };

    FaceDeltaNote NoteAt(FaceDeltaNoteKind kind, std::size_t depth, JsonKind value, std::string text = {},
                         int id = 0) const {
        std::string place;
        for (std::size_t k = 0; k < depth; ++k) {
            if (m_open[k].object) {
                place += PointerStep(m_open[k].step);
            } else {
                place += '/';
                place += m_open[k].step;
            }
        }
        // Member by member: an aggregate's braces would clear the whole note
        // first, which cost a text of skipped elements a tenth of its read.
        FaceDeltaNote note;
        note.kind = kind;
        note.level = LevelAt(depth);
        note.value = value;
        note.place = std::move(place);
        note.text = std::move(text);
        note.id = id;
        return note;
    }
    void Emit(FaceDeltaNote note) { m_waiting != 0 ? m_held.push_back(std::move(note)) : Tell(std::move(note)); }
    // Nothing after the first end of the reading is read, nor told; of the keys stored, only one that an earlier
    // element gave, with its place.
    void Tell(FaceDeltaNote note) {
        if (m_stopped) return;
        m_stopped = note.kind == FaceDeltaDepartureKind::kReadingEnds;
        if (note.kind == FaceDeltaFinding::kKeyGivenAgain) {
            std::optional<std::string> earlier = m_keyPlaces.FirstPlaceOrAdd(note.text, note.place);
            if (!earlier) return;
            note.earlier = std::move(*earlier);
        }
        m_tell(note);
    }

    // The notes of an element's member, `rank`-th in name order from 0: the key (to find one given again) and where it
    // is cut, or which sets go under it.
    void ElementNotes(std::size_t rank, const std::string& first, const std::string& name) {
        const std::string_view key = KeyOf(first);
        FaceDeltaNote note = NoteAt(FaceDeltaFinding::kKeyGivenAgain, kElement, JsonKind::kObject, std::string(key));
        if (rank == 0) {
            Emit(note);
            if (key.size() == first.size()) return;
            note.kind = FaceDeltaFinding::kKeyCut;
        } else {
            note.kind = FaceDeltaFinding::kOtherMember;
            note.rank = rank + 1;
        }
        note.level = FaceDeltaLevel::kSetList;
        note.place += PointerStep(name);
        Emit(std::move(note));
    }

    // The held notes of the object's members in the reader's order.
    void PutInNameOrder(const Container& container, std::size_t depth) {
        const std::vector<std::string>& names = container.names;
        const std::size_t base = container.starts.front();
        std::vector<FaceDeltaNote> members(std::make_move_iterator(m_held.begin() + static_cast<std::ptrdiff_t>(base)),
                                           std::make_move_iterator(m_held.end()));
        m_held.resize(base);
        std::vector<std::size_t> kept;
        PersistentIdExtensionData::PutInNameOrder(
            names.size(), kept, [&names](std::size_t member) { return std::string_view(names[member]); },
            [&](std::size_t member, std::size_t times) {
                FaceDeltaNote note = NoteAt(FaceDeltaFinding::kNameRepeated, depth, JsonKind::kObject, names[member]);
                note.times = times;
                Emit(std::move(note));
            });
        for (std::size_t rank = 0; rank < kept.size(); ++rank) {
            const std::size_t member = kept[rank];
            if (depth == kElement) ElementNotes(rank, names[kept.front()], names[member]);
            const std::size_t end = member + 1 < names.size() ? container.starts[member + 1] : base + members.size();
            for (std::size_t n = container.starts[member]; n < end; ++n) m_held.push_back(std::move(members[n - base]));
        }
    }

    ParseFailure& m_failure;
    const FaceDeltaNoteObserver& m_tell;
    const std::vector<bool>* m_inOrder;
    FaceDeltaBuffer& m_buffer;
    HostMap& m_map;
    bool m_fillingStops = false;
    bool m_fillingStopped = false;
    std::size_t m_objects = 0;  // objects opened, as the pass counts them
    std::array<Container, DepthOf(FaceDeltaLevel::kCandidate)> m_open{};
    std::size_t m_waiting = 0;  // objects open whose notes wait for their name order
    bool m_stopped = false;
    std::vector<FaceDeltaNote> m_held;
    KeyPlaces m_keyPlaces;
};

}  // namespace

// The writer's own form has no departures but keys given again, so the walk alone serves: it reads that form as the
// fast path does, which the fast path's tests check.
FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end, HostMap& map) {
    std::vector<FaceDeltaNote> notes;
    FaceDeltaNotedRead read = ReadFaceDeltaWithNotes(
        begin, end, map, [&notes](const FaceDeltaNote& note) { notes.push_back(note); }, false);
    if (!read.parseFailure.Failed()) read.notes = std::move(notes);
    return read;
}

FaceDeltaNotedRead ReadFaceDeltaWithNotes(const char* begin, const char* end, HostMap& map,
                                          const FaceDeltaNoteObserver& tell, bool namesFirst) {
    FaceDeltaNotedRead read;
    std::vector<bool> inOrder;
    NameOrderPass names{{}, read.parseFailure, inOrder, {}};
    if (namesFirst && !Payload::ParseStrictly(begin, end, names)) return read;
    FaceDeltaBuffer buffer;
    FaceDeltaNoter noter(read.parseFailure, tell, namesFirst ? &inOrder : nullptr, buffer, map);
    if (!WalkFaceDeltaText(begin, end, buffer, noter)) return read;
    std::vector<bool>().swap(inOrder);
    noter.Fill(true);
    read.setCalls = noter.setCalls;
    return read;
}

}  // namespace Notes
}  // namespace Oxel
