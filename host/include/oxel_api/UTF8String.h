// Oxel::UTF8String: the host's owned UTF-8 text.
//
// A string owns a private copy of its characters. Value() is valid until the
// string is assigned to or destroyed. Distinct strings may be used on
// distinct threads at once; one string is not synchronised.
#pragma once

#include <oxel_api/OxelApiExport.h>

#include <cstddef>

namespace Oxel {

class OXEL_API_EXPORT UTF8String {
public:
    // The empty text.
    UTF8String() noexcept;
    // Copies `text` up to its first NUL; a null pointer gives the empty text.
    // Throws std::bad_alloc.
    UTF8String(const char* text);  // NOLINT(google-explicit-constructor): host API
    UTF8String(const UTF8String& other);
    // Leaves `other` empty; never throws.
    UTF8String(UTF8String&& other) noexcept;
    virtual ~UTF8String();

    // Same as the constructor from a C string; on failure the string is unchanged.
    UTF8String& operator=(const char* text);
    UTF8String& operator=(const UTF8String& other);
    UTF8String& operator=(UTF8String&& other) noexcept;

    // The NUL-terminated characters; never null.
    const char* Value() const noexcept;
    // Number of bytes before the terminating NUL.
    std::size_t Length() const noexcept;

private:
    char* m_pText;
    std::size_t m_nLength;
};

}  // namespace Oxel
