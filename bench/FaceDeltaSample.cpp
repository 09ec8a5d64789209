#include "FaceDeltaSample.h"

#include <cstdint>
#include <random>

namespace oxel_bench {
namespace {

// std::mt19937's output is fixed by the standard, unlike the standard
// distributions, so reducing it by hand keeps the data identical across
// standard libraries.
class SampleSource {
public:
    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(m_engine() % bound); }

private:
    std::mt19937 m_engine{20240607u};
};

constexpr char kIdentifierAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::uint32_t kAlphabetSize = sizeof(kIdentifierAlphabet) - 1;
constexpr char kBase36[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// A random stem keeps the keys from sharing long prefixes (as hashed or
// generated identifiers do not); the base-36 index suffix keeps them
// distinct, so the map holds exactly `count` entries.
std::string Identifier(SampleSource& source, std::size_t index) {
    const std::size_t stemLength = 15 + source.Below(5);
    std::string identifier;
    identifier.reserve(stemLength + 7);
    for (std::size_t c = 0; c < stemLength; ++c) identifier.push_back(kIdentifierAlphabet[source.Below(kAlphabetSize)]);
    identifier.push_back('/');
    char suffix[6];
    for (char& digit : suffix) {
        digit = kBase36[index % 36];
        index /= 36;
    }
    identifier.append(suffix, sizeof(suffix));
    return identifier;
}

}  // namespace

Entries MakeFaceDelta(std::size_t count) {
    SampleSource source;
    Entries entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        SetList sets(1 + source.Below(4));
        for (IdSet& set : sets) {
            set.resize(1 + source.Below(8));
            // Persistent identifiers of a large model: up to eight digits.
            for (int& id : set) id = static_cast<int>(source.Below(20000000u));
        }
        entries.emplace_back(Identifier(source, i), std::move(sets));
    }
    return entries;
}

}  // namespace oxel_bench
