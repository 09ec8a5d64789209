// oxel-extension-data: see CommandLine.cpp's usage text, or run it with --help.
#include "InputOutput.h"
#include "RunTool.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // So that an input that cannot be read is told from an empty one, and
    // an output that cannot be written says why.
    oxel_tool::StandardInputBuffer standardInputBuffer;
    std::istream standardInput(&standardInputBuffer);
    oxel_tool::OutputBuffer standardOutputBuffer(stdout);
    std::ostream standardOutput(&standardOutputBuffer);
    return oxel_tool::RunTool({argv + 1, argv + argc}, standardInput, standardOutput, std::cerr);
}
