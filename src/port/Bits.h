// The machine's tricks that the form's code leans on: a word of eight bytes,
// the lowest bit set in it, and hints to the compiler. Every compiler test
// of the library's sources is here, so that files of rules carry none.
#pragma once

#include <cstdint>
#include <cstring>

// Words are read and written with the text's first byte as their lowest:
// refuse a target where that does not hold rather than read or write wrong
// identifiers. (A compiler that does not say is one of the little-endian
// targets the library is built for.)
#if defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the compact form's words are read and written in little-endian order"
#endif

// Every x86-64 target has SSE2, whether the compiler says so (__SSE2__) or
// not (MSVC's _M_X64); OXEL_PORT_SSE2 says so, and its intrinsics are
// declared.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): a condition for the preprocessor, which no constant can be.
#define OXEL_PORT_SSE2 1
#endif

// Where the compiler offers them: OXEL_KEEP_IN_BINARY, an object kept by the
// compiler and the linker even where nothing refers to it; LowestSetBit(w),
// the index of the lowest bit set in w != 0; Rarely(c), a condition that is
// rarely true, for the compiler to lay its code out by; FetchAhead(p), a
// hint to bring the memory at p near, which reads nothing.
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): an attribute, which no constant can be.
#define OXEL_KEEP_IN_BINARY
namespace Oxel {
namespace Port {
inline unsigned LowestSetBit(std::uint64_t word) noexcept {
    unsigned long index = 0;
    _BitScanForward64(&index, word);
    return static_cast<unsigned>(index);
}
constexpr bool Rarely(bool condition) noexcept { return condition; }
inline void FetchAhead(const char* /*p*/) noexcept {}
}  // namespace Port
}  // namespace Oxel
#else
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): an attribute, which no constant can be.
#define OXEL_KEEP_IN_BINARY [[gnu::used]]
namespace Oxel {
namespace Port {
inline unsigned LowestSetBit(std::uint64_t word) noexcept { return static_cast<unsigned>(__builtin_ctzll(word)); }
constexpr bool Rarely(bool condition) noexcept { return __builtin_expect(condition, 0) != 0; }
inline void FetchAhead(const char* p) noexcept { __builtin_prefetch(p); }
}  // namespace Port
}  // namespace Oxel
#endif

namespace Oxel {
namespace Port {

// The eight bytes at `p` as one word, the first the lowest.
inline std::uint64_t Word(const char* p) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Eight bytes at once, as one word.
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = kOnes * 0x80;

}  // namespace Port
}  // namespace Oxel
