/*
 * Owns at most one heap string, and stores both null and "" as a null pointer, which Value turns
 * back into "".
 */
#include <oxel_api/UTF8String.h>

namespace Oxel {

UTF8String::UTF8String() noexcept : m_pText(nullptr) {}

UTF8String::UTF8String(const char* text) : m_pText(nullptr) {
    if (text != nullptr && *text != '\0') m_pText = new std::string(text);
}

UTF8String::~UTF8String() { delete m_pText; }

UTF8String& UTF8String::operator=(const char* text) {
    // Copying before the old text is deleted lets `text` point into this very string.
    UTF8String copy(text);
    return *this = static_cast<UTF8String&&>(copy);
}

UTF8String& UTF8String::operator=(UTF8String&& other) noexcept {
    if (this != &other) {
        delete m_pText;
        m_pText = other.m_pText;
        other.m_pText = nullptr;
    }
    return *this;
}

const char* UTF8String::Value() const noexcept { return m_pText != nullptr ? m_pText->c_str() : ""; }

}  // namespace Oxel
