/*
 * Runs Execute on a Win32 thread and hands calls back to the thread that built the object through
 * a hidden message-only window. Synchronize sends that window a message whose lParam points at the
 * caller's function, and the window's handler runs it on the window thread. Start refuses to run
 * without that window, and Entry records how Execute ended. WaitFor pumps only sent messages, so a
 * worker blocked in Synchronize can finish while the window thread waits for it.
 */
#include "Thread.h"

#include <cassert>
#include <exception>

#include "ExceptionDialog.h"
#include "Messages.h"

namespace ui {

bool Thread::CallWindow::Create() {
    ControlArgs args;
    args.visible = false;
    return CreateHandle(WindowKind::Message, HWND_MESSAGE, args, 0, 0);
}

LRESULT Thread::CallWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The pointer in lParam stays valid because SendMessageA does not return until this handler
    // has run.
    if (message == WM_KORVAN_SYNCHRONIZE) {
        try {
            (*reinterpret_cast<const std::function<void()>*>(lParam))();
        } catch (...) {
            HandleCurrentException();
        }
        return 0;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

Thread::Thread() : windowThread_(GetCurrentThreadId()) {
    if (!window_.Create()) windowError_ = GetLastError();
}

Thread::~Thread() { Stop(); }

bool Thread::Start() {
    if (Running()) return false;
    startFailure_.clear();
    if (!window_.Handle()) {
        startFailure_ = "Cannot create the hand-over window of a thread (error " +
                        std::to_string(windowError_) + ")";
        return false;
    }
    // Releases the handle of a previous, finished run before the flags are reset for the new one.
    handle_.Reset();
    terminated_ = false;
    finished_ = false;
    fatalException_.clear();
    handle_.Reset(CreateThread(nullptr, 0, &Thread::Entry, this, 0, nullptr));
    if (!handle_.Valid()) {
        startFailure_ = "Cannot start a thread (error " + std::to_string(GetLastError()) + ")";
    }
    return handle_.Valid();
}

DWORD WINAPI Thread::Entry(LPVOID parameter) {
    auto* self = static_cast<Thread*>(parameter);
    try {
        self->Execute();
    } catch (const std::exception& error) {
        self->fatalException_ = error.what();
    } catch (...) {
        self->fatalException_ = "Unknown exception";
    }
    // Set last, after fatalException_ is written, so Running() turns false only once the outcome
    // has been recorded.
    self->finished_ = true;
    return 0;
}

void Thread::Synchronize(const std::function<void()>& call) {
    if (GetCurrentThreadId() == windowThread_) {
        call();
        return;
    }
    // A worker runs only when the window exists (Start refuses otherwise).
    assert(window_.Handle());
    SendMessageA(window_.Handle(), WM_KORVAN_SYNCHRONIZE, 0, reinterpret_cast<LPARAM>(&call));
}

void Thread::WaitFor() {
    if (!handle_.Valid()) return;
    HANDLE thread = handle_.Get();
    if (GetCurrentThreadId() != windowThread_) {
        WaitForSingleObject(thread, INFINITE);
        return;
    }
    for (;;) {
        DWORD woken = MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE);
        // WAIT_OBJECT_0 means the thread ended; any result other than a pending sent message, a
        // failure included, ends the wait.
        if (woken != WAIT_OBJECT_0 + 1) break;
        // Runs the messages sent to this thread (the worker's Synchronize calls) and nothing else.
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

void Thread::Stop() {
    Terminate();
    WaitFor();
    handle_.Reset();
}

}  // namespace ui
