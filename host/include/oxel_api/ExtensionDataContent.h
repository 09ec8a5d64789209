// Oxel::ExtensionDataContent: one typed record of extension data, a type
// identifier text plus a data text. Setters and getters copy.
#pragma once

#include <oxel_api/OxelApiExport.h>
#include <oxel_api/UTF8String.h>

namespace Oxel {

class OXEL_API_EXPORT ExtensionDataContent {
public:
    // Both texts empty.
    ExtensionDataContent() noexcept;
    ExtensionDataContent(const ExtensionDataContent& other);
    ExtensionDataContent(ExtensionDataContent&& other) noexcept;
    ExtensionDataContent& operator=(const ExtensionDataContent& other);
    ExtensionDataContent& operator=(ExtensionDataContent&& other) noexcept;
    ~ExtensionDataContent();

    // Store a copy; throw std::bad_alloc, or the stand-in's injected fault.
    void SetTypeId(const UTF8String& typeId);
    void SetData(const UTF8String& data);

    // Return a copy; throw std::bad_alloc, or the stand-in's injected fault.
    UTF8String TypeId() const;
    UTF8String Data() const;

private:
    UTF8String m_typeId;
    UTF8String m_data;
};

}  // namespace Oxel
