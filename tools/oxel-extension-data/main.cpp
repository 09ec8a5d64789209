// oxel-extension-data: see CommandLine.cpp's usage text, or run it with --help.
#include "RunTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return oxel_tool::RunTool(args, std::cin, std::cout, std::cerr);
}
