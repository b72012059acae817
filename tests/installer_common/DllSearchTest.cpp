// Where the installer looks for the DLLs it loads once the search is limited to the system.
#include <gtest/gtest.h>
#include <windows.h>

#include "DllSearch.h"
#include "Handles.h"
#include "OpsFixtures.h"
#include "SysPaths.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

// A fixture library copied beside the test program, removed again when the test ends.
class PlantedLibrary {
public:
    // The copy goes into the test program's own folder, which the default search order looks in.
    PlantedLibrary(const std::string& fixture, const std::string& copyName)
        : path_(opstest::CopyFixture(fixture, ExeDir(false), copyName)) {}
    // Deleting the copy on destruction keeps it from affecting later tests.
    ~PlantedLibrary() { DeleteFileA(path_.c_str()); }

private:
    std::string path_;
};

TEST(DllSearchTest, ALibraryBesideTheProgramIsNoLongerLoadedByName) {
    PlantedLibrary planted("korvan_base_library.dll", "korvan_planted.dll");
    {
        ScopedLibrary before(LoadLibraryA("korvan_planted.dll"));
        ASSERT_TRUE(before.Loaded()) << "the program's folder is searched by default";
    }
    ASSERT_TRUE(LimitDllSearchToSystem());

    ScopedLibrary after(LoadLibraryA("korvan_planted.dll"));
    EXPECT_FALSE(after.Loaded());
    // version.dll lives in the system folder, so it must still load by name after the limit.
    ScopedLibrary system(LoadLibraryA("version.dll"));
    EXPECT_TRUE(system.Loaded());
}

TEST(DllSearchTest, ALibraryLoadedByPathStillFindsTheLibrariesBesideIt) {
    testsupport::ScratchDir scratch;
    // The base library keeps its fixture name, so the dependent copy, renamed product.dll, can
    // find it beside itself.
    opstest::CopyFixture("korvan_base_library.dll", scratch.Path(), "korvan_base_library.dll");
    const std::string dependent =
        opstest::CopyFixture("korvan_dependent_library.dll", scratch.Path(), "product.dll");
    ASSERT_TRUE(LimitDllSearchToSystem());

    {
        // The load is by full path, but its dependency is looked up only in the system folders, so
        // it fails.
        ScopedLibrary plain(LoadLibraryA(dependent.c_str()));
        EXPECT_FALSE(plain.Loaded()) << "a plain load looks for what it needs in the system only";
    }
    // LoadLibraryAt must also search the dependent's own folder, which holds the base library.
    ScopedLibrary library(LoadLibraryAt(dependent, 0));
    ASSERT_TRUE(library.Loaded());
    using AnswerFn = int(__cdecl*)();
    auto answer = reinterpret_cast<AnswerFn>(library.Function("DependentAnswer"));
    ASSERT_NE(answer, nullptr);
    // A call through the export proves that the library and its dependency are both usable.
    EXPECT_EQ(answer(), 42);
}

}  // namespace
