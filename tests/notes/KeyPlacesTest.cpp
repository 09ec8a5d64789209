// The first place of each key, kept compactly: an element's index made back
// into its Pointer, any other Pointer kept as it is, keys found again after
// the table grows and past the blocks their records lie in.
#include "notes/KeyPlaces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Oxel::Notes::KeyPlaces;

TEST(KeyPlaces, GivesTheFirstPlaceOfAKeyGivenAgain) {
    struct Case {
        const char* place;
        std::string key;
    };
    // Pointers that look like an index but are not the one spelling of it
    // stay as they are.
    const std::string nul("n\0l", 3);
    const Case cases[] = {{"/0", "a"},
                          {"/7", "b"},
                          {"/18446744073709551615", "c"},
                          {"/05", "d"},
                          {"/", "e"},
                          {"/-1", "f"},
                          {"/~1x~0", "g"},
                          {"", "h"},
                          {"/12a", "i"},
                          {"/9223372036854775807", "j"}};
    KeyPlaces places;
    for (const Case& row : cases) EXPECT_EQ(places.FirstPlaceOrAdd(row.key, row.place), std::nullopt) << row.place;
    EXPECT_EQ(places.FirstPlaceOrAdd("k", "/" + nul), std::nullopt);
    for (const Case& row : cases) {
        EXPECT_EQ(places.FirstPlaceOrAdd(row.key, "/99"), std::optional<std::string>(row.place)) << row.key;
    }
    EXPECT_EQ(places.FirstPlaceOrAdd("k", "/1"), std::optional<std::string>("/" + nul));
    EXPECT_EQ(places.FirstPlaceOrAdd("", "/3"), std::nullopt);
    EXPECT_EQ(places.FirstPlaceOrAdd("", "/4"), std::optional<std::string>("/3"));
}

TEST(KeyPlaces, FindsEveryKeyAmongManyAndLongOnes) {
    KeyPlaces places;
    const std::string longKey(100000, 'x');
    const std::string longPlace = "/" + std::string(70000, 'p');
    constexpr int kKeys = 20000;
    for (int key = 0; key < kKeys; ++key) {
        ASSERT_EQ(places.FirstPlaceOrAdd("key" + std::to_string(key), "/" + std::to_string(key)), std::nullopt);
        if (key == kKeys / 2) {
            ASSERT_EQ(places.FirstPlaceOrAdd(longKey, longPlace), std::nullopt);
        }
    }
    for (int key = kKeys - 1; key >= 0; --key) {
        ASSERT_EQ(places.FirstPlaceOrAdd("key" + std::to_string(key), "/0"), "/" + std::to_string(key)) << key;
    }
    EXPECT_EQ(places.FirstPlaceOrAdd(longKey, "/0"), longPlace);
    EXPECT_EQ(places.FirstPlaceOrAdd(longKey.substr(1), "/0"), std::nullopt);
}

}  // namespace
