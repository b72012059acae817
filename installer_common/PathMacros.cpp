/*
 * Holds the path-macro name table and the expansion and checking rules built on it.
 * ExpandPathMacrosWith walks the table in enumeration order and asks the caller's callback only
 * for macros that are present. UnknownPathMacros scans the text for bracket tokens that match no
 * table entry.
 */
#include "PathMacros.h"

#include <vector>

#include "PathText.h"
#include "Utils.h"

namespace installer {

namespace {

// Indexed by the enumeration's value, so the entries must stay in the order of PathMacro and
// number kPathMacroCount.
const char* const kNames[kPathMacroCount] = {
    "<RunTimeDir_1>", "<RunTimeDir_2>", "<RunTimeDir_3>",
    "<Application Folder>", "<Common Folder>", "<Auxiliary Folder>",
    "<Windows Directory>", "<System Directory>", "<System16 Directory>",
    "<InstallDir>", "<AbsoluteDir>", "<InstallCommonDir>", "<InstallAuxDir>",
    "<WinDir>", "<WinSysDir>", "<WinDisk>", "<WinSysDisk>", "<WinSys16Dir>",
    "<ProgramFilesDir>", "<CommonFilesDir>", "<FontDir>", "<SrcDir>", "<OriginDir>", "<TempDir>",
};

bool IsRunTimeDir(PathMacro macro) {
    return macro == PathMacro::RunTimeDir1 || macro == PathMacro::RunTimeDir2 ||
           macro == PathMacro::RunTimeDir3;
}

bool Occurs(const std::string& text, PathMacro macro) {
    const char* name = PathMacroName(macro);
    // Run-time directory macros are matched exactly, case included; the others go through PosText,
    // which gives 0 when the name is absent.
    return IsRunTimeDir(macro) ? text.find(name) != std::string::npos : PosText(name, text) > 0;
}

void Replace(std::string& text, PathMacro macro, const std::string& value) {
    text = ReplaceAllText(text, PathMacroName(macro), value);
}

}  // namespace

const char* PathMacroName(PathMacro macro) { return kNames[static_cast<int>(macro)]; }

std::string ExpandPathMacrosWith(const std::string& text, const PathMacroValue& value) {
    std::string result = text;
    // Order decides the InstallDir case. In "<InstallDir><Windows Directory>x.dll" the Windows
    // directory comes earlier and is replaced first, so the text has changed and <InstallDir> is
    // dropped. In "<InstallDir><WinDir>x.dll" the WinDir macro comes later, so both macros are
    // replaced.
    for (int i = 0; i < kPathMacroCount; ++i) {
        const PathMacro macro = static_cast<PathMacro>(i);
        // A folder named by one of the macros above wins over the default prefix.
        if (macro == PathMacro::InstallDir && result != text && Occurs(result, macro)) {
            Replace(result, macro, "");
            continue;
        }
        if (Occurs(result, macro)) Replace(result, macro, value(macro));
    }
    // Collapsing only after a change leaves an untouched text exactly as given.
    return result == text ? result : CollapseBackslashes(result);
}

std::vector<std::string> UnknownPathMacros(const std::string& text,
                                           const std::vector<std::string>& alsoKnown) {
    std::vector<std::string> unknown;
    size_t open = text.find('<');
    while (open != std::string::npos) {
        const size_t close = text.find('>', open + 1);
        if (close == std::string::npos) break;
        const size_t nested = text.find('<', open + 1);
        // "<a<b>" restarts at the inner "<", so only "<b>" is checked.
        if (nested != std::string::npos && nested < close) {
            open = nested;
            continue;
        }
        const std::string token = text.substr(open, close - open + 1);
        bool known = false;
        for (int i = 0; i < kPathMacroCount && !known; ++i) {
            const PathMacro macro = static_cast<PathMacro>(i);
            known = IsRunTimeDir(macro) ? token == PathMacroName(macro)
                                        : EqualText(token, PathMacroName(macro));
        }
        for (const std::string& other : alsoKnown) known = known || EqualText(token, other);
        if (!known) unknown.push_back(token);
        open = text.find('<', close + 1);
    }
    return unknown;
}

}  // namespace installer
