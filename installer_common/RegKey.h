#pragma once
// The owner of a registry key, opened or created from a "ROOT\sub\key" path (RegPath.h) or
// from a root key and a sub-key. Every failed call leaves its error in Error() and writes a
// debug line naming the call and the key; a missing key or value is an answer, not a failure,
// and is not traced.
#include <windows.h>

#include <string>

#include "RegPath.h"

namespace installer {

// The root key named `name` ignoring case; HKEY_CURRENT_USER for any other name.
HKEY RootKeyFromName(const std::string& name);
// Root key of `path`; its sub-key goes to `subKey`.
HKEY SplitRootKey(const std::string& path, std::string& subKey);

class RegKey {
public:
    RegKey() = default;
    ~RegKey() { Close(); }
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    // Opens an existing key; false (and the Windows error in Error()) when it cannot.
    bool Open(const std::string& path, REGSAM access);
    bool Open(HKEY root, const std::string& subKey, REGSAM access);
    // Opens the key, creating it and its missing parents.
    bool Create(const std::string& path, REGSAM access = KEY_READ | KEY_WRITE);
    bool Create(HKEY root, const std::string& subKey, REGSAM access = KEY_READ | KEY_WRITE);
    // Still owned by this object; null when no key is open.
    HKEY Get() const { return key_; }
    LONG Error() const { return error_; }

    bool WriteString(const std::string& name, const std::string& text);
    bool WriteInteger(const std::string& name, DWORD value);
    bool WriteBinary(const std::string& name, const std::string& bytes);
    // Type and raw bytes of a value; false when it is missing or unreadable.
    bool ReadRaw(const std::string& name, DWORD& type, std::string& bytes);
    bool DeleteValue(const std::string& name);

private:
    void Close();
    bool SetValue(const std::string& name, DWORD type, const void* data, DWORD size);
    // Keeps the error; traces it unless it only says that the key or value is missing.
    // `valueName` is null for an operation on the key itself.
    bool Check(LONG error, const char* operation, const char* valueName, bool missingIsAnswer);
    // Before an open or create: closes the key held and names the new one; where it goes.
    HKEY* Begin(HKEY root, const std::string& subKey);
    // After an open or create: keeps the key when `error` says it succeeded.
    bool Keep(LONG error, const char* operation, bool missingIsAnswer);
    HKEY key_ = nullptr;
    LONG error_ = ERROR_SUCCESS;
    std::string path_;  // for the debug lines: "HKEY_CURRENT_USER\Software\x"
};

}  // namespace installer
