/*
 * Builds the command reference for the documentation from a constexpr table that holds one
 * description per Setup.txt command. Two compile-time checks bind the table to ScriptCommands.h:
 * its length must equal the command count, and entry i must name command i with a non-empty group,
 * argument and effect. Because of these checks, CommandDoc can index the table directly by the
 * enumerator's value. SetupCommandsMarkdown walks the table in order and opens a new section
 * whenever the group text changes. It escapes the cell texts for the markdown table, then appends
 * the UnInstall.txt record keywords taken from UninstallRecords.h.
 */
#include "ScriptCommandDocs.h"

#include <cstring>
#include <iterator>

#include "SScript.h"
#include "UninstallRecords.h"

namespace setup {

using namespace installer;

namespace {

using C = ScriptCommand;

// Section headings shared by the table entries. SetupCommandsMarkdown starts a new section each
// time an entry's group text differs from the previous entry's. A group must therefore occupy one
// unbroken run of entries, or its heading is printed a second time.
constexpr const char* kIdentity = "Product and installation identity";
constexpr const char* kFiles = "Directories and files";
constexpr const char* kWizard = "Wizard";
constexpr const char* kBackground = "Background window and billboards";
constexpr const char* kShortcuts = "Shortcuts and registration";
constexpr const char* kOperations = "Operations";
constexpr const char* kStartChecks = "Start-up checks";
constexpr const char* kUninstall = "Uninstall script and setup log";

// Must list the commands in the order of ScriptCommands.h, since CommandDoc indexes it by
// enumerator value and TableComplete rejects any other order. The argument and effect texts pass
// through Cell, so a literal `|` such as in "`|place|dx|dy`" is escaped rather than ending the
// cell. Backticks are written out as they stand and show as code in the markdown.
constexpr ScriptCommandDoc kDocs[] = {
    {C::SET_PROG_NAME, kIdentity, "text",
     "Product name: window captions, messages, the PROG_NAME placeholder of the language texts, "
     "the uninstall entry, shortcut names"},
    {C::SET_PROG_VERSION, kIdentity, "text", "Product version, for the registry and the setup log"},
    {C::SET_COMPANY_NAME, kIdentity, "text", "Company name, for the registry and the setup log"},
    {C::SET_COMPANY_URL, kIdentity, "text", "Address opened by the wizard's link label"},
    {C::SET_COPYRIGHT_NOTICE, kIdentity, "text", "Read and kept; Setup does nothing with it"},
    {C::SET_COMPOSER_BUILD, kIdentity, "text",
     "Build of the tool that wrote the script; written to the setup log"},
    {C::SET_PROG_STAMP, kIdentity, "text",
     "When not empty, `_` + stamp goes before the extension of the uninstaller's and its "
     "script's names"},
    {C::SET_PROG_EXE_NAME, kIdentity, "path (folder macros allowed)",
     "The main program: target of the program shortcut, of the open-with registration and of "
     "the launch choice on the Complete page"},
    {C::SET_REGISTER_AS_APPLICATION, kIdentity, "none (flag)",
     "Writes the product's key (company, name, version) and the main program's App Paths entry; "
     "both are removed again on uninstall"},
    {C::SET_ORIGINAL_INFO_FILE_NAME, kIdentity, "file name",
     "INI file copied from the package into the target directory, recording the chosen "
     "directories and the uninstaller's names for a later update run"},
    {C::SET_AUTO_UPDATE_EXE_FILE_NAME, kIdentity, "path relative to the target directory",
     "The product's updater program"},
    {C::SET_RUN_AUTO_UPDATE_AT_STARTUP, kIdentity, "none (flag)",
     "Puts a shortcut to the updater in the Startup folder and starts the updater when setup "
     "ends"},

    {C::SET_TARGET_DIR, kFiles, "path (folder macros allowed)",
     "Proposed application (target) directory; the switch `/DIR=` gives another"},
    {C::SET_COMMON_DIR, kFiles, "path (folder macros allowed)", "Proposed common directory"},
    {C::SET_AUX_DIR, kFiles, "path (folder macros allowed)", "Proposed auxiliary directory"},
    {C::SET_RUN_TIME_DIR_1, kFiles, "record of 18 fields, beginning with `|`",
     "How to find an existing directory when setup runs; the macro `<RunTimeDir_1>` stands for it"},
    {C::SET_RUN_TIME_DIR_2, kFiles, "record of 18 fields, beginning with `|`",
     "The same for `<RunTimeDir_2>`"},
    {C::SET_RUN_TIME_DIR_3, kFiles, "record of 18 fields, beginning with `|`",
     "The same for `<RunTimeDir_3>`"},
    {C::SET_GROUP_DATA, kFiles,
     "`name|size KB|typical|compact|file count|description|custom` (1 = part of that setup type)",
     "Starts a new install group; the following directories and files belong to it"},
    {C::SET_SUB_DIR, kFiles, "path (folder macros allowed), optionally after `#` or `*`",
     "Destination of the following `SET_COPY_FILES`. Uninstall removes it when empty; `#` keeps "
     "it, `*` removes it with its contents"},
    {C::SET_COPY_FILES, kFiles, "file names separated by `|`",
     "Adds the files to the current group and directory. A name may start with `*` (shared, "
     "reference counted) or with decimal flags and `*` (1 shared, 2 self-register, 16 keep on "
     "uninstall, bits 8 to 15 the attributes to set)"},
    {C::SET_OVERWRITE_FLAG, kFiles, "number 0 to 4",
     "Overwrite mode of the following file entries; 0 uses the global mode. Other values are "
     "ignored"},
    {C::SET_GLOBAL_OVERWRITE_FLAG, kFiles, "number 1 to 4 (default 1)",
     "Overwrite mode of entries with mode 0: 1 always, 2 unless the present file is newer, "
     "3 only when the new file is newer, 4 only when missing. Other values are ignored"},
    {C::SET_USE_COPY, kFiles, "none (flag)",
     "Always copy; without it a file the package does not need again is moved when source and "
     "target share a drive"},
    {C::SET_DELIVERY_FILES, kFiles, "file names, list beginning with `|`",
     "Further files copied into the target directory beside the uninstaller and recorded as its "
     "service files"},
    {C::SET_EXECUTION_DLL_NAME, kFiles, "file name",
     "The execution library (conditions and custom steps); copied into the target directory as "
     "a service file of the uninstaller"},

    {C::SET_DIALOGS, kWizard, "page names separated by `,`",
     "The wizard's pages in order; a later line replaces an earlier one"},
    {C::SET_DIALOG_BITMAP_FILE_NAME, kWizard, "file name", "Picture on the wizard's left side"},
    {C::SET_DIALOG_BITMAP_3D_FRAME, kWizard, "none (flag)", "Sunken frame around that picture"},
    {C::SET_DIALOG_LOCATION, kWizard, "`|place|dx|dy`",
     "Where the wizard window stands: Center, Top/Left, Top/Right, Bottom/Left, Bottom/Right, "
     "Top/Center, Bottom/Center, Left/Center, Right/Center or Hide, moved by the offsets"},
    {C::SET_DIALOG_IMAGE, kWizard, "`page key=file name`; repeatable",
     "Picture on the left side while that page is shown; an empty file name restores the "
     "default picture"},
    {C::SET_DIALOG_DX, kWizard, "number", "Read and kept; Setup does nothing with it"},
    {C::SET_DIALOG_DY, kWizard, "number", "Read and kept; Setup does nothing with it"},
    {C::SET_LICENSE_FILE_NAME, kWizard, "file name", "Licence text of the licence page"},
    {C::SET_README_FILE_NAME, kWizard, "file name", "Text of the readme page"},
    {C::SET_README_FILE_NAME_2, kWizard, "file name",
     "Readme the Complete page offers to show after Finish"},
    {C::SET_REQUEST_USER_NAME, kWizard, "none (flag)", "The user-information page asks for a name"},
    {C::SET_REQUEST_COMPANY_NAME, kWizard, "none (flag)",
     "The user-information page asks for a company"},
    {C::SET_SHOW_COMPACT_SETUP, kWizard, "none (flag)", "The setup-type page offers Compact"},
    {C::SET_SHOW_CLOSE_RECOMMENDATION, kWizard, "none (flag)",
     "The welcome page advises closing other programs"},
    {C::SET_SHOW_ADWARE_DISCLAIMER, kWizard, "none (flag)",
     "The welcome page shows the disclaimer paragraph"},
    {C::SET_PROPOSE_README, kWizard, "none (flag)", "The Complete page offers to show the readme"},
    {C::SET_PROPOSE_README_CHECKED, kWizard, "none (flag)", "That choice starts ticked"},
    {C::SET_PROPOSE_LAUNCH, kWizard, "none (flag)",
     "The Complete page offers to start the main program"},
    {C::SET_PROPOSE_LAUNCH_CHECKED, kWizard, "none (flag)", "That choice starts ticked"},
    {C::SET_PROPOSE_RESTART, kWizard, "none (flag)",
     "The Complete page offers to restart the computer"},
    {C::SET_SILENT_SETUP, kWizard, "none (flag)",
     "No pages: the wizard starts at the copy page and closes when the run ends (an update run "
     "and the switches `/SILENT` and `/VERYSILENT` set it too)"},
    {C::SET_LANG_FLAG, kWizard, "number (default 1)",
     "2 picks a language file at start-up; any other value keeps the built-in English texts"},
    {C::SET_LANG_NAMES, kWizard, "language names, list beginning with `|`",
     "The language files to choose from (names without `.lng`)"},

    {C::SET_SETUP_BACKGROUND, kBackground, "none (flag)",
     "Full-screen background window that opens the wizard (an update in the background runs "
     "without it)"},
    {C::SET_TOP_BG_COLOR, kBackground, "decimal colour (default 16711680, blue)",
     "Colour at the top of the background"},
    {C::SET_BOTTOM_BG_COLOR, kBackground, "decimal colour (default 8388608, navy)",
     "Colour at the bottom of the background"},
    {C::SET_BOTTOM_BG_COLOR_REQ, kBackground, "none (flag)",
     "Use the bottom colour"},
    {C::SET_BG_BITMAP_FILE_NAME, kBackground, "file name",
     "Picture on the background"},
    {C::SET_BG_BITMAP_TRANSPARENT, kBackground, "none (flag)",
     "Draw that picture transparently"},
    {C::SET_BG_BITMAP_LOCATION, kBackground, "`|place|dx|dy`",
     "Where that picture stands, places as for `SET_DIALOG_LOCATION`"},
    {C::SET_BG_BITMAP_DX, kBackground, "number", "Read and kept; Setup does nothing with it"},
    {C::SET_BG_BITMAP_DY, kBackground, "number", "Read and kept; Setup does nothing with it"},
    {C::SET_TOP_LABEL_TEXT, kBackground, "text", "First title line"},
    {C::SET_TOP_LABEL_SIDE, kBackground, "Left, Right or Center",
     "Alignment of the first title line"},
    {C::SET_TOP_LABEL_FONT, kBackground, "`|name|points|colour|charset|style`",
     "Font of the first title line"},
    {C::SET_TOP_LABEL_VER, kBackground, "none (flag)",
     "Add the product version to the first title line"},
    {C::SET_TOP_LABEL_TEXT_2, kBackground, "text", "Second title line"},
    {C::SET_TOP_LABEL_SIDE_2, kBackground, "Left, Right or Center",
     "Alignment of the second title line"},
    {C::SET_TOP_LABEL_FONT_2, kBackground, "`|name|points|colour|charset|style`",
     "Font of the second title line"},
    {C::SET_BOTTOM_LABEL_TEXT, kBackground, "text", "Bottom line"},
    {C::SET_BOTTOM_LABEL_SIDE, kBackground, "Left, Right or Center",
     "Alignment of the bottom line"},
    {C::SET_BOTTOM_LABEL_FONT, kBackground, "`|name|points|colour|charset|style`",
     "Font of the bottom line"},
    {C::SET_TOP_LABEL_SIZE, kBackground, "text",
     "Read and kept; Setup does nothing with it (the size is a field of the font)"},
    {C::SET_TOP_LABEL_STYLE, kBackground, "text",
     "Read and kept; Setup does nothing with it (the style is a field of the font)"},
    {C::SET_BOTTOM_LABEL_SIZE, kBackground, "text",
     "Read and kept; Setup does nothing with it (the size is a field of the font)"},
    {C::SET_BOTTOM_LABEL_STYLE, kBackground, "text",
     "Read and kept; Setup does nothing with it (the style is a field of the font)"},
    {C::SET_ADD_BILLBOARD, kBackground, "none (flag)",
     "While files are copied, a small copy bar with Cancel stands in for the wizard and the "
     "billboards show (not in a silent setup)"},
    {C::SET_BILLBOARD_FILE, kBackground, "file name; repeatable",
     "Adds a billboard item from the package: a text when the name ends in `.txt`, else a "
     "picture; with no `SET_BILLBOARD_DATA`, the first entry is that record instead"},
    {C::SET_BILLBOARD_DATA, kBackground,
     "`|wait|framed|fit|gradient|transparent|place|dx|dy|colour1|colour2|font|size|colour|"
     "charset|style|width|height|margin|interval|`",
     "How the billboards are shown: 1 in the first five fields switches the option on (wait for "
     "the last item, dialog frame, window sized to each picture, gradient, transparent "
     "pictures); the interval counts half seconds"},

    {C::SET_START_PROGRAM_DORI_FOLDER, kShortcuts, "text",
     "Start-menu folder of the product's shortcuts"},
    {C::SET_START_PROGRAM_DORI_NAME, kShortcuts, "text",
     "Name of the main program's shortcut in that folder"},
    {C::SET_START_PROGRAM_DORI_PARAM, kShortcuts, "text", "Its command-line arguments"},
    {C::SET_START_PROGRAM_DORI_WORKDIR, kShortcuts, "path (folder macros allowed)",
     "Its working directory, also used by the launch choice"},
    {C::SET_START_PROGRAM_DORI_RUN, kShortcuts, "Normal Window, Minimized or Maximized",
     "Its window state"},
    {C::SET_START_PROGRAM_DORI_ICON_FILE, kShortcuts, "file name", "Its icon file"},
    {C::SET_START_PROGRAM_DORI_ICON_NUM, kShortcuts, "number", "Index of the icon in that file"},
    {C::SET_START_PROGRAM_DORI_ITEM, kShortcuts, "record separated by `,`; repeatable",
     "A further shortcut in the start-menu folder"},
    {C::SET_START_MENU_DORI_NAME, kShortcuts, "text",
     "Name of a shortcut directly in the Start menu (offered on the shortcuts page)"},
    {C::SET_DESKTOP_DORI_NAME, kShortcuts, "text",
     "Name of a desktop shortcut (offered on the shortcuts page)"},
    {C::SET_SENDTO_DORI_NAME, kShortcuts, "text",
     "Name of a Send To shortcut (offered on the shortcuts page)"},
    {C::SET_STARTUP_DORI_NAME, kShortcuts, "text",
     "Name of a Startup-folder shortcut (offered on the shortcuts page)"},
    {C::SET_ALL_USERS, kShortcuts, "none (flag)",
     "Shortcuts for all users, where the system and the user's rights allow it"},
    {C::SET_OPEN_WITH, kShortcuts, "none (flag)",
     "Registers the main program in the Open With lists of Windows"},
    {C::SET_OPEN_WITH_NAME, kShortcuts, "text", "Name of that registration"},
    {C::SET_OPEN_WITH_MENU_TEXT, kShortcuts, "text", "Menu text of that registration"},
    {C::SET_OPEN_WITH_EXTENSIONS, kShortcuts, "file extensions, list",
     "The file types of that registration"},
    {C::SET_ADD_ASSOCIATION_ITEM, kShortcuts,
     "list beginning with its own delimiter: description, extension, ...; repeatable",
     "A file type offered on the file-types page; undone on uninstall"},

    {C::SET_PERFORM_REGISTRY_OP, kOperations, "fields separated by `,`; repeatable",
     "A registry value or key to write; undone on uninstall"},
    {C::SET_PERFORM_INIFILE_OP, kOperations, "fields separated by `,`; repeatable",
     "An INI-file entry to write; undone on uninstall"},
    {C::SET_PERFORM_ENVIRONMENT_OP, kOperations, "fields separated by `,`; repeatable",
     "An environment variable to change; undone on uninstall"},
    {C::SET_PERFORM_EXECUTE_OP, kOperations, "record; repeatable",
     "A custom step run at a fixed moment of setup or uninstall (Setup Start, Before Copy, "
     "After Copy, Setup End and the uninstall events)"},
    {C::SET_WIN_EXEC, kOperations, "text; repeatable",
     "Read and kept; Setup does nothing with it (programs run through execute steps)"},
    {C::SET_START_SERVICE, kOperations, "text; repeatable",
     "Read and kept; Setup does nothing with it (services start through execute steps)"},
    {C::SET_STOP_SERVICE, kOperations, "text; repeatable",
     "Read and kept; Setup does nothing with it (services stop through execute steps)"},

    {C::SET_ALLOWED_OS, kStartChecks,
     "short system names separated by `,` (95, 98, ME, NT, 2000, XP, ...)",
     "Systems Setup may run on; empty allows every system"},
    {C::SET_TEST_ADMIN_RIGHTS, kStartChecks, "none (flag)",
     "On the NT family, refuse to run without administrator rights"},

    {C::SET_CREATE_UNINSTALL, kUninstall, "none (flag)",
     "Write `UnInstall.txt`, copy the uninstaller and register it with Windows"},
    {C::SET_CREATE_SETUP_LOG, kUninstall, "none (flag)",
     "Write `Setup.log` in the target directory (the switch `/LOG` sets it too)"},
    {C::SET_COPY_TO_UNINSTALL, kUninstall, "none",
     "Every following line of the script goes unchanged into `UnInstall.txt` and is not read as "
     "a command"},
    {C::SET_REMOVE_REG_KEY, kUninstall, "registry key",
     "Uninstall deletes the key with its sub-keys (`REMOVE_REG_KEY` record)"},
    {C::SET_REMOVE_ABSOLUTE_FILE, kUninstall, "file path",
     "Uninstall deletes the file (`REMOVE_FILE` record)"},
    {C::SET_REMOVE_ABSOLUTE_DIR, kUninstall, "directory",
     "Uninstall removes the directory when empty (`REMOVE_DIR` record)"},
    {C::SET_FORCE_REMOVE_ABSOLUTE_DIR, kUninstall, "directory",
     "Uninstall removes the directory with its contents (`FORCE_REMOVE_DIR` record)"},
    {C::SET_FORCE_REMOVE_TARGET_SUB_DIR, kUninstall, "directory relative to the target directory",
     "Uninstall removes it with its contents (`FORCE_REMOVE_DIR(<TARGET_DIR>\\...)`)"},
    {C::SET_FORCE_REMOVE_TARGET_DIR, kUninstall, "none",
     "Uninstall removes the target directory with its contents (`FORCE_REMOVE_DIR(<TARGET_DIR>)`)"},
};


// Catches a command that was added to or removed from ScriptCommands.h without a matching change
// here. A mere reordering keeps the count and is caught only by TableComplete below.
static_assert(std::size(kDocs) == static_cast<size_t>(kScriptCommandCount),
              "every Setup.txt command needs its description in kDocs");

// A null pointer and an empty string both count as a missing text.
constexpr bool Filled(const char* text) { return text != nullptr && text[0] != '\0'; }

// Entry i describes command i, and no text is left empty.
constexpr bool TableComplete() {
    // Comparing against static_cast<ScriptCommand>(i) proves that position i holds command i. For
    // example, swapping the SET_DIALOG_DX and SET_DIALOG_DY entries keeps the count at 111 but
    // fails here at the first of the two positions.
    for (size_t i = 0; i < std::size(kDocs); ++i) {
        if (kDocs[i].command != static_cast<ScriptCommand>(i)) return false;
        // Each of the three texts must be filled, so no row of the reference is printed with an
        // empty cell or under an empty heading.
        if (!Filled(kDocs[i].group) || !Filled(kDocs[i].argument) || !Filled(kDocs[i].effect)) {
            return false;
        }
    }
    return true;
}
// Evaluated while compiling, so a misplaced or incomplete entry stops the build instead of
// printing a wrong reference.
static_assert(TableComplete(), "kDocs lists the commands in the order of ScriptCommands.h, "
                               "each with a group, an argument and an effect");

// A table cell: a "|" of the text would end the cell.
std::string Cell(const char* text) {
    // Copies the text character by character into a new string; the input is not changed.
    std::string cell;
    for (const char* c = text; *c != '\0'; ++c) {
        // A backslash goes in front of every `|`, so "a|b" becomes "a\|b". Other markdown
        // characters pass through unchanged.
        if (*c == '|') cell += '\\';
        cell += *c;
    }
    return cell;
}

}  // namespace

// Precondition: `command` must be a real command. ScriptCommand::Count equals the table's length,
// so it would index one past the end, and no bounds check is made here.
const ScriptCommandDoc& CommandDoc(ScriptCommand command) {
    return kDocs[static_cast<size_t>(command)];
}

std::string SetupCommandsMarkdown() {
    // The introduction states the reader's syntax rules in prose. Only the command tables that
    // follow are built from kDocs.
    std::string text =
        "## Setup.txt commands\n"
        "\n"
        "One command a line, written `NAME(argument)`; names ignore case, a flag may be written "
        "without parentheses, `//`, `/* */` and the last `;` of a line start comments. A command "
        "given twice keeps its last argument unless it is repeatable. An unknown name is "
        "reported in a box and skipped. Paths may hold folder macros such as "
        "`<Application Folder>`.\n";
    // Starting at null makes the first entry open a section. After that, groups are compared by
    // content with strcmp rather than by pointer.
    const char* group = nullptr;
    for (const ScriptCommandDoc& doc : kDocs) {
        if (group == nullptr || std::strcmp(group, doc.group) != 0) {
            group = doc.group;
            // Each section gets a heading followed by its own table header and separator row. The
            // blank lines keep markdown from joining the table to the heading.
            text += std::string("\n### ") + group +
                    "\n\n| command | argument | effect |\n|---|---|---|\n";
        }
        // The command name comes from ScriptCommandName and goes inside backticks without
        // escaping. Only the argument and effect texts pass through Cell.
        text += std::string("| `") + ScriptCommandName(doc.command) + "` | " + Cell(doc.argument) +
                " | " + Cell(doc.effect) + " |\n";
    }
    // The keyword list follows the command tables. It is told in the order the uninstaller tests
    // the keywords, because the first match wins.
    text += "\n### Record keywords of UnInstall.txt\n\n"
            "The uninstaller takes the first keyword of this list that a line begins with: ";
    // Walks RecordKind values from 0 up to kRecordKindCount - 1 in enum order. Every keyword but
    // the first is preceded by ", ", so three kinds give "`A`, `B`, `C`".
    for (int i = 0; i < kRecordKindCount; ++i) {
        text += std::string(i == 0 ? "" : ", ") + "`" +
                RecordKeyword(static_cast<RecordKind>(i)) + "`";
    }
    // Closes the sentence and ends the text with a line break, as the header promises.
    text += ".\n";
    return text;
}

}  // namespace setup
