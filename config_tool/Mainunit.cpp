// TMainForm: start-up, the log, help, closing and the reply timer.
#include "Mainunit.h"

#include <algorithm>

#include "Application.h"
#include "PageFileList.h"
#include "SettingsFile.h"
#include "TextLines.h"
#include "UserInteraction.h"

namespace korvan {

namespace {

// This file and the one below are looked for in AppDir at start-up only.
constexpr const char* kDefaultConfigFile = "DefaultConfig.txt";
constexpr const char* kDefaultFileListFile = "DefaultFileList.txt";
constexpr const char* kFileListQuestion =
    "The Web Page File List has changed\nDo you want to save the new list?";

// The folder part of a path, without the trailing backslash.
std::string FolderOf(const std::string& path) {
    // With no slash the folder is empty: "C:\App\tool.exe" gives "C:\App".
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// "C:\Pages\index.htm" -> {"index.htm", "C:\Pages\"}.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    // The folder keeps its trailing backslash. RemoveButtonClick rebuilds each path as folder plus
    // name from the grid's cells, so the split must undo exactly.
    if (slash == std::string::npos) return {path, ""};
    return {path.substr(slash + 1), path.substr(0, slash + 1)};
}

}  // namespace

std::string NowText() {
    char date[64] = {};
    char time[64] = {};
    // The buffers start zeroed, so a failed call gives an empty part rather than stray bytes.
    GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date);
    GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, time, sizeof time);
    return std::string(date) + " " + time;
}

TMainForm::TMainForm(MainFormOptions options)
    : options_(std::move(options)),
      device_(options_.device ? options_.device : std::make_shared<Win32SerialDevice>()) {}

TMainForm::~TMainForm() {
    // Moves any running reader into endingReaders_, whose clearing on the next line destroys them.
    ClosePort();
    endingReaders_.clear();  // each waits for its thread to end
}

void TMainForm::WireEvents() {
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    ReadButton.OnClick = [this] { ReadButtonClick(); };
    WriteButton.OnClick = [this] { WriteButtonClick(); };
    ClearButton.OnClick = [this] { ClearButtonClick(); };
    HelpButton.OnClick = [this] { HelpButtonClick(); };
    ExitButton.OnClick = [this] { ExitButtonClick(); };
    SavePageListButton.OnClick = [this] { SavePageListButtonClick(); };
    WireFileEvents();
    DHCPEnabledxfCheckBox.OnClick = [this] { DHCPEnabledxfCheckBoxClick(); };
    ClientEnabledxfCheckBox.OnClick = [this] { ClientEnabledxfCheckBoxClick(); };
    // Broadcast changes whether the client edits take input, so it runs the client rule too.
    UseBroadcastdxfCheckBox.OnClick = [this] { ClientEnabledxfCheckBoxClick(); };
    SerialCRLFdxfCheckBox.OnClick = [this] {
        // Each framing box passes itself as clicked and its partner as the one to clear.
        FramingBoxClicked(SerialCRLFdxfCheckBox, SerialTimeddxfCheckBox);
    };
    SerialTimeddxfCheckBox.OnClick = [this] {
        FramingBoxClicked(SerialTimeddxfCheckBox, SerialCRLFdxfCheckBox);
    };
}

void TMainForm::FormCreate() {
    MainPageControl.SetActivePage(IntroTabSheet);
    SetCaption(std::string(kCaption) + kVersion);
    // A folder given in the options takes precedence over the program's own.
    AppDir = options_.appDir.empty() ? FolderOf(ui::Application::ExeName()) : options_.appDir;
    CommandQueue.Clear();
    FileList.Clear();
    MacFileLines.clear();
    FileListStringGrid.SetCell(0, 0, "Name");
    FileListStringGrid.SetCell(1, 0, "Location");
    PortOpen = false;
    Operation = kNoOperation;
    BinaryMode = false;
    ReplyCountdown = 0;
    AwaitingVersion = false;
    LoadDefaultFiles();
    // The list loaded at start-up counts as unchanged, so closing asks nothing about it.
    FileListChanged = false;
    CheckMacFile();
    // The boxes start in a consistent state: the enabling rules as if each had been clicked.
    DHCPEnabledxfCheckBoxClick();
    ClientEnabledxfCheckBoxClick();
    SerialTimeddxfCheckBoxClick();
}

void TMainForm::LoadDefaultFiles() {
    std::string config = AppDir + "\\" + kDefaultConfigFile;
    if (FileExists(config)) {
        LoadSettingsFile(config);
        Log("Default Data Loaded");
    } else {
        Log(std::string(kDefaultConfigFile) + " Not Found");
    }
    std::string fileList = AppDir + "\\" + kDefaultFileListFile;
    if (LoadPageListFile(fileList, FileList)) {
        Log("Default Web Page File List Loaded");
        ShowFileList();
    } else {
        Log(std::string(kDefaultFileListFile) + " Not Found");
    }
}

void TMainForm::LoadSettingsFile(const std::string& path) {
    // The lines are sorted apart from CommandQueue: it may belong to a running exchange,
    // whose next reply would send them (without their CR LF) to the module.
    if (auto lines = ReadTextLines(path)) {
        for (const auto& line : SettingsFileLines(*lines)) ApplyReplyLine(line);
    }
}

void TMainForm::ShowFileList() {
    // Row 0 holds the headings, hence one row more than the list.
    FileListStringGrid.SetRowCount(static_cast<int>(FileList.Count()) + 1);
    for (size_t i = 0; i < FileList.Count(); ++i) {
        auto [name, folder] = SplitPath(FileList[i]);
        FileListStringGrid.SetCell(0, static_cast<int>(i) + 1, name);
        FileListStringGrid.SetCell(1, static_cast<int>(i) + 1, folder);
    }
}

void TMainForm::CheckMacFile() {
    // The MAC controls are shown only while the MAC file exists.
    bool programming = FileExists(options_.macFilePath);
    NewMAC1Edit.SetVisible(programming);
    NewMAC2Edit.SetVisible(programming);
    SendNewMACButton.SetVisible(programming);
    if (!programming) return;
    if (auto lines = ReadTextLines(options_.macFilePath)) MacFileLines = *lines;
    // The edits are filled only when the file has exactly two lines; with any other count they
    // keep their text.
    if (MacFileLines.size() == 2) {
        NewMAC1Edit.SetText(MacFileLines[0]);
        NewMAC2Edit.SetText(MacFileLines[1]);
    }
}

void TMainForm::SaveMacFile() {
    // Nothing is written unless the file already exists, so it is never created here.
    if (!FileExists(options_.macFilePath)) return;
    if (!WriteTextLines(options_.macFilePath, {NewMAC1Edit.Text(), NewMAC2Edit.Text()})) {
        Log("Cannot write " + options_.macFilePath);
    }
}

void TMainForm::Log(const std::string& line) { LogMemo.AddLine(line); }

int TMainForm::ShowDialog(const std::string& text, UINT type) {
    const char* caption = "Information";
    // The caption follows the icon bits. MB_ICONQUESTION gives "Confirm", as FinishWrite's success
    // dialog shows.
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR: caption = "Error"; break;
        case MB_ICONWARNING: caption = "Warning"; break;
        case MB_ICONQUESTION: caption = "Confirm"; break;
        default: break;
    }
    // With no button bits, MB_OK is used. The icon and other flags are kept, so MB_ICONWARNING |
    // MB_YESNOCANCEL gives "Warning" with Yes, No and Cancel.
    UINT buttons = (type & MB_TYPEMASK) ? (type & MB_TYPEMASK) : MB_OK;
    return ui::Interaction().MessageBox(Handle(), text, caption, (type & ~MB_TYPEMASK) | buttons);
}

void TMainForm::ClearButtonClick() { LogMemo.ClearLines(); }

void TMainForm::HelpButtonClick() {
    if (!ui::Application::HelpContents(Handle())) {
        ShowDialog("Cannot open the help file " + ui::Application::HelpFile(), MB_ICONERROR);
    }
}

void TMainForm::ExitButtonClick() { Close(); }

void TMainForm::FormCloseQuery(bool& canClose) {
    if (FileListChanged) {
        int answer = ShowDialog(kFileListQuestion, MB_ICONWARNING | MB_YESNOCANCEL);
        // Cancel keeps the form open. Yes opens the save dialog, and cancelling that still lets
        // the form close.
        if (answer == IDCANCEL) {
            canClose = false;
            return;
        }
        if (answer == IDYES) SavePageListButtonClick();
    }
    // The MAC edits are saved on every close.
    SaveMacFile();
    canClose = true;
}

void TMainForm::SavePageListButtonClick() {
    if (!FileListSaveDialog.Execute(Handle())) return;
    if (!WriteTextLines(FileListSaveDialog.FileName(), FileList.Items())) {
        ShowDialog("Cannot write " + FileListSaveDialog.FileName(), MB_ICONERROR);
    }
}

void TMainForm::Timer1Timer() {
    // Readers told to end are released here, outside any hand-over of theirs.
    endingReaders_.erase(std::remove_if(endingReaders_.begin(), endingReaders_.end(),
                                        [](const auto& reader) { return !reader->Running(); }),
                         endingReaders_.end());
    // WritePort arms this with kReplyTimeoutTicks, and 0 means disarmed. Armed with 3, the ticks
    // take it to 2, 1 and 0, and the third tick reports Error 7.
    if (ReplyCountdown <= 0) return;
    if (--ReplyCountdown > 0) return;
    ShowDialog("Cannot communicate with KORVAN\nError 7", MB_ICONERROR);
    Log("Cannot communicate with KORVAN");
}

}  // namespace korvan
