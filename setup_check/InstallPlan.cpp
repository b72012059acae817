/*
 * Works out what a silent installation with the wizard's default choices would do, without
 * touching the machine. TPlanner picks the language, directories, setup type, groups, associations
 * and shortcut boxes the way the untouched pages would. It then drives Setup's own TRunSequence
 * against a TPlannedMachine, which writes the planned operations into the shared TInstallPlan.
 * TPlanWindow takes the run's window calls and keeps only the error that would stop the run.
 * PlanInstallation builds a TPlanner for a single run.
 */
#include "InstallPlan.h"

#include "DecimalText.h"
#include "ExecCompare.h"
#include "GroupRows.h"
#include "LangFile.h"
#include "PathText.h"
#include "PlannedMachine.h"
#include "RunRecords.h"
#include "RunSequence.h"
#include "SScript.h"
#include "ShortcutBoxes.h"
#include "UninstallLines.h"
#include "Utils.h"

using namespace installer;
using namespace setup;

namespace {

// The run's window in a plan: nothing to show; what would stop the run is noted in the plan.
class TPlanWindow : public TRunWindow {
public:
    // The window and the planner's machine both write into the same plan object. The window holds
    // the machine only to turn source paths into package names.
    TPlanWindow(TInstallPlan& plan, const TPlannedMachine& machine)
        : plan_(plan), machine_(machine) {}

    void AddLogLine(const std::string&) override {}
    void ShowRunStarting() override {}
    void ShowRunScreen() override {}
    void SetProgressTotal(int) override {}
    void StepProgress() override {}
    void ShowCopiedFile(const std::string&) override {}
    void ProcessMessages(int) override {}
    void CloseSetup() override {}
    void RunCompleted() override {}
    void RunStopped() override {}

    void ShowError(const TRunError& error) override {
        // Only the first stopping error is kept. Later errors in the same run leave the recorded
        // reason as it is.
        if (!plan_.stoppedAt.empty()) return;
        switch (error.kind) {
        case TRunError::Kind::DirectoryNotCreated:
            plan_.stoppedAt = "the directory \"" + error.path + "\" cannot be created";
            break;
        case TRunError::Kind::SourceMissing: {
            // The name is looked up inside the package. When the lookup gives nothing, the full
            // source path is shown instead.
            const std::string name = machine_.PackageName(error.path);
            plan_.stoppedAt = "\"" + (name.empty() ? error.path : name) +
                              "\" is not in the package (Setup stops with \"File not found!\")";
            break;
        }
        case TRunError::Kind::RecordsUnreadable:
            plan_.stoppedAt = "\"" + error.path + "\" cannot be read";
            break;
        }
    }

private:
    TInstallPlan& plan_;
    const TPlannedMachine& machine_;
};

// A planned run: the wizard's default choices, then Setup's run sequence on the planned
// machine.
class TPlanner {
public:
    // The members are built in their declared order, not the order in this list. plan_ is declared
    // before machine_ and window_, and both keep references to it, so that declared order must
    // stay.
    TPlanner(const TScript& script, const TPackageDir& package, const TPlanSystem& system,
             const std::string& builtInText)
        : script_(script),
          package_(package),
          machine_(system, package, package.Dir(), plan_),
          window_(plan_, machine_),
          system_(system) {
        builtIn_.Parse(builtInText);
    }

    TInstallPlan Run(const std::string& targetOverride) {
        // The steps run in a fixed order. The language comes first because ChooseDefaults copies
        // charset_. Uninstall lines are collected only after the sequence has run, because the
        // machine records them during the run.
        plan_.createsUninstall = script_.Flag(ScriptCommand::SET_CREATE_UNINSTALL);
        LoadLanguage();
        TRunState state;
        ChooseDirectories(targetOverride, state.choices);
        ChooseDefaults(state.choices);
        ListExecuteItems();
        TRunSequence(script_, state, machine_, window_).Run();
        plan_.uninstallLines = machine_.UninstallLines();
        return plan_;
    }

private:
    const std::string& Text(ScriptCommand command) const { return script_.Text(command); }

    std::string Lang(const std::string& section, const std::string& key,
                     const std::string& fallback) const {
        // Until a package language has been loaded, only the built-in English text is searched.
        return LookupLangText(builtIn_, hasChosen_ ? &chosen_ : nullptr, section, key, fallback);
    }

    // The language Setup would choose on the planned machine, from the package's files.
    void LoadLanguage() {
        // Only language mode 2 picks a file from the package. In every other mode the plan keeps
        // the built-in English text and charset 0.
        if (script_.Number(ScriptCommand::SET_LANG_FLAG) != 2) return;
        const std::string dir = LanguageDirOf(
            ".", [this](const std::string& langDir) { return package_.HasDirectory(langDir); });
        const std::string name = ChooseLanguageName(
            Text(ScriptCommand::SET_LANG_NAMES), system_.userLangId,
            [this, &dir](const std::string& candidate) {
                std::string text, id;
                TLangFile file;
                if (package_.ReadFile(dir + candidate + ".lng", text)) file.Parse(text);
                // A candidate file that is missing or unreadable parses to nothing, so Find fails
                // and the candidate's ID is -1. A LangID that is not a decimal number also gives
                // -1.
                return file.Find("General", "LangID", id) ? DecimalOr(id, -1) : -1;
            },
            package_.HasFile(dir + "English.lng"));
        // An empty name means no candidate was chosen, so the built-in text stays in use.
        if (name.empty()) return;
        std::string text;
        package_.ReadFile(dir + name + ".lng", text);
        chosen_.Parse(text);
        hasChosen_ = true;
        charset_ = LangFileCharset(chosen_);
        // Removes the first two characters, the "." and the separator added by LanguageDirOf, so
        // the plan shows the path inside the package.
        plan_.languageFile = (dir + name + ".lng").substr(2);
    }

    // The wizard's target directory, then the common and auxiliary directories as the run
    // asks for them (the application folder set by then).
    void ChooseDirectories(const std::string& targetOverride, TRunChoices& c) {
        // An override target replaces the script's SET_TARGET_DIR as given, and its macros are not
        // expanded.
        const std::string target = targetOverride.empty()
                                       ? machine_.ExpandPathMacros(Text(ScriptCommand::SET_TARGET_DIR))
                                       : targetOverride;
        c.targetDir = NormalizeDir(target, false);
        // The directories are set one at a time, so each later expansion can use the ones before
        // it. The common directory can refer to the target directory, and the auxiliary directory
        // can refer to both.
        machine_.SetInstallDirs(c.targetDir, "", "");
        c.commonDir = NormalizeDir(machine_.ExpandPathMacros(Text(ScriptCommand::SET_COMMON_DIR)), false);
        machine_.SetInstallDirs(c.targetDir, c.commonDir, "");
        c.auxDir = NormalizeDir(machine_.ExpandPathMacros(Text(ScriptCommand::SET_AUX_DIR)), false);
        machine_.SetInstallDirs(c.targetDir, c.commonDir, c.auxDir);
        plan_.targetDir = c.targetDir;
        plan_.commonDir = c.commonDir;
        plan_.auxDir = c.auxDir;
        plan_.uninstallScriptPath =
            UninstallScriptPathFor(c.targetDir, Text(ScriptCommand::SET_PROG_STAMP));
    }

    // What the pages hold when nobody changes them: the setup type button checked at start,
    // the groups ticked at start, every association, the Shortcut page's boxes and folder.
    void ChooseDefaults(TRunChoices& c) {
        const bool hasType = script_.HasPage("SetupType");
        const bool hasCustom = script_.HasPage("Custom");
        std::vector<TGroupRow> rows;
        std::vector<bool> ticked;
        for (const TScriptGroup& group : script_.Groups()) {
            rows.push_back(ParseGroupRow(group.data));
            // Whether a group is ticked at start depends on whether the script has a SetupType
            // page and a Custom page.
            ticked.push_back(RowCheckedAtStart(rows.back(), hasType, hasCustom));
        }
        const SetupType type = DefaultSetupType(script_);
        c.selectedGroups = SelectedRows(rows, type, ticked);
        c.setupTypeName = SetupTypeName(type);
        c.groupNames = SelectedGroupNames(rows, c.selectedGroups);
        // The byte count is rounded to the nearest whole number by adding 0.5 and truncating:
        // 1023.6 becomes 1024.
        c.requiredBytes =
            static_cast<long long>(RequiredSize(rows, c.selectedGroups, false, SizeUnit::Bytes) + 0.5);
        c.progressTotal = ProgressTotal(rows, c.selectedGroups);
        // Every association in the script counts as ticked, as the list would be if nobody
        // untouched it.
        c.tickedAssociations = script_.List(ScriptCommand::SET_ADD_ASSOCIATION_ITEM);
        c.programFolder = Text(ScriptCommand::SET_START_PROGRAM_DORI_FOLDER);
        // The four links are kept in this fixed order: start menu, desktop, send to, startup. This
        // matches the order of the wizard's four check boxes in optionalLinks and linkNames.
        const ScriptCommand links[4] = {
            ScriptCommand::SET_START_MENU_DORI_NAME, ScriptCommand::SET_DESKTOP_DORI_NAME,
            ScriptCommand::SET_SENDTO_DORI_NAME, ScriptCommand::SET_STARTUP_DORI_NAME};
        for (size_t i = 0; i < 4; ++i) {
            const TLinkName link = ParseLinkName(Text(links[i]));
            c.optionalLinks[i] = link.checked;
            c.linkNames[i] = link.name;
        }
        c.sourceDir = package_.Dir();
        c.charset = charset_;
        c.language = [this](const std::string& section, const std::string& key,
                            const std::string& fallback) { return Lang(section, key, fallback); };
        plan_.setupType = c.setupTypeName;
        plan_.groupNames = c.groupNames;
    }

    void ListExecuteItems() {
        for (const std::string& item : script_.List(ScriptCommand::SET_PERFORM_EXECUTE_OP)) {
            const std::string record = DelimItem(item, 0);
            const char event = EventChar(DelimItem(record, 2));
            // Event characters '1' to '6' index kEventList from 0, so '3' picks its third entry.
            // Any other character is listed as "(no event)".
            const std::string eventName =
                event >= '1' && event <= '6' ? DelimItem(kEventList, event - '1') : "(no event)";
            plan_.executeItems.push_back({eventName, DelimItem(record, 1)});
        }
    }

    const TScript& script_;
    const TPackageDir& package_;
    TInstallPlan plan_;
    TPlannedMachine machine_;
    TPlanWindow window_;
    const TPlanSystem& system_;
    TLangFile builtIn_;
    TLangFile chosen_;
    bool hasChosen_ = false;
    // The charset stays 0 unless LoadLanguage reads it from a chosen language file.
    int charset_ = 0;
};

}  // namespace

TInstallPlan PlanInstallation(const TScript& script, const TPackageDir& package,
                              const TPlanSystem& system, const std::string& targetDir,
                              const std::string& builtInText) {
    // A new planner is built for each call, so no plan state is carried over from one call to the
    // next.
    return TPlanner(script, package, system, builtInText).Run(targetDir);
}
