/*
 * Checks a package against how Setup would behave, and ties each finding to a line of the script.
 * CheckPackage reads Setup.txt and hands it to a TChecker, whose Run makes its passes in a fixed
 * order: the block-comment scan, Setup's own reader, the per-line command checks, and then the
 * whole-script checks of pages, uninstaller and languages. The early passes leave state that the
 * later ones read. commentFrom_ silences reader errors and line checks from an unterminated
 * comment onward. The recorded lines of SET_CREATE_UNINSTALL, SET_DIALOGS and SET_LANG_NAMES tell
 * the last three checks whether to report and where. Findings are gathered in pass order and
 * sorted by line only at the end.
 */
#include "PackageCheck.h"

#include <algorithm>

#include "DecimalText.h"
#include "FileEntry.h"
#include "PathMacros.h"
#include "PathText.h"
#include "Utils.h"
#include "WizardPages.h"

using namespace installer;
using namespace setup;

namespace {

// Builds the findings of one package.
class TChecker {
public:
    TChecker(const TPackageDir& package, const std::string& builtInText, TCheckedPackage& checked)
        : package_(package), checked_(checked) {
        // The built-in text is parsed once here, so CheckLanguages can list the keys that every
        // language file is compared against.
        builtIn_.Parse(builtInText);
    }

    void Run(const std::string& scriptText) {
        // The numbered lines must be in place before the later passes run, because NumberOf and
        // the line checks read them.
        checked_.lines = PreprocessScriptNumbered(scriptText);
        // This pass must come before the reader, because it sets commentFrom_, which the reader's
        // error sink uses to drop messages.
        CheckBlockComments(scriptText);
        // The reader must run before CheckLines, because CheckBillboardFile asks the loaded script
        // for SET_BILLBOARD_DATA.
        ReadWithSetupsReader(scriptText);
        CheckLines();
        // CheckPages, CheckUninstaller and CheckLanguages depend on the line numbers that
        // CheckCommand records during CheckLines.
        CheckPages();
        CheckUninstaller();
        CheckLanguages();
        std::stable_sort(checked_.findings.begin(), checked_.findings.end(),
                         [](const TFinding& a, const TFinding& b) { return a.line < b.line; });
    }

private:
    void Add(int line, Severity severity, const char* code, const std::string& text) {
        checked_.findings.push_back({line, severity, code, text});
    }

    int NumberOf(size_t index) const {
        // An index past the numbered lines maps to 0, the line number used for the package as a
        // whole.
        return index < checked_.lines.size() ? checked_.lines[index].number : 0;
    }

    // A "/*" that comment removal left: an unterminated comment, or comments after a "*/"
    // that stood before every "/*".
    void CheckBlockComments(const std::string& scriptText) {
        const std::string kept = RemoveBlockComments(scriptText);
        if (kept.find("/*") == std::string::npos) return;
        // Only the first line that carries either marker decides the finding, because the loop
        // returns after it.
        for (const TNumberedLine& line : checked_.lines) {
            const size_t open = line.text.find("/*");
            const size_t close = line.text.find("*/");
            if (open == std::string::npos && close == std::string::npos) continue;
            if (close != std::string::npos && (open == std::string::npos || close < open)) {
                Add(line.number, Severity::Error, "stray-comment-end",
                    "\"*/\" without a \"/*\" before it: Setup stops removing block comments "
                    "here and reads every later comment as commands");
            } else {
                // The comment's first line is kept so that the reader errors and line checks for
                // everything from here on are suppressed.
                commentFrom_ = line.number;
                Add(line.number, Severity::Error, "unterminated-comment",
                    "block comment \"/*\" is never closed: Setup reads its lines as commands and "
                    "reports each as unrecognized");
            }
            return;
        }
    }

    // Setup's reader, with its messages for the lines it refuses tied to their lines.
    void ReadWithSetupsReader(const std::string& scriptText) {
        TScript& script = checked_.script;
        size_t current = 0;
        // The reader reports the index of the line it is on before it reports an error, so the
        // error sink can map the message to a script line number.
        script.SetLineSink([&current](size_t index) { current = index; });
        script.SetErrorSink([this, &current](const std::string& message) {
            const int line = NumberOf(current);
            // The lines of an unterminated comment are its finding, not one each.
            if (commentFrom_ > 0 && line >= commentFrom_) return;
            // Setup's refusal of file lines before any group is told apart by its mention of
            // SET_GROUP_DATA. Every other refusal is reported as an unknown command.
            const bool noGroup = message.find("SET_GROUP_DATA") != std::string::npos;
            Add(line, Severity::Error, noGroup ? "files-before-group" : "unknown-command",
                (noGroup ? "files listed before the first SET_GROUP_DATA are not installed; "
                         : "unrecognized command; ") +
                    std::string("Setup shows: ") + BoxText(message));
        });
        script.LoadText(scriptText);
        // Both sinks capture the local variable `current` by reference, so they are cleared before
        // it goes out of scope.
        script.SetLineSink(nullptr);
        script.SetErrorSink(nullptr);
    }

    // A message box text on one line: its "\n" escapes as " / ".
    static std::string BoxText(const std::string& message) {
        // Double breaks are replaced first. "A\n\nB" becomes "A / B" rather than "A /  / B".
        std::string text = ReplaceAll(message, "\\n\\n", " / ");
        return ReplaceAll(text, "\\n", " / ");
    }

    void CheckLines() {
        for (const TNumberedLine& line : checked_.lines) {
            // Line checks stop at an unterminated comment, which has already been reported once.
            if (commentFrom_ > 0 && line.number >= commentFrom_) break;
            // The semicolon check runs before the parse, so even the SET_COPY_TO_UNINSTALL line is
            // checked.
            CheckSemicolon(line);
            const ScriptLine parsed = ParseScriptLine(line.text);
            if (parsed.name == "SET_COPY_TO_UNINSTALL") break;   // the rest is passed through
            CheckCommand(line.number, parsed);
        }
    }

    void CheckSemicolon(const TNumberedLine& line) {
        const std::string& text = line.text;
        // The first '(', the last ';' and the last ')' are used. For "SET_X(a;b)", open is 5, the
        // semicolon is 7 and the close is 9, so column 8 is reported.
        const size_t open = text.find('(');
        const size_t semicolon = text.rfind(';');
        const size_t close = text.rfind(')');
        // There is no finding when there is no bracket pair, when '(' is at column 0, or when the
        // last ';' follows the last ')'. That last case is a line ending in ";", which is the way
        // out the message suggests.
        if (open == std::string::npos || open == 0 || semicolon == std::string::npos ||
            close == std::string::npos || close < open || semicolon > close) {
            return;
        }
        Add(line.number, Severity::Error, "semicolon-cuts-argument",
            "\";\" at column " + std::to_string(semicolon + 1) +
                " starts a comment: Setup drops the rest of the line with its \")\", so the "
                "argument is lost; quote the argument or end the line with \";\"");
    }

    void CheckCommand(int line, const ScriptLine& parsed) {
        const std::string& name = parsed.name;
        const std::string& argument = parsed.argument;
        if (name == "SET_COPY_FILES") {
            // "*" alone (or nothing) creates the directory only.
            const std::string list = "|" + argument + "|";
            for (int i = 0; argument != "*" && !argument.empty() && i < DelimCount(list); ++i) {
                // Only the name part of each file entry is looked up, since ParseFileEntry splits
                // off the rest.
                const std::string file = ParseFileEntry(DelimItem(list, i)).name;
                if (!package_.HasFile(file))
                    Add(line, Severity::Error, "missing-file",
                        "\"" + file + "\" is not in the package: Setup stops with \"File not "
                        "found!\"");
            }
        } else if (name == "SET_LICENSE_FILE_NAME" || name == "SET_README_FILE_NAME" ||
                   name == "SET_README_FILE_NAME_2" || name == "SET_DIALOG_BITMAP_FILE_NAME" ||
                   name == "SET_BG_BITMAP_FILE_NAME") {
            CheckShownFile(line, name, argument);
        } else if (name == "SET_BILLBOARD_FILE") {
            CheckBillboardFile(line, argument);
        } else if (name == "SET_DIALOG_IMAGE") {
            const size_t equals = argument.find('=');
            // Only the text after the first '=' is a file name. An argument with no '=' is not
            // checked.
            if (equals != std::string::npos) CheckShownFile(line, name, argument.substr(equals + 1));
        } else if (name == "SET_EXECUTION_DLL_NAME") {
            CheckServiceFile(line, argument);
            CheckLibraryName(line, argument);
        } else if (name == "SET_DELIVERY_FILES") {
            // The loop is skipped for an empty argument or "|" alone, since neither compares
            // greater than "|".
            for (int i = 0; argument > "|" && i < DelimCount(argument); ++i)
                CheckServiceFile(line, DelimItem(argument, i));
        } else if (name == "SET_AUTO_UPDATE_EXE_FILE_NAME") {
            if (!argument.empty() && !package_.HasFile(FileNameOf(argument)))
                Add(line, Severity::Warning, "missing-file",
                    "\"" + FileNameOf(argument) + "\" is not in the package: Setup installs no "
                    "updater and its start-up shortcut is not made");
        } else if (name == "SET_ALLOWED_OS") {
            CheckAllowedSystems(line, argument);
        } else if (name == "SET_OVERWRITE_FLAG" || name == "SET_GLOBAL_OVERWRITE_FLAG") {
            // SET_OVERWRITE_FLAG accepts 0 to 4, while the global flag accepts 1 to 4. So
            // SET_GLOBAL_OVERWRITE_FLAG(0) is reported, and so is any non-number that ParseDecimal
            // rejects.
            const int lowest = name == "SET_OVERWRITE_FLAG" ? 0 : 1;
            int mode = 0;
            if (!ParseDecimal(argument, mode) || mode < lowest || mode > 4)
                Add(line, Severity::Warning, "overwrite-flag-range",
                    name + "(" + argument + ") is not a number from " + std::to_string(lowest) +
                        " to 4: Setup ignores it and keeps the mode it had");
        } else if (name == "SET_CREATE_UNINSTALL") {
            // The line is kept for the later whole-script checks. When a command is repeated, its
            // last line is the one kept.
            createUninstallLine_ = line;
        } else if (name == "SET_DIALOGS") {
            dialogsLine_ = line;
        } else if (name == "SET_LANG_NAMES") {
            langNamesLine_ = line;
        }
        // Path macros are checked for every command. CheckPathMacros itself filters by name.
        CheckPathMacros(line, name, argument);
    }

    // With no SET_BILLBOARD_DATA the first billboard entry is the billboards' record.
    void CheckBillboardFile(int line, const std::string& argument) {
        // Only the first SET_BILLBOARD_FILE can be the record, and only when the loaded script has
        // no SET_BILLBOARD_DATA text.
        const bool isRecord =
            !billboardFileSeen_ && checked_.script.Text(ScriptCommand::SET_BILLBOARD_DATA).empty();
        billboardFileSeen_ = true;
        if (!isRecord) {
            CheckShownFile(line, "SET_BILLBOARD_FILE", argument);
        } else if (argument.empty() || argument[0] != '|') {
            Add(line, Severity::Warning, "billboard-file-as-record",
                "without SET_BILLBOARD_DATA Setup reads the first SET_BILLBOARD_FILE as the "
                "billboards' record, so \"" + argument + "\" is never shown; give the record "
                "first or with SET_BILLBOARD_DATA");
        }
    }

    // Files that Setup shows or loads when present and skips silently when missing.
    void CheckShownFile(int line, const std::string& command, const std::string& name) {
        // Blank names are skipped, and only the file-name part is looked up in the package. A
        // missing shown file is a Warning, while a missing service file below is an Error.
        if (TrimText(name).empty() || package_.HasFile(FileNameOf(name))) return;
        Add(line, Severity::Warning, "missing-file",
            "\"" + FileNameOf(name) + "\" (" + command + ") is not in the package: Setup "
            "leaves it out without a word");
    }

    // Files copied beside the uninstaller: a missing one stops Setup when it writes the
    // uninstall script.
    void CheckServiceFile(int line, const std::string& name) {
        if (TrimText(name).empty() || package_.HasFile(FileNameOf(name))) return;
        Add(line, Severity::Error, "missing-file",
            "\"" + FileNameOf(name) + "\" is not in the package: Setup stops with \"File not "
            "found!\"");
    }

    // Setup loads and installs the library by its file name, from its own folder.
    void CheckLibraryName(int line, const std::string& name) {
        // When FileNameOf returns the name unchanged, the name has no folder part and there is
        // nothing to report.
        if (FileNameOf(name) == name) return;
        Add(line, Severity::Warning, "library-folder-part",
            "\"" + name + "\": Setup takes \"" + FileNameOf(name) + "\" from the package's own "
            "folder and installs it beside the uninstaller; the folder part is not used");
    }

    void CheckAllowedSystems(int line, const std::string& argument) {
        // The argument is wrapped in commas so every item, including the ends, is delimited. For
        // "XP, 2000", the item " 2000" differs from its trimmed form and is reported as Win2000.
        const std::string list = "," + argument + ",";
        for (int i = 0; !argument.empty() && i < DelimCount(list); ++i) {
            const std::string system = DelimItem(list, i);
            if (system == TrimText(system)) continue;
            Add(line, Severity::Error, "allowed-os-blank",
                "\"" + system + "\" holds a blank: Setup compares names exactly, so Win" +
                    TrimText(system) + " is refused");
        }
    }

    void CheckPathMacros(int line, const std::string& name, const std::string& argument) {
        static const char* const kPathCommands[] = {
            "SET_TARGET_DIR", "SET_COMMON_DIR", "SET_AUX_DIR", "SET_SUB_DIR",
            "SET_PROG_EXE_NAME", "SET_START_PROGRAM_DORI_WORKDIR", "SET_START_PROGRAM_DORI_ITEM",
            "SET_PERFORM_REGISTRY_OP", "SET_PERFORM_INIFILE_OP", "SET_PERFORM_ENVIRONMENT_OP",
            "SET_ADD_ASSOCIATION_ITEM", "SET_PERFORM_EXECUTE_OP", "SET_REMOVE_ABSOLUTE_FILE",
            "SET_REMOVE_ABSOLUTE_DIR", "SET_FORCE_REMOVE_ABSOLUTE_DIR",
            "SET_FORCE_REMOVE_TARGET_SUB_DIR", "SET_START_PROGRAM_DORI_ICON_FILE"};
        if (std::none_of(std::begin(kPathCommands), std::end(kPathCommands),
                         [&name](const char* command) { return name == command; })) {
            return;
        }
        // <TARGET_DIR> is passed to UnknownPathMacros together with the argument. Every token it
        // returns is reported once per occurrence in the returned list.
        for (const std::string& token : UnknownPathMacros(argument, {"<TARGET_DIR>"}))
            Add(line, Severity::Error, "unknown-path-macro",
                token + " is no path macro: it stays in the path as written");
    }

    void CheckPages() {
        const std::string pages = checked_.script.Text(ScriptCommand::SET_DIALOGS);
        // A script without a SET_DIALOGS line has no page list to check.
        if (dialogsLine_ == 0) return;
        const int count = DelimCount(pages);
        bool setupType = false;
        for (int i = 0; i < count; ++i) {
            const std::string page = TrimText(DelimItem(pages, i));
            const TPageInfo* info = FindPage(page);
            if (info == nullptr) {
                Add(dialogsLine_, Severity::Error, "unknown-page",
                    "page \"" + page + "\" is not a page of the wizard: Setup ends when Next "
                    "reaches it");
                // An unknown page gets no further checks, so it cannot also count as the
                // setup-type page.
                continue;
            }
            // EqualText matches "customdlg" regardless of case, while the second test is exact. So
            // only a differently cased spelling is reported.
            if (EqualText(page, "CustomDlg") && page != "CustomDlg")
                Add(dialogsLine_, Severity::Warning, "customdlg-case",
                    "\"" + page + "\" is shown but never skipped: only \"CustomDlg\" written so "
                    "is left out when Custom is not chosen");
            setupType = setupType || EqualText(page, "SetupTypeDlg");
        }
        if (CopyPageIndex(pages) < 0)
            Add(dialogsLine_, Severity::Error, "no-copy-page",
                "no copy page (CopyFilesDlg or CopyFilesDlgHide): the wizard installs nothing, "
                "and a silent or background update run ends at once with exit code 4");
        // The setup-type warning needs both a SetupTypeDlg page, matched regardless of case, and
        // an empty group list in the loaded script.
        if (setupType && checked_.script.Groups().empty())
            Add(dialogsLine_, Severity::Warning, "setup-type-without-groups",
                "the setup-type page is shown, but the script has no SET_GROUP_DATA: every "
                "choice installs nothing");
    }

    void CheckUninstaller() {
        // HasFile finds "UnInstall.exe" regardless of letter case, as Setup would on Windows.
        if (createUninstallLine_ > 0 && !package_.HasFile("UnInstall.exe"))
            Add(createUninstallLine_, Severity::Error, "missing-uninstaller",
                "SET_CREATE_UNINSTALL is set but UnInstall.exe is not in the package: Setup "
                "stops with \"File not found!\"");
    }

    void CheckLanguages() {
        const std::string names = checked_.script.Text(ScriptCommand::SET_LANG_NAMES);
        // No check is made without a SET_LANG_NAMES line or when its text is empty.
        if (langNamesLine_ == 0 || names.empty()) return;
        const std::string dir = LanguageDirOf(
            ".", [this](const std::string& langDir) { return package_.HasDirectory(langDir); });
        // Language files are in use only when SET_LANG_FLAG is 2. A missing file is then an Error,
        // and otherwise a Warning.
        const bool used = checked_.script.Number(ScriptCommand::SET_LANG_FLAG) == 2;
        for (int i = 0; i < DelimCount(names); ++i) {
            const std::string name = DelimItem(names, i);
            const std::string file = dir + name + ".lng";
            std::string text;
            if (!package_.ReadFile(file, text)) {
                Add(langNamesLine_, used ? Severity::Error : Severity::Warning,
                    "missing-language-file",
                    "language \"" + name + "\" has no file " + file.substr(2) +
                        " in the package" + (used ? "" : " (unused: SET_LANG_FLAG is not 2)"));
                continue;
            }
            TLangFile language;
            language.Parse(text);
            std::string missing;
            int count = 0;
            std::string value;
            for (const TLangFile::TEntryName& entry : builtIn_.EntryNames()) {
                if (language.Find(entry.section, entry.key, value)) continue;
                // Missing keys are joined as "[section] key" with ", " only between them. Two gaps
                // give "[A] x, [B] y" with count 2.
                missing += (count++ ? ", " : "") + std::string("[") + entry.section + "] " +
                           entry.key;
            }
            if (count > 0)
                Add(langNamesLine_, Severity::Warning, "language-keys-missing",
                    file.substr(2) + " lacks " + std::to_string(count) +
                        " keys of the built-in text (shown in English or empty): " + missing);
        }
    }

    const TPackageDir& package_;
    TCheckedPackage& checked_;
    TLangFile builtIn_;
    // Script line numbers start at 1, so 0 in this field and the three line fields below means not
    // seen.
    int commentFrom_ = 0;
    int createUninstallLine_ = 0;
    int dialogsLine_ = 0;
    int langNamesLine_ = 0;
    bool billboardFileSeen_ = false;
};

}  // namespace

bool CheckPackage(const TPackageDir& package, const std::string& builtInText,
                  TCheckedPackage& checked) {
    std::string scriptText;
    // The script's name is resolved regardless of letter case. An unreadable directory or script
    // returns false before any finding is made.
    if (!package.Readable() || !package.ReadFile("Setup.txt", scriptText)) return false;
    // Findings are appended to any already in `checked`, and the final sort includes them.
    TChecker(package, builtInText, checked).Run(scriptText);
    return true;
}

int CountFindings(const std::vector<TFinding>& findings, Severity severity) {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [severity](const TFinding& f) {
                                              return f.severity == severity;
                                          }));
}
