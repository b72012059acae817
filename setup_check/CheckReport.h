#pragma once
// The checker's output: plain text for people, JSON for tools. Pure.
#include <string>

#include "InstallPlan.h"
#include "PackageCheck.h"

// "Setup.txt:LINE: error: TEXT" per finding, then the counts.
std::string FindingsText(const std::vector<TFinding>& findings);
// The plan: directories, files, operations, shortcuts, execute items, UnInstall.txt.
std::string PlanText(const TInstallPlan& plan, const TPlanSystem& system);
// One JSON object: the package, the counts, the findings and, when `plan` is given, the plan.
std::string ReportJson(const std::string& package, const std::vector<TFinding>& findings,
                       const TInstallPlan* plan, const TPlanSystem* system);
// The planned UnInstall.txt as Setup writes it: every line ended by CR LF.
std::string UninstallText(const TInstallPlan& plan);
