// File associations and open-with verbs in HKEY_CLASSES_ROOT.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlwapi.h>

#include "RegOp.h"

using namespace installer;

namespace {

// Returns "<no key>" for a missing key, which sets it apart from an existing key whose value is
// empty; the integer flag is ignored.
std::string ClassesText(const std::string& subKey, const std::string& name = "") {
    bool isInteger = false;
    if (!RegKeyExists("HKEY_CLASSES_ROOT\\" + subKey)) return "<no key>";
    return ReadRegValueText("HKEY_CLASSES_ROOT\\" + subKey, name, isInteger);
}

class RegAssocTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Deletes every key the tests may write, with their subkeys, and the root-level Shell key
        // as well.
        for (const char* key : {".korvantest", ".korvanlog", "KorvanTest.Document",
                                "KorvanTest.Log", "Folder\\shell\\KorvanOpen", "Shell"})
            SHDeleteKeyA(HKEY_CLASSES_ROOT, key);
        // Notifying also clears the changed flag, as the first test shows.
        NotifyAssociationChange();
    }
};

TEST_F(RegAssocTest, ItemQuotesTheProgramAndAddsTheFileArgument) {
    // Fields are separated by '|'; this item carries the file type, its description, the extension
    // without its dot, and the program.
    std::string item = "|KorvanTest.Document|Korvan test file|korvantest||C:\\App\\app.exe|||"
                       "Create|Remove|";
    // Clears the changed flag so only Associate can set it.
    NotifyAssociationChange();
    ASSERT_TRUE(Associate(item, true));
    EXPECT_TRUE(AssociationChanged());
    EXPECT_EQ(ClassesText(".korvantest"), "KorvanTest.Document");
    EXPECT_EQ(ClassesText("KorvanTest.Document"), "Korvan test file");
    // The program is quoted and the file argument "%1" is appended.
    EXPECT_EQ(ClassesText("KorvanTest.Document\\shell\\open\\command"),
              "\"C:\\App\\app.exe\" \"%1\"");
    NotifyAssociationChange();
    EXPECT_FALSE(AssociationChanged());

    ASSERT_TRUE(Associate(item, false));
    EXPECT_TRUE(AssociationChanged());
    EXPECT_EQ(ClassesText(".korvantest"), "<no key>");
    // The file type and its open command go too: none is left pointing at a removed program.
    EXPECT_EQ(ClassesText("KorvanTest.Document"), "<no key>");
}

TEST_F(RegAssocTest, CommandForms) {
    const struct {
        const char* command;
        const char* expected;
    } cases[] = {{"C:\\App\\app.exe /view", "\"C:\\App\\app.exe /view\" \"%1\""},
                 {"\"C:\\App\\app.exe\" /view %1", "\"C:\\App\\app.exe\" /view %1"},
                 {"C:\\App\\app.exe %1", "\"C:\\App\\app.exe %1\""}};
    // An unquoted command is quoted whole, arguments and all, and gets "%1" only when it holds
    // none; an already quoted one is written as is. Each case overwrites the same key.
    for (const auto& c : cases) {
        ASSERT_TRUE(CreateAssociation("KorvanTest.Document", "d", ".korvantest", c.command));
        EXPECT_EQ(ClassesText("KorvanTest.Document\\shell\\open\\command"), c.expected);
    }
}

TEST_F(RegAssocTest, EmptyCommandChangesNothing) {
    // An empty command fails before any key is written.
    EXPECT_FALSE(CreateAssociation("KorvanTest.Document", "d", "korvantest", ""));
    EXPECT_EQ(ClassesText(".korvantest"), "<no key>");
    EXPECT_FALSE(Associate("|KorvanTest.Document|d|korvantest||C:\\a.exe|||Add|Remove|", true));
}

TEST_F(RegAssocTest, EmptyNamesNeverAddressTheRoot) {
    // The extension is given without its dot; the dotted key is what is read back below.
    ASSERT_TRUE(CreateAssociation("KorvanTest.Document", "d", "korvantest", "C:\\a.exe"));
    bool isInteger = false;
    // The root key's default value, kept to show that the calls below leave it as it was.
    std::string rootDefault = ReadRegValueText("HKEY_CLASSES_ROOT\\", "", isInteger);
    // Empty names still report success, yet they neither write nor remove anything at the root or
    // in the earlier association.
    EXPECT_TRUE(CreateAssociation("", "Broken", "", "C:\\b.exe"));
    EXPECT_TRUE(RemoveAssociation("", ""));
    EXPECT_EQ(ReadRegValueText("HKEY_CLASSES_ROOT\\", "", isInteger), rootDefault);
    EXPECT_EQ(ClassesText(".korvantest"), "KorvanTest.Document");
}

TEST_F(RegAssocTest, ExtensionListNormalisation) {
    const struct {
        const char* list;
        const char* expected;
    } cases[] = {{"*.txt; *.log", ";.txt;.log;"},
                 {"txt,,log", ";.txt;.;.log;"},
                 {" ..doc ", ";.doc;"},
                 {"*", ";.;"},
                 {"", ";.;"}};
    // Leading "*", dots and surrounding blanks go, commas and semicolons both separate, an empty
    // entry becomes ".", and the list is framed by ';'. For example, "txt,,log" gives
    // ";.txt;.;.log;".
    for (const auto& c : cases) EXPECT_EQ(NormalizeExtensionList(c.list), c.expected) << c.list;
}

TEST_F(RegAssocTest, OpenWithAddsAndRemovesTheVerb) {
    ASSERT_TRUE(CreateAssociation("KorvanTest.Document", "d", ".korvantest", "C:\\a.exe"));
    ASSERT_TRUE(CreateAssociation("KorvanTest.Log", "l", ".korvanlog", "C:\\a.exe"));
    // The verb goes under Folder\shell and under the Shell key of each listed extension's file
    // type, with the program unquoted before "%1".
    ASSERT_TRUE(OpenWith("KorvanOpen", "Open with Korvan", "C:\\Korvan\\k.exe", true,
                         "*.korvantest; *.korvanlog"));
    for (const char* key : {"Folder\\shell\\KorvanOpen", "KorvanTest.Document\\Shell\\KorvanOpen",
                            "KorvanTest.Log\\Shell\\KorvanOpen"}) {
        EXPECT_EQ(ClassesText(key), "Open with Korvan") << key;
        EXPECT_EQ(ClassesText(std::string(key) + "\\command"), "C:\\Korvan\\k.exe \"%1\"") << key;
    }
    // Removing takes the verb away but leaves the file type and its description.
    ASSERT_TRUE(OpenWith("KorvanOpen", "", "", false, "*.korvantest; *.korvanlog"));
    EXPECT_EQ(ClassesText("Folder\\shell\\KorvanOpen"), "<no key>");
    EXPECT_EQ(ClassesText("KorvanTest.Log\\Shell\\KorvanOpen"), "<no key>");
    EXPECT_EQ(ClassesText("KorvanTest.Log"), "l");
}

TEST_F(RegAssocTest, OpenWithNeedsANameAndWritesOnlyWithTextAndProgram) {
    EXPECT_FALSE(OpenWith("", "Menu", "C:\\k.exe", true, "*.korvantest"));
    // Empty menu text still counts as success but writes no verb.
    ASSERT_TRUE(OpenWith("KorvanOpen", "", "C:\\k.exe", true, "*.korvantest"));
    EXPECT_EQ(ClassesText("Folder\\shell\\KorvanOpen"), "<no key>");
}

}  // namespace
