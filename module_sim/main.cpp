// korvan-sim: a software Korvan module on a pseudo-terminal.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "HttpServer.h"
#include "Options.h"
#include "PtyPort.h"
#include "Runner.h"

namespace {

// Set by the signal handler and read by Runner::Run on each round of its loop.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

void InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: the wait in the main loop returns at once with EINTR.
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // With SIGPIPE ignored, a write to a closed socket returns an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);
}

// Replaces an earlier link of ours, never a file that is not a link.
bool MakeLink(const std::string& link, const std::string& target) {
    struct stat info {};
    // lstat looks at the link itself, so even a dangling link is found and replaced. A regular
    // file or directory at that path makes the call fail.
    if (lstat(link.c_str(), &info) == 0) {
        if (!S_ISLNK(info.st_mode)) return false;
        unlink(link.c_str());
    }
    return symlink(target.c_str(), link.c_str()) == 0;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    // The bytes are read unchanged. Only a hard stream error fails; reaching the end of the file
    // does not.
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

}  // namespace

int main(int argc, char** argv) {
    sim::Options options;
    std::string error;
    // argv[0], the program name, is left out. Bad arguments exit with 2 after the message and the
    // usage text; the setup failures below exit with 1.
    if (!sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "korvan-sim: %s\n%s", error.c_str(), sim::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(sim::Usage().c_str(), stdout);
        return 0;
    }

    std::string image;
    // The image is read before the terminal is opened, so a bad file fails before any path is
    // printed.
    if (!options.imageFile.empty() && !ReadWholeFile(options.imageFile, image)) {
        std::fprintf(stderr, "korvan-sim: cannot read the image %s: %s\n",
                     options.imageFile.c_str(), std::strerror(errno));
        return 1;
    }
    sim::HttpServer http;
    if (options.httpPort >= 0 && !http.Listen(static_cast<unsigned>(options.httpPort), error)) {
        std::fprintf(stderr, "korvan-sim: %s\n", error.c_str());
        return 1;
    }

    // The handlers are installed before the terminal opens, so a stop request from here on ends
    // Run and still removes the link.
    InstallSignalHandlers();
    sim::PtyPort port;
    if (!port.Open(error)) {
        std::fprintf(stderr, "korvan-sim: %s\n", error.c_str());
        return 1;
    }
    if (!options.linkPath.empty() && !MakeLink(options.linkPath, port.Path())) {
        std::fprintf(stderr, "korvan-sim: cannot make the link %s\n", options.linkPath.c_str());
        return 1;
    }
    // Both lines are printed only once the terminal and the server are ready for a peer.
    std::printf("%s\n", port.Path().c_str());
    if (options.httpPort >= 0) std::printf("http://127.0.0.1:%u/\n", http.Port());
    std::fflush(stdout);

    sim::Runner runner(options, port, options.httpPort >= 0 ? &http : nullptr);
    // The image is held before Run, so it is there from the first command.
    if (!options.imageFile.empty()) runner.HoldImage(image, options.imageFile);
    int code = runner.Run(stopRequested);
    // The link is removed only after Run returns, that is, after a stop request or a failed poll.
    if (!options.linkPath.empty()) unlink(options.linkPath.c_str());
    return code;
}
