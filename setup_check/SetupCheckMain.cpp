// setup-check / SetupCheck.exe: checks a Setup.txt package and plans its silent installation.
//
//   setup-check [--plan] [--json] [--target DIR] [--uninstall-txt FILE] PACKAGE_DIR
//
// Exit code 0 when there is no error, 1 with errors, 2 when the package cannot be read (or the
// command line is wrong).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "BuiltInText.h"
#include "CheckReport.h"
#include "InstallPlan.h"
#include "PackageCheck.h"
#include "PlanSystem.h"

using namespace installer;
using namespace setup;

namespace {

int Usage() {
    std::cerr << "usage: setup-check [--plan] [--json] [--target DIR] [--uninstall-txt FILE] "
                 "PACKAGE_DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool plan = false;
    bool json = false;
    std::string target;
    std::string uninstallFile;
    std::string packageDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plan") {
            plan = true;
        } else if (arg == "--json") {
            json = true;
        } else if ((arg == "--target" || arg == "--uninstall-txt") && i + 1 < argc) {
            (arg == "--target" ? target : uninstallFile) = argv[++i];
            if (arg == "--uninstall-txt") plan = true;
        } else if (!arg.empty() && arg[0] != '-' && packageDir.empty()) {
            packageDir = arg;
        } else {
            return Usage();
        }
    }
    if (packageDir.empty()) return Usage();

    const TPackageDir package(packageDir);
    const std::string builtIn = BuiltInLanguageText();
    TCheckedPackage checked;
    if (!CheckPackage(package, builtIn, checked)) {
        std::cerr << "setup-check: cannot read " << packageDir << "/Setup.txt\n";
        return 2;
    }
    const TPlanSystem system = ThisPlanSystem();
    TInstallPlan installPlan;
    if (plan) installPlan = PlanInstallation(checked.script, package, system, target, builtIn);
    if (!uninstallFile.empty()) {
        std::ofstream out(uninstallFile, std::ios::binary | std::ios::trunc);
        out << UninstallText(installPlan);
        if (!out) {
            std::cerr << "setup-check: cannot write " << uninstallFile << "\n";
            return 2;
        }
    }
    if (json) {
        std::cout << ReportJson(packageDir, checked.findings, plan ? &installPlan : nullptr,
                                plan ? &system : nullptr);
    } else {
        std::cout << FindingsText(checked.findings);
        if (plan) std::cout << PlanText(installPlan, system);
    }
    return CountFindings(checked.findings, Severity::Error) > 0 ? 1 : 0;
}
