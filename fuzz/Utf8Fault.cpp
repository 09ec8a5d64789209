/*
 * Predicts the message with which the JSON library rejects a string that is not UTF-8, or gives
 * nothing for a valid one. The scan moves one whole sequence at a time and stops at the first
 * fault, which is either a wrong byte or an end inside a sequence.
 */
#include "Utf8Fault.h"

#include <cstddef>
#include <cstdint>

namespace oxel_fuzz {
namespace {

// High half first and always two digits: 0x0A gives 0A.
std::string Hex(std::uint8_t byte) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    return std::string{kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

struct Lead {
    std::size_t length;       // bytes in the sequence; 0 when the byte cannot start one
    std::uint8_t secondLow;   // the second byte's range is narrower than 80..BF
    std::uint8_t secondHigh;  // after some leads (no overlongs, no surrogates, <= U+10FFFF)
};

Lead LeadOf(std::uint8_t byte) {
    if (byte <= 0x7F) return {1, 0, 0};
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    // Must stand before the E1 to EF test, whose range contains 0xED.
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

std::string InvalidByte(std::size_t index, std::uint8_t byte) {
    return "[json.exception.type_error.316] invalid UTF-8 byte at index " + std::to_string(index) + ": 0x" + Hex(byte);
}

}  // namespace

std::optional<std::string> Utf8FaultMessage(const std::string& text) {
    const auto byteAt = [&text](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const Lead lead = LeadOf(byteAt(i));
        if (lead.length == 0) return InvalidByte(i, byteAt(i));
        for (std::size_t k = 1; k < lead.length; ++k) {
            // Tested before the byte is read. For 61 E2 82, i is 1 and k reaches 2, so the text is
            // incomplete with last byte 0x82.
            if (i + k == text.size()) {
                return "[json.exception.type_error.316] incomplete UTF-8 string; last byte: 0x" +
                       Hex(byteAt(text.size() - 1));
            }
            const std::uint8_t low = k == 1 ? lead.secondLow : 0x80;
            const std::uint8_t high = k == 1 ? lead.secondHigh : 0xBF;
            const std::uint8_t next = byteAt(i + k);
            // The index is that of the offending byte, not of the lead: C3 28 reports index 1 and
            // 0x28.
            if (next < low || next > high) return InvalidByte(i + k, next);
        }
        i += lead.length;
    }
    return std::nullopt;
}

}  // namespace oxel_fuzz
