/*
 * Handles the uninstaller's work outside the main run: its long path, the check for its script,
 * the confirmation box, the removal of an auto-update program and its running "X_" copy, and
 * self-deletion. For self-deletion, a batch is written into the temp directory from
 * SelfDeleteBatch and started hidden and detached through the command processor. The batch keeps
 * retrying the delete while the uninstaller is still ending.
 */
#include "UnStartup.h"

#include <windows.h>

#include <fstream>

#include "FailureTrace.h"
#include "Files.h"
#include "Handles.h"
#include "MsgBox.h"
#include "MsgBoxText.h"
#include "PathText.h"
#include "Process.h"
#include "SysInfo.h"
#include "SysPaths.h"
#include "UnScript.h"
#include "UserInteraction.h"
#include "Wait.h"

using namespace installer;

namespace uninstall {

namespace {

constexpr UINT kRightToLeftFlags = MB_RIGHT | MB_RTLREADING;

bool WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // The stream's state reports a failure either to open or to write.
    return static_cast<bool>(out);
}

void StartHidden(const std::string& batchPath, CommandProcessor processor) {
    char comspec[MAX_PATH] = {};
    // When COMSPEC is missing, the bare name cmd.exe is used.
    if (!GetEnvironmentVariableA("COMSPEC", comspec, sizeof comspec)) lstrcpyA(comspec, "cmd.exe");
    // The batch counts its tries with SET /A, which needs cmd's extensions even where the
    // registry switches them off.
    const char* extensions = processor == CommandProcessor::kCmd ? " /E:ON" : "";
    // Example: "C:\WINDOWS\system32\cmd.exe" /E:ON /c "C:\TEMP\_DEL_ME_.BAT".
    std::string command =
        std::string("\"") + comspec + "\"" + extensions + " /c \"" + batchPath + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    // The batch must not hold the uninstaller's folder as its current folder.
    const std::string tempDir = TempDir(false);
    // CreateProcessA may write into its command line, so it gets the string's own buffer.
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | DETACHED_PROCESS, nullptr, tempDir.c_str(), &startup,
                        &process)) {
        TraceFailure("CreateProcess", command, GetLastError());
        return;
    }
    // Nothing waits for the batch: its handles are closed at once.
    ProcessHandles handles(process);
}

}  // namespace

std::string UninstallerPath() {
    const std::string path = ExePath();
    // A first call without a buffer returns the size needed, including the terminator. Zero means
    // failure, and the path is then kept as given.
    const DWORD size = GetLongPathNameA(path.c_str(), nullptr, 0);
    if (size == 0) return path;
    std::string longPath(size, '\0');
    const DWORD length = GetLongPathNameA(path.c_str(), &longPath[0], size);
    // A length not below size means the buffer was too small, because the result changed between
    // the calls; the original path is kept then.
    if (length == 0 || length >= size) return path;
    longPath.resize(length);
    return longPath;
}

bool CheckScript(const std::string& scriptPath, bool silent) {
    if (FileExists(scriptPath)) return true;
    if (!silent)
        TopErrorBox(nullptr, scriptPath + "\\nScript file not found.\\n\\nUnInstall aborted!");
    return false;
}

bool ConfirmUninstall(const std::vector<std::string>& scriptLines) {
    const std::string text = TopBoxLines("\\n\\n" + ConfirmationQuestion(scriptLines) + "\\n\\n");
    UINT flags = MB_YESNO | MB_ICONQUESTION;
    // A right-to-left charset in the script header aligns the box text to the right and sets
    // right-to-left reading.
    if (IsRightToLeftCharset(HeaderCharSet(scriptLines))) flags |= kRightToLeftFlags;
    const int answer = ui::Interaction().MessageBox(
        nullptr, text, HeaderValue(scriptLines, HeaderKey::ConfirmCaption), flags);
    PumpOneMessage();
    // Any answer other than Yes, including a closed box, counts as declining.
    return answer == IDYES;
}

void RemoveAutoUpdateFiles(const std::string& exeDir, const std::string& autoUpdateName,
                           bool endRunningCopy) {
    // An empty name means there is no auto-update program to remove.
    if (autoUpdateName.empty()) return;
    const std::string dir = NormalizeDir(exeDir, true);
    RemoveFile(dir + autoUpdateName);
    const std::string copy = dir + "X_" + autoUpdateName;
    if (!FileExists(copy)) return;
    if (endRunningCopy) {
        // A running copy is ended and awaited first, since its file cannot be removed while it
        // runs.
        TerminateProgram(copy, true);
        WaitForProgramEnd(copy);
        WaitPumping(100);
    }
    RemoveFile(copy);
}

void SelfDelete(const std::string& exePath, bool removeDirectory) {
    const std::string batchPath = TempDir(true) + "_DEL_ME_.BAT";
    // Created first so that it has a short name to write into itself.
    if (!WriteWholeFile(batchPath, "ABC\r\n")) return;
    const CommandProcessor processor =
        IsWin9x() ? CommandProcessor::kCommandCom : CommandProcessor::kCmd;
    const std::string batch =
        SelfDeleteBatch(ShortPathOf(exePath), ShortPathOf(NormalizeDir(FileDirOf(exePath), false)),
                        ShortPathOf(batchPath), removeDirectory, processor);
    if (!WriteWholeFile(batchPath, batch)) return;
    StartHidden(batchPath, processor);
}

}  // namespace uninstall
