/*
 * Carries out install and uninstall items and the generic registry calls they rest on. Each item
 * is a delimited string: ActionOf reads the install or uninstall action field, and the matching
 * branch pulls its other fields by index through DelimItem. Registry items become key writes or
 * recursive key deletes, INI items go to RegIni, and environment items change values under the
 * machine-wide Session Manager key and then broadcast the change. Every registry call opens its
 * own RegKey, which closes when the call returns.
 */
#include "RegOp.h"

#include <windows.h>
#include <shlwapi.h>

#include <cstdlib>

#include "FailureTrace.h"
#include "RegKey.h"
#include "RegIni.h"
#include "Utils.h"

namespace installer {

namespace {

const char kEnvironmentKey[] =
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";

enum class Action { None, Create, Remove };

Action ActionOf(const std::string& item, int installField, int uninstallField, bool install) {
    // The action word is compared with EqualText, and any other word, including an empty field,
    // yields None, which each Op then reports as false.
    std::string word = DelimItem(item, install ? installField : uninstallField);
    if (EqualText(word, "Create")) return Action::Create;
    if (EqualText(word, "Remove")) return Action::Remove;
    return Action::None;
}

// Decimal text as a 32-bit value; 0 when the text is not a number.
DWORD DecimalValue(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // A trailing non-digit makes the whole text 0. Negative numbers down to INT32_MIN wrap in the
    // cast, so "-1" is stored as 0xFFFFFFFF.
    if (*end != '\0' || value < INT32_MIN || value > UINT32_MAX) return 0;
    return static_cast<DWORD>(value);
}

}  // namespace

bool RegKeyExists(const std::string& path) {
    RegKey key;
    return key.Open(path, KEY_READ);
}

bool DeleteRegKey(const std::string& path) {
    // A missing key already counts as deleted, so uninstalling twice succeeds.
    if (!RegKeyExists(path)) return true;
    std::string subKey;
    HKEY root = SplitRootKey(path, subKey);
    // A path that names only a root ("HKEY_LOCAL_MACHINE\\") would take the whole root with
    // it; it is refused.
    if (subKey.empty()) return false;
    // SHDeleteKey removes the key together with every sub-key and value below it.
    const LONG error = static_cast<LONG>(SHDeleteKeyA(root, subKey.c_str()));
    if (error == ERROR_SUCCESS) return true;
    TraceRegistryFailure("SHDeleteKey", path, error);
    return false;
}

bool WriteRegValue(const std::string& path, const std::string& name, const std::string& data,
                   const std::string& type) {
    RegKey key;
    if (!key.Create(path)) return false;
    if (EqualText(type, "String")) return key.WriteString(name, data);
    if (EqualText(type, "Integer")) return key.WriteInteger(name, DecimalValue(data));
    // For any other type the key is still created, and true is returned.
    return true;
}

std::string ReadRegValueText(const std::string& path, const std::string& name, bool& isInteger) {
    RegKey key;
    // Returning here, before isInteger is set, is what leaves it untouched for a missing key.
    if (!key.Open(path, KEY_READ)) return "";
    DWORD type = 0;
    std::string bytes;
    if (!key.ReadRaw(name, type, bytes)) {
        isInteger = false;
        return "";
    }
    isInteger = false;
    // Building from c_str() cuts the text at its first NUL, which drops the stored terminator.
    if (type == REG_SZ || type == REG_EXPAND_SZ) return std::string(bytes.c_str());
    if (type == REG_DWORD && bytes.size() == sizeof(DWORD)) {
        DWORD value = 0;
        // The bytes are copied because the string's buffer need not be aligned for a DWORD.
        memcpy(&value, bytes.data(), sizeof value);
        isInteger = true;
        return std::to_string(value);
    }
    return "";
}

bool RegistryOp(const std::string& item, bool install) {
    // Registry item fields: 0 key path, 1 value name, 2 data, 3 install action, 4 uninstall
    // action, 5 value type. Remove deletes the whole key at field 0, not the value.
    switch (ActionOf(item, 3, 4, install)) {
        case Action::Create:
            return WriteRegValue(DelimItem(item, 0), DelimItem(item, 1), DelimItem(item, 2),
                                 DelimItem(item, 5));
        case Action::Remove: return DeleteRegKey(DelimItem(item, 0));
        case Action::None: break;
    }
    return false;
}

bool IniFileOp(const std::string& item, bool install) {
    // INI items use fields 0 to 2 to name the entry, 3 for the value and 4 and 5 for the actions.
    switch (ActionOf(item, 4, 5, install)) {
        case Action::Create: {
            std::string value = DelimItem(item, 3);
            return IniWriteString(DelimItem(item, 0), DelimItem(item, 1), DelimItem(item, 2),
                                  value);
        }
        case Action::Remove:
            return IniDeleteKey(DelimItem(item, 0), DelimItem(item, 1), DelimItem(item, 2));
        case Action::None: break;
    }
    return false;
}

bool EnvironmentOp(const std::string& item, bool install) {
    // Environment items: 0 name, 1 value, 2 and 3 actions.
    switch (ActionOf(item, 2, 3, install)) {
        case Action::Create: return SetEnvironmentVar(DelimItem(item, 0), DelimItem(item, 1), true);
        case Action::Remove: return RemoveEnvironmentVar(DelimItem(item, 0), true);
        case Action::None: break;
    }
    return false;
}

bool SetEnvironmentVar(const std::string& name, const std::string& value, bool broadcast) {
    RegKey key;
    // The variable is written as a plain string under the machine key, so it is seen by every
    // user.
    bool written = key.Create(kEnvironmentKey) && key.WriteString(name, value);
    if (written && broadcast) BroadcastEnvironmentChange();
    return written;
}

bool RemoveEnvironmentVar(const std::string& name, bool broadcast) {
    // The value is deleted through RegDeleteValue with the full path, and the change is broadcast
    // only when that succeeds.
    bool removed = RegDeleteValue(kEnvironmentKey, name);
    if (removed && broadcast) BroadcastEnvironmentChange();
    return removed;
}

void BroadcastEnvironmentChange() {
    DWORD_PTR result = 0;
    // "Environment" in lParam names what changed, so windows that listen can reload their
    // environment. The reply in result is not used.
    SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>("Environment"), SMTO_NORMAL, 4000, &result);
}

}  // namespace installer
