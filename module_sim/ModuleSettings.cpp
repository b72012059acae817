/*
 * Holds the module's settings as text, checks writes against a rule per command, and builds the
 * reply lines that read them back. Apply is the single entry point: an empty value only reports,
 * while a value goes to StoreMac for "ma" or to Store for the rest. The reply always reports what
 * is held afterwards, so a rejected write reads back the old value. With corrupt set, a valid
 * value is swapped for a nearby one before it is kept, and that is what the read-back then shows.
 */
#include "ModuleSettings.h"

#include <algorithm>

#include "AsciiText.h"

namespace sim {
namespace {

// How a value is checked, normalised and corrupted: a bounded number, one of BaudCodes, four
// dotted parts, or 16 flag characters.
enum class Kind { Decimal, BaudCode, Dotted, Flags };

struct SettingRule {
    const char* command;
    Kind kind;
    // minimum and maximum are read only for Decimal rules.
    long minimum;
    long maximum;
    const char* initial;
};

// Ranges follow what the configuration tool can send; "bt" is in tens of milliseconds.
const SettingRule kRules[] = {
    {"ba", Kind::Decimal, 1, 65535, "3012"},
    {"bb", Kind::BaudCode, 0, 0, "15"},
    {"bh", Kind::Decimal, 1, 1000, "60"},
    {"bj", Kind::Decimal, 1, 1000, "30"},
    {"bt", Kind::Decimal, 2, 200, "2"},
    {"eo", Kind::Flags, 0, 0, "0001100000000000"},
    {"nc", Kind::Dotted, 0, 0, "192.168.0.10"},
    {"ng", Kind::Dotted, 0, 0, "192.168.0.1"},
    {"ni", Kind::Dotted, 0, 0, "192.168.0.20"},
    {"ns", Kind::Dotted, 0, 0, "255.255.255.0"},
};

// Commands that only answer: "ma" is handled beside the settings since its value is the MAC.
const char* const kOtherCommands[] = {"sv", "eh", "el", "ma", "zc", "zp"};

const std::array<uint8_t, 6> kInitialMac = {0x00, 0x04, 0xA3, 0x00, 0x00, 0x01};

// The bit of the flag string that a corrupted write flips: the watchdog, which every
// read-back compares.
const size_t kCorruptedFlag = 8;

const SettingRule* FindRule(const std::string& command) {
    for (const SettingRule& rule : kRules) {
        if (command == rule.command) return &rule;
    }
    return nullptr;
}

// Decimal digits only, no sign, at most six of them so that the value cannot overflow.
bool ParseDecimal(const std::string& text, long& value) {
    // Leading zeros are accepted, "007" giving 7, which is why stored values are printed again
    // from the number.
    if (text.empty() || text.size() > 6) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Needs exactly four parts: the first three must end at a dot and the fourth runs to the end. So
// "1.2.3.4.5" fails on "4.5", and "1.2.3." fails on its empty last part. Each part has one to
// three digits and is at most 255.
bool ParseDotted(const std::string& text, std::array<long, 4>& parts) {
    size_t start = 0;
    for (size_t k = 0; k < 4; ++k) {
        size_t end = k < 3 ? text.find('.', start) : text.size();
        if (end == std::string::npos) return false;
        std::string part = text.substr(start, end - start);
        if (part.size() > 3 || !ParseDecimal(part, parts[k]) || parts[k] > 255) return false;
        start = end + 1;
    }
    return true;
}

std::string JoinDotted(const std::array<long, 4>& parts) {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
           std::to_string(parts[2]) + "." + std::to_string(parts[3]);
}

bool IsFlagString(const std::string& text) {
    return text.size() == 16 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

// The value a failing module keeps instead of the one it was sent: always a different one.
std::string Corrupted(const SettingRule& rule, const std::string& value) {
    // Called only from Store, with a value that has already passed its rule and been normalised,
    // so the parsing here sees valid text.
    switch (rule.kind) {
        case Kind::Decimal: {
            long number = std::stol(value);
            // Moving up unless at the maximum keeps the result in range: bt 200 becomes 199, and
            // ba 3012 becomes 3013.
            return std::to_string(number < rule.maximum ? number + 1 : number - 1);
        }
        case Kind::BaudCode: {
            const std::vector<int>& codes = BaudCodes();
            auto at = std::find(codes.begin(), codes.end(), std::stoi(value));
            // Takes the next code in the list, wrapping round, so 7 becomes 129.
            return std::to_string(codes[(at - codes.begin() + 1) % codes.size()]);
        }
        case Kind::Dotted: {
            std::array<long, 4> parts{};
            ParseDotted(value, parts);
            // Only the last part changes, and 255 wraps to 0.
            parts[3] = (parts[3] + 1) % 256;
            return JoinDotted(parts);
        }
        case Kind::Flags: {
            std::string flags = value;
            flags[kCorruptedFlag] = flags[kCorruptedFlag] == '1' ? '0' : '1';
            return flags;
        }
    }
    return value;
}

}  // namespace

const std::vector<int>& BaudCodes() {
    static const std::vector<int> codes = {129, 65, 32, 15, 7};
    return codes;
}

ModuleSettings::ModuleSettings() : mac_(kInitialMac) {
    // Every rule's command starts with its initial value, so Report finds a value for any setting.
    for (const SettingRule& rule : kRules) values_[rule.command] = rule.initial;
}

bool ModuleSettings::IsKnownCommand(const std::string& command) {
    if (FindRule(command)) return true;
    return std::find_if(std::begin(kOtherCommands), std::end(kOtherCommands),
                        [&](const char* other) { return command == other; }) !=
           std::end(kOtherCommands);
}

bool ModuleSettings::IsSetting(const std::string& command) { return FindRule(command) != nullptr; }

std::string ModuleSettings::Apply(const std::string& command, const std::string& value,
                                  bool corrupt, bool& changed) {
    changed = false;
    if (!value.empty()) {
        // changed means a valid write was stored, even one equal to the value already held.
        changed = command == "ma" ? StoreMac(value, corrupt) : Store(command, value, corrupt);
    }
    return Report(command);
}

std::string ModuleSettings::Report(const std::string& command) const {
    if (command == "ma") {
        std::string list;
        // Each MAC byte is printed in decimal with a comma after it, the last one included; a byte
        // 0xA3 prints as "163,".
        for (uint8_t byte : mac_) list += std::to_string(byte) + ",";
        return "MA" + list;
    }
    auto found = values_.find(command);
    // A command with no stored value reports its letters alone.
    return AsciiUpperText(command) + (found == values_.end() ? std::string() : found->second);
}

std::vector<std::string> ModuleSettings::ReportAll() const {
    std::vector<std::string> lines;
    for (const auto& entry : values_) lines.push_back(Report(entry.first));
    lines.push_back(Report("ma"));
    // Sorting puts the "MA" line in order among the others rather than last.
    std::sort(lines.begin(), lines.end());
    return lines;
}

bool ModuleSettings::Store(const std::string& command, const std::string& value, bool corrupt) {
    const SettingRule* rule = FindRule(command);
    if (!rule) return false;
    std::string held;
    switch (rule->kind) {
        case Kind::Decimal: {
            long number = 0;
            if (!ParseDecimal(value, number) || number < rule->minimum || number > rule->maximum)
                return false;
            // Stores the number printed again, so "0060" is kept as "60".
            held = std::to_string(number);
            break;
        }
        case Kind::BaudCode: {
            long code = 0;
            const std::vector<int>& codes = BaudCodes();
            if (!ParseDecimal(value, code) ||
                std::find(codes.begin(), codes.end(), code) == codes.end())
                return false;
            held = std::to_string(code);
            break;
        }
        case Kind::Dotted: {
            std::array<long, 4> parts{};
            if (!ParseDotted(value, parts)) return false;
            held = JoinDotted(parts);
            break;
        }
        case Kind::Flags:
            if (!IsFlagString(value)) return false;
            held = value;
            break;
    }
    // Corruption comes after the checks, so the stored value is still one its rule accepts, just
    // not the one sent.
    if (corrupt) held = Corrupted(*rule, held);
    values_[command] = held;
    return true;
}

// "ma" + a 16-bit value programs the last two bytes of the MAC address, high byte first.
bool ModuleSettings::StoreMac(const std::string& value, bool corrupt) {
    long number = 0;
    if (!ParseDecimal(value, number) || number > 65535) return false;
    // Flipping the lowest bit keeps the value within 16 bits: 258 is stored as bytes 1 and 3
    // instead of 1 and 2.
    if (corrupt) number ^= 1;
    mac_[4] = static_cast<uint8_t>(number >> 8);
    mac_[5] = static_cast<uint8_t>(number & 0xFF);
    return true;
}

}  // namespace sim
