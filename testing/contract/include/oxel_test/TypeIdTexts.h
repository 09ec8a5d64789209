// The type identifiers the library's writers stamp, spelled here once for
// every test, fuzz target and benchmark, and independently of the library's
// own constants, so that a wrong constant in the library shows.
#pragma once

namespace oxel_test {

inline constexpr const char* kPhantomTypeId = "26C45EC8-C6DA-4836-90A9-C50421B25686";
inline constexpr const char* kFaceDeltaTypeId = "DF592103-ECD0-4312-A2CC-2E527358641E";

}  // namespace oxel_test
