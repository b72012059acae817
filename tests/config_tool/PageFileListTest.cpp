/*
 * Checks how page-list files become an in-memory sorted list of full page paths. Text lines are
 * read, blank lines are dropped, relative lines are resolved against the list file's folder, and
 * lines that differ only in case are kept once. LoadPageListFile reads a file into a
 * ui::SortedStringList, replacing what it held, and FillPageList does the same for lines already
 * in memory. RemovePagePath takes out a single entry.
 */
#include "PageFileList.h"

#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace {

using Lines = std::vector<std::string>;

// The earlier "C:\old\page.htm" is gone afterwards, so loading replaces the list rather than
// adding to it. Of "C:\A\one.htm" and "c:\a\ONE.HTM", the spelling read first is the one kept. CR
// LF and bare LF line ends are both accepted.
TEST(PageFileList, LoadSortsDropsDuplicatesInAnyCaseAndBlankLines) {
    testsupport::ScratchDir dir;
    ASSERT_TRUE(testsupport::WriteFileBytes(
        dir / "list.txt",
        "C:\\b\\two.htm\r\nC:\\A\\one.htm\r\n\r\nc:\\a\\ONE.HTM\nC:\\b\\two.htm\r\n"));
    ui::SortedStringList list;
    list.Add("C:\\old\\page.htm");
    ASSERT_TRUE(korvan::LoadPageListFile(dir / "list.txt", list));
    EXPECT_EQ(list.Items(), (Lines{"C:\\A\\one.htm", "C:\\b\\two.htm"}));
}

TEST(PageFileList, LinesOfSpacesAndTabsAreBlankToo) {
    ui::SortedStringList list;
    // With an empty folder each line is kept as written. The leading space of " C:\d.htm" survives
    // and sorts it ahead of "C:\a b\c.htm", and a space inside a path does not make the line
    // blank.
    korvan::FillPageList({"", " ", "\t \t", "C:\\a b\\c.htm", " C:\\d.htm"}, "", list);
    EXPECT_EQ(list.Items(), (Lines{" C:\\d.htm", "C:\\a b\\c.htm"}));
    EXPECT_TRUE(korvan::IsBlankPath(""));
    EXPECT_TRUE(korvan::IsBlankPath(" \t"));
    EXPECT_FALSE(korvan::IsBlankPath(" x"));
}

// A list names its pages in full or relative to its own folder; the list in memory (and so
// the list saved from it) holds full paths.
TEST(PageFileList, LineIsReadInTheFolderOfItsListUnlessItIsAFullPath) {
    // Full paths, with a drive and root or a UNC prefix, come back untouched even with "/" or
    // "..". A drive-relative "C:a.htm" is also untouched. A rooted "\Web" takes the folder's drive
    // or share, and ".." stops at that root, so three steps up from C:\Korvan\Lists still give
    // C:\a.htm.
    struct Case {
        const char* line;
        const char* folder;
        const char* page;
    } cases[] = {
        {"index.htm", "C:\\Program Files\\Korvan", "C:\\Program Files\\Korvan\\index.htm"},
        {"Pages\\index.htm", "D:\\Korvan Suite", "D:\\Korvan Suite\\Pages\\index.htm"},
        {"Pages/logo.gif", "D:\\Korvan", "D:\\Korvan\\Pages\\logo.gif"},
        {".\\a.htm", "C:\\Lists\\", "C:\\Lists\\a.htm"},
        {"..\\Pages\\a.htm", "C:\\Korvan\\Lists", "C:\\Korvan\\Pages\\a.htm"},
        {"..\\..\\..\\a.htm", "C:\\Korvan\\Lists", "C:\\a.htm"},
        {"a.htm", "C:", "C:\\a.htm"},
        {"C:\\Web\\a.htm", "D:\\Lists", "C:\\Web\\a.htm"},
        {"c:/web/../a.htm", "D:\\Lists", "c:/web/../a.htm"},
        {"\\\\server\\share\\a.htm", "D:\\Lists", "\\\\server\\share\\a.htm"},
        {"C:a.htm", "D:\\Lists", "C:a.htm"},
        {"\\Web\\a.htm", "D:\\Lists", "D:\\Web\\a.htm"},
        {"a.htm", "\\\\server\\share\\Lists", "\\\\server\\share\\Lists\\a.htm"},
        {"..\\..\\a.htm", "\\\\server\\share\\Lists", "\\\\server\\share\\a.htm"},
        {"\\Web\\a.htm", "\\\\server\\share\\Lists", "\\\\server\\share\\Web\\a.htm"},
        {"a.htm", "", "a.htm"},
        {" a.htm", "C:\\Lists", "C:\\Lists\\ a.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvan::PagePathFromListLine(c.line, c.folder), c.page) << c.line << " in " << c.folder;
}

TEST(PageFileList, RelativeAndFullLinesMeetInOneSortedList) {
    ui::SortedStringList list;
    // "C:\a.htm" sorts before "C:\Korvan\..." although 'K' comes before 'a' in byte order, so
    // ordering ignores case. "C:\Korvan\Pages\B.HTM" is dropped as a case-only repeat of the
    // resolved "Pages\b.htm", which came first.
    korvan::FillPageList({"Pages\\b.htm", "", "C:\\Korvan\\Pages\\B.HTM", "  ", "..\\a.htm",
                          "D:\\Web\\c.htm"},
                         "C:\\Korvan", list);
    EXPECT_EQ(list.Items(), (Lines{"C:\\a.htm", "C:\\Korvan\\Pages\\b.htm", "D:\\Web\\c.htm"}));
}

TEST(PageFileList, UnreadableFileLeavesTheListAlone) {
    testsupport::ScratchDir dir;
    ui::SortedStringList list;
    list.Add("C:\\web\\a.htm");
    // A missing file makes LoadPageListFile return false, and the list keeps its previous entry
    // instead of being emptied.
    EXPECT_FALSE(korvan::LoadPageListFile(dir / "missing.txt", list));
    EXPECT_EQ(list.Items(), (Lines{"C:\\web\\a.htm"}));
}

// Unlike loading, removal compares case by case: the differently cased path is not found, and
// removing the same path a second time returns false.
TEST(PageFileList, RemoveNeedsTheExactPath) {
    ui::SortedStringList list;
    list.Add("C:\\web\\a.htm");
    list.Add("C:\\web\\b.htm");
    EXPECT_FALSE(korvan::RemovePagePath(list, "c:\\WEB\\a.htm"));
    EXPECT_TRUE(korvan::RemovePagePath(list, "C:\\web\\a.htm"));
    EXPECT_FALSE(korvan::RemovePagePath(list, "C:\\web\\a.htm"));
    EXPECT_EQ(list.Items(), (Lines{"C:\\web\\b.htm"}));
}

}  // namespace
