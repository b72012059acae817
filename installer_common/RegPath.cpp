/*
 * Splits a one-string registry path into a standard root name and a sub-key. Any root name that is
 * not one of the six standard names becomes HKEY_CURRENT_USER.
 */
#include "RegPath.h"

#include "Utils.h"

namespace installer {

namespace {
const char* const kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                  "HKEY_USERS",        "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
}

std::string CanonicalRootName(const std::string& name) {
    for (const char* root : kRootNames) {
        if (EqualText(name, root)) return root;
    }
    return "HKEY_CURRENT_USER";
}

RegistryPath SplitRegistryPath(const std::string& path) {
    const std::string trimmed = TrimText(path);
    const std::string::size_type slash = trimmed.find('\\');
    // Example: " HKEY_LOCAL_MACHINE\Software\x " gives root "HKEY_LOCAL_MACHINE" and sub-key
    // "Software\x"; "HKEY_FOO\x" gives HKEY_CURRENT_USER and "x".
    if (PosText("HKEY_", trimmed) == 1 && slash != std::string::npos) {
        return {CanonicalRootName(trimmed.substr(0, slash)), trimmed.substr(slash + 1)};
    }
    return {"HKEY_CURRENT_USER", trimmed};
}

}  // namespace installer
