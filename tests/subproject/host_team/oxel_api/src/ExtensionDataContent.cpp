/*
 * Keeps its own copy of the data text, cut at the first NUL, and builds a new UTF8String on each
 * call of Data.
 */
#include <oxel_api/ExtensionDataContent.h>

namespace Oxel {

ExtensionDataContent::ExtensionDataContent() = default;
ExtensionDataContent::~ExtensionDataContent() = default;

void ExtensionDataContent::SetTypeId(const UTF8String& typeId) { m_typeIdText = typeId.Value(); }

void ExtensionDataContent::SetData(const UTF8String& data) { m_dataText = data.Value(); }

UTF8String ExtensionDataContent::Data() const { return UTF8String(m_dataText.c_str()); }

}  // namespace Oxel
