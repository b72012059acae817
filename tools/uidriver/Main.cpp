// uidriver: drives the windows of our programs from outside, for end-to-end tests and the
// main job. See docs/ui-driver.md.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

// "uidriver -": one command a line on standard input, its arguments separated by tabs; each
// answered by its output and the line "= CODE". One process serves a whole run, so a script
// that drives many steps does not start Wine for each.
int RunCommandLines() {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> words;
        for (size_t start = 0;;) {
            size_t tab = line.find('\t', start);
            words.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        std::vector<std::string> arguments(words.begin() + 1, words.end());
        int code = uidriver::RunCommand(words[0], arguments);
        fflush(stderr);
        printf("= %d\n", code);
        fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Plain LF lines for the Linux scripts reading our output.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 2 && std::string(argv[1]) == "-") return RunCommandLines();
    if (argc < 2) {
        fputs(uidriver::Usage().c_str(), stderr);
        return 2;
    }
    std::vector<std::string> arguments(argv + 2, argv + argc);
    return uidriver::RunCommand(argv[1], arguments);
}
