// Oxel::ExtensionDataContent: the host team's record, a type identifier
// and a data text, kept as standard strings.
#pragma once

#include <oxel_api/TeamOxelApiExport.h>
#include <oxel_api/UTF8String.h>

#include <string>

namespace Oxel {

class TEAM_OXEL_API_EXPORT ExtensionDataContent {
public:
    ExtensionDataContent();
    ~ExtensionDataContent();
    // The library's writers return the record they fill by its name, which
    // C++ allows only where a move or copy constructor is declared, though
    // the return never calls it. So it is declared and defined nowhere: a
    // call would not link.
    ExtensionDataContent(ExtensionDataContent&& other) noexcept;
    ExtensionDataContent(const ExtensionDataContent&) = delete;
    ExtensionDataContent& operator=(const ExtensionDataContent&) = delete;
    ExtensionDataContent& operator=(ExtensionDataContent&&) = delete;

    void SetTypeId(const UTF8String& typeId);
    void SetData(const UTF8String& data);
    UTF8String Data() const;

private:
    std::string m_typeIdText;
    std::string m_dataText;
};

}  // namespace Oxel
