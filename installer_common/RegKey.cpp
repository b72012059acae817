/*
 * Wraps one open registry key together with its readable path, which is used in debug lines. Open
 * and Create go through Begin, which closes any key already held and records the path, and through
 * Keep, which clears the handle on failure. Every registry call hands its result to Check, which
 * stores the error code and traces failures. String paths are split into a root name and a
 * sub-key.
 */
#include "RegKey.h"

#include "FailureTrace.h"

namespace installer {

namespace {

struct RootName {
    HKEY key;
    const char* name;
};

// Used in both directions: from a name to its handle when opening, and from a handle to its name
// for trace text.
const RootName kRootNames[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},   {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"}, {HKEY_USERS, "HKEY_USERS"},
    {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}, {HKEY_DYN_DATA, "HKEY_DYN_DATA"},
};

std::string PathOf(HKEY root, const std::string& subKey) {
    for (const RootName& each : kRootNames)
        if (each.key == root) return std::string(each.name) + "\\" + subKey;
    // A root missing from the table leaves the trace path as the bare sub-key.
    return subKey;
}

}  // namespace

HKEY RootKeyFromName(const std::string& name) {
    const std::string root = CanonicalRootName(name);
    for (const RootName& each : kRootNames)
        if (root == each.name) return each.key;
    // An unknown or empty root name falls back to HKEY_CURRENT_USER.
    return HKEY_CURRENT_USER;
}

HKEY SplitRootKey(const std::string& path, std::string& subKey) {
    const RegistryPath split = SplitRegistryPath(path);
    subKey = split.subKey;
    return RootKeyFromName(split.root);
}

void RegKey::Close() {
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
}

bool RegKey::Check(LONG error, const char* operation, const char* valueName,
                   bool missingIsAnswer) {
    error_ = error;
    if (error == ERROR_SUCCESS) return true;
    // With missingIsAnswer, ERROR_FILE_NOT_FOUND is an ordinary answer and leaves no trace line,
    // but error_ still holds it for the caller.
    if (!(missingIsAnswer && error == ERROR_FILE_NOT_FOUND)) {
        const std::string subject =
            valueName ? path_ + " value \"" + valueName + "\"" : path_;
        TraceRegistryFailure(operation, subject, error);
    }
    return false;
}

bool RegKey::Open(const std::string& path, REGSAM access) {
    const RegistryPath split = SplitRegistryPath(path);
    return Open(RootKeyFromName(split.root), split.subKey, access);
}

bool RegKey::Open(HKEY root, const std::string& subKey, REGSAM access) {
    HKEY* key = Begin(root, subKey);
    // A missing key counts as an answer for Open, while Create passes false so that every failure
    // there is traced.
    return Keep(RegOpenKeyExA(root, subKey.c_str(), 0, access, key), "RegOpenKeyEx", true);
}

bool RegKey::Create(const std::string& path, REGSAM access) {
    const RegistryPath split = SplitRegistryPath(path);
    return Create(RootKeyFromName(split.root), split.subKey, access);
}

bool RegKey::Create(HKEY root, const std::string& subKey, REGSAM access) {
    HKEY* key = Begin(root, subKey);
    return Keep(RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                nullptr, key, nullptr),
                "RegCreateKeyEx", false);
}

HKEY* RegKey::Begin(HKEY root, const std::string& subKey) {
    Close();
    path_ = PathOf(root, subKey);
    return &key_;
}

bool RegKey::Keep(LONG error, const char* operation, bool missingIsAnswer) {
    // Clears the handle on failure in case the API wrote to it, so that Close never closes
    // something that was not opened.
    if (!Check(error, operation, nullptr, missingIsAnswer)) key_ = nullptr;
    return key_ != nullptr;
}

bool RegKey::SetValue(const std::string& name, DWORD type, const void* data, DWORD size) {
    return Check(RegSetValueExA(key_, name.c_str(), 0, type, static_cast<const BYTE*>(data), size),
                 "RegSetValueEx", name.c_str(), false);
}

bool RegKey::WriteString(const std::string& name, const std::string& text) {
    // The size includes the terminating zero, as REG_SZ data requires.
    return SetValue(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

bool RegKey::WriteInteger(const std::string& name, DWORD value) {
    return SetValue(name, REG_DWORD, &value, sizeof value);
}

bool RegKey::WriteBinary(const std::string& name, const std::string& bytes) {
    return SetValue(name, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
}

bool RegKey::ReadRaw(const std::string& name, DWORD& type, std::string& bytes) {
    DWORD size = 0;
    // The first query only asks for the size; the second reads into a buffer of exactly that size.
    if (!Check(RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size),
               "RegQueryValueEx", name.c_str(), true))
        return false;
    bytes.assign(size, '\0');
    if (!Check(RegQueryValueExA(key_, name.c_str(), nullptr, &type,
                                reinterpret_cast<BYTE*>(&bytes[0]), &size),
               "RegQueryValueEx", name.c_str(), true))
        return false;
    // Trims the buffer to the size the second query reported.
    bytes.resize(size);
    return true;
}

bool RegKey::DeleteValue(const std::string& name) {
    return Check(RegDeleteValueA(key_, name.c_str()), "RegDeleteValue", name.c_str(), true);
}

}  // namespace installer
