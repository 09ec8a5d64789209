// The tool as a whole: runs one command line and turns every failure into a
// message and an exit status.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace oxel_tool {

// Runs the command that `args` (after the program name) ask for, reading
// `in` where the command reads standard input and printing to `out`.
// Returns the exit status: 0 on success; 1, with a message on `err`, when
// the input cannot be read or written; 2, with a message and a pointer to
// --help, when the command line is wrong.
int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace oxel_tool
