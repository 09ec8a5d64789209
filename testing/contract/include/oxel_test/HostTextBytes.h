// Every byte of a host string, to compare with ==, so that a stray byte
// after a NUL or a wrong length cannot hide behind a C-string comparison.
// It needs UTF8String::Length(), which the host's header declares but the
// library never calls: a host that leaves it out cannot build the tests
// that include this.
#pragma once

#include <oxel_api/UTF8String.h>

#include <string>

namespace oxel_test {

inline std::string Bytes(const Oxel::UTF8String& text) { return std::string(text.Value(), text.Length()); }

}  // namespace oxel_test
