// make_large_project DIRECTORY
// Writes the largest help project the tracker takes into DIRECTORY and prints
// the path of its help file.

#include "LargeProject.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_large_project DIRECTORY\n";
        return 2;
    }
    try {
        std::cout << pathwise::tools::WriteLargeProject(argv[1]).string() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "make_large_project: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
