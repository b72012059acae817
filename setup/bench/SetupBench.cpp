// Times one installation run of the wizard: the script PACKAGE_DIR\Setup.txt is read, the
// wizard is created (hidden) over it with the package as its source folder and prepared as the
// start-up code prepares it, and its copy page is shown (the script names CopyFilesDlg and
// asks for a silent setup); then the copy page's timer event, which runs the whole
// installation, is timed. Prints one line:
//   <seconds> files=<copied> uninstall_lines=<n> boxes=<n>
// files counts the "  Copy File: ... OK" lines of the setup log (the script asks for one);
// boxes counts the message boxes and modal dialogs, which go to the scripted interaction, so
// nothing can block. Exit 1 when the run did not complete, a box was shown, or the copied
// files are not the package's files (every file in the package but Setup.txt, counted before
// the run). The registry keys the run recorded in UnInstall.txt are deleted afterwards.
//   SetupBench PACKAGE_DIR
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "Handles.h"
#include "RegOp.h"
#include "SDialog.h"
#include "SLang.h"
#include "SScript.h"
#include "ScriptedInteraction.h"
#include "UninstallRecords.h"
#include "Utils.h"

using namespace installer;
using namespace setup;

namespace {

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// The files below `dir`, in every sub-folder, except `skip` directly in `dir`.
size_t CountFiles(const std::string& dir, const char* skip) {
    size_t count = 0;
    WIN32_FIND_DATAA found;
    FindHandle search(FindFirstFileA((dir + "\\*").c_str(), &found));
    if (!search.Valid()) return 0;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            count += CountFiles(dir + "\\" + name, nullptr);
        } else if (!skip || !EqualText(name, skip)) {
            ++count;
        }
    } while (FindNextFileA(search.Get(), &found));
    return count;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

size_t CopiedFiles(const std::vector<std::string>& log) {
    size_t count = 0;
    for (const std::string& line : log) {
        if (line.rfind("  Copy File: ", 0) == 0 && EndsWith(line, " ... OK")) ++count;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PACKAGE_DIR\n", argv[0]);
        return 2;
    }
    const std::string package = argv[1];
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    LoadBuiltInLanguage();
    ui::ScriptedInteraction interaction;

    TScript script;
    if (!script.Load(package + "\\Setup.txt")) {
        std::fprintf(stderr, "cannot read %s\\Setup.txt\n", package.c_str());
        return 1;
    }
    const size_t expected = CountFiles(package, "Setup.txt");

    TSDialogForm wizard;
    if (!wizard.CreateWizard()) {
        std::fprintf(stderr, "cannot create the wizard's window\n");
        return 1;
    }
    wizard.SetScript(script);
    wizard.SetSourceDir(package);
    wizard.PrepareWizard();
    wizard.SetRunTimeDirs();
    if (wizard.SetupStartStep()) {
        std::fprintf(stderr, "the Setup Start event asked to abort\n");
        return 1;
    }
    wizard.FormShow();

    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    wizard.CopyFilesTimerTimer();
    QueryPerformanceCounter(&end);

    for (const std::string& line : wizard.UninstallLines()) {
        RecordKind kind;
        std::string argument;
        if (ParseRecordLine(line, kind, argument) && kind == RecordKind::RemoveRegKey)
            DeleteRegKey(argument);
    }

    const size_t copied = CopiedFiles(wizard.LogLines());
    const size_t boxes =
        interaction.CallsOf("MessageBox").size() + interaction.CallsOf("ShowModal").size();
    std::printf("%.6f files=%zu uninstall_lines=%zu boxes=%zu\n", Seconds(start, end), copied,
                wizard.UninstallLines().size(), boxes);
    const SetupOutcome outcome = wizard.Run().outcome;
    if (outcome != SetupOutcome::Completed) {
        std::fprintf(stderr, "the run did not complete (outcome %d)\n", static_cast<int>(outcome));
        return 1;
    }
    if (copied != expected) {
        std::fprintf(stderr, "%zu files copied, the package holds %zu\n", copied, expected);
        return 1;
    }
    return boxes > 0 ? 1 : 0;
}
