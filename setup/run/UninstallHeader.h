#pragma once
// The header lines that open UnInstall.txt: the uninstaller's texts and settings. Pure: no
// windows.h.
#include <functional>
#include <string>
#include <vector>

namespace setup {

class TScript;

struct THeaderValues {
    std::string composerBuild;
    std::string progName;
    std::string companyUrl;
    int charset = 0;
    bool bitmap3dFrame = false;
    std::string autoUpdateExe;
    std::string confirmCaption;
    std::string confirmText;
    std::string buttonClose;
    std::string s1;
    std::string s2;
    std::string labels[6];
};

// A language text by section and key, with the text to use when the language has none.
using HeaderText = std::function<std::string(const std::string& section, const std::string& key,
                                             const std::string& fallback)>;

// The header's values from the script's settings, the language's character set and its
// [UnInstall] texts.
THeaderValues HeaderValuesOf(const TScript& script, int charset, const HeaderText& text);

// One header line and whether it is a forced empty line.
struct THeaderLine {
    std::string text;
    bool force = false;
};

// "Version=1.0", "ComposerVersion=", "" (not forced), "PROG_NAME=", "COMPANY_URL=",
// "CHAR_SET=", "GET_DIALOG_BITMAP_3D_FRAME=" ("1"/"0"), "GET_AUTO_UPDATE_EXE_FILE_NAME=", ""
// (not forced), "CONFIRM_CAPTION=", "CONFIRM_TEXT=", "BUTTON_CLOSE=", "S1=", "S2=",
// "LABEL1=" ... "LABEL6=", "" (forced).
std::vector<THeaderLine> UninstallHeaderLines(const THeaderValues& values);

}  // namespace setup
