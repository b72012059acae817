/*
 * Gives each test a scratch folder named after the running test under a per-platform temporary
 * root, built fresh on construction and removed on destruction. It also turns source and build
 * tree paths taken from the environment into the platform's form, and reads and writes files as
 * raw bytes or as CR LF lines.
 */
#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace testsupport {

namespace {

std::string TempRoot() {
#ifdef _WIN32
    char buffer[MAX_PATH + 1] = {};
    // GetTempPathA returns the length without the terminator, and the path it gives ends in a
    // backslash, which is removed before the folder name is added.
    DWORD length = GetTempPathA(sizeof buffer, buffer);
    std::string root(buffer, length);
    if (!root.empty() && root.back() == '\\') root.pop_back();
    return root + "\\korvan-tests";
#else
    // The process id keeps test processes running at the same time out of each other's folders on
    // Linux.
    return "/tmp/korvan-tests-" + std::to_string(getpid());
#endif
}

std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test the name is "global". The replaced characters keep the name a single
    // path part, as with a parameterized suite name such as "Cases/ExceptionDialog".
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "global";
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    return name;
}

// Maps a Linux path handed in through the environment to the form the platform opens.
std::string PlatformPath(std::string path) {
#ifdef _WIN32
    // For example "/src/x" becomes "Z:\src\x".
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
#endif
    return path;
}

std::string FromEnvironment(const char* variable, const std::string& relative) {
    const char* root = std::getenv(variable);
    // An unset variable roots the path at the current directory.
    std::string path = PlatformPath(std::string(root ? root : ".") + "/" + relative);
    return path;
}

}  // namespace

char Separator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

// Leftovers from an earlier run are removed first, ignoring errors; create_directories without an
// error_code throws if the folder cannot be made.
ScratchDir::ScratchDir() {
    path_ = TempRoot() + Separator() + TestName();
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    fs::create_directories(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code form is used so the destructor cannot throw.
    fs::remove_all(path_, ignored);
}

std::string ScratchDir::operator/(const std::string& name) const {
    return path_ + Separator() + name;
}

std::string SourcePath(const std::string& relative) {
    return FromEnvironment("KORVAN_SOURCE_DIR", relative);
}

std::string BinaryPath(const std::string& relative) {
    return FromEnvironment("KORVAN_BINARY_DIR", relative);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write gives the result, so a file that could not be opened or a
    // failed write returns false.
    return static_cast<bool>(out);
}

std::string CrLfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::vector<std::string> ReadCrLfLines(const std::string& path) {
    const std::string text = ReadFileBytes(path);
    std::vector<std::string> lines;
    size_t start = 0;
    // Each pass takes the text up to the next CR LF; text after the last CR LF is not a line, so
    // "a\r\nb" gives only "a".
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

}  // namespace testsupport
