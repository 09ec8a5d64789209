// TearDown must leave every container empty, keeping its kind, and leave
// scalars as they were, so that the library's destructor only ever meets
// empty containers.
#include "payload/TearDown.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

TEST(TearDown, EmptiesContainersAndKeepsScalars) {
    const std::vector<std::string> texts = {
        "[]",
        "{}",
        R"([1,[2,[3]],{"a":[]}])",
        R"({"a":{"b":[{}]},"c":1})",
        std::string(128, '[') + std::string(128, ']'),
        R"("text")",
        "5",
        "-1.5",
        "null",
        "true",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        const json original = json::parse(text);
        json value = original;
        Oxel::Payload::TearDown(value);
        EXPECT_EQ(value.type(), original.type());
        if (original.is_structured()) {
            EXPECT_TRUE(value.empty());
        } else {
            EXPECT_EQ(value, original);
        }
    }
}

TEST(TearDown, EmptiesValueInPlaceInsideItsParent) {
    // A repeated member is torn down where it sits and then overwritten, so
    // the parent must keep the emptied value and every sibling untouched.
    json value = json::parse(R"({"a":[[1,2],{"b":[3]},4],"c":{"d":{}}})");
    json& elements = value["a"];
    Oxel::Payload::TearDown(elements[0]);
    Oxel::Payload::TearDown(elements[1]);
    EXPECT_EQ(value.dump(), R"({"a":[[],{},4],"c":{"d":{}}})");
}

}  // namespace
