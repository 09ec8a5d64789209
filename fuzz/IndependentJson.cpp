/*
 * Parses a text with exceptions turned off, so that malformed JSON comes back as an empty
 * optional.
 */
#include "IndependentJson.h"

namespace oxel_fuzz {

std::optional<nlohmann::json> ReadableDocument(const char* text) {
    using json = nlohmann::json;
    json document = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

}  // namespace oxel_fuzz
