// Long texts made of one piece over and over, for the deep and large inputs
// the readers must take.
#pragma once

#include <cstddef>
#include <string>

namespace oxel_test {

// `piece`, `times` times in a row.
inline std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace oxel_test
