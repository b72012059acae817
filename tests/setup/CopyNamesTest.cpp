// The mentions a run uses up: a name listed twice keeps its source for the second copy, and
// the run's own files look without using anything up.
#include "CopyNames.h"

#include <gtest/gtest.h>

using namespace setup;

namespace {

TEST(CopyNames, TakeTellsWhetherTheFileComesAgain) {
    TCopyNames names;
    names.Count({"Korvan.exe", "readme.txt", "KORVAN.EXE"});
    EXPECT_TRUE(names.Take("C:\\src\\korvan.exe"));
    EXPECT_FALSE(names.Take("C:\\src\\sub\\Korvan.exe"));
    EXPECT_FALSE(names.Take("C:\\src\\Korvan.exe"));
    EXPECT_FALSE(names.Take("readme.txt"));
    EXPECT_FALSE(names.Take("C:\\src\\other.txt"));
}

TEST(CopyNames, ListedUsesNothingUp) {
    TCopyNames names;
    names.Count({"Update.exe"});
    EXPECT_TRUE(names.Listed("C:\\src\\update.exe"));
    EXPECT_TRUE(names.Listed("C:\\src\\UPDATE.EXE"));
    EXPECT_FALSE(names.Take("C:\\src\\Update.exe"));   // the group's copy, the last mention
    EXPECT_FALSE(names.Listed("C:\\src\\Update.exe"));
    EXPECT_FALSE(names.Listed("C:\\src\\other.exe"));
}

TEST(CopyNames, CountStartsAfresh) {
    TCopyNames names;
    names.Count({"a.txt", "a.txt"});
    EXPECT_TRUE(names.Take("a.txt"));
    names.Count({"a.txt", "a.txt"});
    EXPECT_TRUE(names.Take("a.txt"));
}

}  // namespace
