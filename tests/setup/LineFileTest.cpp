#include "LineFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

#include "scratch_dir.h"

using namespace setup;

namespace {

using Lines = std::vector<std::string>;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

std::string Joined(const Lines& lines) { return testsupport::CrLfText(lines); }

TEST(LineFile, EverySaveLeavesExactlyTheLines) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "Setup.log";
    const Lines steps[] = {
        {"a"},
        {"a", "b"},
        {"a", "bc"},                      // the last line grew
        {"a", "bcd", "e", "f"},           // grew and lines added
        {"a", "bcd", "e", "f"},           // nothing new
        {"a", "bcd", "e", "f", ""},
        {"a", "bcd", "e", "f", "g"},      // an empty last line grew
        {"a", "bcd", "e", "f", "g", "", ""},
        {"a", "bcd", "e", "f", "g", ""},  // fewer lines than saved
        {"a", "bcd", "e", "f", "g"},
        {"a", "bcd", "e", "f", "gone"},
        {"a", "bcd", "e", "f", "go"},     // the last line shrank
        {},
        {"again"},
    };
    TLineFile file;
    for (const Lines& lines : steps) {
        ASSERT_TRUE(file.Save(path, lines));
        EXPECT_EQ(ReadFileBytes(path), Joined(lines)) << lines.size();
    }
}

// Bytes changed behind the file's back without changing its size show that a save appends
// and completes the last line rather than writing the earlier lines again.
TEST(LineFile, SavesOnlyWhatIsNew) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "Setup.log";
    TLineFile file;
    ASSERT_TRUE(file.Save(path, {"one", "two"}));
    file.Close();
    ASSERT_TRUE(WriteFileBytes(path, "ONE\r\ntwo\r\n"));

    ASSERT_TRUE(file.Save(path, {"one", "two", "three"}));
    EXPECT_EQ(ReadFileBytes(path), "ONE\r\ntwo\r\nthree\r\n");
    ASSERT_TRUE(file.Save(path, {"one", "two", "three and more"}));
    EXPECT_EQ(ReadFileBytes(path), "ONE\r\ntwo\r\nthree and more\r\n");
    ASSERT_TRUE(file.Save(path, {"one", "two", "three and more", "four"}));
    EXPECT_EQ(ReadFileBytes(path), "ONE\r\ntwo\r\nthree and more\r\nfour\r\n");

    file.Reset();
    ASSERT_TRUE(file.Save(path, {"one", "two", "three and more", "four"}));
    EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\nthree and more\r\nfour\r\n");
}

// While the file is open Windows lets nobody else write or delete it; once closed, anything
// may happen to it.
TEST(LineFile, FileChangedWhileClosedIsRewritten) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "Setup.log";
    TLineFile file;
    ASSERT_TRUE(file.Save(path, {"one", "two"}));

    file.Close();
    ASSERT_TRUE(WriteFileBytes(path, "one\r\ntwo\r\nstranger\r\n"));
    ASSERT_TRUE(file.Save(path, {"one", "two", "three"}));
    EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\nthree\r\n");

    file.Close();
    ASSERT_TRUE(WriteFileBytes(path, "x"));
    ASSERT_TRUE(file.Save(path, {"one", "two", "three"}));
    EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\nthree\r\n");

    file.Close();
    std::filesystem::remove(path);
    ASSERT_TRUE(file.Save(path, {"one", "two", "three!"}));
    EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\nthree!\r\n");
}

#ifdef _WIN32
// While the file is held others may read it, but not write it: what a save appends lands
// where the file ended when it saved last.
TEST(LineFile, OthersMayReadButNotWriteWhileItIsHeld) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "Setup.log";
    const auto opens = [&path](DWORD access) {
        HANDLE other = CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
        if (other == INVALID_HANDLE_VALUE) return false;
        CloseHandle(other);
        return true;
    };
    TLineFile file;
    ASSERT_TRUE(file.Save(path, {"one"}));
    EXPECT_TRUE(opens(GENERIC_READ));
    EXPECT_FALSE(opens(GENERIC_WRITE));
    EXPECT_EQ(ReadFileBytes(path), "one\r\n");
    file.Close();
    EXPECT_TRUE(opens(GENERIC_WRITE));
}
#endif

TEST(LineFile, NewPathGetsEveryLine) {
    testsupport::ScratchDir dir;
    const std::string first = dir / "first.log";
    const std::string second = dir / "second.log";
    TLineFile file;
    ASSERT_TRUE(file.Save(first, {"one", "two"}));
    ASSERT_TRUE(file.Save(second, {"one", "two", "three"}));
    EXPECT_EQ(ReadFileBytes(second), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(ReadFileBytes(first), "one\r\ntwo\r\n");
    ASSERT_TRUE(file.Save(first, {"one", "two", "three", "four"}));
    EXPECT_EQ(ReadFileBytes(first), "one\r\ntwo\r\nthree\r\nfour\r\n");
}

TEST(LineFile, FailedSaveIsMadeUpByTheNext) {
    testsupport::ScratchDir dir;
    const std::string folder = dir / "Korvan";
    const std::string path = folder + testsupport::Separator() + "Setup.log";
    TLineFile file;
    EXPECT_FALSE(file.Save(path, {"one"}));
    EXPECT_FALSE(file.Save(path, {"one", "two"}));
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ASSERT_TRUE(file.Save(path, {"one", "two", "three"}));
    EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\nthree\r\n");

    // The folder goes away under a saved and closed file, then comes back.
    file.Close();
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(file.Save(path, {"one", "two", "three", "four"}));
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ASSERT_TRUE(file.Save(path, {"one", "two", "three", "four", "five"}));
    EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");

    // A folder where the file should be cannot be written either.
    const std::string blocked = dir / "Blocked.log";
    ASSERT_TRUE(std::filesystem::create_directory(blocked));
    EXPECT_FALSE(file.Save(blocked, {"x"}));
    ASSERT_TRUE(file.Save(path, {"one", "two", "three", "four", "five", "six"}));
    EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\n");
}

TEST(LineFile, LongRunOfSaves) {
    testsupport::ScratchDir dir;
    const std::string path = dir / "UnInstall.txt";
    TLineFile file;
    Lines lines;
    for (int i = 0; i < 10000; ++i) {
        // Every third step completes the line before instead of adding one.
        if (i % 3 == 2) {
            lines.back() += " +" + std::to_string(i);
        } else {
            lines.push_back("line " + std::to_string(i));
        }
        ASSERT_TRUE(file.Save(path, lines)) << i;
    }
    EXPECT_EQ(lines.size(), 6667u);
    EXPECT_EQ(ReadFileBytes(path), Joined(lines));
}

}  // namespace
