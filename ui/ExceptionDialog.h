#pragma once
// The standard dialog for an exception that escaped a handler, shown through the interaction
// seam. Below the windows that catch such exceptions; Application sets its caption and owner.
#include <windows.h>

#include <string>

namespace ui {

// The dialog's caption; by default the program's file name without ".exe".
std::string ExceptionCaption();
void SetExceptionCaption(const std::string& caption);
// The window that owns the dialog, asked each time one is shown; null (the default) shows it
// without an owner.
void SetExceptionOwner(HWND (*owner)());

// Shows the message (a full stop added when it ends in a letter or digit) in an error box.
void ShowExceptionDialog(const std::string& message);
// Inside a catch block: shows the exception being handled; the program goes on.
void HandleCurrentException();

}  // namespace ui
