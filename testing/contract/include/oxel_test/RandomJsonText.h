// JSON texts made at random from a few pieces, for property tests over
// many texts: scalars and member names that the readers' rules tell apart,
// in arrays and objects nested a few levels. A seed gives the same texts
// with every standard library, since only the engine's output, which the
// standard fixes, is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace oxel_test {

class RandomJsonText {
public:
    RandomJsonText(std::uint32_t seed, std::vector<std::string> scalars, std::vector<std::string> names)
        : m_engine(seed), m_scalars(std::move(scalars)), m_names(std::move(names)) {}

    // A number below `bound`, from the same engine as the texts.
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(m_engine() % bound); }

    // A scalar at depth 0; otherwise a scalar, or an array or an object of
    // up to three values of one level less.
    std::string Value(int depth) {
        const std::uint32_t pick = depth == 0 ? 0 : Below(3);
        if (pick == 0) return m_scalars[Below(static_cast<std::uint32_t>(m_scalars.size()))];
        std::string text(1, pick == 1 ? '[' : '{');
        for (std::uint32_t i = Below(4); i > 0; --i) {
            if (pick == 2) text += "\"" + m_names[Below(static_cast<std::uint32_t>(m_names.size()))] + "\":";
            text += Value(depth - 1);
            if (i > 1) text += ',';
        }
        return text + (pick == 1 ? ']' : '}');
    }

private:
    std::mt19937 m_engine;
    std::vector<std::string> m_scalars;
    std::vector<std::string> m_names;
};

}  // namespace oxel_test
