// The library's name and version as plain text in its binary, so that
// `strings` on a .so or DLL found in the field tells which release it is,
// and a program that compiles the library's code in (the inspection tool)
// can say which release that code is. Not exported.
#pragma once

namespace Oxel {
namespace Version {

// "oxel_processor_extension_data MAJOR.MINOR.PATCH", followed for a build
// of a later commit than the release's by "+<commits since>.g<commit>"
// (or "+unknown" when the tree had no git history), NUL-terminated: the
// bytes the binary carries. Valid for the life of the program.
const char* LibraryVersionText() noexcept;

}  // namespace Version
}  // namespace Oxel
