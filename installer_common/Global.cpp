/*
 * Answers the path macros and special folders for this machine. ExpandPathMacros gives the shared
 * expansion rules a callback that takes the installation's three directories from the context and
 * everything else from Windows' folder queries or the registry. FontsDir, OriginDir and
 * System16Dir try a first source and fall back to a folder derived from the Windows, system or
 * program directory. ThisSystemFolders collects them all without trailing backslashes.
 */
#include "Global.h"

#include "Files.h"
#include "PathMacros.h"
#include "PathText.h"
#include "RegIni.h"
#include "SysPaths.h"
#include "UninstallScript.h"
#include "Utils.h"

namespace installer {

namespace {

const char kCurrentVersion[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char kShellFolders[] =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const char kDynData[] = "HKEY_CURRENT_USER\\Software\\Tarsel_Dyn_Data";

// Appends one backslash even where the directory already ends in one. The doubled backslash does
// no harm, because ExpandPathMacrosWith collapses runs of backslashes whenever a macro was
// replaced.
std::string WithSlash(const std::string& dir) { return dir + "\\"; }

std::string FileInExeDir(const char* name, bool withDir) {
    return withDir ? ExeDir(true) + name : name;
}

}  // namespace

std::string ExpandPathMacros(const std::string& text, const TInstallContext& context) {
    return ExpandPathMacrosWith(text, [&context](PathMacro macro) -> std::string {
        switch (macro) {
        case PathMacro::RunTimeDir1: return WithSlash(RunTimeDir(1));
        case PathMacro::RunTimeDir2: return WithSlash(RunTimeDir(2));
        case PathMacro::RunTimeDir3: return WithSlash(RunTimeDir(3));
        case PathMacro::ApplicationFolder:
        case PathMacro::InstallDir: return WithSlash(context.application);
        case PathMacro::CommonFolder:
        case PathMacro::InstallCommonDir: return WithSlash(context.common);
        case PathMacro::AuxiliaryFolder:
        case PathMacro::InstallAuxDir: return WithSlash(context.auxiliary);
        case PathMacro::WindowsDirectory:
        // WindowsDir, SystemDir, ExeDir and TempDir are asked with true and used as returned;
        // every other value goes through WithSlash.
        case PathMacro::WinDir: return WindowsDir(true);
        case PathMacro::SystemDirectory:
        case PathMacro::WinSysDir: return SystemDir(true);
        case PathMacro::System16Directory:
        case PathMacro::WinSys16Dir: return WithSlash(System16Dir());
        case PathMacro::AbsoluteDir: return std::string();
        // The first two characters of the Windows directory are its drive: "C:\Windows" gives "C:"
        // and then "C:\".
        case PathMacro::WinDisk: return WithSlash(WindowsDir(false).substr(0, 2));
        case PathMacro::WinSysDisk: return WithSlash(SystemDir(false).substr(0, 2));
        case PathMacro::ProgramFilesDir: return WithSlash(ProgramFilesDir());
        case PathMacro::CommonFilesDir: return WithSlash(CommonFilesDir());
        case PathMacro::FontDir: return WithSlash(FontsDir());
        case PathMacro::SrcDir: return ExeDir(true);
        case PathMacro::OriginDir: return WithSlash(OriginDir());
        case PathMacro::TempDir: return TempDir(true);
        }
        return std::string();
    });
}

std::string System16Dir() {
    const std::string system = SystemDir(false);
    // LastPos is 1-based and gives 0 when the text is absent. For "C:\Windows\System32" it gives
    // 18, so the 17 characters before the "3" and the rest after the "2" join to
    // "C:\Windows\System", which is used when that folder exists.
    const int at = LastPos("32", system);
    if (at > 0) {
        const std::string without32 = system.substr(0, static_cast<size_t>(at - 1)) +
                                      system.substr(static_cast<size_t>(at + 1));
        if (DirectoryExists(without32)) return without32;
    }
    // Next comes the System folder inside the Windows directory, and last the system directory
    // unchanged.
    const std::string windowsSystem = WindowsDir(true) + "System";
    return DirectoryExists(windowsSystem) ? windowsSystem : system;
}

std::string FontsDir() {
    const std::string fonts = RegReadValue(kShellFolders, "Fonts", "");
    // A registry value that is empty or names a folder that does not exist is ignored.
    return !fonts.empty() && DirectoryExists(fonts) ? fonts : WindowsDir(true) + "Fonts";
}

std::string OriginDir() {
    const std::string origin = RegReadValue(kDynData, "OriginDir", "");
    return origin.empty() ? ExeDir(false) : origin;
}

std::string ProgramFilesDir() { return RegReadValue(kCurrentVersion, "ProgramFilesDir", ""); }

std::string CommonFilesDir() { return RegReadValue(kCurrentVersion, "CommonFilesDir", ""); }

TSystemFolders ThisSystemFolders() {
    TSystemFolders folders;
    folders.windows = WindowsDir(false);
    folders.system = SystemDir(false);
    // NormalizeDir(..., false) drops one trailing backslash; the Windows, system and temp
    // directories are asked without one directly.
    folders.system16 = NormalizeDir(System16Dir(), false);
    folders.temp = TempDir(false);
    folders.programFiles = NormalizeDir(ProgramFilesDir(), false);
    folders.commonFiles = NormalizeDir(CommonFilesDir(), false);
    folders.fonts = NormalizeDir(FontsDir(), false);
    return folders;
}

std::string ScriptFileName(bool withDir) { return FileInExeDir("Setup.txt", withDir); }
std::string UninstallFileName(bool withDir) { return FileInExeDir(kUninstallScriptName, withDir); }
std::string LogFileName(bool withDir) { return FileInExeDir("Setup.log", withDir); }

}  // namespace installer
