/*
 * Passes the command-line arguments, without the program name, to LevelTool and returns its exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/tovrin-level/LevelTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Tovrin::Core::Puzzle::LevelEditor::LevelTool tool(std::cout, std::cerr);
    return tool.Run(args);
}
