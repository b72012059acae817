#pragma once
// One debug-channel line (U_DEBUG0.h) for a Windows operation that failed, so that a trace
// alone tells what failed, on what, and why.
#include <windows.h>

#include <string>

namespace installer {

// The system's text for a Windows error code, without its line end; "unknown error" when
// the system has none.
std::string WindowsErrorText(DWORD error);

// Writes "<operation> failed: <subject>: error <code>: <text>" to std::cout. The thread's last
// error is the same afterwards, so callers that read it later still see `error`.
void TraceFailure(const std::string& operation, const std::string& subject, DWORD error);

// Registry functions return their error instead of setting the last error.
inline void TraceRegistryFailure(const std::string& operation, const std::string& subject,
                                 LONG error) {
    TraceFailure(operation, subject, static_cast<DWORD>(error));
}

}  // namespace installer
