// What a phantom flag data text says: the walk of any JSON text by the
// reader's rules, and the reader's own way through it.
//
// The walk follows the top level only; of the rest it keeps the depth. It
// tells an observer, given as a template parameter, of each place where the
// text departs from the writer's form. The library's reader gives it
// QuietPhantomObserver, which notes nothing; the inspection tool's observer
// lives with the tool's notes, outside the library.
#pragma once

#include "payload/StrictSax.h"
#include "phantom_tag/PhantomForm.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace Oxel {
namespace PhantomTagExtensionData {

using Payload::JsonKind;

// The departures the walk tells its observer of.
enum class PhantomDepartureKind {
    // The reader consults the assertion switch for one of these, and reads
    // false.
    kRootNotObject,   // the root is no object
    kFlagMissing,     // the root object has no m_bPhantom member
    kFlagNotBoolean,  // the last m_bPhantom member holds no boolean
    // None of these does.
    kFlagRepeated,  // m_bPhantom given more than once: the last one is read
    kOtherMember,   // a member of another name: passed over
};

constexpr bool ConsultsAssertionSwitch(PhantomDepartureKind kind) noexcept {
    return kind == PhantomDepartureKind::kRootNotObject || kind == PhantomDepartureKind::kFlagMissing ||
           kind == PhantomDepartureKind::kFlagNotBoolean;
}

// An observer that notes nothing: the library's reader's.
struct QuietPhantomObserver {
    // A top-level member of another name than the flag's, and then the kind
    // of its value.
    static void OtherMember(const std::string& /*name*/) noexcept {}
    static void OtherMemberValue(JsonKind /*value*/) noexcept {}
    // A departure of the whole text, in the order the reader meets them: the
    // kind of value that departs, and for a repeated flag how often it is
    // given.
    static void Depart(PhantomDepartureKind /*kind*/, JsonKind /*value*/, std::size_t /*count*/) noexcept {}
    // Why the text is no JSON, as the JSON library tells it.
    template <class Exception>
    static void ParseFailed(std::size_t /*byte*/, const Exception& /*error*/) noexcept {}
};

namespace detail {

template <class Observer>
class FlagWalk {
public:
    explicit FlagWalk(Observer& observer) noexcept : m_observer(observer) {}

    bool RootIsObject() const noexcept { return m_rootKind == JsonKind::kObject; }
    JsonKind RootKind() const noexcept { return m_rootKind; }
    // The kind of the last flag member's value; null when there is none.
    bool HasFlag() const noexcept { return m_flags != 0; }
    JsonKind FlagKind() const noexcept { return m_flagKind; }
    bool FlagValue() const noexcept { return m_flagValue; }
    std::size_t Flags() const noexcept { return m_flags; }

    // The JSON library's SAX interface.
    bool null() { return Value(JsonKind::kNull); }
    bool boolean(bool value) {
        m_value = value;
        return Value(JsonKind::kBoolean);
    }
    bool number_integer(nlohmann::json::number_integer_t /*value*/) { return Value(JsonKind::kNumber); }
    bool number_unsigned(nlohmann::json::number_unsigned_t /*value*/) { return Value(JsonKind::kNumber); }
    bool number_float(nlohmann::json::number_float_t /*value*/, const nlohmann::json::string_t& /*text*/) {
        return Value(JsonKind::kNumber);
    }
    bool string(nlohmann::json::string_t& /*value*/) { return Value(JsonKind::kString); }
    bool binary(nlohmann::json::binary_t& /*value*/) { return Value(JsonKind::kString); }
    bool start_object(std::size_t /*elements*/) {
        Value(JsonKind::kObject);
        ++m_depth;
        return true;
    }
    bool start_array(std::size_t /*elements*/) {
        Value(JsonKind::kArray);
        ++m_depth;
        return true;
    }
    bool key(nlohmann::json::string_t& name) {
        if (m_depth != 1) return true;
        m_atFlag = name == kPhantomMember;
        m_atOtherMember = !m_atFlag;
        if (m_atOtherMember) m_observer.OtherMember(name);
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
    bool parse_error(std::size_t position, const std::string& /*token*/, const Exception& error) {
        m_observer.ParseFailed(position, error);
        return false;
    }

private:
    // A value at the top level of the root object, after the member's name,
    // is the flag's value; a later member of the same name replaces it.
    bool Value(JsonKind kind) {
        if (m_depth == 0) {
            m_rootKind = kind;
        } else if (m_depth == 1 && m_atFlag) {
            m_flagKind = kind;
            m_flagValue = m_value;
            ++m_flags;
            m_atFlag = false;
        } else if (m_depth == 1 && m_atOtherMember) {
            m_observer.OtherMemberValue(kind);
            m_atOtherMember = false;
        }
        return true;
    }

    Observer& m_observer;
    std::size_t m_depth = 0;
    JsonKind m_rootKind = JsonKind::kNull;
    bool m_atFlag = false;
    bool m_atOtherMember = false;
    bool m_value = false;
    std::size_t m_flags = 0;
    JsonKind m_flagKind = JsonKind::kNull;
    bool m_flagValue = false;
};

}  // namespace detail

// The flag that the JSON text [begin, end) states: the value of its
// top-level object's last kPhantomMember member when that is a JSON
// boolean. Nothing when the text is no JSON, its top level is no object, or
// that member is missing or holds anything else; other members are passed
// over, however deep they nest. `observer` is told of every departure from
// the writer's form, the one that says why no flag was read last. Throws
// std::bad_alloc, and what the observer throws.
template <class Observer>
std::optional<bool> WalkPhantomFlagText(const char* begin, const char* end, Observer& observer) {
    detail::FlagWalk<Observer> walk(observer);
    if (!Payload::ParseStrictly(begin, end, walk)) return std::nullopt;
    if (walk.Flags() > 1) observer.Depart(PhantomDepartureKind::kFlagRepeated, walk.FlagKind(), walk.Flags());
    if (!walk.RootIsObject()) {
        observer.Depart(PhantomDepartureKind::kRootNotObject, walk.RootKind(), 0);
        return std::nullopt;
    }
    if (!walk.HasFlag()) {
        observer.Depart(PhantomDepartureKind::kFlagMissing, JsonKind::kNull, 0);
        return std::nullopt;
    }
    if (walk.FlagKind() != JsonKind::kBoolean) {
        observer.Depart(PhantomDepartureKind::kFlagNotBoolean, walk.FlagKind(), 0);
        return std::nullopt;
    }
    return walk.FlagValue();
}

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
