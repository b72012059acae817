// libFuzzer target: any bytes as UnInstall.txt, then everything the uninstaller decides from it
// before it touches the disk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MsgBoxText.h"
#include "UnScript.h"

using namespace installer;

// Each input is read as a whole script: split into lines, parsed, then every entry list is sorted
// and matched against the script's own directory lists.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines =
        SplitLines(std::string(reinterpret_cast<const char*>(data), size));
    // Every result, lengths and bool matches alike, is added into one count so that none goes
    // unused.
    size_t seen = 0;
    TUninstallCommands commands =
        ParseCommands(lines, [&seen](const std::string& library) { seen += library.size(); });
    seen += HeaderCharSet(lines) + ConfirmationQuestion(lines).size();
    for (auto* list : {&commands.files, &commands.directories, &commands.forcedDirectories,
                       &commands.registryKeys}) {
        // Entries are checked in the order the sort leaves them.
        SortForLongestFirst(*list, AsciiTextOrder);
        for (const std::string& entry : *list) {
            seen += BeginsWithAny(entry, commands.protectedDirectories);
            seen += AnyBeginsWith(commands.toleratedDirectories, entry);
            // The script's protected directories stand in the guarded list's place.
            seen += IsSafeForForcedRemoval(entry, commands.protectedDirectories);
        }
    }
    // The count is compared only to keep it in use.
    return seen == SIZE_MAX ? 1 : 0;
}
