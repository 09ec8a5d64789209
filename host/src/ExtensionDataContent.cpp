/*
 * Holds the two texts of a record and copies them in and out through UTF8String's own copy
 * operations. The default constructor, both setters and Data report to the call hook before they
 * act; the copy and move operations do not.
 */
#include <oxel_api/ExtensionDataContent.h>

#include "CallHook.h"

#include <utility>

namespace Oxel {

ExtensionDataContent::ExtensionDataContent() noexcept { StandIn::detail::OnCall(StandIn::Call::kRecordConstruct); }
ExtensionDataContent::ExtensionDataContent(const ExtensionDataContent& other) = default;
ExtensionDataContent::ExtensionDataContent(ExtensionDataContent&& other) noexcept = default;
ExtensionDataContent& ExtensionDataContent::operator=(const ExtensionDataContent& other) = default;
ExtensionDataContent& ExtensionDataContent::operator=(ExtensionDataContent&& other) noexcept = default;
ExtensionDataContent::~ExtensionDataContent() = default;

void ExtensionDataContent::SetTypeId(const UTF8String& typeId) {
    // The hook comes before the assignment, so an injected fault leaves the stored identifier
    // unchanged.
    StandIn::detail::OnCall(StandIn::Call::kRecordSetTypeId, StandIn::Operation::kSetTypeId);
    m_typeId = typeId;
}

void ExtensionDataContent::SetData(const UTF8String& data) {
    StandIn::detail::OnCall(StandIn::Call::kRecordSetData, StandIn::Operation::kSetData);
    m_data = data;
}

// Has no hook, so this read neither appears in a trace nor can be made to fail.
UTF8String ExtensionDataContent::TypeId() const { return m_typeId; }

UTF8String ExtensionDataContent::Data() const {
    StandIn::detail::OnCall(StandIn::Call::kRecordData, StandIn::Operation::kData);
    return m_data;
}

}  // namespace Oxel
