#include "IdentifierEscaping.h"
#include "PrintedForm.h"

#include <oxel_api/PersistentIdSet.h>
#include <oxel_api/PersistentIdSetSet.h>
#include <oxel_api/UTF8String.h>

namespace oxel_tool {

PrintedFormError::PrintedFormError(std::size_t line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), m_line(line) {}

std::string PrintedEntry(const Oxel::UTF8String& key, const Oxel::PersistentIdSetSet& sets) {
    std::string text = QuoteIdentifier(key.Value());
    for (std::size_t j = 0; j < sets.Size(); ++j) {
        const Oxel::PersistentIdSet& set = sets.At(j);
        text += " [";
        for (std::size_t k = 0; k < set.Size(); ++k) {
            if (k > 0) text += ' ';
            text += std::to_string(set.At(k));
        }
        text += ']';
    }
    text += '\n';
    return text;
}

std::string FormatFaceDelta(const Oxel::EditableDataIdToPersistentIdMap& map) {
    std::string text;
    for (std::size_t i = 0; i < map.Size(); ++i) {
        const Oxel::UTF8String key = map.KeyAt(i);
        text += PrintedEntry(key, map.Get(key));
    }
    return text;
}

}  // namespace oxel_tool
