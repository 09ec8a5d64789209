#include "payload/TearDown.h"

namespace Oxel {
namespace Payload {

void TearDown(nlohmann::json& value) noexcept {
    if (value.is_array()) {
        auto& elements = value.get_ref<nlohmann::json::array_t&>();
        for (auto& element : elements) TearDown(element);
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<nlohmann::json::object_t&>();
        for (auto& member : members) TearDown(member.second);
        members.clear();
    }
}

}  // namespace Payload
}  // namespace Oxel
