// The SAX handler our documents are parsed with: it builds the same tree as
// the JSON library's own DOM parser (later duplicate members win), but
// refuses texts nested deeper than kMaxPayloadDepth, and it keeps its own
// parent stack in fixed storage so that nesting costs no allocation.
#pragma once

#include "payload/PayloadLimits.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <string>

namespace Oxel {
namespace Payload {

class BoundedDomBuilder {
public:
    using json = nlohmann::json;

    // Builds into `root`, which must be null. On failure `root` holds the
    // part read so far, for the owner to tear down.
    explicit BoundedDomBuilder(json& root) noexcept : m_root(root) {}

    // Whether the parse stopped because the text nests too deeply.
    bool TooDeep() const noexcept { return m_tooDeep; }

    bool null();
    bool boolean(bool value);
    bool number_integer(json::number_integer_t value);
    bool number_unsigned(json::number_unsigned_t value);
    bool number_float(json::number_float_t value, const json::string_t& text);
    bool string(json::string_t& value);
    bool binary(json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(json::string_t& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();

    // Rethrows the library's own error, keeping its type, as its DOM parser does.
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

private:
    template <class Value>
    json* Store(Value&& value);
    bool Open(json::value_t kind);

    json& m_root;
    std::array<json*, kMaxPayloadDepth> m_open{};
    std::size_t m_depth = 0;
    json* m_pMember = nullptr;
    bool m_tooDeep = false;
};

}  // namespace Payload
}  // namespace Oxel
