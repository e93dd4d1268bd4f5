// Writes down how it was started: its argument count, its arguments and its
// show command, one a line, to the file named by PATHWISE_ECHO_FILE.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const char* file = std::getenv("PATHWISE_ECHO_FILE");
    if (file == nullptr)
        return 1;
    const std::string aside = std::string(file) + ".part";
    {
        std::ofstream out(aside);
        out << "argc=" << argc << '\n';
        for (int i = 1; i < argc; ++i)
            out << "argv[" << i << "]=" << argv[i] << '\n';
        const char* show = std::getenv("PATHWISE_SHOW_COMMAND");
        out << "show=" << (show != nullptr ? show : "") << '\n';
    }
    return std::rename(aside.c_str(), file) == 0 ? 0 : 1;
}
