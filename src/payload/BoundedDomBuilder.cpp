/*
 * Turns parse events into a tree: Store puts each value at the root, at the end of the innermost
 * open array, or in the member that key last chose. Open also pushes a new container on m_open,
 * and the end events pop it. Returning false stops the parse.
 */
#include "payload/BoundedDomBuilder.h"

#include "payload/TearDown.h"

#include <utility>

namespace Oxel {
namespace Payload {

template <class Value>
BoundedDomBuilder::json* BoundedDomBuilder::Store(Value&& value) {
    if (m_depth == 0) {
        m_root = json(std::forward<Value>(value));
        return &m_root;
    }
    json& parent = *m_open[m_depth - 1];
    if (parent.is_array()) {
        auto& elements = parent.get_ref<json::array_t&>();
        elements.emplace_back(std::forward<Value>(value));
        // The address stays good while it is on m_open: this array grows again only after the
        // container there has closed.
        return &elements.back();
    }
    *m_pMember = json(std::forward<Value>(value));
    return m_pMember;
}

bool BoundedDomBuilder::Open(json::value_t kind) {
    // Checked before Store, so a refused container leaves nothing in the tree and m_open is not
    // written past its end.
    if (m_depth == kMaxPayloadDepth) {
        m_tooDeep = true;
        return false;
    }
    // Store finds the parent through m_depth, so it must run before the push.
    json* container = Store(kind);
    m_open[m_depth++] = container;
    return true;
}

bool BoundedDomBuilder::null() {
    Store(nullptr);
    return true;
}

bool BoundedDomBuilder::boolean(bool value) {
    Store(value);
    return true;
}

bool BoundedDomBuilder::number_integer(json::number_integer_t value) {
    Store(value);
    return true;
}

bool BoundedDomBuilder::number_unsigned(json::number_unsigned_t value) {
    Store(value);
    return true;
}

bool BoundedDomBuilder::number_float(json::number_float_t value, const json::string_t& /*text*/) {
    Store(value);
    return true;
}

bool BoundedDomBuilder::string(json::string_t& value) {
    Store(std::move(value));
    return true;
}

bool BoundedDomBuilder::binary(json::binary_t& value) {
    Store(std::move(value));
    return true;
}

bool BoundedDomBuilder::start_object(std::size_t /*elements*/) { return Open(json::value_t::object); }

bool BoundedDomBuilder::key(json::string_t& name) {
    auto& members = m_open[m_depth - 1]->get_ref<json::object_t&>();
    json& member = members[std::move(name)];
    // A repeated name: the old value is about to be replaced, and must not
    // reach the library's allocating destructor with children in it.
    TearDown(member);
    // Serves one value: after a nested object closes, the parent's next key sets it anew.
    m_pMember = &member;
    return true;
}

bool BoundedDomBuilder::end_object() {
    --m_depth;
    return true;
}

bool BoundedDomBuilder::start_array(std::size_t /*elements*/) { return Open(json::value_t::array); }

bool BoundedDomBuilder::end_array() {
    --m_depth;
    return true;
}

}  // namespace Payload
}  // namespace Oxel
