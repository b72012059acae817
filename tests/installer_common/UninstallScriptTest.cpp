// UnInstall.txt's header keys and reading the whole file, as Setup, UnInstall and the package
// checker share them.
#include "UninstallScript.h"

#include <gtest/gtest.h>

#include "scratch_dir.h"

using namespace installer;

namespace {

using Lines = std::vector<std::string>;

TEST(UninstallScript, KeysAsTheFileSpellsThem) {
    // HeaderKeyName gives the spelling used in the file, and LabelKey and RunTimeDirKey turn a
    // number into the matching key.
    const struct {
        HeaderKey key;
        const char* name;
    } cases[] = {
        {HeaderKey::Version, "Version"},
        {HeaderKey::ProgName, "PROG_NAME"},
        {HeaderKey::DialogBitmap3dFrame, "GET_DIALOG_BITMAP_3D_FRAME"},
        {HeaderKey::AutoUpdateExeFileName, "GET_AUTO_UPDATE_EXE_FILE_NAME"},
        {LabelKey(1), "LABEL1"},
        {LabelKey(6), "LABEL6"},
        {RunTimeDirKey(3), "RunTimeDir_3"},
        {HeaderKey::SetupType, "SetupType"},
        {HeaderKey::AuxiliaryDir, "AuxiliaryDir"},
    };
    for (const auto& c : cases) EXPECT_STREQ(HeaderKeyName(c.key), c.name);
    // A header line is the key name, an equals sign and the value.
    EXPECT_EQ(HeaderLine(HeaderKey::TargetDir, "C:\\App"), "TargetDir=C:\\App");
}

TEST(UninstallScript, FirstMatchingLineWinsIgnoringCaseOfTheKey) {
    const Lines script = {"Version=1.0", "prog_name=First", "PROG_NAME=Second", "S1=a=b",
                          "COMPANY_URL =Spaced"};
    // The key compare ignores case, and the earliest matching line wins.
    EXPECT_EQ(HeaderValue(script, HeaderKey::ProgName), "First");
    // Everything after the first equals sign is the value.
    EXPECT_EQ(HeaderValue(script, HeaderKey::S1), "a=b");
    EXPECT_EQ(HeaderValue(script, HeaderKey::CompanyUrl), "");   // the key is not trimmed
    EXPECT_EQ(HeaderValue(script, HeaderKey::S2), "");
}

TEST(UninstallScript, EveryKeyWrittenIsReadBack) {
    Lines script;
    // The loop relies on the keys running from 0 to AuxiliaryDir with no gaps, and each key is
    // read back with its own value.
    for (int key = 0; key <= static_cast<int>(HeaderKey::AuxiliaryDir); ++key)
        script.push_back(HeaderLine(static_cast<HeaderKey>(key), "value " + std::to_string(key)));
    for (int key = 0; key <= static_cast<int>(HeaderKey::AuxiliaryDir); ++key)
        EXPECT_EQ(HeaderValue(script, static_cast<HeaderKey>(key)), "value " + std::to_string(key));
}

TEST(UninstallScript, ReadsTheWholeFileWithAnyLineEnds) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "UnInstall.txt";
    // The file mixes CRLF, LF and a lone CR; each ends a line, and the final CR adds no empty
    // line.
    ASSERT_TRUE(testsupport::WriteFileBytes(path, "Version=1.0\r\nPROG_NAME=App\nREMOVE_DIR(C:\\App);\r"));
    Lines lines;
    ASSERT_TRUE(ReadUninstallScript(path, lines));
    EXPECT_EQ(lines, (Lines{"Version=1.0", "PROG_NAME=App", "REMOVE_DIR(C:\\App);"}));
    EXPECT_FALSE(ReadUninstallScript(dir / "missing.txt", lines));
    // A failed read returns false and leaves the output empty.
    EXPECT_TRUE(lines.empty());
}

}  // namespace
