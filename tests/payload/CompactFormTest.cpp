// The compact form's pieces agree with the JSON library's compact dump,
// which the writers must match byte for byte.
#include "payload/CompactForm.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ios>
#include <string>

namespace {

TEST(CompactForm, PlainNameBytesAreThoseTheJsonLibraryWritesAsTheyAre) {
    for (unsigned byte = 0; byte < 0x7F; ++byte) {
        const std::string name(1, static_cast<char>(byte));
        const bool unchanged = nlohmann::json(name).dump() == "\"" + name + "\"";
        EXPECT_EQ(Oxel::Payload::IsPlainNameByte(static_cast<unsigned char>(byte)), unchanged) << byte;
    }
    // DEL too is written as it is, but by the library: the fast paths keep
    // to the printable bytes.
    EXPECT_EQ(nlohmann::json("\x7F").dump(), "\"\x7F\"");
    EXPECT_FALSE(Oxel::Payload::IsPlainNameByte(0x7F));
    // A byte beyond ASCII is UTF-8 the library checks, never plain.
    for (unsigned byte = 0x80; byte < 0x100; ++byte) {
        EXPECT_FALSE(Oxel::Payload::IsPlainNameByte(static_cast<unsigned char>(byte))) << byte;
    }
}

// The word test and its marks, beside the byte test, on a word of two bytes of every
// value at every pair of neighbouring places among plain bytes: the lower
// byte's carries and borrows change nothing in the answer.
TEST(CompactForm, WordTestsAgreeWithTheByteTestOnEveryPairOfBytes) {
    constexpr std::uint64_t kPlainWord = 0x6161616161616161u;
    for (unsigned at = 0; at < 7; ++at) {
        for (unsigned low = 0; low < 0x100; ++low) {
            for (unsigned high = 0; high < 0x100; ++high) {
                const std::uint64_t word =
                    (kPlainWord & ~(std::uint64_t{0xFFFF} << (8 * at))) | (std::uint64_t{low | high << 8} << (8 * at));
                const bool plain = Oxel::Payload::IsPlainNameByte(static_cast<unsigned char>(low)) &&
                                   Oxel::Payload::IsPlainNameByte(static_cast<unsigned char>(high));
                ASSERT_EQ(Oxel::Payload::NotPlainNameBytes(word) == 0, plain) << std::hex << word;
                // The lowest mark is the lower byte's when it is not plain,
                // whatever the higher one is.
                const std::uint64_t marks = Oxel::Payload::NotPlainNameBytes(word);
                if (!Oxel::Payload::IsPlainNameByte(static_cast<unsigned char>(low))) {
                    ASSERT_EQ(marks & (0 - marks), std::uint64_t{0x80} << (8 * at)) << std::hex << word;
                }
            }
        }
    }
}

// A name of any length, a word at a time and in its tail, with one byte of
// every value at every place: plain exactly when that byte is. The byte
// just past the name is never plain and never looked at.
TEST(CompactForm, PlainNameIsPlainAtEveryPlaceAndLength) {
    for (std::size_t length = 0; length <= 25; ++length) {
        std::string name(length, 'a');
        name += '"';
        EXPECT_TRUE(Oxel::Payload::IsPlainName(name.data(), length)) << length;
        for (std::size_t at = 0; at < length; ++at) {
            for (unsigned byte = 0; byte < 0x100; ++byte) {
                name[at] = static_cast<char>(byte);
                ASSERT_EQ(Oxel::Payload::IsPlainName(name.data(), length),
                          Oxel::Payload::IsPlainNameByte(static_cast<unsigned char>(byte)))
                    << "length " << length << ", byte " << byte << " at " << at;
            }
            name[at] = 'a';
        }
    }
}

// The tokens that the writer writes and the recogniser takes, put together
// as a face delta text: the JSON library's own dump of the same value.
TEST(CompactForm, TokensSpellTheJsonLibrarysDump) {
    using namespace Oxel::Payload;
    const std::string text = std::string(1, kMapOpen) + kEntryOpen + "a" + kNameClose + kSetOpen + "1" + kSeparator +
                             "-2" + kSetClose + kSeparator + kSetOpen + kSetClose + kEntryClose + kSeparator +
                             kEntryOpen + "b" + kNameClose + kEntryClose + kMapClose;
    nlohmann::json first;
    first["a"] = nlohmann::json::array({nlohmann::json::array({1, -2}), nlohmann::json::array()});
    nlohmann::json second;
    second["b"] = nlohmann::json::array();
    EXPECT_EQ(text, nlohmann::json::array({first, second}).dump());
}

TEST(CompactForm, EmptyMapIsTheJsonLibrarysNull) {
    EXPECT_EQ(Oxel::Payload::kEmptyMapText, nlohmann::json().dump());
    EXPECT_EQ(Oxel::Payload::kEmptyMapTextLength, nlohmann::json().dump().size());
}

TEST(CompactForm, IdentifiersTakeAtMostTheirLimits) {
    EXPECT_EQ(nlohmann::json(2147483647).dump().size(), Oxel::Payload::kMostIdDigits);
    EXPECT_EQ(nlohmann::json(-2147483647 - 1).dump().size(), Oxel::Payload::kMostIdCharacters);
}

}  // namespace
