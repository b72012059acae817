// Where the installer looks for the DLLs it loads once the search is limited to the system.
#include <gtest/gtest.h>
#include <windows.h>

#include "DllSearch.h"
#include "Handles.h"
#include "OpsFixtures.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

// A copy of a fixture library, removed again when the test ends.
class PlacedLibrary {
public:
    PlacedLibrary(const std::string& fixture, const std::string& path) : path_(path) {
        CopyFileA(opstest::Fixture(fixture).c_str(), path.c_str(), FALSE);
    }
    ~PlacedLibrary() { DeleteFileA(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(DllSearchTest, ALibraryBesideTheProgramIsNoLongerLoadedByName) {
    PlacedLibrary planted("korvan_base_library.dll", ProgramFolder() + "\\korvan_planted.dll");
    {
        ScopedLibrary before(LoadLibraryA("korvan_planted.dll"));
        ASSERT_TRUE(before.Loaded()) << "the program's folder is searched by default";
    }
    ASSERT_TRUE(LimitDllSearchToSystem());

    ScopedLibrary after(LoadLibraryA("korvan_planted.dll"));
    EXPECT_FALSE(after.Loaded());
    ScopedLibrary system(LoadLibraryA("version.dll"));
    EXPECT_TRUE(system.Loaded());
}

TEST(DllSearchTest, ALibraryLoadedByPathStillFindsTheLibrariesBesideIt) {
    testsupport::ScratchDir scratch;
    PlacedLibrary base("korvan_base_library.dll", scratch / "korvan_base_library.dll");
    PlacedLibrary dependent("korvan_dependent_library.dll", scratch / "product.dll");
    ASSERT_TRUE(LimitDllSearchToSystem());

    {
        ScopedLibrary plain(LoadLibraryA(dependent.Path().c_str()));
        EXPECT_FALSE(plain.Loaded()) << "a plain load looks for what it needs in the system only";
    }
    ScopedLibrary library(LoadLibraryAt(dependent.Path(), 0));
    ASSERT_TRUE(library.Loaded());
    using AnswerFn = int(__cdecl*)();
    auto answer = reinterpret_cast<AnswerFn>(library.Function("DependentAnswer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
}

}  // namespace
