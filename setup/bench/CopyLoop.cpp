// The floor of bench/setup: the same files copied by nothing but a loop of CopyFileA, each
// destination folder made once. Reads "source|destination" lines (Windows paths) from the list
// file given; exit code 1 when a copy fails.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIST_FILE\n", argv[0]);
        return 2;
    }
    std::ifstream list(argv[1]);
    std::set<std::string> folders;
    std::string line;
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t bar = line.find('|');
        if (bar == std::string::npos) continue;
        const std::string source = line.substr(0, bar);
        const std::string destination = line.substr(bar + 1);
        // Every folder on the way, outermost first, made once.
        for (size_t at = destination.find('\\', 3); at != std::string::npos;
             at = destination.find('\\', at + 1)) {
            const std::string folder = destination.substr(0, at);
            if (folders.insert(folder).second) CreateDirectoryA(folder.c_str(), nullptr);
        }
        if (!CopyFileA(source.c_str(), destination.c_str(), FALSE)) {
            std::fprintf(stderr, "CopyFile %s failed: %lu\n", source.c_str(), GetLastError());
            return 1;
        }
    }
    return 0;
}
