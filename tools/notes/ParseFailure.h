// Why a text is no JSON, as the JSON library tells it, for a reader's notes.
#pragma once

#include <cstddef>
#include <string>

namespace Oxel {
namespace Notes {

struct ParseFailure {
    std::string message;   // the JSON library's; empty while the text has not failed
    std::size_t byte = 0;  // the byte the parser stopped at

    bool Failed() const noexcept { return !message.empty(); }
};

}  // namespace Notes
}  // namespace Oxel
