/*
 * Implements an owning, NUL-terminated string in which a null pointer with length 0 stands for
 * empty, and any other pointer is a heap buffer of length + 1 bytes. Construction copies the text,
 * while moving hands over the buffer and leaves the source empty. Both copying assignments build a
 * temporary and move it in, so a failed allocation leaves the target unchanged.
 */
#include <oxel_api/UTF8String.h>

#include "CallHook.h"

#include <cstring>
#include <utility>

namespace Oxel {
namespace {

// Shared by every empty string, so that an empty string owns no memory and
// moving out of a string cannot fail.
char g_emptyText[1] = {'\0'};

char* CopyOf(const char* text, std::size_t length) {
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

}  // namespace

UTF8String::UTF8String() noexcept : m_pText(nullptr), m_nLength(0) {}

UTF8String::UTF8String(const char* text) : m_pText(nullptr), m_nLength(0) {
    if (text != nullptr && *text != '\0') {
        const std::size_t length = std::strlen(text);
        m_pText = CopyOf(text, length);
        m_nLength = length;
    }
}

UTF8String::UTF8String(const UTF8String& other) : m_pText(nullptr), m_nLength(0) {
    if (other.m_pText != nullptr) {
        m_pText = CopyOf(other.m_pText, other.m_nLength);
        m_nLength = other.m_nLength;
    }
}

UTF8String::UTF8String(UTF8String&& other) noexcept : m_pText(other.m_pText), m_nLength(other.m_nLength) {
    other.m_pText = nullptr;
    other.m_nLength = 0;
}

UTF8String::~UTF8String() { delete[] m_pText; }

UTF8String& UTF8String::operator=(const char* text) {
    StandIn::detail::OnCall(StandIn::Call::kStringAssign);
    // Copied before the old buffer is freed, so `text` may point into this string: with "abc"
    // held, assigning Value() + 1 gives "bc", length 2.
    UTF8String copy(text);
    *this = std::move(copy);
    return *this;
}

UTF8String& UTF8String::operator=(const UTF8String& other) {
    if (this != &other) {
        UTF8String copy(other);
        *this = std::move(copy);
    }
    return *this;
}

UTF8String& UTF8String::operator=(UTF8String&& other) noexcept {
    // Without this check a self-move would free the buffer and end up empty.
    if (this != &other) {
        delete[] m_pText;
        m_pText = other.m_pText;
        m_nLength = other.m_nLength;
        other.m_pText = nullptr;
        other.m_nLength = 0;
    }
    return *this;
}

const char* UTF8String::Value() const noexcept { return m_pText != nullptr ? m_pText : g_emptyText; }

std::size_t UTF8String::Length() const noexcept { return m_nLength; }

}  // namespace Oxel
