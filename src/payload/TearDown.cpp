#include "payload/TearDown.h"

#include <new>

namespace Oxel {
namespace Payload {
namespace {

using json = nlohmann::json;

// The JSON library turns a null value into an object or array (operator[]
// by name, push_back) by setting the new kind first and allocating the
// container after; when that allocation fails, the value is left of that
// kind with no container, which the library's destructor would dereference.
// Such a value owns nothing, so a null value is made in its place.
void MakeNullInPlace(json& value) noexcept { ::new (static_cast<void*>(&value)) json(); }

}  // namespace

void TearDown(json& value) noexcept {
    if (value.is_array()) {
        auto* elements = value.get_ptr<json::array_t*>();
        if (elements == nullptr) {
            MakeNullInPlace(value);
            return;
        }
        for (auto& element : *elements) TearDown(element);
        elements->clear();
    } else if (value.is_object()) {
        auto* members = value.get_ptr<json::object_t*>();
        if (members == nullptr) {
            MakeNullInPlace(value);
            return;
        }
        for (auto& member : *members) TearDown(member.second);
        members->clear();
    }
}

}  // namespace Payload
}  // namespace Oxel
