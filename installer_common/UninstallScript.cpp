/*
 * Names the header keys of UnInstall.txt through a table indexed by HeaderKey, builds key=value
 * lines, finds a key's value by a case-insensitive scan of the lines, and loads the file as lines
 * through ReadTextFile and SplitLines.
 */
#include "UninstallScript.h"

#include <cassert>

#include "MsgBoxText.h"
#include "TextFile.h"
#include "Utils.h"

namespace installer {

const char kUninstallScriptName[] = "UnInstall.txt";

namespace {

const char* const kKeyNames[] = {
    "Version",       "ComposerVersion", "PROG_NAME",       "COMPANY_URL",  "CHAR_SET",
    "GET_DIALOG_BITMAP_3D_FRAME",       "GET_AUTO_UPDATE_EXE_FILE_NAME",   "CONFIRM_CAPTION",
    "CONFIRM_TEXT",  "BUTTON_CLOSE",    "S1",              "S2",           "LABEL1",
    "LABEL2",        "LABEL3",          "LABEL4",          "LABEL5",       "LABEL6",
    "RunTimeDir_1",  "RunTimeDir_2",    "RunTimeDir_3",    "SetupType",    "GroupNames",
    "TargetDir",     "SharedDir",       "AuxiliaryDir",
};
// The last enumerator plus one must equal the table's length, so a key added without its name
// fails to compile; the order of names is not checked.
static_assert(sizeof kKeyNames / sizeof kKeyNames[0] ==
                  static_cast<size_t>(HeaderKey::AuxiliaryDir) + 1,
              "one name per header key");

// Maps a 1-based number onto consecutive enumerators: LabelKey(3) is Label1 + 2, which is Label3.
// The caller must keep `number` in 1..count; the assert is the only check.
HeaderKey Numbered(HeaderKey first, int number, int count) {
    assert(number >= 1 && number <= count);
    (void)count;
    return static_cast<HeaderKey>(static_cast<int>(first) + number - 1);
}

}  // namespace

const char* HeaderKeyName(HeaderKey key) { return kKeyNames[static_cast<size_t>(key)]; }

HeaderKey LabelKey(int number) { return Numbered(HeaderKey::Label1, number, 6); }
HeaderKey RunTimeDirKey(int number) { return Numbered(HeaderKey::RunTimeDir1, number, 3); }

std::string HeaderLine(HeaderKey key, const std::string& value) {
    return std::string(HeaderKeyName(key)) + "=" + value;
}

std::string HeaderValue(const std::vector<std::string>& lines, HeaderKey key) {
    const char* name = HeaderKeyName(key);
    for (const std::string& line : lines) {
        const size_t equals = line.find('=');
        // The key part is not trimmed, so "PROG_NAME =x" does not match PROG_NAME; the value keeps
        // everything after the first '=', further '=' included.
        if (equals != std::string::npos && EqualText(line.substr(0, equals), name))
            return line.substr(equals + 1);
    }
    return "";
}

bool ReadUninstallScript(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    lines = SplitLines(text);
    return true;
}

}  // namespace installer
