#pragma once
// The path macros of setup scripts and uninstall scripts ("<Application Folder>", "<WinDir>",
// "<RunTimeDir_1>", ...): their names and the rules of expanding them. The directories they
// stand for are asked from the caller, so the rules are the same wherever the answers come
// from (Windows itself in the installers, assumed values in the package checker). Pure.
#include <functional>
#include <string>
#include <vector>

namespace installer {

enum class PathMacro {
    RunTimeDir1, RunTimeDir2, RunTimeDir3,
    ApplicationFolder, CommonFolder, AuxiliaryFolder,
    WindowsDirectory, SystemDirectory, System16Directory,
    InstallDir, AbsoluteDir, InstallCommonDir, InstallAuxDir,
    WinDir, WinSysDir, WinDisk, WinSysDisk, WinSys16Dir,
    ProgramFilesDir, CommonFilesDir, FontDir, SrcDir, OriginDir, TempDir,
};
constexpr int kPathMacroCount = 24;

// The macro as written, with its angle brackets ("<WinDir>"); static text.
const char* PathMacroName(PathMacro macro);

// The text that replaces a macro (normally a directory with one trailing backslash; "" for
// <AbsoluteDir>). Asked only for a macro that occurs in the text.
using PathMacroValue = std::function<std::string(PathMacro macro)>;

// Replaces every macro ignoring case, in the order of the enumeration ("<RunTimeDir_n>" only
// when it occurs written exactly so); "<InstallDir>" is a default prefix that disappears when a macro
// before it was replaced. When anything was replaced, runs of backslashes after the first
// character are collapsed; a text without macros comes back unchanged.
std::string ExpandPathMacrosWith(const std::string& text, const PathMacroValue& value);

// The angle-bracket tokens of `text` that are no macro of the table (compared ignoring case,
// "<RunTimeDir_n>" exactly), in order of occurrence. A "<" without a later ">" is no token.
// `alsoKnown` names further tokens that count as known (such as "<TARGET_DIR>").
std::vector<std::string> UnknownPathMacros(const std::string& text,
                                           const std::vector<std::string>& alsoKnown = {});

}  // namespace installer
