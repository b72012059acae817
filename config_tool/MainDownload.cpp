// TMainForm's web-page download: copy the listed pages, pack them with VOKA.EXE, and send
// the image to the module block by block.
#include "Mainunit.h"

#include <process.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "ImageToolCommand.h"
#include "PageFileList.h"
#include "VersionReply.h"

namespace korvan {

namespace {

// Only DeleteTempFiles uses this name, joined to AppDir. The path the tool writes, measures and
// reads comes from MakeImageToolCommand instead, so if the two name different files the image
// stays behind.
constexpr const char* kImageFileName = "WebPages.bin";
// Sent once the image is loaded. After it, DownloadStep is 2 and each one-byte reply goes to
// Transfer.
constexpr const char* kZipRequest = "zp\r\n";

// Keeps what follows the last slash of either kind, so "C:\Pages\index.htm" gives "index.htm". A
// path with no slash is returned whole. Copying and deleting both build the temp name with it.
std::string PageName(const std::string& path) {
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// False both when nothing exists at the path (INVALID_FILE_ATTRIBUTES) and when it is a plain
// file.
bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// Each stage that fails has already cleaned up. CopyPagesToTemp only logs, so its dialog is shown
// here, while BuildImage shows its own. StartDownload only sends "sv"; the rest of the download
// runs in HandleDownloadReply as replies arrive.
void TMainForm::DownloadButtonClick() {
    if (!CopyPagesToTemp()) {
        ShowDialog("Error Copying Files", MB_ICONERROR);
        return;
    }
    if (!BuildImage()) return;
    StartDownload();
}

bool TMainForm::CopyPagesToTemp() {
    // If a plain file already has the folder's name, the create fails and nothing is copied.
    if (!IsFolder(TempFolder()) && !CreateDirectoryA(TempFolder().c_str(), nullptr)) {
        Log("Unable to create Temp Folder");
        return false;
    }
    for (const auto& path : FileList) {
        if (IsBlankPath(path)) continue;  // not a page: nothing to copy
        std::string copy = TempFolder() + "\\" + PageName(path);
        // FALSE lets a copy left from an earlier run be overwritten. On the first failure, the
        // copies already made are removed.
        if (!CopyFileA(path.c_str(), copy.c_str(), FALSE)) {
            Log("Cannot find file " + path);
            DeleteTempFiles();
            return false;
        }
    }
    return true;
}

std::string TMainForm::ImageToolFolder() const {
    char shortPath[MAX_PATH] = {};
    // On success the result is the length without the terminator. A buffer that is too small gives
    // the size needed instead, which is why lengths of MAX_PATH and above are refused.
    DWORD length = GetShortPathNameA(AppDir.c_str(), shortPath, sizeof shortPath);
    // Volumes without short names give none; the long form, quoted, serves as well.
    if (length == 0 || length >= sizeof shortPath) return AppDir;
    return std::string(shortPath, length);
}

bool TMainForm::BuildImage() {
    ImageToolCommand command = MakeImageToolCommand(ImageToolFolder());
    std::string program = QuoteArgument(command.program);
    std::string input = QuoteArgument(command.input);
    std::string output = QuoteArgument(command.output);
    // _spawnv joins these with spaces, hence the quoting. The array ends with null and points into
    // the three strings above, which must outlive the call. The file run is the unquoted
    // command.program.
    const char* const arguments[] = {program.c_str(), input.c_str(), output.c_str(), nullptr};
    // Cleared so that the text describes this call's failure, not a value left by an earlier one.
    errno = 0;
    // The tool's exit code is not examined: what it wrote is measured instead.
    if (_spawnv(_P_WAIT, command.program.c_str(), arguments) == -1) {
        // With _P_WAIT, -1 means the tool could not be started. Otherwise the call returns only
        // after the tool ends, blocking the form meanwhile.
        std::string cause = ImageToolStartFailureText(errno);
        ShowDialog(cause, MB_ICONERROR);
        Log("Unable to create Image: " + cause);
        DeleteTempFiles();
        return false;
    }
    return MeasureImage();
}

bool TMainForm::MeasureImage() {
    std::string path = MakeImageToolCommand(ImageToolFolder()).output;
    // ate opens at the end, so tellg gives the size in bytes.
    std::ifstream image(path, std::ios::binary | std::ios::ate);
    if (!image) {
        // The tool ran but left no image (a page it could not read, say): nothing to send.
        ShowDialog("Cannot open file\nError 3", MB_ICONERROR);
        Log("Image file read error");
        DeleteTempFiles();
        return false;
    }
    // If tellg fails it gives -1, which the size_t cast below turns into a huge value, so the
    // image is refused as too large.
    ImageFileSize = static_cast<int>(image.tellg());
    image.close();
    std::string size = std::to_string(ImageFileSize);
    if (static_cast<size_t>(ImageFileSize) > kMaxImageSize) {
        ShowDialog("Image size is too large - Maximum 32700 bytes\rFile size is " + size + " bytes",
                   MB_ICONERROR);
        Log("Image size is too large: " + size);
        DeleteTempFiles();
        return false;
    }
    if (ImageFileSize == 0) {
        // An empty image has no file table; sending it would only erase the module's pages.
        ShowDialog("Image file is empty", MB_ICONERROR);
        Log("Unable to create Image: Image file is empty");
        DeleteTempFiles();
        return false;
    }
    return true;
}

void TMainForm::StartDownload() {
    // Retries, binary mode, step and Transfer are reset before the port opens.
    StartExchange(kDownload);
    // An open port is reused. On a failed open, OpenPort has shown the dialog, and clearing
    // Operation leaves later replies undispatched.
    if (!PortOpen && !OpenPort()) {
        Operation = kNoOperation;
        DeleteTempFiles();
        return;
    }
    DownloadStep = 1;
    // The download tracks its version stage with DownloadStep, not with AwaitingVersion, which
    // read and write use.
    AwaitingVersion = false;
    SendVersionRequest();
}

void TMainForm::HandleDownloadReply() {
    if (DownloadStep == 1) {
        DownloadVersionStage(ReplyText());
        return;
    }
    if (DownloadStep == 2) {
        WebPagedxfProgressBar.SetVisible(true);
        ProgressLabel.SetVisible(true);
    }
    // Any reply that is not exactly one byte is ignored, and the countdown set by the last write
    // keeps running.
    if (ReplyLength != 1) return;
    DownloadOutput out = Transfer.OnByte(Reply[0]);
    switch (out.action) {
        case DownloadAction::Block: SendNextBlock(out); break;
        case DownloadAction::Eot: WritePort(out.bytes); break;
        // FinishDownload has already set the step to 0, so the update below is skipped. None sends
        // nothing and keeps the step.
        case DownloadAction::Complete: FinishDownload(); return;
        case DownloadAction::None: return;
    }
    DownloadStep = Transfer.Step();
}

void TMainForm::DownloadVersionStage(const std::string& reply) {
    auto fail = [this](const std::string& dialog, const std::string& logLine) {
        FailExchange(dialog, logLine);
        DownloadStep = 0;
        DeleteTempFiles();
    };
    // 1: "Error" came back and "sv" was resent. -1: that happened a fifth time, since RetryCount 5
    // > kMaxRetries 4.
    int error = CheckErrorReply(reply);
    if (error == 1) return;
    if (error == -1) return fail(NotFoundError(1), kNotFoundText);
    // -2 means a non-digit reply was resent; it shares RetryCount with error replies. 0 and -1
    // both count as no module found.
    int version = CheckVersionReply(reply);
    if (version == -2) return;
    if (version == 0 || version == -1) return fail(NotFoundError(2), kNotFoundText);
    if (version >= kFirstUnsupportedVersion) {
        return fail(
            "KORVAN version not supported\rPlease download the latest version of this application",
            "KORVAN version not supported");
    }
    // The image is read before "zp" goes out: a module told to expect blocks that never come
    // would be left waiting. Binary mode is then on before the module's NAK arrives.
    if (!LoadImageFile()) return FailDownload();
    LastCommand = kZipRequest;
    WritePort(LastCommand);
    DownloadStep = 2;
}

bool TMainForm::LoadImageFile() {
    std::ifstream file(MakeImageToolCommand(ImageToolFolder()).output, std::ios::binary);
    if (!file) {
        ShowDialog("Cannot open file\nError 3", MB_ICONERROR);
        Log("Image file read error");
        return false;
    }
    // Reads every byte, zeros included. The extra parentheses keep this from parsing as a function
    // declaration.
    std::string image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Transfer.Begin(std::move(image));
    BinaryMode = true;
    return true;
}

void TMainForm::SendNextBlock(const DownloadOutput& block) {
    WritePort(block.bytes);
    WebPagedxfProgressBar.SetPosition(block.progress);
}

void TMainForm::FinishDownload() {
    // Zeroed so the timer raises no Error 7 after completion. ImageFileSize still holds the
    // measured size for the dialog.
    ReplyCountdown = 0;
    ClosePort();
    DownloadStep = 0;
    Operation = kNoOperation;
    WebPagedxfProgressBar.SetVisible(false);
    ProgressLabel.SetVisible(false);
    BinaryMode = false;
    DeleteTempFiles();
    ShowDialog("Download complete\rFile size: " + std::to_string(ImageFileSize) + " bytes",
               MB_ICONINFORMATION);
}

// Shows no dialog; callers report first. Resetting Transfer drops the loaded image.
void TMainForm::FailDownload() {
    ReplyCountdown = 0;
    ClosePort();
    Operation = kNoOperation;
    DownloadStep = 0;
    Transfer.Reset();
    DeleteTempFiles();
}

void TMainForm::DeleteTempFiles() {
    for (const auto& path : FileList) {
        if (IsBlankPath(path)) continue;
        std::string copy = TempFolder() + "\\" + PageName(path);
        // Names are rebuilt as CopyPagesToTemp built them, and files that are missing are skipped.
        // This lets it run after a partial copy or twice.
        if (GetFileAttributesA(copy.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileA(copy.c_str());
    }
    std::string image = AppDir + "\\" + kImageFileName;
    if (GetFileAttributesA(image.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileA(image.c_str());
}

}  // namespace korvan
