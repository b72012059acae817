/*
 * Reads the command line one argument at a time. SplitSwitch separates the name from an optional
 * "=" value. TakeArgument then hands valueless names to the kFlagSwitches table and valued ones to
 * TakeValue, which checks each value and stores it in TSetupSwitches. ParseSetupSwitches keeps
 * only the first error but reads every argument, then checks /COMPONENTS against /TYPE.
 * WrongSwitch appends SetupSwitchesText to every error. CommandLinePathProblem and
 * ChooseComponents are standalone checks of paths and of group names against the script.
 */
#include "SetupSwitches.h"

#include <algorithm>

#include "AsciiText.h"
#include "PathText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// Characters Windows refuses in a file or folder name (besides the separators).
bool IsRefusedNameCharacter(char c) {
    // ':' is refused too; CommandLinePathProblem scans from index 2, so only a drive's colon gets
    // through.
    return static_cast<unsigned char>(c) < 32 ||
           std::string("<>\"|?*:").find(c) != std::string::npos;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string WrongSwitch(const std::string& sentence) {
    // Each "\\n" in the source is a literal backslash-n pair, the same escape SetupSwitchesText
    // uses, not a newline character.
    return sentence + "\\n\\n" + SetupSwitchesText();
}

// The switch's name in capitals and its value; `hasValue` tells whether "=" was written.
struct TArgument {
    std::string name;
    std::string value;
    bool hasValue = false;
};

bool SplitSwitch(const std::string& argument, TArgument& split) {
    if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) return false;
    const size_t equals = argument.find('=');
    // For "-dir= C:\App " the name is "DIR" and the value is "C:\App", trimmed. The name is not
    // trimmed, so "/DIR =x" gives "DIR " and is unknown; "/=x" gives an empty name and fails.
    split.name = AsciiUpperText(argument.substr(1, equals == std::string::npos ? std::string::npos
                                                                               : equals - 1));
    split.hasValue = equals != std::string::npos;
    split.value = split.hasValue ? TrimText(argument.substr(equals + 1)) : std::string();
    return !split.name.empty();
}

bool ParseSetupType(const std::string& name, SetupType& type) {
    // None is no candidate, so /TYPE can never reset the type to None; type is written only on a
    // match.
    for (SetupType candidate : {SetupType::Typical, SetupType::Compact, SetupType::Custom}) {
        if (EqualText(name, SetupTypeName(candidate))) {
            type = candidate;
            return true;
        }
    }
    return false;
}

std::vector<std::string> SplitComponents(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        // Each comma starts a new name, e.g. "a,,b" gives "a", "", "b" and "a," gives "a", "";
        // TakeValue refuses the empty ones.
        names.push_back(TrimText(list.substr(start, comma == std::string::npos ? std::string::npos
                                                                                : comma - start)));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}

// The switches that take a value; "" when the value is fine, else the message.
std::string TakeValue(const TArgument& a, const std::string& argument, TSetupSwitches& s) {
    // Tested before the empty-value check, so "/OriginalInfoFile=" is accepted and means an
    // ordinary run.
    if (a.name == "ORIGINALINFOFILE") {
        s.originalInfoFile = a.value;   // empty: an ordinary run, as without the switch
        return "";
    }
    if (a.value.empty()) return WrongSwitch(Quoted(argument) + " needs a value.");
    if (a.name == "DIR") {
        const std::string problem = CommandLinePathProblem(a.value, true);
        if (!problem.empty()) return WrongSwitch("/DIR=" + Quoted(a.value) + ": " + problem);
        // CommandLinePathProblem converts slashes on its own copy, so the check and the stored
        // value see the same backslashed path.
        s.targetDir = NormalizeDir(ReplaceAll(a.value, "/", "\\"), false);
    } else if (a.name == "LOG") {
        const std::string problem = CommandLinePathProblem(a.value, false);
        if (!problem.empty()) return WrongSwitch("/LOG=" + Quoted(a.value) + ": " + problem);
        s.log = true;
        // A /LOG value also turns logging on, exactly as /LOG alone does.
        s.logFile = ReplaceAll(a.value, "/", "\\");
    } else if (a.name == "LANG") {
        for (char c : a.value) {
            // Without separators the name cannot reach outside the language folder when it is
            // later joined into name + ".lng".
            if (IsRefusedNameCharacter(c) || c == '\\' || c == '/')
                return WrongSwitch("/LANG=" + Quoted(a.value) + " is no language name.");
        }
        s.language = a.value;
    } else if (a.name == "TYPE") {
        if (!ParseSetupType(a.value, s.setupType)) {
            return WrongSwitch("/TYPE=" + Quoted(a.value) +
                               " is no setup type: Typical, Compact or Custom.");
        }
    } else if (a.name == "COMPONENTS") {
        s.components = SplitComponents(a.value);
        for (const std::string& name : s.components) {
            if (name.empty()) return WrongSwitch("/COMPONENTS=" + Quoted(a.value) +
                                                 " has an empty group name.");
        }
        // hasComponents is set only after every name has passed the empty-name check.
        s.hasComponents = true;
    } else {
        // A valued switch of any other name, e.g. "/FOO=1".
        return WrongSwitch("Setup does not know the switch " + Quoted(argument) + ".");
    }
    return "";
}

// The switches without a value.
struct TFlagSwitch {
    const char* name;
    // A pointer to member lets one assignment in TakeArgument set whichever flag was named.
    bool TSetupSwitches::*member;
};
const TFlagSwitch kFlagSwitches[] = {
    {"SILENT", &TSetupSwitches::silent},
    {"VERYSILENT", &TSetupSwitches::verySilent},
    {"SUPPRESSMSGBOXES", &TSetupSwitches::suppressMsgBoxes},
    {"NORESTART", &TSetupSwitches::noRestart},
    {"?", &TSetupSwitches::help},
    {"LOG", &TSetupSwitches::log},
};

// The switch without a value of that name; null when there is none.
const TFlagSwitch* FindFlagSwitch(const std::string& name) {
    for (const TFlagSwitch& flag : kFlagSwitches) {
        if (name == flag.name) return &flag;
    }
    return nullptr;
}

std::string TakeArgument(const std::string& argument, TSetupSwitches& s) {
    TArgument a;
    if (!SplitSwitch(argument, a))
        return WrongSwitch("Setup does not know the argument " + Quoted(argument) + ".");
    const TFlagSwitch* flag = FindFlagSwitch(a.name);
    // /LOG is both: alone it keeps the log's usual place.
    if (a.hasValue && flag && a.name != "LOG")
        return WrongSwitch(Quoted(argument) + " takes no value.");
    if (a.hasValue) return TakeValue(a, argument, s);
    if (flag) {
        s.*flag->member = true;
        return "";
    }
    // Valued switches written without "="; "/DIR=" with a blank value instead reaches TakeValue
    // and gets its "needs a value" message.
    if (a.name == "DIR" || a.name == "LANG" || a.name == "TYPE" || a.name == "COMPONENTS" ||
        a.name == "ORIGINALINFOFILE") {
        return WrongSwitch(Quoted(argument) + " needs a value.");
    }
    return WrongSwitch("Setup does not know the switch " + Quoted(argument) + ".");
}

}  // namespace

TSetupSwitches ParseSetupSwitches(const std::vector<std::string>& arguments) {
    TSetupSwitches s;
    // Every argument is read, so that /VERYSILENT or /LOG after a wrong one still tell how the
    // refusal is to be reported; the first wrong one is named.
    for (const std::string& argument : arguments) {
        if (argument.empty()) continue;
        const std::string error = TakeArgument(argument, s);
        // Later arguments are still stored after an error, but only the first message is kept.
        if (s.error.empty()) s.error = error;
    }
    if (!s.error.empty()) return s;
    // The cross-check runs only when every argument was accepted; /COMPONENTS passes with no /TYPE
    // or with /TYPE=Custom.
    if (s.hasComponents && s.setupType != SetupType::None && s.setupType != SetupType::Custom) {
        s.error = WrongSwitch("/COMPONENTS chooses the groups itself (the Custom setup type); it "
                              "cannot go with /TYPE=" + SetupTypeName(s.setupType) + ".");
    }
    return s;
}

std::string SetupSwitchesText() {
    return "Setup [/SILENT | /VERYSILENT] [/SUPPRESSMSGBOXES] [/DIR=\"folder\"] [/LOG[=\"file\"]]"
           " [/NORESTART] [/LANG=name] [/TYPE=name] [/COMPONENTS=\"a,b\"]\\n\\n"
           "/SILENT - no pages: the copy page with its progress only\\n"
           "/VERYSILENT - no window at all\\n"
           "/SUPPRESSMSGBOXES - every message takes its default answer, written to the log\\n"
           "/DIR=\"folder\" - install into this folder (a full path)\\n"
           "/LOG - write Setup.log into the installation folder\\n"
           "/LOG=\"file\" - write the log into this file (a full path)\\n"
           "/NORESTART - never restart the computer\\n"
           "/LANG=name - the texts of the language file name.lng (in the folder LANG)\\n"
           "/TYPE=name - the setup type: Typical, Compact or Custom\\n"
           "/COMPONENTS=\"a,b\" - install these groups, named as in Setup.txt\\n"
           "/? - this list\\n\\n"
           "Exit codes: 0 installed, 1 refused (a wrong switch), 2 cancelled, 3 stopped by the "
           "package, 4 failed, 3010 installed and a restart is needed";
}

std::string CommandLinePathProblem(const std::string& path, bool folder) {
    const std::string p = ReplaceAll(path, "/", "\\");
    size_t rootLength = 0;
    const char drive = p.empty() ? '\0' : AsciiUpper(p[0]);
    // The drive letter is upper-cased first, so "c:\" is accepted like "C:\".
    if (p.size() >= 3 && drive >= 'A' && drive <= 'Z' && p[1] == ':' && p[2] == '\\') {
        rootLength = 3;
    } else if (p.size() > 2 && p[0] == '\\' && p[1] == '\\') {
        const size_t share = p.find('\\', 2);
        const size_t end = share == std::string::npos ? std::string::npos : p.find('\\', share + 1);
        // Refused shapes: share == 2 is an empty server ("\\\x"), share + 1 == size has no share
        // name ("\\srv\"), and end == share + 1 is an empty share name.
        if (share == 2 || share == std::string::npos || share + 1 == p.size() || end == share + 1)
            return "not a full path (\\\\server\\share\\folder).";
        // For "\\srv\share" there is no third backslash, so the whole path is root; for
        // "\\srv\share\app", rootLength is 12 and the rest is "app".
        rootLength = end == std::string::npos ? p.size() : end + 1;
    } else {
        return "not a full path (a drive letter, \":\\\" and the folders).";
    }
    for (size_t i = 2; i < p.size(); ++i) {
        if (IsRefusedNameCharacter(p[i])) {
            return "holds the character " + Quoted(std::string(1, p[i])) +
                   ", which no name may hold.";
        }
    }
    const std::string rest = p.substr(std::min(rootLength, p.size()));
    // A rest made only of backslashes, e.g. "C:\\\", still counts as the root.
    if (rest.find_first_not_of('\\') == std::string::npos) {
        return folder ? "a drive's root is no installation folder." : "names no file.";
    }
    // Only files are refused for a trailing backslash; folders may end with one.
    if (!folder && p.back() == '\\') return "names a folder, not a file.";
    return "";
}

TComponentChoice ChooseComponents(const std::vector<std::string>& requested,
                                  const std::vector<std::string>& groupNames) {
    TComponentChoice choice;
    choice.selected.assign(groupNames.size(), false);
    for (const std::string& name : requested) {
        bool found = false;
        for (size_t i = 0; i < groupNames.size(); ++i) {
            // Every matching group is marked, so a name the script repeats selects all its copies.
            if (EqualText(TrimText(groupNames[i]), TrimText(name))) {
                choice.selected[i] = true;
                found = true;
            }
        }
        if (found) continue;
        std::string known;
        for (const std::string& group : groupNames)
            known += (known.empty() ? "" : ", ") + Quoted(group);
        // With groups "Base" and "Docs" and the request "tools", the error ends: "; its groups:
        // "Base", "Docs".". The selected marks made before it are left in place.
        choice.error = "/COMPONENTS names the group " + Quoted(name) +
                       ", which Setup.txt does not have" +
                       (known.empty() ? std::string(" (it has no groups).")
                                      : "; its groups: " + known + ".");
        return choice;
    }
    return choice;
}

}  // namespace setup
