// How the reader turns each JSON number into an int persistent identifier:
// integers keep their low 32 bits, floating-point values are truncated, and
// those outside int's range give INT_MIN.
#include "FaceDeltaReaderCase.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using oxel_test::ReaderCase;

constexpr int kMinId = std::numeric_limits<int>::min();
constexpr int kMaxId = std::numeric_limits<int>::max();

// The number stands alone in the one set of the one entry "a".
ReaderCase OneNumber(const char* name, const std::string& number, int id) {
    return ReaderCase{name, R"([{"a":[[)" + number + "]]}]", {{"a", {{id}}}}, 0};
}

class FaceDeltaReaderNumber : public testing::TestWithParam<ReaderCase> {};

TEST_P(FaceDeltaReaderNumber, ConvertsToAPersistentId) { oxel_test::ExpectRead(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Integers, FaceDeltaReaderNumber,
    testing::Values(OneNumber("Zero", "0", 0), OneNumber("NegativeZero", "-0", 0),
                    OneNumber("IntMax", "2147483647", kMaxId), OneNumber("IntMin", "-2147483648", kMinId),
                    OneNumber("JustAboveIntMax", "2147483648", kMinId),
                    OneNumber("JustBelowIntMin", "-2147483649", kMaxId), OneNumber("Uint32Max", "4294967295", -1),
                    OneNumber("TwoToThe32", "4294967296", 0), OneNumber("TwoToThe32PlusOne", "4294967297", 1),
                    OneNumber("MinusTwoToThe32", "-4294967296", 0), OneNumber("Int64Max", "9223372036854775807", -1),
                    OneNumber("Int64Min", "-9223372036854775808", 0),
                    OneNumber("Uint64Max", "18446744073709551615", -1),
                    OneNumber("Uint64MaxLowBitsNotAllSet", "18446744069414584320", 0)),
    oxel_test::ReaderCaseName);

INSTANTIATE_TEST_SUITE_P(
    FloatingPoint, FaceDeltaReaderNumber,
    testing::Values(
        OneNumber("PositiveFraction", "2.9", 2), OneNumber("NegativeFraction", "-2.9", -2),
        OneNumber("BelowOne", "0.5", 0), OneNumber("AboveMinusOne", "-0.5", 0), OneNumber("NegativeZero", "-0.0", 0),
        OneNumber("Exponent", "1E2", 100), OneNumber("NegativeExponent", "5e-1", 0), OneNumber("Tiny", "5e-324", 0),
        OneNumber("JustBelowIntMax", "2147483647.9", kMaxId), OneNumber("AboveIntMin", "-2147483647.5", -2147483647),
        OneNumber("TruncatesToIntMin", "-2147483648.9", kMinId), OneNumber("IntMaxPlusOne", "2147483648.0", kMinId),
        OneNumber("IntMinMinusOne", "-2147483649.0", kMinId), OneNumber("LargePositive", "1e10", kMinId),
        OneNumber("LargeNegative", "-1e10", kMinId), OneNumber("NearDoubleMax", "1.7e308", kMinId),
        // Too large for 64 bits: read as floating point, not wrapped.
        OneNumber("AboveUint64Max", "18446744073709551616", kMinId),
        OneNumber("BelowInt64Min", "-9223372036854775809", kMinId)),
    oxel_test::ReaderCaseName);

// No double holds these: the parse itself fails, and the whole text with it.
INSTANTIATE_TEST_SUITE_P(BeyondDouble, FaceDeltaReaderNumber,
                         testing::Values(ReaderCase{"Positive", R"([{"a":[[1e400]]}])", {}, 1},
                                         ReaderCase{"Negative", R"([{"a":[[-1e400]]}])", {}, 1},
                                         ReaderCase{"AfterAValidEntry", R"([{"b":[[1]]},{"a":[[1e400]]}])", {}, 1}),
                         oxel_test::ReaderCaseName);

TEST(FaceDeltaReaderNumber, ConvertsEveryIdOfASetInOrder) {
    oxel_test::ExpectRead(ReaderCase{"Mixed",
                                     R"([{"a":[[4294967295,2.9,-2147483649,1e10,-2.9,4294967296]]}])",
                                     {{"a", {{-1, 2, kMaxId, kMinId, -2, 0}}}},
                                     0});
}

}  // namespace
