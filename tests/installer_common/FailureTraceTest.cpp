// Failed operations write one debug line naming the call, what it acted on and the Windows
// error; what is merely not there writes none. Read back from a monitor window.
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "FailureTrace.h"
#include "Files.h"
#include "Handles.h"
#include "MonitorWindow.h"
#include "RegIni.h"
#include "RegKey.h"
#include "Services.h"
#include "U_DEBUG0.h"
#include "scratch_dir.h"

using namespace installer;

namespace {

const char kMonitorClass[] = "KorvanFailureTraceMonitor";

// A monitor window of the test's own class, with std::cout bound to it meanwhile; the lines
// it received, joined again where the channel cut them.
class TraceMonitor {
public:
    TraceMonitor() : channel_(kMonitorClass) {
        window_ = CreateMonitorWindow(kMonitorClass, Proc);
        received().clear();
        previous_ = std::cout.rdbuf(&channel_);
    }
    ~TraceMonitor() {
        std::cout.rdbuf(previous_);
        DestroyWindow(window_);
    }
    bool Listening() const { return window_ != nullptr; }

    std::vector<std::string> Lines() {
        std::cout.flush();
        std::vector<std::string> lines;
        std::string text = received();
        for (size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1))
            lines.push_back(text.substr(0, end));
        if (!text.empty()) lines.push_back(text);
        return lines;
    }

private:
    static std::string& received() {
        static std::string text;
        return text;
    }
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == DebugMessageId()) {
            char text[256] = {};
            UINT length = GlobalGetAtomNameA(static_cast<ATOM>(lParam), text, sizeof text);
            received().append(text, length);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    DebugStreamBuf channel_;
    std::streambuf* previous_ = nullptr;
    HWND window_ = nullptr;
};

// The system's own text for the error, read straight from its message table.
std::string SystemText(DWORD error) {
    char buffer[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, buffer, sizeof buffer, nullptr);
    while (length > 0 && strchr("\r\n ", buffer[length - 1])) --length;
    return std::string(buffer, length);
}

// A line "<prefix>error <n>: <system text of n>"; the number it names, 0 when it is not one.
DWORD ErrorOfLine(const std::string& line, const std::string& prefix) {
    if (line.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string rest = line.substr(prefix.size());
    if (rest.compare(0, 6, "error ") != 0) return 0;
    const DWORD error = std::strtoul(rest.c_str() + 6, nullptr, 10);
    const std::string text = SystemText(error);
    return !text.empty() && rest == "error " + std::to_string(error) + ": " + text ? error : 0;
}

// A sandbox key, a scratch folder, and a service whose key name fills the whole 256
// characters a service name may have, one more than the display-name lookup takes.
class FailureTraceTest : public ::testing::Test {
protected:
    const std::string subKey =
        "Software\\KorvanTests\\FailureTrace" + std::to_string(GetCurrentProcessId());
    const std::string keyPath = "HKEY_CURRENT_USER\\" + subKey;
    const std::string longServiceDisplay = "Korvan Trace Test Service";
    testsupport::ScratchDir dir;
    ServiceHandle manager{OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)};
    ServiceHandle longService;

    void SetUp() override {
        ASSERT_TRUE(manager.Valid());
        const std::string keyName = "KorvanTrace" + std::string(256 - 11, 'x');
        longService.Reset(CreateServiceA(
            manager.Get(), keyName.c_str(), longServiceDisplay.c_str(), SERVICE_ALL_ACCESS,
            SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE,
            "C:\\korvan-no-such-service.exe", nullptr, nullptr, nullptr, nullptr, nullptr));
        ASSERT_TRUE(longService.Valid()) << GetLastError();
    }
    void TearDown() override {
        if (longService.Valid()) DeleteService(longService.Get());
        SHDeleteKeyA(HKEY_CURRENT_USER, subKey.c_str());
    }
};

TEST_F(FailureTraceTest, FailedOperationsSayWhatFailedOnWhatAndWhy) {
    const std::string lockedFile = dir / "locked.txt";
    ASSERT_TRUE(testsupport::WriteFileBytes(lockedFile, "held"));
    RegKey setup;
    ASSERT_TRUE(setup.Create(keyPath));

    struct Case {
        const char* what;
        std::function<bool()> operation;
        bool result;                     // what the operation returns, as before the lines
        std::vector<std::string> lines;  // prefixes, each followed by "error N: <text>"
    };
    const std::string service = "\"" + longServiceDisplay + "\": ";
    const Case cases[] = {
        {"a delete of a file held open without delete sharing",
         [&] {
             FileHandle held(CreateFileA(lockedFile.c_str(), GENERIC_READ, 0, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
             return held.Valid() && DeleteFiles(dir / "*.txt", false);
         },
         true, {"DeleteFile failed: " + lockedFile + ": "}},
        {"a value written through a key opened for reading",
         [&] {
             RegKey key;
             return key.Open(keyPath, KEY_READ) && key.WriteString("Target", "C:\\Korvan");
         },
         false, {"RegSetValueEx failed: " + keyPath + " value \"Target\": "}},
        {"a service open whose name lookup overflows",
         [&] { return StartNtService(longServiceDisplay, false, 0); },
         false,
         {"GetServiceKeyName failed: " + service, "OpenService failed: " + service}},
        {"a missing key, value, file and service: answers, not failures",
         [&] {
             RegKey key;
             return key.Open(keyPath + "\\Missing", KEY_READ) ||
                    RegReadValue(keyPath, "Missing", "none") != "none" ||
                    RegDeleteValue(keyPath, "Missing") || RemoveFile(dir / "missing.txt") ||
                    NtServiceRunning("Korvan No Such Service");
         },
         false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TraceMonitor monitor;
        ASSERT_TRUE(monitor.Listening());
        EXPECT_EQ(c.operation(), c.result);
        std::vector<std::string> lines = monitor.Lines();
        // The service operations also trace the state they read; only failures count here.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& line) {
                                       return line.find(" failed: ") == std::string::npos;
                                   }),
                    lines.end());
        ASSERT_EQ(lines.size(), c.lines.size()) << ::testing::PrintToString(lines);
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(ErrorOfLine(lines[i], c.lines[i]), 0u) << lines[i];
    }
    // The file was left because it was held, not for any other reason.
    EXPECT_TRUE(FileExists(lockedFile));
}

TEST(FailureTrace, TheLastErrorSurvivesTheLine) {
    TraceMonitor monitor;
    TraceFailure("DeleteFile", "C:\\x", ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ASSERT_EQ(monitor.Lines(),
              std::vector<std::string>{"DeleteFile failed: C:\\x: error 5: " +
                                       SystemText(ERROR_ACCESS_DENIED)});
}

}  // namespace
