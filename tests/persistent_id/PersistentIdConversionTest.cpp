// The conversion from a JSON number to a persistent identifier, on values
// that no data text can spell (NaN, infinities) and on the edges of every
// form the JSON library holds a number in, with the form chosen exactly
// rather than left to the parse.
#include "persistent_id/PersistentIdConversion.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using json = nlohmann::json;
using Oxel::PersistentIdExtensionData::ToPersistentId;

// The ends of int, to which the rows below wrap or fall back.
constexpr int kMinId = std::numeric_limits<int>::min();
constexpr int kMaxId = std::numeric_limits<int>::max();

struct ConversionCase {
    const char* name;
    // Holds the value together with its form, since a JSON number is kept as unsigned, signed or
    // floating point, and the form decides which overload is tested.
    json number;
    int id;
};

// The name is printed beside the number because dump() writes NaN and both infinities as null,
// which would not tell those rows apart.
std::ostream& operator<<(std::ostream& out, const ConversionCase& row) {
    return out << row.name << ": " << row.number.dump();
}

class PersistentIdConversion : public testing::TestWithParam<ConversionCase> {};

// The overload for the form the number is held in, as the parser hands it on.
int Converted(const json& number) {
    // The form is read from the value itself, so a row cannot be sent to the wrong overload by
    // mistake.
    switch (number.type()) {
        case json::value_t::number_unsigned:
            // The named type picks the overload, and the braces make the compiler refuse a
            // narrowing conversion, so the value arrives unaltered.
            return ToPersistentId(std::uint64_t{number.get<json::number_unsigned_t>()});
        case json::value_t::number_integer: return ToPersistentId(std::int64_t{number.get<json::number_integer_t>()});
        case json::value_t::number_float: return ToPersistentId(double{number.get<json::number_float_t>()});
        default: break;
    }
    // ADD_FAILURE records the failure without leaving the function, so a return value is still
    // needed.
    ADD_FAILURE() << "not a number: " << number.dump();
    return 0;
}

TEST_P(PersistentIdConversion, GivesTheDocumentedId) {
    const ConversionCase& row = GetParam();
    EXPECT_EQ(Converted(row.number), row.id);
}

// Shared by the three suites. Names such as Zero may recur among them because the suite's prefix
// keeps the full test names apart.
std::string ConversionCaseName(const testing::TestParamInfo<ConversionCase>& info) { return info.param.name; }

// The cast fixes the form: a plain literal such as 0 is an int, which the library would hold as
// signed, and the unsigned overload would go untested.
json Unsigned(std::uint64_t value) { return json(static_cast<json::number_unsigned_t>(value)); }
json Signed(std::int64_t value) { return json(static_cast<json::number_integer_t>(value)); }
// Keeps whole values such as 2147483647.0 in floating-point form, so that they do not take an
// integer path.
json Float(double value) { return json(static_cast<json::number_float_t>(value)); }

// Only the low 32 bits count, read as a signed int. 0x80000000 has just the sign bit and gives the
// lowest int, 0xFFFFFFFF gives -1, and 0xABCD000000000005 loses its upper half and gives 5.
INSTANTIATE_TEST_SUITE_P(
    Unsigned, PersistentIdConversion,
    testing::Values(ConversionCase{"Zero", Unsigned(0), 0}, ConversionCase{"IntMax", Unsigned(0x7FFFFFFFu), kMaxId},
                    ConversionCase{"SignBitOnly", Unsigned(0x80000000u), kMinId},
                    ConversionCase{"Uint32Max", Unsigned(0xFFFFFFFFu), -1},
                    ConversionCase{"TwoToThe32", Unsigned(0x100000000u), 0},
                    ConversionCase{"HighBitsIgnored", Unsigned(0xABCD000000000005u), 5},
                    ConversionCase{"Uint64Max", Unsigned(std::numeric_limits<std::uint64_t>::max()), -1}),
    ConversionCaseName);

// The same rule for signed values, in two's complement. -2147483649 has the low bits 0x7FFFFFFF
// and so wraps to the highest int, and -4294967297 has 0xFFFFFFFF and gives -1. The floating-point
// rows differ here: -2147483649.0 does not wrap but gives the lowest int.
INSTANTIATE_TEST_SUITE_P(
    Signed, PersistentIdConversion,
    testing::Values(ConversionCase{"Zero", Signed(0), 0}, ConversionCase{"MinusOne", Signed(-1), -1},
                    ConversionCase{"IntMin", Signed(kMinId), kMinId}, ConversionCase{"IntMax", Signed(kMaxId), kMaxId},
                    ConversionCase{"BelowIntMin", Signed(-2147483649LL), kMaxId},
                    ConversionCase{"AboveIntMax", Signed(2147483648LL), kMinId},
                    ConversionCase{"MinusTwoToThe32", Signed(-4294967296LL), 0},
                    ConversionCase{"MinusTwoToThe32MinusOne", Signed(-4294967297LL), -1},
                    ConversionCase{"Int64Min", Signed(std::numeric_limits<std::int64_t>::min()), 0},
                    ConversionCase{"Int64Max", Signed(std::numeric_limits<std::int64_t>::max()), -1}),
    ConversionCaseName);

// Every out-of-range value here would be undefined behaviour as a plain
// cast; run under -fsanitize=float-cast-overflow to see that none is made.
INSTANTIATE_TEST_SUITE_P(
    FloatingPoint, PersistentIdConversion,
    testing::Values(ConversionCase{"Zero", Float(0.0), 0}, ConversionCase{"NegativeZero", Float(-0.0), 0},
                    ConversionCase{"TruncatesPositive", Float(2.9), 2},
                    ConversionCase{"TruncatesNegative", Float(-2.9), -2},
                    ConversionCase{"IntMaxExactly", Float(2147483647.0), kMaxId},
                    ConversionCase{"JustBelowIntMaxPlusOne", Float(2147483647.999), kMaxId},
                    ConversionCase{"IntMaxPlusOne", Float(2147483648.0), kMinId},
                    ConversionCase{"IntMinExactly", Float(-2147483648.0), kMinId},
                    ConversionCase{"JustAboveIntMinMinusOne", Float(-2147483648.999), kMinId},
                    ConversionCase{"AboveIntMinTruncated", Float(-2147483647.5), -2147483647},
                    ConversionCase{"IntMinMinusOne", Float(-2147483649.0), kMinId},
                    ConversionCase{"Large", Float(1e10), kMinId}, ConversionCase{"LargeNegative", Float(-1e10), kMinId},
                    ConversionCase{"Max", Float(std::numeric_limits<double>::max()), kMinId},
                    ConversionCase{"Lowest", Float(std::numeric_limits<double>::lowest()), kMinId},
                    ConversionCase{"Infinity", Float(std::numeric_limits<double>::infinity()), kMinId},
                    ConversionCase{"NegativeInfinity", Float(-std::numeric_limits<double>::infinity()), kMinId},
                    ConversionCase{"QuietNaN", Float(std::numeric_limits<double>::quiet_NaN()), kMinId},
                    ConversionCase{"SmallestSubnormal", Float(std::numeric_limits<double>::denorm_min()), 0}),
    ConversionCaseName);

}  // namespace
