// Every program of the suite as built: its version resource carries the project's version
// and its manifest the execution level its kind of program needs, read back from the .exe.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "KorvanVersion.h"
#include "VerInfo.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

struct Program {
    const char* path;  // in the build tree
    const char* fileName;
    const char* level;  // requestedExecutionLevel of its manifest
};

// The installers ask for the rights an administrator has; the others run as started.
const Program kPrograms[] = {
    {"setup/Setup.exe", "Setup.exe", "highestAvailable"},
    {"uninstall/UnInstall.exe", "UnInstall.exe", "highestAvailable"},
    {"config_tool/KorvanConfig.exe", "KorvanConfig.exe", "asInvoker"},
    {"image_tool/VOKA.exe", "VOKA.exe", "asInvoker"},
    {"setup_check/SetupCheck.exe", "SetupCheck.exe", "asInvoker"},
};

// The four numbers of the fixed part of the version resource; empty when there is none.
std::vector<unsigned> FixedVersion(const std::string& file) {
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    if (size == 0) return {};
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(file.c_str(), 0, size, data.data())) return {};
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || !fixed)
        return {};
    return {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
            HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS),
            HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
            HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS)};
}

// The text of the program's manifest resource; "" when it has none.
std::string ManifestText(const std::string& file) {
    HMODULE module = LoadLibraryExA(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return "";
    std::string text;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        HGLOBAL loaded = LoadResource(module, found);
        const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
        if (bytes) text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

TEST(ProgramResources, EveryProgramCarriesTheProjectVersion) {
    const unsigned numbers[] = {KORVAN_VERSION_NUMBERS};
    const std::vector<unsigned> expected = {numbers[0], numbers[1], numbers[2], numbers[3],
                                            numbers[0], numbers[1], numbers[2], numbers[3]};
    for (const Program& program : kPrograms) {
        const std::string file = testsupport::BinaryPath(program.path);
        TVersionInfo info(file);
        ASSERT_TRUE(info.Valid()) << program.path;
        EXPECT_EQ(info.StringValue("FileVersion"), KORVAN_VERSION_TEXT) << program.path;
        EXPECT_EQ(info.StringValue("ProductVersion"), KORVAN_VERSION_TEXT) << program.path;
        EXPECT_EQ(info.StringValue("OriginalFilename"), program.fileName) << program.path;
        EXPECT_EQ(info.StringValue("CompanyName"), "Korvan") << program.path;
        EXPECT_FALSE(info.StringValue("FileDescription").empty()) << program.path;
        EXPECT_EQ(FixedVersion(file), expected) << program.path;
    }
}

TEST(ProgramResources, EveryProgramHasAManifestWithItsExecutionLevel) {
    for (const Program& program : kPrograms) {
        const std::string manifest = ManifestText(testsupport::BinaryPath(program.path));
        ASSERT_FALSE(manifest.empty()) << program.path;
        EXPECT_NE(manifest.find(std::string("requestedExecutionLevel level=\"") + program.level +
                                "\""),
                  std::string::npos)
            << program.path;
        EXPECT_NE(manifest.find(std::string("version=\"") + KORVAN_VERSION_QUAD + "\""),
                  std::string::npos)
            << program.path;
    }
}

}  // namespace
