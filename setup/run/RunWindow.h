#pragma once
// What the installation run asks of the window it runs under: the setup log, the progress
// display, the person's messages and the way out. Setup's wizard is one; setup-check's plan,
// which has no window, another. Pure: no windows.h.
#include <string>

namespace setup {

// Why the run cannot go on, as the person is told.
struct TRunError {
    enum class Kind { DirectoryNotCreated, SourceMissing, RecordsUnreadable } kind;
    std::string path;      // the directory or file concerned
    std::string caption;   // the message box's caption, in the setup's language
    std::string text;      // its text ("<p>" and "\n" escapes), in the setup's language
    int charset = 0;       // the language's character set
};

class TRunWindow {
public:
    virtual ~TRunWindow() = default;

    // One line of Setup.log; a line beginning "\\x" continues the previous one.
    virtual void AddLogLine(const std::string& text) = 0;
    // The run starts: a copy bar may take the wizard's place.
    virtual void ShowRunStarting() = 0;
    // The run's directories exist: the copy page is logged as shown and its buttons set.
    virtual void ShowRunScreen() = 0;
    virtual void SetProgressTotal(int total) = 0;
    virtual void StepProgress() = 0;
    // The file about to be placed; pending window messages are processed (a Cancel may come).
    virtual void ShowCopiedFile(const std::string& destination) = 0;
    // Lets window messages be processed for a while.
    virtual void ProcessMessages(int milliseconds) = 0;
    // Tells the person why the run cannot go on.
    virtual void ShowError(const TRunError& error) = 0;
    // Asks setup to end (the person was told why, or nothing is to be asked).
    virtual void CloseSetup() = 0;
    // Every step ran: the wizard moves on to the page after the copy page, or ends setup.
    virtual void RunCompleted() = 0;
    // The run stopped before its end.
    virtual void RunStopped() = 0;
};

}  // namespace setup
