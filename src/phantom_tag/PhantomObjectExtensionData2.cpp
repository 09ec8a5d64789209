#include <oxel/PhantomTagExtensionData.h>

#include "payload/PayloadReader.h"
#include "payload/PayloadWriter.h"
#include "phantom_tag/PhantomObjectTypeId.h"

#include <nlohmann/json.hpp>

#include <memory>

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
    return Payload::WritePayload(kExtensionData_PhantomObject2,
                                 [bPhantom](nlohmann::json& root) { root[kPhantomMember] = bPhantom; });
}

bool PhantomObjectExtensionData2::IsPhantom() const { return *m_pbPhantom; }

}  // namespace PhantomTagExtensionData
}  // namespace Oxel
