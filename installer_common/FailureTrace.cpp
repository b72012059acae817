/*
 * Turns a Windows error code into its system message and writes one failure line with it to
 * standard output.
 */
#include "FailureTrace.h"

#include <iostream>

namespace installer {

std::string WindowsErrorText(DWORD error) {
    char buffer[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, buffer, sizeof buffer, nullptr);
    // Trailing CR, LF and spaces are trimmed, so the message fits on the traced line.
    while (length > 0 && (buffer[length - 1] == '\r' || buffer[length - 1] == '\n' ||
                          buffer[length - 1] == ' '))
        --length;
    return length > 0 ? std::string(buffer, length) : "unknown error";
}

void TraceFailure(const std::string& operation, const std::string& subject, DWORD error) {
    std::cout << operation << " failed: " << subject << ": error " << error << ": "
              << WindowsErrorText(error) << std::endl;
    SetLastError(error);
}

}  // namespace installer
