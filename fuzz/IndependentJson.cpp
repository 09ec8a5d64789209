#include "IndependentJson.h"

namespace oxel_fuzz {

std::optional<nlohmann::json> ReadableDocument(const char* text) {
    using json = nlohmann::json;
    // The callback sees every container the text opens, so the bound applies
    // to the text, not to the document that is left once duplicates are gone.
    std::size_t deepest = 0;
    const json::parser_callback_t measure = [&deepest](int depth, json::parse_event_t event, json& /*parsed*/) {
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) {
            const auto nesting = static_cast<std::size_t>(depth) + 1;
            if (nesting > deepest) deepest = nesting;
        }
        return true;
    };
    json document = json::parse(text, measure, /*allow_exceptions=*/false, /*ignore_comments=*/false);
    if (document.is_discarded() || deepest > kDeepestReadableNesting) return std::nullopt;
    return document;
}

}  // namespace oxel_fuzz
