#include "FaceDeltaRead.h"

#include "PrintedForm.h"
#include "StreamedMap.h"
#include "WrittenEntry.h"

#include "notes/ReadWithNotes.h"
#include "payload/CompactForm.h"

#include <oxel_api/EditableDataIdToPersistentIdMap.h>

#include <set>

namespace oxel_tool {
namespace {

using Oxel::Notes::FaceDeltaFinding;
using Oxel::Notes::FaceDeltaNote;

// Writes each entry as it comes, in the printed form or the writer's text.
class EntryPrinter {
public:
    EntryPrinter(bool json, std::ostream& out) noexcept : m_json(json), m_out(out) {}

    void operator()(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
        if (!m_json) {
            PrintEntry(m_out, key, sets);
        } else {
            m_out << (m_entries == 0 ? Oxel::Payload::kMapOpen : Oxel::Payload::kSeparator);
            PutWrittenEntry(key, sets, [this](std::string_view piece) {
                m_out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
            });
        }
        ++m_entries;
    }
    void End() {
        using Oxel::Payload::kMapClose;
        if (m_json) m_out << (m_entries == 0 ? Oxel::Payload::kEmptyMapText : std::string_view(&kMapClose, 1)) << '\n';
    }

private:
    bool m_json;
    std::ostream& m_out;
    std::size_t m_entries = 0;
};

}  // namespace

// The host map keeps a key that is given again at its first place, with the
// sets it was given last. The reader stores entries as it goes, before the
// notes can have named every such key, so the text is read twice: first
// for those keys and their last sets alone, then printed, each of them at
// its first place.
Oxel::Notes::ParseFailure ReadFaceDelta(const std::string& dataText, bool json, std::ostream& out) {
    const char* const begin = dataText.c_str();
    const char* const end = begin + std::char_traits<char>::length(begin);
    EntryPrinter print(json, out);
    std::set<std::string> givenAgain;
    Oxel::EditableDataIdToPersistentIdMap lastSets;
    // An entry whose key is given again is stored after the note that
    // names it.
    StreamedMap firstReading([&](const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
        if (givenAgain.count(key.Value()) != 0) lastSets.Set(key, sets);
    });
    const Oxel::Notes::FaceDeltaNotedRead read =
        Oxel::Notes::ReadFaceDeltaWithNotes(begin, end, firstReading, [&givenAgain](const FaceDeltaNote& note) {
            if (note.kind == FaceDeltaFinding::kKeyGivenAgain) givenAgain.insert(note.text);
        });
    if (!read.parseFailure.Failed()) {
        std::set<std::string> printed;
        StreamedMap secondReading([&](const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
            if (givenAgain.count(key.Value()) == 0) {
                print(key, sets);
            } else if (printed.insert(key.Value()).second) {
                print(key, lastSets.Get(key));
            }
        });
        Oxel::Notes::ReadFaceDeltaWithNotes(begin, end, secondReading, [](const FaceDeltaNote& /*note*/) {});
    }
    print.End();
    return read.parseFailure;
}

}  // namespace oxel_tool
