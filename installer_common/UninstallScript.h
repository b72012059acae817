#pragma once
// UnInstall.txt as Setup writes it and UnInstall and the package checker read it: its file
// name, the keys of its header and the whole file's lines. The record keywords are in
// UninstallRecords.h. Pure: no windows.h.
#include <string>
#include <vector>

namespace installer {

// "UnInstall.txt": the script in the target directory, beside its uninstaller.
extern const char kUninstallScriptName[];

// The header keys, each written "key=value" on a line of its own.
enum class HeaderKey {
    Version,                 // "1.0"
    ComposerVersion,
    ProgName,                // PROG_NAME
    CompanyUrl,
    CharSet,
    DialogBitmap3dFrame,     // GET_DIALOG_BITMAP_3D_FRAME: "1" or "0"
    AutoUpdateExeFileName,   // GET_AUTO_UPDATE_EXE_FILE_NAME
    ConfirmCaption,
    ConfirmText,
    ButtonClose,
    S1,
    S2,
    Label1, Label2, Label3, Label4, Label5, Label6,
    RunTimeDir1, RunTimeDir2, RunTimeDir3,
    SetupType,
    GroupNames,
    TargetDir,
    SharedDir,
    AuxiliaryDir,
};

// The key as the file spells it ("PROG_NAME", "RunTimeDir_1"); static text.
const char* HeaderKeyName(HeaderKey key);
// LABEL1 ... LABEL6 and RunTimeDir_1 ... RunTimeDir_3 by their number.
HeaderKey LabelKey(int number);
HeaderKey RunTimeDirKey(int number);
// key + "=" + value.
std::string HeaderLine(HeaderKey key, const std::string& value);
// The value of the first line whose part before the first "=" equals the key ignoring case
// (not trimmed); "" when no line matches.
std::string HeaderValue(const std::vector<std::string>& lines, HeaderKey key);

// The lines of the file at `path` (CR LF, LF or CR between them); false when it does not exist
// or cannot be read, with `lines` left empty.
bool ReadUninstallScript(const std::string& path, std::vector<std::string>& lines);

}  // namespace installer
