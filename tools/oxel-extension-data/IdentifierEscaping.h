// How a face data identifier is quoted in the printed form.
//
// Between the double quotes, a backslash starts an escape: \" is the quote,
// \\ the backslash, \n line feed, \r carriage return, \t tab, and \xHH the
// byte with the two hexadecimal digits HH (either case). Quoting escapes
// the quote, the backslash and every control character (U+0000 to U+001F
// and U+007F), with the short forms where there is one and \xHH with
// upper-case digits otherwise; every other byte, space and non-ASCII UTF-8
// included, stands for itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oxel_tool {

// `identifier` between double quotes, escaped.
std::string QuoteIdentifier(std::string_view identifier);

// Reads the quoted identifier that starts at `line[pos]` and leaves `pos`
// just past its closing quote. Throws PrintedFormError, naming
// `lineNumber`, when no quote opens or closes it or an escape is unknown.
// Every byte, NUL included, can come out.
std::string UnquoteIdentifier(std::string_view line, std::size_t& pos, std::size_t lineNumber);

}  // namespace oxel_tool
