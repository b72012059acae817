/*
 * Reads and deletes registry values through RegKey, and reads, writes and deletes INI entries
 * through the Windows profile functions. Failures end in the caller's fallback or in false. INI
 * writes and deletions that fail leave a debug line through WriteProfileEntry.
 */
#include "RegIni.h"

#include <cstring>

#include "FailureTrace.h"

namespace installer {

namespace {

const DWORD kValueBufferSize = 2048;

// A null value deletes the key.
bool WriteProfileEntry(const std::string& file, const std::string& section,
                       const std::string& key, const char* value) {
    if (WritePrivateProfileStringA(section.c_str(), key.c_str(), value, file.c_str())) return true;
    TraceFailure(value ? "WritePrivateProfileString" : "WritePrivateProfileString(delete)",
                 file + " [" + section + "] " + key, GetLastError());
    return false;
}

}  // namespace

std::string RegReadValue(const std::string& path, const std::string& name,
                         const std::string& fallback) {
    RegKey key;
    if (!key.Open(path, KEY_READ)) return fallback;
    // One byte more than offered, so that a value without its own terminator still ends.
    char buffer[kValueBufferSize + 1] = {};
    DWORD type = 0;
    // Offering exactly kValueBufferSize bytes makes a larger value fail with ERROR_MORE_DATA,
    // which leads to the fallback.
    DWORD size = kValueBufferSize;
    if (RegQueryValueExA(key.Get(), name.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS) {
        return fallback;
    }
    // A DWORD stored in exactly 4 bytes becomes decimal text; for example, 0x00000010 gives "16".
    // Any other type is returned as the buffer's text up to its first zero, so binary data that
    // begins with a zero gives "".
    if (type == REG_DWORD && size == 4) {
        DWORD number = 0;
        std::memcpy(&number, buffer, sizeof number);
        return std::to_string(static_cast<unsigned long>(number));
    }
    return buffer;
}

bool RegDeleteValue(const std::string& path, const std::string& name) {
    RegKey key;
    // Any failure to open the key or to delete the value gives false.
    return key.Open(path, KEY_ALL_ACCESS) && key.DeleteValue(name);
}

std::string IniReadString(const std::string& file, const std::string& section,
                          const std::string& key, const std::string& fallback) {
    // GetPrivateProfileStringA cuts longer values to fit, leaving at most 2047 characters and the
    // terminator.
    char buffer[2048] = {};
    GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer,
                             sizeof buffer, file.c_str());
    return buffer;
}

bool IniWriteString(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& text) {
    return WriteProfileEntry(file, section, key, text.c_str());
}

bool IniDeleteKey(const std::string& file, const std::string& section, const std::string& key) {
    return WriteProfileEntry(file, section, key, nullptr);
}

}  // namespace installer
