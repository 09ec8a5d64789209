// The depth bound: a text may nest 128 arrays and objects, in any mix, and
// a deeper one is refused by a false result rather than an exception, even
// when it is far too deep to parse recursively.
#include "ParseOutcome.h"

#include "payload/PayloadLimits.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using payload_test::Outcome;
using payload_test::ParseText;

static_assert(Oxel::Payload::kMaxPayloadDepth == 128);

// `levels` nested containers around the number 0, compact. `kinds` is
// cycled from the outside in: 'a' opens an array, 'o' an object whose one
// member "k" holds the next level.
std::string Nested(std::size_t levels, const std::string& kinds) {
    std::string open;
    std::string close;
    for (std::size_t i = 0; i < levels; ++i) {
        if (kinds[i % kinds.size()] == 'a') {
            open += "[";
            close += "]";
        } else {
            open += "{\"k\":";
            close += "}";
        }
    }
    return open + "0" + std::string(close.rbegin(), close.rend());
}

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

struct DepthCase {
    const char* name;
    std::string text;
    Outcome outcome;
};

TEST(PayloadDocument, ParsesUpTo128NestedContainersAndRefusesDeeper) {
    const std::vector<DepthCase> cases = {
        {"128 arrays", Nested(128, "a"), Outcome::kParsed},
        {"129 arrays", Nested(129, "a"), Outcome::kTooDeep},
        {"128 empty arrays", Repeat("[", 128) + Repeat("]", 128), Outcome::kParsed},
        {"129 empty arrays", Repeat("[", 129) + Repeat("]", 129), Outcome::kTooDeep},
        {"128 objects", Nested(128, "o"), Outcome::kParsed},
        {"129 objects", Nested(129, "o"), Outcome::kTooDeep},
        {"128 alternating, array first", Nested(128, "ao"), Outcome::kParsed},
        {"129 alternating, array first", Nested(129, "ao"), Outcome::kTooDeep},
        {"128 alternating, object first", Nested(128, "oa"), Outcome::kParsed},
        {"129 alternating, object first", Nested(129, "oa"), Outcome::kTooDeep},
        {"128 in runs of three", Nested(128, "aaooo"), Outcome::kParsed},
        {"129 in runs of three", Nested(129, "aaooo"), Outcome::kTooDeep},
        // Closing a container must give its level back.
        {"siblings each at the bound", "[" + Nested(127, "ao") + "," + Nested(127, "oa") + "]", Outcome::kParsed},
        {"member after a deep member", "{\"a\":" + Nested(127, "a") + ",\"b\":" + Nested(127, "o") + "}",
         Outcome::kParsed},
        {"too deep after shallow siblings", "[0,[1],{\"k\":2}," + Nested(128, "a") + "]", Outcome::kTooDeep},
        {"a million open arrays", Repeat("[", 1000000), Outcome::kTooDeep},
        {"a million open objects", Repeat("{\"k\":", 1000000), Outcome::kTooDeep},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const payload_test::ParseResult result = ParseText(c.text);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.errorId, 0);
        // A parsed text is already compact, so it must come back unchanged.
        if (c.outcome == Outcome::kParsed) {
            EXPECT_EQ(result.compact, c.text);
        }
    }
}

}  // namespace
