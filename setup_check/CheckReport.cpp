/*
 * Turns a package's findings and its planned installation into text: a plain listing for people, a
 * JSON object for tools and the UnInstall.txt body. Every function builds its result by appending
 * to a string and only reads its inputs. The JSON writers share Json and JsonList for escaping,
 * and the plain writers share Section for indented blocks. FindingsText and ReportJson take their
 * error and warning totals from CountFindings, so their counts agree.
 */
#include "CheckReport.h"

#include <cstdio>

using namespace installer;
using namespace setup;

namespace {

const char* SeverityName(Severity severity) {
    // Every severity other than Error is reported as "warning".
    return severity == Severity::Error ? "error" : "warning";
}

std::string Plural(int count, const char* what) {
    // Adds "s" for every count but one: 0 gives "0 errors", 1 gives "1 error", 2 gives "2 errors".
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string FlagsText(const TPlannedFile& file) {
    std::string text = "mode " + std::to_string(file.mode) + ", flags " + std::to_string(file.flags);
    if (file.service) text += ", service file";
    return text;
}

// An empty list writes nothing, not even its title, so sections with no entries are left out of
// the plan.
void Section(std::string& out, const char* title, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    out += std::string(title) + ":\n";
    for (const std::string& line : lines) out += "  " + line + "\n";
}

std::string Json(const std::string& text) {
    std::string out = "\"";
    // Runs over unsigned bytes so that bytes of 0x80 and above compare as 128 to 255 rather than
    // as negative values.
    for (unsigned char c : text) {
        char escaped[8];
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // 8-bit ANSI text: bytes above 127 are given as the Latin-1 characters they are.
            if (c < 0x20 || c >= 0x80) {
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    // Starting at the second item, each one is preceded by ", ", so ["a","b"] becomes ["a", "b"]
    // with no trailing comma.
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + Json(items[i]);
    return out + "]";
}

std::string PlanJson(const TInstallPlan& plan, const TPlanSystem& system) {
    std::string out = "{";
    out += "\"machine\": " + Json(system.description);
    out += ", \"targetDir\": " + Json(plan.targetDir);
    out += ", \"commonDir\": " + Json(plan.commonDir);
    out += ", \"auxiliaryDir\": " + Json(plan.auxDir);
    out += ", \"setupType\": " + Json(plan.setupType);
    out += ", \"groupNames\": " + Json(plan.groupNames);
    out += ", \"languageFile\": " + Json(plan.languageFile);
    out += ", \"directories\": " + JsonList(plan.directories);
    out += ", \"files\": [";
    for (size_t i = 0; i < plan.files.size(); ++i) {
        const TPlannedFile& f = plan.files[i];
        // Mode and flags are written as bare numbers, and move and service as JSON booleans.
        out += std::string(i ? ", " : "") + "{\"source\": " + Json(f.source) +
               ", \"destination\": " + Json(f.destination) + ", \"mode\": " +
               std::to_string(f.mode) + ", \"flags\": " + std::to_string(f.flags) +
               ", \"move\": " + (f.move ? "true" : "false") +
               ", \"service\": " + (f.service ? "true" : "false") + "}";
    }
    out += "], \"registryKeys\": " + JsonList(plan.registryKeys);
    out += ", \"registryOps\": " + JsonList(plan.registryOps);
    out += ", \"iniOps\": " + JsonList(plan.iniOps);
    out += ", \"environmentOps\": " + JsonList(plan.environmentOps);
    out += ", \"associations\": " + JsonList(plan.associations);
    out += ", \"openWith\": " + JsonList(plan.openWith);
    out += ", \"shortcuts\": [";
    for (size_t i = 0; i < plan.shortcuts.size(); ++i) {
        const TPlannedShortcut& s = plan.shortcuts[i];
        out += std::string(i ? ", " : "") + "{\"kind\": " + Json(s.kind) + ", \"name\": " +
               Json(s.name) + ", \"target\": " + Json(s.target) + ", \"path\": " + Json(s.path) +
               "}";
    }
    out += "], \"executeItems\": [";
    for (size_t i = 0; i < plan.executeItems.size(); ++i) {
        out += std::string(i ? ", " : "") + "{\"event\": " + Json(plan.executeItems[i].first) +
               ", \"name\": " + Json(plan.executeItems[i].second) + "}";
    }
    // Without an uninstall script the value is JSON null rather than an empty string, so a tool
    // can tell "none" apart from an empty path.
    out += "], \"uninstallScript\": " +
           (plan.createsUninstall ? Json(plan.uninstallScriptPath) : std::string("null"));
    out += ", \"uninstallLines\": " + JsonList(plan.uninstallLines);
    out += ", \"stoppedAt\": " + Json(plan.stoppedAt);
    return out + "}";
}

}  // namespace

std::string FindingsText(const std::vector<TFinding>& findings) {
    std::string out;
    for (const TFinding& finding : findings) {
        out += "Setup.txt:" + (finding.line > 0 ? std::to_string(finding.line) + ":" : "") +
               " " + SeverityName(finding.severity) + ": " + finding.text + " [" + finding.code +
               "]\n";
    }
    // The totals line is always written, even when there are no findings ("0 errors, 0 warnings").
    out += "setup-check: " + Plural(CountFindings(findings, Severity::Error), "error") + ", " +
           Plural(CountFindings(findings, Severity::Warning), "warning") + "\n";
    return out;
}

std::string PlanText(const TInstallPlan& plan, const TPlanSystem& system) {
    std::string out = "Plan of a silent installation with the default choices\n";
    out += "  machine: " + system.description + "\n";
    out += "  target directory: " + plan.targetDir + "\n";
    // The common and auxiliary directories are listed only when they are set. The target directory
    // and the setup type are always listed.
    if (!plan.commonDir.empty()) out += "  common directory: " + plan.commonDir + "\n";
    if (!plan.auxDir.empty()) out += "  auxiliary directory: " + plan.auxDir + "\n";
    out += "  setup type: " + plan.setupType + ", groups: " + plan.groupNames + "\n";
    out += "  language: " + (plan.languageFile.empty() ? "built-in English" : plan.languageFile) +
           "\n";
    // The plan records only the first error that stops the run, so at most one such line is
    // written.
    if (!plan.stoppedAt.empty()) out += "  THE RUN STOPS: " + plan.stoppedAt + "\n";
    Section(out, "Directories created", plan.directories);
    std::vector<std::string> files;
    for (const TPlannedFile& file : plan.files)
        files.push_back(std::string(file.move ? "move " : "copy ") + file.source + " -> " +
                        file.destination + "  (" + FlagsText(file) + ")");
    Section(out, "Files", files);
    Section(out, "Registry keys", plan.registryKeys);
    Section(out, "Registry operations", plan.registryOps);
    Section(out, "INI operations", plan.iniOps);
    Section(out, "Environment operations", plan.environmentOps);
    Section(out, "Associations", plan.associations);
    Section(out, "Open with", plan.openWith);
    std::vector<std::string> shortcuts;
    for (const TPlannedShortcut& s : plan.shortcuts)
        shortcuts.push_back(s.kind + ": " + s.name + " -> " + s.target + "  (" +
                            (s.path.empty() ? "no folder for the kind" : s.path) + ")");
    Section(out, "Shortcuts", shortcuts);
    std::vector<std::string> items;
    for (const auto& item : plan.executeItems) items.push_back(item.first + ": " + item.second);
    Section(out, "Execute items", items);
    // Without SET_CREATE_UNINSTALL the plan ends here with a note instead of the script lines.
    if (!plan.createsUninstall) {
        out += "UnInstall.txt: none (SET_CREATE_UNINSTALL is not set)\n";
        return out;
    }
    out += "UnInstall.txt (" + plan.uninstallScriptPath + "):\n";
    for (const std::string& line : plan.uninstallLines) out += "  | " + line + "\n";
    return out;
}

std::string ReportJson(const std::string& package, const std::vector<TFinding>& findings,
                       const TInstallPlan* plan, const TPlanSystem* system) {
    std::string out = "{\"package\": " + Json(package);
    out += ", \"errors\": " + std::to_string(CountFindings(findings, Severity::Error));
    out += ", \"warnings\": " + std::to_string(CountFindings(findings, Severity::Warning));
    out += ", \"findings\": [";
    for (size_t i = 0; i < findings.size(); ++i) {
        const TFinding& f = findings[i];
        // The line is written as a number even when it is zero, unlike in FindingsText.
        out += std::string(i ? ", " : "") + "{\"line\": " + std::to_string(f.line) +
               ", \"severity\": \"" + SeverityName(f.severity) + "\", \"code\": " + Json(f.code) +
               ", \"text\": " + Json(f.text) + "}";
    }
    out += "]";
    // The plan is added only when both pointers are non-null. Otherwise the object holds just the
    // package, the counts and the findings.
    if (plan && system) out += ", \"plan\": " + PlanJson(*plan, *system);
    return out + "}\n";
}

std::string UninstallText(const TInstallPlan& plan) {
    std::string text;
    // An empty list of uninstall lines gives an empty string.
    for (const std::string& line : plan.uninstallLines) text += line + "\r\n";
    return text;
}
