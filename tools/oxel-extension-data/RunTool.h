// The tool as a whole: runs one command line and turns every failure into a
// message and an exit status.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace oxel_tool {

// Runs the command that `args` (after the program name) ask for, reading
// `in` where the command reads standard input, printing to `out`, and
// writing messages to `err`, each naming the input and, where there is
// one, the line of a printed form or the byte of a data text. Returns the
// exit status: 0 on success; 3 when check found a text that departs from
// the writer's form; 1 when an input cannot be read or written; 2, with a
// pointer to --help, when the command line is wrong. With several inputs,
// each one's output is headed by its name and the worst status is returned
// (1, then 3, then 0).
int RunTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace oxel_tool
