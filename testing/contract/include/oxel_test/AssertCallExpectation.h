// GoogleTest's side of AssertCallCount.h: a count that is known must be the
// expected one; one the host does not tell passes, since the same row's
// values are checked with every host all the same.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

namespace oxel_test {

// Use as EXPECT_TRUE(AssertCallsAre(counted, expected)).
inline testing::AssertionResult AssertCallsAre(const std::optional<std::size_t>& counted, std::size_t expected) {
    if (!counted || *counted == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << *counted << " calls of the assertion switch, expected " << expected;
}

}  // namespace oxel_test
