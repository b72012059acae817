/*
 * Carries out the uidriver commands that test scripts run against a program's windows. RunCommand
 * looks the command name up in a table built once and calls its handler with the remaining
 * arguments. A handler checks its argument count with Need, finds the top-level window or message
 * box by caption and the control by name, then reads it, sends it a message under a time-out, or
 * posts a click or close, printing any result as LF-ended lines on stdout. Problems are thrown as
 * Failure, which RunCommand turns into exit code 1, or UsageError, which adds the usage text and
 * gives 2; success returns 0.
 */
#include "Commands.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "ControlName.h"
#include "Messages.h"
#include "ProcessCounts.h"
#include "WindowSearch.h"

namespace uidriver {

namespace {

// Used by every command whose optional SECONDS argument is left out.
constexpr double kDefaultWait = 10.0;
// How long SendMessageTimeoutA waits for a control before the command fails as "does not answer".
constexpr UINT kAnswerTimeoutMs = 5000;

// A failed command: its message goes to stderr, the exit code is 1.
struct Failure {
    std::string message;
};

// Bad arguments: the message and the usage text go to stderr and the exit code is 2.
struct UsageError {
    std::string message;
};

// Prints the text as lines ending in LF (for the Linux scripts that read us), the last line
// ended too.
void Print(const std::string& text) {
    // Only a CR directly before an LF is dropped; a lone CR stays. Example: "a\r\nb" prints
    // "a\nb\n", and an empty text prints one empty line.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    if (out.empty() || out.back() != '\n') out += '\n';
    fwrite(out.data(), 1, out.size(), stdout);
    fflush(stdout);
}

// A missing argument gives 10 s; the whole string must parse as a non-negative number, so "5s" and
// "-1" are usage errors while "0.5" waits half a second.
double Seconds(const Arguments& arguments, size_t index) {
    if (index >= arguments.size()) return kDefaultWait;
    char* end = nullptr;
    double seconds = strtod(arguments[index].c_str(), &end);
    if (end == arguments[index].c_str() || *end != '\0' || seconds < 0)
        throw UsageError{"not a time-out in seconds: " + arguments[index]};
    return seconds;
}

// Both bounds are inclusive.
void Need(const Arguments& arguments, size_t least, size_t most) {
    if (arguments.size() < least || arguments.size() > most)
        throw UsageError{"wrong number of arguments"};
}

HWND TopWindow(const std::string& caption) {
    HWND window = FindTopWindow(caption, false);
    // Thrown when no top-level window matches the caption or form name.
    if (!window) throw Failure{"no window \"" + caption + "\""};
    return window;
}

// a[0] names the window and a[1] the control; the arguments are indexed directly, so the caller
// must have required at least two with Need.
HWND Control(const Arguments& arguments) {
    HWND top = TopWindow(arguments[0]);
    HWND control = ui::FindNamedControl(top, arguments[1]);
    if (!control) throw Failure{"no control " + arguments[1] + " in \"" + arguments[0] + "\""};
    return control;
}

// A control that a user could operate now.
HWND UsableControl(const Arguments& arguments) {
    // Enabled is checked before visibility, so a control that is both disabled and hidden reports
    // "is disabled".
    HWND control = Control(arguments);
    if (!IsWindowEnabled(control)) throw Failure{arguments[1] + " is disabled"};
    if (!ShownOnScreen(control)) throw Failure{arguments[1] + " is not visible"};
    return control;
}

std::string Text(HWND window, const std::string& what) {
    std::string text;
    // ReadText failing becomes a Failure that names the window or control given in what.
    if (!ReadText(window, text)) throw Failure{what + " does not answer"};
    return text;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const std::string& what) {
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG returns at once for a hung target; a time-out or a failed send becomes
    // Failure, otherwise the message's own return value is passed back.
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                             &result))
        throw Failure{what + " does not answer"};
    return static_cast<LRESULT>(result);
}

bool IsCheckable(HWND control) {
    // Only check-box, radio-button and three-state types count; a push button has no check mark.
    LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
           type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool IsButtonClass(HWND control) {
    std::string name = ClassOf(control);
    // The program's own button class and the standard one both take button messages.
    return name == "KorvanButton" || name == "Button";
}

// The click is posted: a handler that opens a message box must not hold the driver.
void PostClick(HWND control) {
    if (IsButtonClass(control)) {
        PostMessageA(control, BM_CLICK, 0, 0);
        return;
    }
    // Any other control is clicked through its parent: a WM_COMMAND carrying the control's ID,
    // STN_CLICKED and its handle, the notification a notifying static control sends.
    WPARAM command = MAKEWPARAM(GetDlgCtrlID(control), STN_CLICKED);
    PostMessageA(GetParent(control), WM_COMMAND, command, reinterpret_cast<LPARAM>(control));
}

int WaitWindow(const Arguments& a) {
    Need(a, 1, 2);
    if (!WaitTopWindow(a[0], false, Seconds(a, 1)))
        throw Failure{"timed out waiting for window \"" + a[0] + "\""};
    return 0;
}

int WaitGone(const Arguments& a) {
    Need(a, 1, 2);
    // The window is looked up before the deadline is checked, so a window already gone succeeds at
    // once, even with 0 seconds.
    double deadline = Clock() + Seconds(a, 1);
    while (FindTopWindow(a[0], false)) {
        if (Clock() >= deadline) throw Failure{"window \"" + a[0] + "\" is still there"};
        PollPause();
    }
    return 0;
}

int Click(const Arguments& a) {
    Need(a, 2, 2);
    PostClick(UsableControl(a));
    return 0;
}

int SetText(const Arguments& a) {
    Need(a, 3, 3);
    HWND control = UsableControl(a);
    if (!Send(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a[2].c_str()), a[1]))
        throw Failure{a[1] + " refused the text"};
    return 0;
}

int GetText(const Arguments& a) {
    Need(a, 2, 2);
    Print(Text(Control(a), a[1]));
    return 0;
}

// The caption of the top-level window itself (a wizard shows its page's name there).
int WindowCaption(const Arguments& a) {
    Need(a, 1, 1);
    Print(Text(TopWindow(a[0]), a[0]));
    return 0;
}

int WaitText(const Arguments& a) {
    Need(a, 3, 4);
    // The control is looked up again on each round, but a missing window or control fails at once
    // instead of being waited for; with 0 seconds the text is checked once.
    double deadline = Clock() + Seconds(a, 3);
    for (;;) {
        if (Text(Control(a), a[1]).find(a[2]) != std::string::npos) return 0;
        if (Clock() >= deadline) throw Failure{"timed out waiting for \"" + a[2] + "\" in " + a[1]};
        PollPause();
    }
}

// A row of a list view with check boxes, given as the optional argument at `index`.
bool RowChecked(HWND control, const Arguments& a, size_t index, LPARAM request) {
    char* end = nullptr;
    long row = strtol(a[index].c_str(), &end, 10);
    // The row must be a whole non-negative decimal number.
    if (end == a[index].c_str() || *end != '\0' || row < 0) throw UsageError{"not a row number: " + a[index]};
    if (request != 0) {
        if (!Send(control, ui::RowCheckMessage(), static_cast<WPARAM>(row), request, a[1]))
            throw Failure{a[1] + " has no check box in row " + a[index]};
        return request == 2;
    }
    return Send(control, ui::RowCheckMessage(), static_cast<WPARAM>(row), 0, a[1]) == 1;
}

int GetChecked(const Arguments& a) {
    Need(a, 2, 3);
    HWND control = Control(a);
    // With a third argument a list-view row is read; otherwise the control must be a checkable
    // button.
    if (a.size() == 3) {
        Print(RowChecked(control, a, 2, 0) ? "1" : "0");
        return 0;
    }
    if (!IsButtonClass(control) || !IsCheckable(control)) throw Failure{a[1] + " has no check mark"};
    // Only BST_CHECKED prints 1, so a three-state box in its indeterminate state prints 0.
    Print(Send(control, BM_GETCHECK, 0, 0, a[1]) == BST_CHECKED ? "1" : "0");
    return 0;
}

int SetChecked(const Arguments& a) {
    Need(a, 3, 4);
    // The state is checked before any window is looked up, so a bad state is a usage error even
    // when the window is missing.
    if (a[2] != "0" && a[2] != "1") throw UsageError{"the state is 0 or 1"};
    HWND control = UsableControl(a);
    if (a.size() == 4) {
        // "1" asks the row for request 2, setting it, and "0" for request 1, clearing it.
        RowChecked(control, a, 3, a[2] == "1" ? 2 : 1);
        return 0;
    }
    if (!IsButtonClass(control) || !IsCheckable(control)) throw Failure{a[1] + " has no check mark"};
    bool checked = Send(control, BM_GETCHECK, 0, 0, a[1]) == BST_CHECKED;
    // A click, so that the program's handler runs as for a user.
    if (checked != (a[2] == "1")) Send(control, BM_CLICK, 0, 0, a[1]);
    return 0;
}

int GetState(const Arguments& a) {
    Need(a, 2, 2);
    HWND control = Control(a);
    Print(std::string(IsWindowEnabled(control) ? "enabled" : "disabled") + " " +
          (ShownOnScreen(control) ? "visible" : "hidden"));
    return 0;
}

// Where the control lies in its parent's client area, and the extended styles that set its
// reading order: a right-to-left layout moves controls and turns their texts.
int GetLayout(const Arguments& a) {
    Need(a, 2, 2);
    HWND control = Control(a);
    RECT box = {};
    if (!GetWindowRect(control, &box)) throw Failure{a[1] + " has no place"};
    // Turns the screen rectangle into the parent's client coordinates; its two corners are passed
    // as two POINTs. Output example: "12 40 75 23 rtl-reading".
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&box), 2);
    std::string text = std::to_string(box.left) + " " + std::to_string(box.top) + " " +
                       std::to_string(box.right - box.left) + " " +
                       std::to_string(box.bottom - box.top);
    const LONG_PTR exStyle = GetWindowLongPtrA(control, GWL_EXSTYLE);
    // The flags are printed in this fixed order, each only when its bit is set.
    const std::pair<LONG_PTR, const char*> flags[] = {{WS_EX_RTLREADING, "rtl-reading"},
                                                      {WS_EX_RIGHT, "right"},
                                                      {WS_EX_LEFTSCROLLBAR, "left-scrollbar"},
                                                      {WS_EX_LAYOUTRTL, "layout-rtl"}};
    for (const auto& flag : flags) {
        if (exStyle & flag.first) text += std::string(" ") + flag.second;
    }
    Print(text);
    return 0;
}

int Select(const Arguments& a) {
    Need(a, 3, 3);
    HWND control = UsableControl(a);
    // A global atom name holds at most 255 characters, so longer entry text cannot be passed; the
    // control receives the atom in wParam and reads the text from it.
    if (a[2].size() > 255) throw Failure{"entry text too long"};
    ATOM atom = GlobalAddAtomA(a[2].c_str());
    if (!atom) throw Failure{"cannot pass the entry text"};
    LRESULT selected = 0;
    // The atom is deleted on both paths, also when Send throws because the control does not
    // answer.
    try {
        selected = Send(control, ui::SelectTextMessage(), atom, 0, a[1]);
    } catch (...) {
        GlobalDeleteAtom(atom);
        throw;
    }
    GlobalDeleteAtom(atom);
    // The control answers 1 only when it selected the entry.
    if (selected != 1) throw Failure{"no entry \"" + a[2] + "\" in " + a[1]};
    return 0;
}

int ListControls(const Arguments& a) {
    Need(a, 1, 1);
    // One tab-separated line per named control: name, class, enabled state, visibility and text. A
    // multi-line text is cut at its first line break and marked " ...", and a control that does
    // not answer shows an empty text.
    for (HWND control : NamedControls(TopWindow(a[0]))) {
        std::string text;
        ReadText(control, text);
        size_t lineEnd = text.find_first_of("\r\n");
        if (lineEnd != std::string::npos) text = text.substr(0, lineEnd) + " ...";
        Print(ui::ControlName(control) + "\t" + ClassOf(control) + "\t" +
              (IsWindowEnabled(control) ? "enabled" : "disabled") + "\t" +
              (ShownOnScreen(control) ? "visible" : "hidden") + "\t" + text);
    }
    return 0;
}

int Close(const Arguments& a) {
    Need(a, 1, 1);
    // Posted, so the command returns without waiting for the window's close handling or any box it
    // opens.
    PostMessageA(TopWindow(a[0]), WM_CLOSE, 0, 0);
    return 0;
}

HWND Box(const std::string& caption) {
    // Searched as a message box; the usage text gives a caption of * as any message box.
    HWND box = FindTopWindow(caption, true);
    if (!box) throw Failure{"no message box \"" + caption + "\""};
    return box;
}

int WaitBox(const Arguments& a) {
    Need(a, 1, 2);
    if (!WaitTopWindow(a[0], true, Seconds(a, 1)))
        throw Failure{"timed out waiting for message box \"" + a[0] + "\""};
    return 0;
}

int GetBoxText(const Arguments& a) {
    Need(a, 1, 1);
    Print(BoxText(Box(a[0])));
    return 0;
}

int GetBoxCaption(const Arguments& a) {
    Need(a, 1, 1);
    Print(Text(Box(a[0]), "the message box"));
    return 0;
}

int AnswerBox(const Arguments& a) {
    Need(a, 2, 2);
    HWND box = Box(a[0]);
    std::string offered;
    // The button is matched by its text, ignoring case, and clicked by posting BN_CLICKED to the
    // box; when none matches, the failure lists every button text offered.
    for (const auto& button : BoxButtons(box)) {
        if (lstrcmpiA(button.second.c_str(), a[1].c_str()) == 0) {
            WPARAM command = MAKEWPARAM(GetDlgCtrlID(button.first), BN_CLICKED);
            PostMessageA(box, WM_COMMAND, command, reinterpret_cast<LPARAM>(button.first));
            return 0;
        }
        offered += (offered.empty() ? "" : ", ") + button.second;
    }
    throw Failure{"message box \"" + a[0] + "\" has no button \"" + a[1] + "\" (it has: " + offered + ")"};
}

// Handle count and private bytes of the running process whose program file is named a[0].
int ProcessFigures(const Arguments& a) {
    Need(a, 1, 1);
    ProcessCounts counts;
    std::string error;
    // The error text from ReadProcessCounts becomes the failure message.
    if (!ReadProcessCounts(a[0], counts, error)) throw Failure{error};
    Print("handles " + std::to_string(counts.handles) + " private-bytes " +
          std::to_string(counts.privateBytes));
    return 0;
}

const std::map<std::string, std::function<int(const Arguments&)>>& Table() {
    // Built on first use; the lookup is exact and case-sensitive, so an unlisted spelling is an
    // unknown command.
    static const std::map<std::string, std::function<int(const Arguments&)>> table = {
        {"wait-window", WaitWindow}, {"wait-gone", WaitGone},       {"click", Click},
        {"set-text", SetText},       {"get-text", GetText},         {"wait-text", WaitText},
        {"get-checked", GetChecked}, {"set-checked", SetChecked},   {"get-state", GetState},
        {"get-layout", GetLayout},
        {"select", Select},          {"list-controls", ListControls}, {"close", Close},
        {"wait-box", WaitBox},       {"box-text", GetBoxText},      {"answer-box", AnswerBox},
        {"window-text", WindowCaption}, {"box-caption", GetBoxCaption},
        {"process-figures", ProcessFigures},
    };
    return table;
}

}  // namespace

std::string Usage() {
    return "usage: uidriver COMMAND ARGUMENTS...\n"
           "  wait-window WINDOW [SECONDS]        wait-gone WINDOW [SECONDS]\n"
           "  list-controls WINDOW                close WINDOW\n"
           "  click WINDOW CONTROL                get-state WINDOW CONTROL\n"
           "  set-text WINDOW CONTROL TEXT        get-text WINDOW CONTROL\n"
           "  window-text WINDOW                  get-layout WINDOW CONTROL\n"
           "  wait-text WINDOW CONTROL TEXT [SECONDS]\n"
           "  get-checked WINDOW CONTROL [ROW]    set-checked WINDOW CONTROL 0|1 [ROW]\n"
           "  select WINDOW CONTROL ENTRY\n"
           "  wait-box CAPTION [SECONDS]          box-text CAPTION\n"
           "  answer-box CAPTION BUTTON           box-caption CAPTION\n"
           "  process-figures PROGRAM.EXE\n"
           "WINDOW is a caption or a form name; CONTROL a control name; a CAPTION of * is any\n"
           "message box. Waits default to 10 s. \"uidriver -\" reads commands from standard input,\n"
           "one a line with tab-separated arguments, and prints \"= CODE\" after each.\n";
}

// An unknown command prints the usage and returns 2; exceptions other than Failure and UsageError
// pass through to the caller.
int RunCommand(const std::string& command, const Arguments& arguments) {
    auto found = Table().find(command);
    if (found == Table().end()) {
        fprintf(stderr, "uidriver: unknown command \"%s\"\n%s", command.c_str(), Usage().c_str());
        return 2;
    }
    try {
        return found->second(arguments);
    } catch (const Failure& failure) {
        fprintf(stderr, "uidriver %s: %s\n", command.c_str(), failure.message.c_str());
        return 1;
    } catch (const UsageError& error) {
        fprintf(stderr, "uidriver %s: %s\n%s", command.c_str(), error.message.c_str(), Usage().c_str());
        return 2;
    }
}

}  // namespace uidriver
