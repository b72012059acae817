#pragma once
// A worker thread with a synchronous call into the window thread.
//
// Create the object on the window thread: it makes a hidden window there, and Synchronize
// sends it a message (WM_KORVAN_SYNCHRONIZE), so the call runs on the window thread while the
// worker waits. When that window cannot be created the thread never starts: a hand-over would
// otherwise have to run on the worker. A derived class must call Stop() in its own destructor, before the members
// that Execute uses are gone.
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

#include "Handles.h"
#include "Window.h"

namespace ui {

class Thread {
public:
    Thread();
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts Execute on a new thread; false when it is already running, has no hand-over
    // window or could not start (StartFailure() then says why).
    bool Start();
    // Why the last Start() failed, with the Windows error; empty when it did not fail.
    const std::string& StartFailure() const { return startFailure_; }
    // Asks Execute to end (it polls Terminated()).
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Waits for the thread to end. On the window thread it keeps running the calls that the
    // worker hands over meanwhile, so a worker inside Synchronize cannot dead-lock it.
    void WaitFor();
    // Terminate() and WaitFor().
    void Stop();
    bool Running() const { return handle_.Valid() && !finished_; }
    // The message of an exception that ended Execute; empty when none did.
    const std::string& FatalException() const { return fatalException_; }

protected:
    virtual void Execute() = 0;
    // Runs `call` on the window thread and returns when it has run. An exception from it is
    // shown by the application's exception dialog and does not reach the worker. From the
    // window thread itself the call runs at once.
    void Synchronize(const std::function<void()>& call);

private:
    class CallWindow : public Window {
    public:
        bool Create();

    protected:
        LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    };

    static DWORD WINAPI Entry(LPVOID self);

    CallWindow window_;
    DWORD windowError_ = 0;  // of the hand-over window's creation; 0 when it was created
    DWORD windowThread_;
    ThreadHandle handle_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    std::string fatalException_;
    std::string startFailure_;
};

}  // namespace ui
