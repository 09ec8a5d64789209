#include <oxel/PhantomTagExtensionData.h>

#include "payload/PayloadReader.h"
#include "payload/PayloadWriter.h"
#include "phantom_tag/PhantomObjectTypeId.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>

namespace Oxel {
namespace PhantomTagExtensionData {
namespace {

// The one member of the payload, named after the data member it holds.
constexpr const char* kPhantomMember = "m_bPhantom";

}  // namespace

PhantomObjectExtensionData2::PhantomObjectExtensionData2(bool bPhantom) : m_pbPhantom(new bool(bPhantom)) {}

PhantomObjectExtensionData2::PhantomObjectExtensionData2(const Oxel::ExtensionDataContent& content)
    : m_pbPhantom(nullptr) {
    // The cell is owned locally until the read is over: if the read throws,
    // no destructor would run to free it.
    auto cell = std::make_unique<bool>(false);
    Payload::ReadPayload(content, [&cell](const nlohmann::json& root) {
        if (root.is_object()) {
            const auto member = root.find(kPhantomMember);
            if (member != root.end() && member->is_boolean()) {
                *cell = member->get<bool>();
                return;
            }
        }
        Payload::ReportMalformedPayload();
    });
    m_pbPhantom = cell.release();
}

PhantomObjectExtensionData2::~PhantomObjectExtensionData2() { delete m_pbPhantom; }

Oxel::ExtensionDataContent PhantomObjectExtensionData2::AsExtensionDataContent() {
    const bool bPhantom = *m_pbPhantom;
    return Payload::WritePayload(kExtensionData_PhantomObject2, [bPhantom](nlohmann::json& root) {
        // Made whole before it replaces the null root: the JSON library's own
        // conversion of null to an object is not exception-safe.
        nlohmann::json payload(nlohmann::json::value_t::object);
        payload[kPhantomMember] = bPhantom;
        root = std::move(payload);
    });
}

bool PhantomObjectExtensionData2::IsPhantom() const { return *m_pbPhantom; }

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
