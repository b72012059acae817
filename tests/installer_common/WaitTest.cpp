/*
 * Checks that WaitPumping and WaitProcessing last at least the requested milliseconds while
 * dispatching the thread's messages, counted by CountingProc in the global seen through a
 * message-only window, and that a WM_QUIT posted before a wait is still queued after it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "Wait.h"

using namespace installer;

namespace {

// Global because the window procedure has no other way to report back; each counting test resets
// it first.
int seen = 0;

// A window procedure is __stdcall on i686: a plain function, not a lambda.
LRESULT CALLBACK CountingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_APP || m == WM_TIMER) ++seen;
    return DefWindowProcA(h, m, w, l);
}

TEST(Wait, WaitsAtLeastTheGivenTimeWhileDispatchingPosted) {
    seen = 0;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "KorvanWaitTest";
    RegisterClassA(&wc);
    HWND window = CreateWindowA("KorvanWaitTest", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);

    PostMessageA(window, WM_APP, 0, 0);
    PostMessageA(window, WM_APP, 0, 0);
    const DWORD start = GetTickCount();
    WaitPumping(50);
    // Unsigned DWORD subtraction stays correct even if the tick count wraps during the wait.
    EXPECT_GE(GetTickCount() - start, 50u);
    EXPECT_EQ(seen, 2);

    PostMessageA(window, WM_APP, 0, 0);
    WaitProcessing(20);
    EXPECT_EQ(seen, 3);

    // A message that arrives during the wait is handled during the wait.
    SetTimer(window, 1, 10, nullptr);
    WaitPumping(200);
    KillTimer(window, 1);
    EXPECT_GT(seen, 3);
    DestroyWindow(window);
}

TEST(Wait, KeepsAQuitRequestForTheMessageLoop) {
    PostQuitMessage(3);
    WaitProcessing(10);
    MSG message;
    // The wait must leave WM_QUIT and its exit code in the queue rather than consume it.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
