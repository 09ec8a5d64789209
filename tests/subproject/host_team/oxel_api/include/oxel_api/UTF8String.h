// Oxel::UTF8String: the host team's UTF-8 text, kept in a standard string
// on the heap (null for the empty text).
#pragma once

#include <oxel_api/TeamOxelApiExport.h>

#include <string>

namespace Oxel {

class TEAM_OXEL_API_EXPORT UTF8String {
public:
    UTF8String() noexcept;
    // Copies `text` up to its first NUL; null gives the empty text.
    UTF8String(const char* text);  // NOLINT(google-explicit-constructor): host API
    UTF8String(const UTF8String&) = delete;
    UTF8String(UTF8String&&) = delete;
    virtual ~UTF8String();

    UTF8String& operator=(const char* text);
    UTF8String& operator=(UTF8String&& other) noexcept;
    UTF8String& operator=(const UTF8String&) = delete;

    // Never null; valid while the string lives unchanged.
    const char* Value() const noexcept;

private:
    std::string* m_pText;
};

}  // namespace Oxel
