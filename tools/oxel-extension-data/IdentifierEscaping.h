// How a face data identifier is quoted in the printed form: the quote, the
// backslash and every control character are escaped, with \" \\ \n \r \t
// where there is one and \xHH (upper-case digits) otherwise; \xHH is read
// in either case; every other byte stands for itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oxel_tool {

std::string QuoteIdentifier(std::string_view identifier);

// Reads the quoted identifier at `line[pos]`, leaving `pos` past its closing
// quote; throws PrintedFormError. NUL, too, can come out.
std::string UnquoteIdentifier(std::string_view line, std::size_t& pos, std::size_t lineNumber);

}  // namespace oxel_tool
