/*
 * Builds the header that opens UnInstall.txt in two steps. HeaderValuesOf gathers the script's
 * settings and the language's [UnInstall] texts, each text falling back to the given default.
 * UninstallHeaderLines then turns those values into ordered key lines, so the lines can be built
 * without a script or a language at hand.
 */
#include "UninstallHeader.h"

#include "SScript.h"
#include "UninstallScript.h"
#include "Utils.h"

namespace setup {

using namespace installer;

THeaderValues HeaderValuesOf(const TScript& script, int charset, const HeaderText& text) {
    THeaderValues values;
    values.composerBuild = script.Text(ScriptCommand::SET_COMPOSER_BUILD);
    values.progName = script.Text(ScriptCommand::SET_PROG_NAME);
    values.companyUrl = script.Text(ScriptCommand::SET_COMPANY_URL);
    values.charset = charset;
    values.bitmap3dFrame = script.Flag(ScriptCommand::SET_DIALOG_BITMAP_3D_FRAME);
    values.autoUpdateExe = script.Text(ScriptCommand::SET_AUTO_UPDATE_EXE_FILE_NAME);
    // Every text comes through `text` with its fallback, so a language without an [UnInstall]
    // section still gives "Confirm", the confirm question and "Close", while s1, s2 and the labels
    // are left empty.
    values.confirmCaption = text("UnInstall", "ConfirmCaption", "Confirm");
    values.confirmText =
        text("UnInstall", "ConfirmText", "Are you sure you want to uninstall the program");
    values.buttonClose = text("UnInstall", "ButtonClose", "Close");
    values.s1 = text("UnInstall", "s1", "");
    values.s2 = text("UnInstall", "s2", "");
    // Keys are numbered from 1: i = 0 asks for "Label1" and i = 5 for "Label6".
    for (int i = 0; i < 6; ++i)
        values.labels[i] = text("UnInstall", "Label" + std::to_string(i + 1), "");
    return values;
}

std::vector<THeaderLine> UninstallHeaderLines(const THeaderValues& values) {
    // The order here is the order of the file. Both empty lines in this list are unforced; only
    // the closing one pushed below carries force = true.
    std::vector<THeaderLine> lines = {
        {HeaderLine(HeaderKey::Version, "1.0")},
        {HeaderLine(HeaderKey::ComposerVersion, values.composerBuild)},
        {""},
        {HeaderLine(HeaderKey::ProgName, values.progName)},
        {HeaderLine(HeaderKey::CompanyUrl, values.companyUrl)},
        {HeaderLine(HeaderKey::CharSet, std::to_string(values.charset))},
        {HeaderLine(HeaderKey::DialogBitmap3dFrame, std::string(1, BoolDigit(values.bitmap3dFrame)))},
        {HeaderLine(HeaderKey::AutoUpdateExeFileName, values.autoUpdateExe)},
        {""},
        {HeaderLine(HeaderKey::ConfirmCaption, values.confirmCaption)},
        {HeaderLine(HeaderKey::ConfirmText, values.confirmText)},
        {HeaderLine(HeaderKey::ButtonClose, values.buttonClose)},
        {HeaderLine(HeaderKey::S1, values.s1)},
        {HeaderLine(HeaderKey::S2, values.s2)},
    };
    // labels[0] goes under LabelKey(1), and so on up to labels[5] under LabelKey(6).
    for (int i = 0; i < 6; ++i)
        lines.push_back({HeaderLine(LabelKey(i + 1), values.labels[i])});
    lines.push_back({"", true});
    return lines;
}

}  // namespace setup
