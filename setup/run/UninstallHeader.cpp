#include "UninstallHeader.h"

#include "SScript.h"
#include "Utils.h"

THeaderValues HeaderValuesOf(const TScript& script, int charset, const HeaderText& text) {
    THeaderValues values;
    values.composerBuild = script.Text(ScriptCommand::SET_COMPOSER_BUILD);
    values.progName = script.Text(ScriptCommand::SET_PROG_NAME);
    values.companyUrl = script.Text(ScriptCommand::SET_COMPANY_URL);
    values.charset = charset;
    values.bitmap3dFrame = script.Flag(ScriptCommand::SET_DIALOG_BITMAP_3D_FRAME);
    values.autoUpdateExe = script.Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
    values.confirmCaption = text("UnInstall", "ConfirmCaption", "Confirm");
    values.confirmText =
        text("UnInstall", "ConfirmText", "Are you sure you want to uninstall the program");
    values.buttonClose = text("UnInstall", "ButtonClose", "Close");
    values.s1 = text("UnInstall", "s1", "");
    values.s2 = text("UnInstall", "s2", "");
    for (int i = 0; i < 6; ++i)
        values.labels[i] = text("UnInstall", "Label" + std::to_string(i + 1), "");
    return values;
}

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
    for (int i = 0; i < 6; ++i)
        lines.push_back({"LABEL" + std::to_string(i + 1) + "=" + values.labels[i]});
    lines.push_back({"", true});
    return lines;
}
