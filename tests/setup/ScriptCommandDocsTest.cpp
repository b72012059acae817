/*
 * Checks the Markdown command reference from SetupCommandsMarkdown against the checked-in
 * docs/setup.md and against the command and record tables. GeneratedSection cuts out the text
 * between the two marker lines, so the first test can compare it with the generator's output
 * exactly. The other tests scan the generated text for several things: one row per command under
 * its group's heading, the group headings in a fixed order, escaped bars in cells, and every
 * record keyword in enum order.
 */
#include "ScriptCommandDocs.h"

#include <gtest/gtest.h>

#include <string>

#include "SScript.h"
#include "UninstallRecords.h"
#include "scratch_dir.h"

using namespace installer;
using namespace setup;

namespace {

// Both markers end in a newline, so the section starts on the line after the opening marker and
// stops right before the closing one.
const std::string kBegin = "<!-- generated: setup-commands-doc -->\n";
const std::string kEnd = "<!-- end generated -->\n";

// The text between the two marker lines; false when either line is missing.
bool GeneratedSection(const std::string& doc, std::string& section) {
    const size_t begin = doc.find(kBegin);
    if (begin == std::string::npos) return false;
    const size_t start = begin + kBegin.size();
    // The end marker is searched for only past the opening one, so a closing marker placed earlier
    // in the file is ignored.
    const size_t end = doc.find(kEnd, start);
    if (end == std::string::npos) return false;
    section = doc.substr(start, end - start);
    return true;
}

TEST(ScriptCommandDocs, DocsSetupMdHoldsTheGeneratedSection) {
    const std::string path = testsupport::SourcePath("docs/setup.md");
    const std::string doc = testsupport::ReadFileBytes(path);
    // An empty read counts as an unreadable file; ASSERT stops the test before GeneratedSection
    // sees it.
    ASSERT_FALSE(doc.empty()) << "cannot read " << path;
    std::string section;
    ASSERT_TRUE(GeneratedSection(doc, section))
        << path << " lacks the lines " << kBegin << "and " << kEnd;
    EXPECT_EQ(section, SetupCommandsMarkdown())
        << "docs/setup.md's command reference differs from setup/ScriptCommandDocs.cpp; "
           "regenerate it with tools/update-setup-docs (it builds build/host/setup/"
           "setup-commands-doc and replaces the lines between the markers)";
}

TEST(ScriptCommandDocs, EveryCommandHasOneRowUnderItsGroup) {
    const std::string text = SetupCommandsMarkdown();
    // Casting each index below kScriptCommandCount relies on the command enum running from zero
    // without gaps.
    for (int i = 0; i < kScriptCommandCount; ++i) {
        const auto command = static_cast<ScriptCommand>(i);
        const ScriptCommandDoc& doc = CommandDoc(command);
        // CommandDoc must return the entry of the command asked for, so a table out of order fails
        // here.
        EXPECT_EQ(doc.command, command) << i;
        const std::string row = std::string("| `") + ScriptCommandName(command) + "` | ";
        const size_t at = text.find(row);
        ASSERT_NE(at, std::string::npos) << ScriptCommandName(command);
        // A second search starting one past the first hit proves the row appears exactly once.
        EXPECT_EQ(text.find(row, at + 1), std::string::npos) << ScriptCommandName(command);
        // rfind from the row finds the nearest heading above it; the offset 5 skips the newline,
        // three hashes and blank, so for a row under "### Wizard" the compare starts at "Wizard".
        const size_t heading = text.rfind("\n### ", at);
        ASSERT_NE(heading, std::string::npos) << ScriptCommandName(command);
        EXPECT_EQ(text.compare(heading + 5, std::string(doc.group).size(), doc.group), 0)
            << ScriptCommandName(command) << " is not under " << doc.group;
    }
}

TEST(ScriptCommandDocs, GroupsFollowTheCommandList) {
    const std::string text = SetupCommandsMarkdown();
    const char* headings[] = {"Product and installation identity", "Directories and files",
                              "Wizard", "Background window and billboards",
                              "Shortcuts and registration", "Operations", "Start-up checks",
                              "Uninstall script and setup log",
                              "Record keywords of UnInstall.txt"};
    size_t from = 0;
    for (const char* heading : headings) {
        // Each search starts just past the previous heading, so the headings must come in this
        // order; the newline on both sides keeps a heading from matching a longer one that begins
        // with the same words.
        const size_t at = text.find(std::string("\n### ") + heading + "\n", from);
        ASSERT_NE(at, std::string::npos) << heading;
        from = at + 1;
    }
    // rfind from position 0 only tests whether the text begins with this heading.
    EXPECT_EQ(text.rfind("## Setup.txt commands\n", 0), 0u);
}

TEST(ScriptCommandDocs, BarsInACellAreEscaped) {
    const std::string text = SetupCommandsMarkdown();
    // A bare bar would end a table cell, so each bar of the argument must be written as a
    // backslash and a bar.
    EXPECT_NE(text.find("| `SET_DIALOG_LOCATION` | `\\|place\\|dx\\|dy` | "), std::string::npos);
}

TEST(ScriptCommandDocs, ListsEveryRecordKeyword) {
    const std::string text = SetupCommandsMarkdown();
    const size_t list = text.find("### Record keywords of UnInstall.txt");
    ASSERT_NE(list, std::string::npos);
    size_t from = list;
    // Searching on from past each match requires the keywords to appear in RecordKind order after
    // the list's heading.
    for (int i = 0; i < kRecordKindCount; ++i) {
        const std::string keyword =
            std::string("`") + RecordKeyword(static_cast<RecordKind>(i)) + "`";
        const size_t at = text.find(keyword, from);
        ASSERT_NE(at, std::string::npos) << keyword;
        from = at + keyword.size();
    }
}

}  // namespace
