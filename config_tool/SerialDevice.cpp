/*
 * Drives a Win32 COM port for the module. Open sets 19200 8N1 with no flow control and short read
 * waits. It then stores the handle and a new session number under one lock. Close bumps the
 * session, so ReadByte calls carrying an older session number fail instead of reading.
 */
#include "SerialDevice.h"

#include <utility>

namespace korvan {

namespace {

// The module's line: the error-replacement setting and the special characters stay as read.
void SetModuleLine(DCB& dcb) {
    dcb.BaudRate = CBR_19200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fTXContinueOnXoff = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.XonLim = 100;
    dcb.XoffLim = 100;
}

bool ApplyLineSettings(HANDLE handle) {
    // GetCommState comes first, so every DCB field that SetModuleLine leaves alone keeps the
    // driver's current value.
    DCB dcb = {};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handle, &dcb)) return false;
    SetModuleLine(dcb);
    return SetCommState(handle, &dcb) != FALSE;
}

// A read returns at once with a byte already received, otherwise waits at most `waitMs` for
// one; writes have no timeout.
bool ApplyTimeouts(HANDLE handle, DWORD waitMs) {
    COMMTIMEOUTS timeouts = {};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = waitMs;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = 0;
    return SetCommTimeouts(handle, &timeouts) != FALSE;
}

}  // namespace

Win32SerialDevice::Win32SerialDevice() { InitializeCriticalSection(&lock_); }

Win32SerialDevice::~Win32SerialDevice() {
    Close();
    DeleteCriticalSection(&lock_);
}

SerialDevice::OpenResult Win32SerialDevice::Open(const std::string& deviceName) {
    // Closing first ends the old session even when this open then fails, so the previous reader
    // stops.
    Close();
    FileHandle handle(CreateFileA(deviceName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    if (!handle.Valid()) return OpenResult::CannotOpen;
    // The new handle never reaches handle_ here, so a rejected port leaves the device closed.
    if (!ApplyLineSettings(handle.Get()) || !ApplyTimeouts(handle.Get(), kReadWaitMs))
        return OpenResult::SettingsRejected;
    // Handle and session change together under the lock, so a reader never pairs the new handle
    // with an old session number.
    SectionLock locked(lock_);
    handle_ = std::move(handle);
    ++session_;
    return OpenResult::Opened;
}

bool Win32SerialDevice::Write(const char* bytes, size_t count) {
    SectionLock locked(lock_);
    if (!handle_.Valid()) return false;
    DWORD written = 0;
    // A short write counts as a failure as well.
    return WriteFile(handle_.Get(), bytes, static_cast<DWORD>(count), &written, nullptr) &&
           written == count;
}

void Win32SerialDevice::Close() {
    SectionLock locked(lock_);
    if (!handle_.Valid()) return;
    handle_.Reset();
    // The session only advances when a handle was open, so closing twice changes nothing.
    ++session_;
}

bool Win32SerialDevice::ReadByte(unsigned session, unsigned char& byte) {
    DWORD received = 0;
    bool failed = false;
    {
        SectionLock locked(lock_);
        // ReadFile runs while holding the lock, so Close and Write wait for a pending read, at
        // most kReadWaitMs, before touching the handle.
        if (session != session_ || !handle_.Valid()) {
            failed = true;
        } else {
            failed = !ReadFile(handle_.Get(), &byte, 1, &received, nullptr);
        }
    }
    // Neither a failing device nor an ended session may turn the reader into a busy loop.
    if (failed) Sleep(kReadWaitMs);
    return !failed && received == 1;
}

}  // namespace korvan
