#pragma once
// A package laid out in a scratch folder and planned on a machine with plain folders and
// nothing installed.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BuiltInText.h"
#include "InstallPlan.h"
#include "PackageCheck.h"
#include "RegKeyPaths.h"
#include "scratch_dir.h"


namespace testsupport {

inline TPlanSystem TestPlanSystem() {
    TPlanSystem system;
    system.folders.windows = "C:\\Win";
    system.folders.system = "C:\\Win\\System32";
    system.folders.system16 = "C:\\Win\\System";
    system.folders.temp = "C:\\Temp";
    system.folders.programFiles = "C:\\Programs";
    system.folders.commonFiles = "C:\\Programs\\Common";
    system.folders.fonts = "C:\\Win\\Fonts";
    system.shellFolders[installer::kDoriPrograms][0] = "C:\\Menu\\Programs";
    system.shellFolders[installer::kDoriDesktop][0] = "C:\\Desk";
    system.shellFolders[installer::kDoriStartMenu][0] = "C:\\Menu";
    system.directoryExists = [](const std::string& dir) {
        return dir == "C:" || dir == "C:\\" || dir == "C:\\Win" || dir == "C:\\Programs";
    };
    system.fileExists = [](const std::string&) { return false; };
    return system;
}

// Writes the script and the files (each holding "x") into `dir`, checks the package and plans
// it into `target` (the script's when empty) on `system`.
inline TInstallPlan PlanPackage(const ScratchDir& dir, const std::string& script,
                                const std::vector<std::string>& files,
                                const std::string& target = "",
                                const TPlanSystem& system = TestPlanSystem()) {
    WriteFileBytes(dir / "Setup.txt", script);
    for (const std::string& name : files) {
        const std::filesystem::path path = std::filesystem::path(dir.Path()) / name;
        std::filesystem::create_directories(path.parent_path());
        WriteFileBytes(path.string(), "x");
    }
    TCheckedPackage checked;
    CheckPackage(TPackageDir(dir.Path()), BuiltInLanguageText(), checked);
    return PlanInstallation(checked.script, TPackageDir(dir.Path()), system, target,
                            BuiltInLanguageText());
}

}  // namespace testsupport
