/*
 * Tests the debug channel, where DebugStreamBuf sends buffered text to a window of a given class.
 * Each piece travels as the registered debug message, with a global atom holding the text in
 * lParam. TestMonitor receives these messages in a static procedure, so what it sees is kept in
 * static vectors that every new monitor clears; only one monitor should be alive at a time. The
 * atoms are also kept, so a test can check that the sender deleted them once the message was
 * handled.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "MonitorWindow.h"
#include "U_DEBUG0.h"

using namespace installer;

namespace {

const char kTestMonitorClass[] = "KorvanDebugMonitorUnderTest";

// A monitor window of the test's own class, so that no other program's traces reach it.
class TestMonitor {
public:
    TestMonitor() {
        window_ = CreateMonitorWindow(kTestMonitorClass, Proc);
        received.clear();
        atoms.clear();
    }
    ~TestMonitor() { DestroyWindow(window_); }
    HWND Window() const { return window_; }

    static std::vector<std::string> received;
    static std::vector<ATOM> atoms;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == DebugMessageId()) {
            char text[256] = {};
            // GlobalGetAtomNameA returns the number of characters copied, so the string is built
            // with exactly that length.
            UINT length = GlobalGetAtomNameA(static_cast<ATOM>(lParam), text, sizeof text);
            // Records the wParam in front of the text, for example "1:no line end yet".
            received.push_back(std::to_string(wParam) + ":" + std::string(text, length));
            atoms.push_back(static_cast<ATOM>(lParam));
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    HWND window_;
};
std::vector<std::string> TestMonitor::received;
std::vector<ATOM> TestMonitor::atoms;

TEST(DebugChannel, EveryLineIsOneMessageCarriedByAnAtom) {
    TestMonitor monitor;
    ASSERT_NE(monitor.Window(), nullptr);
    DebugStreamBuf channel(kTestMonitorClass);
    std::ostream out(&channel);
    out << "Language: C:\\setup\\LANG\\German.lng 0\n";
    out << "no line end yet";
    // The first line went out at its newline, while the unterminated text waits in the buffer
    // until the flush.
    EXPECT_EQ(TestMonitor::received.size(), 1u);
    out.flush();

    ASSERT_EQ(TestMonitor::received.size(), 2u);
    EXPECT_EQ(TestMonitor::received[0], "1:Language: C:\\setup\\LANG\\German.lng 0\n");
    EXPECT_EQ(TestMonitor::received[1], "1:no line end yet");
    // The sender removes each atom once the monitor has handled it.
    char name[256];
    // A deleted atom has no name, so the lookup returns 0.
    for (ATOM atom : TestMonitor::atoms) EXPECT_EQ(GlobalGetAtomNameA(atom, name, sizeof name), 0u);
}

TEST(DebugChannel, LongLineArrivesInPiecesOfTheBufferSize) {
    TestMonitor monitor;
    DebugStreamBuf channel(kTestMonitorClass);
    std::ostream out(&channel);
    const std::string line(300, 'x');
    out << line << std::endl;

    // The 300 characters plus a newline arrive as 128, 128 and 44 characters, and the newline is
    // sent with the last piece.
    ASSERT_EQ(TestMonitor::received.size(), 3u);
    EXPECT_EQ(TestMonitor::received[0], "1:" + std::string(128, 'x'));
    EXPECT_EQ(TestMonitor::received[1], "1:" + std::string(128, 'x'));
    EXPECT_EQ(TestMonitor::received[2], "1:" + std::string(44, 'x') + "\n");
}

TEST(DebugChannel, WithoutMonitorWritingStillSucceeds) {
    DebugStreamBuf channel("KorvanNoSuchMonitorClass");
    std::ostream out(&channel);
    out << std::string(1000, 'y') << std::endl << "z";
    out.flush();
    // With no window of that class, the text is dropped but the stream stays good.
    EXPECT_TRUE(out.good());
}

// Records only the text, without the wParam prefix, into the same vector TestMonitor uses.
LRESULT CALLBACK RealClassMonitorProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == DebugMessageId()) {
        char text[256] = {};
        GlobalGetAtomNameA(static_cast<ATOM>(lp), text, sizeof text);
        TestMonitor::received.push_back(text);
        return 0;
    }
    return DefWindowProcA(w, m, wp, lp);
}

TEST(DebugChannel, BoundStandardOutputReachesTheMonitorClass) {
    // The real class name: a monitor of that class receives what std::cout writes.
    HWND window = CreateMonitorWindow(KORVAN_DEBUG_MONITOR_CLASS, RealClassMonitorProc);
    ASSERT_NE(window, nullptr);
    TestMonitor::received.clear();

    // The old buffer is saved because BindDebugChannel replaces std::cout's buffer, and other
    // tests need it back.
    std::streambuf* previous = std::cout.rdbuf();
    BindDebugChannel();
    std::cout << "bound trace" << std::endl;
    std::streambuf* channel = std::cout.rdbuf();
    std::cout.rdbuf(previous);
    DestroyWindow(window);

    EXPECT_NE(channel, previous);
    bool seen = false;
    // Other programs may also send traces to a window of the real class, so the line is searched
    // for rather than expected first.
    for (const std::string& text : TestMonitor::received) seen = seen || text == "bound trace\n";
    EXPECT_TRUE(seen);
}

}  // namespace
