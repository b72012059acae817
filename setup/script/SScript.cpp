/*
 * Loads a setup script and interprets each preprocessed line as a command whose argument kind,
 * taken from a table in command order, decides where the argument goes: a per-command slot for
 * texts, flags, numbers and lists, or dedicated handling for groups, subdirectories, file lists,
 * overwrite modes, page lists and uninstall lines. File lists are stored per group as
 * "mode|subdir|list" records. A subdirectory set without files stays pending and is written as a
 * directory-only record when the next group or subdirectory starts. After the pass-through command
 * every further line goes, trimmed, to the uninstall lines. Problems go to an optional error sink.
 */
#include "SScript.h"

#include <unordered_map>

#include "DecimalText.h"
#include "FileEntry.h"
#include "PathText.h"
#include "ScriptSyntax.h"
#include "TextFile.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

struct CommandInfo {
    const char* name;
    ScriptArgKind kind;
};

// Info indexes this table by the command's enum value, so entries must follow the enum's order;
// the static_assert checks only their count.
constexpr CommandInfo kCommands[] = {
#define KORVAN_SCRIPT_INFO(name, kind) {#name, ScriptArgKind::kind},
    KORVAN_SCRIPT_COMMANDS(KORVAN_SCRIPT_INFO)
#undef KORVAN_SCRIPT_INFO
};
static_assert(sizeof(kCommands) / sizeof(kCommands[0]) == kScriptCommandCount,
              "one entry per command");

const CommandInfo& Info(ScriptCommand command) {
    return kCommands[static_cast<size_t>(command)];
}

// Upper-case name -> command; built once.
bool FindCommand(const std::string& name, ScriptCommand& command) {
    // Built on the first call and kept; the name is looked up exactly as ParseScriptLine gives it.
    static const std::unordered_map<std::string, ScriptCommand> byName = [] {
        std::unordered_map<std::string, ScriptCommand> map;
        for (int i = 0; i < kScriptCommandCount; ++i) {
            map.emplace(kCommands[i].name, static_cast<ScriptCommand>(i));
        }
        return map;
    }();
    auto found = byName.find(name);
    if (found == byName.end()) return false;
    command = found->second;
    return true;
}

// Both start with the two-character "\n" sequences, not newline characters.
const std::string kUnrecognized = "\\n\\nUnrecognized command in Script file";
const std::string kNoGroup = "\\n\\nFiles listed before the first SET_GROUP_DATA in Script file";

}  // namespace

const char* ScriptCommandName(ScriptCommand command) { return Info(command).name; }

TScript::TScript() { Reset(); }

void TScript::Reset() {
    for (auto& text : texts_) text.clear();
    flags_.fill(false);
    numbers_.fill(0);
    for (auto& list : lists_) list.clear();
    // Defaults a script may override: the language flag on, the per-file overwrite mode 0 and the
    // global mode 1, its lowest accepted value.
    numbers_[static_cast<size_t>(ScriptCommand::SET_LANG_FLAG)] = 1;
    numbers_[static_cast<size_t>(ScriptCommand::SET_OVERWRITE_FLAG)] = 0;
    numbers_[static_cast<size_t>(ScriptCommand::SET_GLOBAL_OVERWRITE_FLAG)] = 1;
    texts_[static_cast<size_t>(ScriptCommand::SET_TOP_BG_COLOR)] = "16711680";
    texts_[static_cast<size_t>(ScriptCommand::SET_BOTTOM_BG_COLOR)] = "8388608";
    lines_.clear();
    groups_.clear();
    copyNames_.clear();
    uninstallLines_.clear();
    subDir_.clear();
    subDirPending_ = false;
    passThrough_ = false;
    usesCommonFolder_ = false;
    usesAuxFolder_ = false;
    pageIndex_ = 0;
}

bool TScript::Load(const std::string& path) {
    Reset();
    std::string text;
    if (!ReadTextFile(path, text)) return false;
    LoadText(text);
    return true;
}

void TScript::LoadText(const std::string& text) {
    Reset();
    lines_ = PreprocessScript(text);
    for (size_t index = 0; index < lines_.size(); ++index) {
        // The line sink hears each index before that line is interpreted.
        if (lineSink_) lineSink_(index);
        Interpret(lines_[index]);
    }
}

void TScript::Interpret(const std::string& line) {
    // Once pass-through is on, no later line is parsed as a command.
    if (passThrough_) {
        uninstallLines_.push_back(TrimText(line));
        return;
    }
    ScriptLine parsed = ParseScriptLine(line);
    // Lines for which ParseScriptLine finds no command name are ignored without a report.
    if (parsed.name.empty()) return;
    ScriptCommand command;
    if (!FindCommand(parsed.name, command)) {
        Report(parsed.text + kUnrecognized);
        return;
    }
    Apply(command, parsed.argument, parsed.text);
}

void TScript::Apply(ScriptCommand command, const std::string& argument, const std::string& line) {
    const size_t slot = static_cast<size_t>(command);
    switch (Info(command).kind) {
    case ScriptArgKind::Text: texts_[slot] = argument; break;
    case ScriptArgKind::Flag: flags_[slot] = true; break;
    case ScriptArgKind::Number:
        // A non-numeric argument gives SET_LANG_FLAG its default 1, any other number command 0:
        // "SET_LANG_FLAG(x)" leaves the flag at 1.
        numbers_[slot] = DecimalOr(argument, command == ScriptCommand::SET_LANG_FLAG ? 1 : 0);
        break;
    case ScriptArgKind::List: lists_[slot].push_back(argument); break;
    case ScriptArgKind::Group: StartGroup(argument); break;
    case ScriptArgKind::SubDir: SetSubDir(argument); break;
    case ScriptArgKind::CopyFiles: CopyFiles(argument, line); break;
    case ScriptArgKind::Overwrite:
    case ScriptArgKind::GlobalOverwrite: {
        // Overwrite accepts 0 to 4, GlobalOverwrite 1 to 4; a value outside or not a number keeps
        // the previous mode, so a global "0" leaves it at 1.
        const int lowest = Info(command).kind == ScriptArgKind::Overwrite ? 0 : 1;
        int mode = 0;
        if (ParseDecimal(argument, mode) && mode >= lowest && mode <= 4) numbers_[slot] = mode;
        break;
    }
    // Commas on both ends make the first and last page names delimited like the middle ones.
    case ScriptArgKind::Dialogs: texts_[slot] = "," + argument + ","; break;
    case ScriptArgKind::UninstallLine: AddUninstallLine(command, argument); break;
    case ScriptArgKind::PassThrough: passThrough_ = true; break;
    }
}

void TScript::StartGroup(const std::string& record) {
    FlushPendingSubDir();
    // Flushing first puts a pending directory into the previous group, not into this one.
    groups_.push_back(TScriptGroup{record, {}});
}

void TScript::SetSubDir(const std::string& dir) {
    FlushPendingSubDir();
    // An empty argument only flushes; subDir_ keeps its previous value for the files that follow.
    if (dir.empty()) return;
    if (PosText("<Common Folder>", dir) > 0) usesCommonFolder_ = true;
    if (PosText("<Auxiliary Folder>", dir) > 0) usesAuxFolder_ = true;
    subDir_ = dir;
    subDirPending_ = true;
}

void TScript::CopyFiles(const std::string& list, const std::string& line) {
    // Clearing the pending flag stops the directory from being recorded later under whichever
    // group comes next.
    if (groups_.empty()) {
        // The files would silently not be installed; the script's author must hear of it.
        subDirPending_ = false;
        Report(line + kNoGroup);
        return;
    }
    // With overwrite mode 2, subdir "bin" and list "a.dll|b.dll" this records "2|bin|a.dll|b.dll".
    AddFileEntry(list);
    if (list.empty()) return;
    // Kept as the run will ask: it names the source by the entry's name, flags dropped, and
    // compares only the file-name part. Split once: asking for each entry by its index would
    // scan the line again for every file it lists.
    for (const std::string& entry : DelimItems("|" + list + "|"))
        copyNames_.push_back(FileNameOf(ParseFileEntry(entry).name));
}

void TScript::AddFileEntry(const std::string& list) {
    subDirPending_ = false;
    // Without a group there is nowhere to record a directory of its own; the directory is
    // still current for the files of the next group.
    if (groups_.empty()) return;
    // The record takes the overwrite mode current when the files are listed, in the form
    // ParseDirRecord reads.
    groups_.back().files.push_back(std::to_string(Number(ScriptCommand::SET_OVERWRITE_FLAG)) +
                                   "|" + subDir_ + "|" + list);
}

void TScript::FlushPendingSubDir() {
    // An empty list makes a record that CreatesDirectoryOnly accepts.
    if (subDirPending_) AddFileEntry("");
}

void TScript::AddUninstallLine(ScriptCommand command, const std::string& argument) {
    switch (command) {
    case ScriptCommand::SET_REMOVE_REG_KEY:
        uninstallLines_.push_back("REMOVE_REG_KEY(" + argument + ")");
        break;
    case ScriptCommand::SET_REMOVE_ABSOLUTE_FILE:
        uninstallLines_.push_back("REMOVE_FILE(" + argument + ")");
        break;
    case ScriptCommand::SET_REMOVE_ABSOLUTE_DIR:
        uninstallLines_.push_back("REMOVE_DIR(" + argument + ")");
        break;
    case ScriptCommand::SET_FORCE_REMOVE_ABSOLUTE_DIR:
        uninstallLines_.push_back("FORCE_REMOVE_DIR(" + argument + ")");
        break;
    case ScriptCommand::SET_FORCE_REMOVE_TARGET_SUB_DIR:
        uninstallLines_.push_back("FORCE_REMOVE_DIR(<TARGET_DIR>\\" + argument + ")");
        break;
    case ScriptCommand::SET_FORCE_REMOVE_TARGET_DIR:
        uninstallLines_.push_back("FORCE_REMOVE_DIR(<TARGET_DIR>)");
        break;
    default: break;
    }
}

void TScript::Report(const std::string& message) const {
    if (errorSink_) errorSink_(message);
}

const std::string& TScript::Text(ScriptCommand command) const {
    static const std::string kEmpty;
    const ScriptArgKind kind = Info(command).kind;
    // Each accessor answers a neutral value (empty, false, 0) when the command's kind does not
    // match, so a wrong command never reads another kind's slot.
    if (kind != ScriptArgKind::Text && kind != ScriptArgKind::Dialogs) return kEmpty;
    return texts_[static_cast<size_t>(command)];
}

bool TScript::Flag(ScriptCommand command) const {
    return Info(command).kind == ScriptArgKind::Flag && flags_[static_cast<size_t>(command)];
}

int TScript::Number(ScriptCommand command) const {
    const ScriptArgKind kind = Info(command).kind;
    if (kind != ScriptArgKind::Number && kind != ScriptArgKind::Overwrite &&
        kind != ScriptArgKind::GlobalOverwrite) {
        return 0;
    }
    return numbers_[static_cast<size_t>(command)];
}

const std::vector<std::string>& TScript::List(ScriptCommand command) const {
    static const std::vector<std::string> kEmpty;
    if (Info(command).kind != ScriptArgKind::List) return kEmpty;
    return lists_[static_cast<size_t>(command)];
}

void TScript::SetFlag(ScriptCommand command, bool value) {
    if (Info(command).kind == ScriptArgKind::Flag) flags_[static_cast<size_t>(command)] = value;
}

void TScript::SelectPage(const std::string& name) {
    // The index of the page within the comma-wrapped list; CurrentPage answers "" while it is
    // negative.
    pageIndex_ = DelimIndexOf(Text(ScriptCommand::SET_DIALOGS), name);
}

std::string TScript::CurrentPage() const {
    if (pageIndex_ < 0) return "";
    return TrimText(DelimItem(Text(ScriptCommand::SET_DIALOGS), pageIndex_));
}

bool TScript::HasPage(const std::string& name) const {
    // An empty name never counts as present.
    return !name.empty() && PosText(name, Text(ScriptCommand::SET_DIALOGS)) > 0;
}

}  // namespace setup
