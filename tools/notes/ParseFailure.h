// Why a text is no JSON, as the JSON library tells it, for a reader's notes.
#pragma once

#include <cstddef>
#include <string>

namespace Oxel {
namespace Notes {

struct ParseFailure {
    // The JSON library's message; empty while the text has not failed.
    std::string message;
    // The byte the parser stopped at.
    std::size_t byte = 0;

    bool Failed() const noexcept { return !message.empty(); }

    // Called from a SAX handler's parse_error with the library's error.
    template <class Exception>
    void Note(std::size_t position, const Exception& error) {
        message = error.what();
        byte = position;
    }
};

}  // namespace Notes
}  // namespace Oxel
