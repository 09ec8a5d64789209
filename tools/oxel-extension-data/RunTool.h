// The tool as a whole: runs one command line and turns every failure into a
// message and an exit status.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace oxel_tool {

// Runs the command that `args` (after the program name) ask for, with `in`
// as its standard input, and returns the exit status that --help tells.
int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace oxel_tool
