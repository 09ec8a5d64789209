// Output that is valid UTF-8 whatever the input: the tool's lines and
// messages carry bytes from data texts, from file names and from the JSON
// library's messages, which quote the bytes it stopped at.
#pragma once

#include <string>
#include <string_view>

namespace oxel_tool {

// `text` with every byte that is no part of a valid UTF-8 sequence shown as
// \xHH (upper-case hexadecimal digits); valid UTF-8 stands for itself.
std::string ShownText(std::string_view text);

std::string HexDigits(unsigned char byte);

}  // namespace oxel_tool
