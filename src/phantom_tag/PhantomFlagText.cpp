#include "phantom_tag/PhantomFlagText.h"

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

// Follows the top level only: the depth is all that is kept of the rest.
class FlagWalk {
public:
    enum class Flag { kMissing, kTrue, kFalse, kOther };

    bool RootIsObject() const noexcept { return m_rootIsObject; }
    Flag LastFlag() const noexcept { return m_flag; }

    bool null() { return Value(Flag::kOther); }
    bool boolean(bool value) { return Value(value ? Flag::kTrue : Flag::kFalse); }
    bool number_integer(json::number_integer_t /*value*/) { return Value(Flag::kOther); }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return Value(Flag::kOther); }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return Value(Flag::kOther); }
    bool string(json::string_t& /*value*/) { return Value(Flag::kOther); }
    bool binary(json::binary_t& /*value*/) { return Value(Flag::kOther); }
    bool start_object(std::size_t /*elements*/) {
        if (m_depth == 0) m_rootIsObject = true;
        Value(Flag::kOther);
        ++m_depth;
        return true;
    }
    bool start_array(std::size_t /*elements*/) {
        Value(Flag::kOther);
        ++m_depth;
        return true;
    }
    bool key(json::string_t& name) {
        if (m_depth == 1) m_atFlag = name == kPhantomMember;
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
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
        return false;
    }

private:
    // A value at the top level of the root object, after the member's name,
    // is the flag's value; a later member of the same name replaces it.
    bool Value(Flag flag) {
        if (m_depth == 1 && m_atFlag) {
            m_flag = flag;
            m_atFlag = false;
        }
        return true;
    }

    std::size_t m_depth = 0;
    bool m_rootIsObject = false;
    bool m_atFlag = false;
    Flag m_flag = Flag::kMissing;
};

bool Is(const char* begin, const char* end, const char* text, std::size_t length) {
    return static_cast<std::size_t>(end - begin) == length && std::memcmp(begin, text, length) == 0;
}

}  // namespace

std::optional<bool> ReadPhantomFlagText(const char* begin, const char* end) {
    // The writer's own texts, which nearly every record holds, need no parse.
    if (Is(begin, end, kPhantomTrueText, sizeof kPhantomTrueText - 1)) return true;
    if (Is(begin, end, kPhantomFalseText, sizeof kPhantomFalseText - 1)) return false;
    FlagWalk walk;
    if (!Payload::ParseStrictly(begin, end, walk) || !walk.RootIsObject()) return std::nullopt;
    switch (walk.LastFlag()) {
        case FlagWalk::Flag::kTrue: return true;
        case FlagWalk::Flag::kFalse: return false;
        default: return std::nullopt;
    }
}

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
