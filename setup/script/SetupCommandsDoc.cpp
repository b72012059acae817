// setup-commands-doc: prints the command reference of docs/setup.md (the section between its
// "generated" marker lines) to standard output.
#include <iostream>

#include "ScriptCommandDocs.h"

using namespace setup;

int main() {
    std::cout << SetupCommandsMarkdown();
    return std::cout.good() ? 0 : 1;
}
