#pragma once
// The owners of the Windows handles the programs open: each closes its handle, with the call
// its kind needs, when the owner goes. Registry keys have their own owner, RegKey (RegKey.h).
#include <windows.h>
#include <ole2.h>

#include <string>

// Owns one handle of the kind Traits describes: the value that means "none", whether a value
// is a handle at all, and the call that closes it. Moves, never copies.
template <typename Traits>
class UniqueHandle {
public:
    using Type = typename Traits::Type;

    // Takes ownership of `handle`; a failed open's result (null or INVALID_HANDLE_VALUE, as the
    // kind returns it) is taken as "no handle".
    explicit UniqueHandle(Type handle = Traits::None()) : handle_(handle) {}
    ~UniqueHandle() { Close(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    // Still owned by this object; do not close it.
    Type Get() const { return handle_; }
    bool Valid() const { return Traits::Held(handle_); }
    // Closes the handle held, if any, and takes `handle` instead.
    void Reset(Type handle = Traits::None()) {
        Close();
        handle_ = handle;
    }
    // Gives the handle up to the caller, who closes it from then on.
    Type Release() {
        Type handle = handle_;
        handle_ = Traits::None();
        return handle;
    }

private:
    void Close() {
        if (Traits::Held(handle_)) Traits::Close(handle_);
        handle_ = Traits::None();
    }
    Type handle_;
};

// Files, processes, threads, tokens, events and snapshots: closed with CloseHandle. Some
// opens fail with null, others with INVALID_HANDLE_VALUE; neither is a handle.
struct KernelHandleTraits {
    using Type = HANDLE;
    static Type None() { return nullptr; }
    static bool Held(Type handle) { return handle && handle != INVALID_HANDLE_VALUE; }
    static void Close(Type handle) { CloseHandle(handle); }
};

// A directory search of FindFirstFile.
struct FindHandleTraits {
    using Type = HANDLE;
    static Type None() { return INVALID_HANDLE_VALUE; }
    static bool Held(Type handle) { return handle != INVALID_HANDLE_VALUE; }
    static void Close(Type handle) { FindClose(handle); }
};

// The service manager or one service.
struct ServiceHandleTraits {
    using Type = SC_HANDLE;
    static Type None() { return nullptr; }
    static bool Held(Type handle) { return handle != nullptr; }
    static void Close(Type handle) { CloseServiceHandle(handle); }
};

struct LibraryTraits {
    using Type = HMODULE;
    static Type None() { return nullptr; }
    static bool Held(Type handle) { return handle != nullptr; }
    static void Close(Type handle) { FreeLibrary(handle); }
};

using KernelHandle = UniqueHandle<KernelHandleTraits>;
using FileHandle = KernelHandle;
using ProcessHandle = KernelHandle;
using ThreadHandle = KernelHandle;
using TokenHandle = KernelHandle;
using EventHandle = KernelHandle;
using FindHandle = UniqueHandle<FindHandleTraits>;
using ServiceHandle = UniqueHandle<ServiceHandleTraits>;

// A library loaded at run time, freed when the owner goes.
class ScopedLibrary : public UniqueHandle<LibraryTraits> {
public:
    // Takes ownership of the module (null: nothing was loaded).
    explicit ScopedLibrary(HMODULE module) : UniqueHandle(module) {}

    bool Loaded() const { return Valid(); }
    // The exported function of that name; null when it is missing or nothing is loaded.
    void* Function(const std::string& name) const {
        return Loaded() ? reinterpret_cast<void*>(GetProcAddress(Get(), name.c_str())) : nullptr;
    }
};

// The two handles CreateProcess returns, closed together.
struct ProcessHandles {
    ProcessHandle process;
    ThreadHandle thread;
    explicit ProcessHandles(const PROCESS_INFORMATION& started)
        : process(started.hProcess), thread(started.hThread) {}
};

// Holds a critical section for one scope.
class SectionLock {
public:
    explicit SectionLock(CRITICAL_SECTION& section) : section_(section) {
        EnterCriticalSection(&section_);
    }
    ~SectionLock() { LeaveCriticalSection(&section_); }
    SectionLock(const SectionLock&) = delete;
    SectionLock& operator=(const SectionLock&) = delete;

private:
    CRITICAL_SECTION& section_;
};

// COM, or OLE (which starts COM as well), for this thread while the owner lives; ended again
// only when this owner's start succeeded.
class ComSession {
public:
    enum Kind { kCom, kOle };
    explicit ComSession(Kind kind = kCom)
        : kind_(kind),
          ok_(SUCCEEDED(kind == kOle ? OleInitialize(nullptr) : CoInitialize(nullptr))) {}
    ~ComSession() {
        if (!ok_) return;
        if (kind_ == kOle)
            OleUninitialize();
        else
            CoUninitialize();
    }
    ComSession(const ComSession&) = delete;
    ComSession& operator=(const ComSession&) = delete;
    bool Ok() const { return ok_; }

private:
    Kind kind_;
    bool ok_;
};
