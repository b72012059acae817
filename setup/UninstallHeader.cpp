/*
 * Builds the lines of the uninstall header from THeaderValues: a fixed version line, the composer
 * build, the program settings, the confirmation texts, S1, S2 and six labels, with empty lines
 * between the groups. The last entry is an empty line whose second member is true.
 */
#include "UninstallHeader.h"

#include "Utils.h"

std::vector<THeaderLine> UninstallHeaderLines(const THeaderValues& values) {
    std::vector<THeaderLine> lines = {
        {"Version=1.0"},
        {"ComposerVersion=" + values.composerBuild},
        {""},
        {"PROG_NAME=" + values.progName},
        {"COMPANY_URL=" + values.companyUrl},
        {"CHAR_SET=" + std::to_string(values.charset)},
        {"GET_DIALOG_BITMAP_3D_FRAME=" + std::string(1, BoolDigit(values.bitmap3dFrame))},
        {"GET_AUTO_UPDATE_EXE_FILE_NAME=" + values.autoUpdateExe},
        {""},
        {"CONFIRM_CAPTION=" + values.confirmCaption},
        {"CONFIRM_TEXT=" + values.confirmText},
        {"BUTTON_CLOSE=" + values.buttonClose},
        {"S1=" + values.s1},
        {"S2=" + values.s2},
    };
    // labels[0] to labels[5] become LABEL1 to LABEL6, so labels must hold at least six entries.
    for (int i = 0; i < 6; ++i)
        lines.push_back({"LABEL" + std::to_string(i + 1) + "=" + values.labels[i]});
    lines.push_back({"", true});
    return lines;
}
