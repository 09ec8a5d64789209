// PayloadDocument: the one JSON document a reader or writer works on.
//
// It owns its tree and tears it down leaf-first (see TearDown.h), so that
// neither a finished call nor an exception on the way out can make the JSON
// library allocate in a destructor. One document is used by one thread.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Oxel {
namespace Payload {

class PayloadDocument {
public:
    PayloadDocument() noexcept = default;
    ~PayloadDocument();
    PayloadDocument(const PayloadDocument&) = delete;
    PayloadDocument& operator=(const PayloadDocument&) = delete;

    // Starts out null.
    nlohmann::json& Root() noexcept { return m_root; }
    const nlohmann::json& Root() const noexcept { return m_root; }

    // Parses a NUL-terminated data text strictly: one JSON value, whitespace
    // around it, a leading UTF-8 byte-order mark skipped, no comments.
    // Returns false if the text nests deeper than kMaxPayloadDepth.
    // Throws the JSON library's parse_error or out_of_range for text that is
    // no JSON, and std::bad_alloc. Precondition: Root() is null.
    bool Parse(const char* text);

    // The compact text: no whitespace, members in name order, raw UTF-8.
    // Throws the library's type_error 316 for a string that is not UTF-8.
    std::string CompactText() const;

private:
    nlohmann::json m_root;
};

}  // namespace Payload
}  // namespace Oxel
