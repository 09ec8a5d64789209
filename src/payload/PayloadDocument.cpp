/*
 * Feeds the parser's events to a builder over m_root, dumps that tree as compact text and empties
 * it before destruction.
 */
#include "payload/PayloadDocument.h"

#include "payload/BoundedDomBuilder.h"
#include "payload/TearDown.h"

namespace Oxel {
namespace Payload {

// This body runs before m_root's own destructor, which then frees only empty containers.
PayloadDocument::~PayloadDocument() { TearDown(m_root); }

bool PayloadDocument::Parse(const char* text) {
    BoundedDomBuilder builder(m_root);
    const bool parsed = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                                                  /*strict=*/true, /*ignore_comments=*/false);
    return parsed && !builder.TooDeep();
}

std::string PayloadDocument::CompactText() const {
    return m_root.dump(/*indent=*/-1, /*indent_char=*/' ', /*ensure_ascii=*/false,
                       nlohmann::json::error_handler_t::strict);
}

}  // namespace Payload
}  // namespace Oxel
