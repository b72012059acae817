/*
 * Exercises the file helpers against real files in a scratch directory that each test gets fresh,
 * seeded with src\a.txt, b.txt and c.log. SearchTest adds a small fake drive layout and installs
 * it through SetSearchDrivesForTest, so searches walk only those folders. Results are checked
 * through the file system itself, with FindFirstFileA listings, attributes and read-back contents,
 * rather than through the helpers under test. TearDown clears the drive override after every
 * fixture test so later tests see the real drives.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <set>
#include <sstream>

#include "Files.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

using testsupport::ReadFileBytes;
using testsupport::ScratchDir;
using testsupport::WriteFileBytes;

// Names of the plain files in a folder, as the file system reports them.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    // A folder that does not exist gives an empty set, which the CopyFilesByMask case for a folder
    // never created expects.
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        // Directories, . and .. included, are left out so the set holds only file names.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    ScratchDir dir;
    // Declared after dir because members are built in declaration order and src is built from the
    // scratch path.
    std::string src = dir / "src";

    void SetUp() override {
        CreateDirectoryA(src.c_str(), nullptr);
        WriteFileBytes(src + "\\a.txt", "A");
        WriteFileBytes(src + "\\b.txt", "B");
        WriteFileBytes(src + "\\c.log", "C");
    }
    // Drops the drive list SearchTest installs, so a test run after a search test does not search
    // the fake drives.
    void TearDown() override { SetSearchDrivesForTest(nullptr); }
};

TEST_F(FilesTest, CopyFilesByMask) {
    const std::string t = dir / "t";
    CreateDirectoryA(t.c_str(), nullptr);
    // Cases run in order and share folders: the second expects the first case's a.txt and b.txt
    // beside the new .bak copies, and the last expects one.txt from the case before, since a
    // missing source copies nothing.
    const struct {
        std::string mask, target;
        bool create;
        int count;
        std::string folder;
        std::set<std::string> files;
    } cases[] = {
        {src + "\\*.txt", t, false, 2, t, {"a.txt", "b.txt"}},
        {src + "\\*.txt", t + "\\*.bak", false, 2, t, {"a.txt", "b.txt", "a.bak", "b.bak"}},
        {src + "\\*.*", dir / "new\\deep\\new.*", true, 3, dir / "new\\deep",
         {"new.txt", "new.log"}},
        {src + "\\*.txt", dir / "missing\\*.*", false, 0, dir / "missing", {}},
        {src + "\\a.txt", dir / "one.txt", false, 1, dir.Path(), {"one.txt"}},
        {src + "\\none.txt", dir / "two.txt", false, 0, dir.Path(), {"one.txt"}},
    };
    for (const auto& c : cases) {
        // The count is copies made, not files left: with new.* both a.txt and b.txt map to
        // new.txt, so three copies leave two names; without the create flag a missing folder gets
        // nothing.
        EXPECT_EQ(CopyFiles(c.mask, c.target, c.create), c.count) << c.mask << " -> " << c.target;
        EXPECT_EQ(FilesIn(c.folder), c.files) << c.mask << " -> " << c.target;
    }
    // a.bak came from a.txt in the second case, so it holds A.
    EXPECT_EQ(ReadFileBytes(t + "\\a.bak"), "A");
    // Existing files are replaced.
    WriteFileBytes(src + "\\a.txt", "A2");
    // Replacing an existing target still counts as one copy.
    EXPECT_EQ(CopyFiles(src + "\\a.txt", t + "\\a.txt", false), 1);
    EXPECT_EQ(ReadFileBytes(t + "\\a.txt"), "A2");
}

// A failed query leaves the zeroed struct, so a missing file reads as time zero.
FILETIME LastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

// One file copied as CopyFile copies it: contents of any length, last-write time and
// attributes kept, an existing target replaced.
TEST_F(FilesTest, CopyOneFileKeepsWhatCopyFileKeeps) {
    const struct {
        const char* name;
        size_t size;
        DWORD attributes;
    } cases[] = {
        {"empty.txt", 0, FILE_ATTRIBUTE_NORMAL},
        {"small.txt", 150, FILE_ATTRIBUTE_NORMAL},
        {"large.bin", 200 * 1024 + 7, FILE_ATTRIBUTE_NORMAL},  // more than one read
        {"locked.txt", 10, FILE_ATTRIBUTE_READONLY},
        {"hidden.txt", 10, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    };
    // Only these three attribute bits are compared; other bits of the target are not checked.
    const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    for (const auto& c : cases) {
        const std::string source = src + "\\" + c.name;
        const std::string target = dir / c.name;
        std::string contents(c.size, '\0');
        // Contents cycle through a to z, so a lost or reordered chunk in the 200 KiB plus 7 case
        // changes what is read back.
        for (size_t i = 0; i < c.size; ++i) contents[i] = static_cast<char>('a' + i % 26);
        ASSERT_TRUE(WriteFileBytes(source, contents));
        // The stamp is set through a write handle before the read-only attribute goes on, since a
        // read-only file could not be opened for writing afterwards.
        FILETIME stamp = {0x12345600u, 0x01c00000u};
        HANDLE file = CreateFileA(source.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        SetFileTime(file, nullptr, nullptr, &stamp);
        CloseHandle(file);
        SetFileAttributesA(source.c_str(), c.attributes);

        std::uint64_t bytes = 0;
        ASSERT_TRUE(CopyOneFile(source, target, bytes)) << c.name;
        EXPECT_EQ(bytes, c.size) << c.name;
        EXPECT_EQ(ReadFileBytes(target), contents) << c.name;
        const FILETIME copiedStamp = LastWriteTime(target);
        EXPECT_EQ(CompareFileTime(&stamp, &copiedStamp), 0) << c.name;
        EXPECT_EQ(GetFileAttributesA(target.c_str()) & kept, c.attributes & kept) << c.name;
        // The source is made writable again so nothing later is blocked from changing or deleting
        // it.
        SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    // An existing target is replaced.
    ASSERT_TRUE(WriteFileBytes(dir / "plain.txt", "old contents"));
    // CopyOneFile is also callable without the byte counter.
    EXPECT_TRUE(CopyOneFile(src + "\\a.txt", dir / "plain.txt"));
    EXPECT_EQ(ReadFileBytes(dir / "plain.txt"), "A");
}

TEST_F(FilesTest, CopyOneFileThatCannotBeDoneChangesNothing) {
    // A missing source makes no target.
    EXPECT_FALSE(CopyOneFile(src + "\\none.txt", dir / "none.txt"));
    EXPECT_EQ(GetFileAttributesA((dir / "none.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    // A file copied onto itself, by the same or a short name, keeps its contents.
    EXPECT_FALSE(CopyOneFile(src + "\\a.txt", src + "\\a.txt"));
    // The same file reached through its short path and a different case must still be recognised,
    // so comparing the name strings would not be enough.
    EXPECT_FALSE(CopyOneFile(src + "\\a.txt", ShortPathOf(src) + "\\A.TXT"));
    EXPECT_EQ(ReadFileBytes(src + "\\a.txt"), "A");
}

TEST_F(FilesTest, RenameFilesStaysInTheSourceFolder) {
    WriteFileBytes(src + "\\d.log", "D");
    // With a wildcard the folder part of the target is ignored: c.log and d.log become c.old and
    // d.old inside src, and no x folder is used.
    EXPECT_EQ(RenameFiles(src + "\\*.log", dir / "x\\*.old"), 2);
    EXPECT_EQ(FilesIn(src), (std::set<std::string>{"a.txt", "b.txt", "c.old", "d.old"}));
    EXPECT_EQ(RenameFiles(src + "\\a.txt", dir / "moved.txt"), 1);
    EXPECT_EQ(ReadFileBytes(dir / "moved.txt"), "A");
    // a.txt was moved by the call before, so the mask matches nothing and the count is 0.
    EXPECT_EQ(RenameFiles(src + "\\a.txt", dir / "again.txt"), 0);
}

TEST_F(FilesTest, DeleteFilesAndTreesWithReadOnlyFiles) {
    const std::string tree = dir / "tree";
    CreateDirectoryA(tree.c_str(), nullptr);
    CreateDirectoryA((tree + "\\sub").c_str(), nullptr);
    WriteFileBytes(tree + "\\sub\\ro.txt", "R");
    SetFileAttributesA((tree + "\\sub\\ro.txt").c_str(), FILE_ATTRIBUTE_READONLY);

    // With false the read-only file and the tree holding it stay; with true the whole tree goes.
    DeleteTree(tree, false);
    EXPECT_TRUE(FileExists(tree + "\\sub\\ro.txt"));
    DeleteTree(tree, true);
    EXPECT_FALSE(DirectoryExists(tree));

    SetFileAttributesA((src + "\\a.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    // The read-only a.txt survives the first pass while b.txt is removed.
    DeleteFiles(src + "\\*.txt", false);
    EXPECT_EQ(FilesIn(src), (std::set<std::string>{"a.txt", "c.log"}));
    DeleteFiles(src + "\\*.txt", true);
    EXPECT_EQ(FilesIn(src), (std::set<std::string>{"c.log"}));
    DeleteTree("", true);  // nothing to delete, and no crash
}

TEST_F(FilesTest, CopyTree) {
    CreateDirectoryA((src + "\\sub").c_str(), nullptr);
    WriteFileBytes(src + "\\sub\\deep.txt", "deep");
    const std::string copy = dir / "copy\\of\\src";
    // The missing folders copy and of are created, and subfolders are copied with their files.
    CopyTree(src, copy);
    EXPECT_EQ(FilesIn(copy), (std::set<std::string>{"a.txt", "b.txt", "c.log"}));
    EXPECT_EQ(ReadFileBytes(copy + "\\sub\\deep.txt"), "deep");

    // Onto itself (another case) and into itself: nothing happens.
    std::string upper = src;
    for (char& ch : upper) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    CopyTree(src, upper);
    CopyTree(src, src + "\\sub\\inner");
    EXPECT_FALSE(DirectoryExists(src + "\\sub\\inner"));
    // sub still holds only deep.txt, so neither call wrote into the source tree.
    EXPECT_EQ(FilesIn(src + "\\sub"), (std::set<std::string>{"deep.txt"}));
    // A missing source creates no target folder.
    CopyTree(dir / "nothing", dir / "target");
    EXPECT_FALSE(DirectoryExists(dir / "target"));
}

TEST_F(FilesTest, RenameDirWritesItsTraceLine) {
    std::ostringstream trace;
    // cout is redirected to capture the trace RenameDir prints, and is restored before any EXPECT
    // so failure output is not swallowed.
    std::streambuf* previous = std::cout.rdbuf(trace.rdbuf());
    CreateDirectoryA((dir / "other").c_str(), nullptr);
    // A bare second name renames within the same parent, giving dir\renamed as the trace shows.
    const bool renamed = RenameDir(src, "renamed");
    const bool moved = RenameDir(dir / "renamed", dir / "other\\moved");
    const bool missing = RenameDir(dir / "nothing", "x");
    const bool noParent = RenameDir(dir / "moved", dir / "no\\such\\x");
    std::cout.rdbuf(previous);

    EXPECT_TRUE(renamed);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(noParent);
    EXPECT_TRUE(FileExists(dir / "other\\moved\\a.txt"));
    // Only the two successful calls write a line, each giving the old and new full paths in > and
    // < with four spaces between; the failed calls print nothing.
    EXPECT_EQ(trace.str(), ">" + src + "<    >" + dir / "renamed" + "<\n>" + dir / "renamed" +
                               "<    >" + dir / "other\\moved" + "<\n");
}

TEST_F(FilesTest, AppendToFile) {
    const std::string file = dir / "log.txt";
    // Each call appends; the first creates the file.
    EXPECT_TRUE(AppendToFile(file, "one\r\n", 0));
    EXPECT_TRUE(AppendToFile(file, "two\r\n", 0));
    EXPECT_EQ(ReadFileBytes(file), "one\r\ntwo\r\n");

    // The stamp is a FILETIME count of 100 ns ticks; a non-zero value becomes the file's
    // last-write time.
    const std::uint64_t stamp = 126000000000000000ull;  // in 2000
    EXPECT_TRUE(AppendToFile(file, "three", stamp));
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                  data.ftLastWriteTime.dwLowDateTime,
              stamp);

    EXPECT_TRUE(AppendToFile(file, "four", 0));  // 0 leaves the write's own stamp
    ASSERT_TRUE(GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data));
    EXPECT_GT((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                  data.ftLastWriteTime.dwLowDateTime,
              stamp);
    // A missing parent folder is not created, so the append fails.
    EXPECT_FALSE(AppendToFile(dir / "no\\such\\folder.txt", "x", 0));
}

TEST_F(FilesTest, DiskFreeBytes) {
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_GT(DiskFreeBytes(dir.Path()), 0);
    // The empty path is the current drive.
    EXPECT_GT(DiskFreeBytes(""), 0);
    // The two values are allowed to differ by 64 MiB because other writes on the drive can change
    // free space between the calls.
    EXPECT_NEAR(DiskFreeBytes(""), DiskFreeBytes(current), 64.0 * 1024 * 1024);
    // Checked only when Q: is not a drive on this machine; -1 marks a path whose drive does not
    // exist.
    if (GetDriveTypeA("Q:\\") == DRIVE_NO_ROOT_DIR) {
        EXPECT_EQ(DiskFreeBytes("q:\\nothing"), -1);
    }
}

// Two fake drives: fixed holds tool.dll under MyApp\lib and a Program Files\App folder, net holds
// remote.dll under share; each root is paired with a drive type so searches can be filtered by
// type.
class SearchTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        for (const char* folder : {"fixed", "fixed\\Program Files", "fixed\\Program Files\\App",
                                   "fixed\\MyApp", "fixed\\MyApp\\lib", "net", "net\\share"}) {
            CreateDirectoryA((dir / folder).c_str(), nullptr);
        }
        WriteFileBytes(dir / "fixed\\MyApp\\lib\\tool.dll", "T");
        WriteFileBytes(dir / "net\\share\\remote.dll", "R");
        const std::vector<SearchDrive> drives = {{dir / "fixed", DRIVE_FIXED},
                                                 {dir / "net", DRIVE_REMOTE}};
        SetSearchDrivesForTest(&drives);
    }
};

TEST_F(SearchTest, FindBelow) {
    EXPECT_EQ(FindFileBelow(dir / "fixed", "tool.dll"), dir / "fixed\\MyApp\\lib\\tool.dll");
    // A trailing backslash on the root gives the same result, with no doubled separator.
    EXPECT_EQ(FindFileBelow(dir / "fixed\\", "tool.dll"), dir / "fixed\\MyApp\\lib\\tool.dll");
    EXPECT_EQ(FindFileBelow(dir / "fixed", "lib"), "");  // a directory is no file
    // With a leading backslash only a folder named exactly App matches; without one the test
    // accepts App or MyApp, so a name ending in app also matches and which comes first is left
    // open.
    EXPECT_EQ(FindDirBelow(dir / "fixed", "\\App"), dir / "fixed\\Program Files\\App");
    const std::string either = FindDirBelow(dir / "fixed", "app");
    EXPECT_TRUE(either == dir / "fixed\\Program Files\\App" || either == dir / "fixed\\MyApp")
        << either;
    EXPECT_EQ(FindDirBelow(dir / "fixed", "\\Nothing"), "");
    // Empty names find nothing rather than the first entry.
    EXPECT_EQ(FindDirBelow(dir / "fixed", ""), "");
    EXPECT_EQ(FindFileBelow(dir / "fixed", ""), "");
}

TEST_F(SearchTest, DrivesOfTheRequestedTypeOnly) {
    // Only drives of the requested type are searched, so remote.dll is found on the remote root
    // alone.
    EXPECT_EQ(FindFileOnDrives("remote.dll", DRIVE_FIXED), "");
    EXPECT_EQ(FindFileOnDrives("remote.dll", DRIVE_REMOTE), dir / "net\\share\\remote.dll");
    EXPECT_EQ(FindFileOnDrives("tool.dll", DRIVE_FIXED), dir / "fixed\\MyApp\\lib\\tool.dll");
    EXPECT_EQ(FindDirOnDrives("\\share", DRIVE_REMOTE), dir / "net\\share");
    EXPECT_EQ(FindDirOnDrives("\\share", DRIVE_FIXED), "");
}

TEST_F(SearchTest, ASearchCanBeStopped) {
    int visited = 0;
    // The callback returns false to stop the search; visited counts its calls.
    const SearchProgress stopAfterOne = [&](const std::string&) { return ++visited <= 1; };
    EXPECT_EQ(FindFileOnDrives("remote.dll", DRIVE_REMOTE, stopAfterOne), "");
    // Two calls: the first lets the search go on, the second returns false before remote.dll is
    // reached.
    EXPECT_EQ(visited, 2);
    const SearchProgress stopAfterTwo = [&](const std::string&) { return ++visited <= 2; };
    visited = 0;
    EXPECT_EQ(FindDirBelow(dir / "fixed", "\\lib", stopAfterTwo), "");
    // The limit is two, so the third call returns false and the search ends before lib is found.
    EXPECT_EQ(visited, 3);
}

TEST(SearchDrivesTest, RealDrivesAreCToZ) {
    // Clears any override so SearchDrives reports the real letters; C to Z is 24 drives, leaving
    // out A: and B:.
    SetSearchDrivesForTest(nullptr);
    const std::vector<SearchDrive> drives = SearchDrives();
    ASSERT_EQ(drives.size(), 24u);
    EXPECT_EQ(drives.front().first, "C:\\");
    EXPECT_EQ(drives.back().first, "Z:\\");
    EXPECT_EQ(drives.front().second, GetDriveTypeA("C:\\"));
}

}  // namespace
