/*
 * Plays the module's serial protocol byte by byte. In line mode, bytes gather into command lines
 * that HandleLine answers through Answer; after a "zp" reply, the following bytes go to the block
 * receiver until it reports EOT. Answer applies faults in a fixed order: the random draw first,
 * then scripted silence, error and garbage, then the real reply, which overlong and late faults
 * can still pad or delay. The random generator is one sequence shared by every line and every
 * accepted block, so the same seed with the same input gives the same faults.
 */
#include "Module.h"

#include <cctype>

#include "AsciiText.h"

namespace sim {
namespace {

const std::string kCrLf = "\r\n";
const std::string kErrorReply = "Error";
// Starts with letters no reply has and carries bytes outside printable ASCII.
const std::string kGarbage = "#~\x7f\x01?garbage\xfe";

}  // namespace

// Falls back to "none" for a value outside the enum.
const char* RandomFaultName(RandomFault fault) {
    switch (fault) {
        case RandomFault::None: return "none";
        case RandomFault::Silence: return "silence";
        case RandomFault::Error: return "error";
        case RandomFault::Garbage: return "garbage";
        case RandomFault::Overlong: return "overlong";
        case RandomFault::Mismatch: return "mismatch";
    }
    return "none";
}

Module::Module(std::string version, Faults faults)
    : version_(std::move(version)), faults_(std::move(faults)), random_(faults_.randomSeed) {}

// Plain modulo of the generator's output, not a distribution: the generator's sequence is
// fixed by the standard, so a seed gives the same faults with every library.
RandomFault Module::DrawFault(bool setsValue) {
    // Each line costs one draw when faults are on, and a second draw when it is hit; with
    // randomPercent 10, draws of 0 to 9 hit. Mismatch is kind 4, so it can only come up when
    // setsValue allows five kinds.
    if (faults_.randomPercent <= 0) return RandomFault::None;
    if (static_cast<int>(random_() % 100) >= faults_.randomPercent) return RandomFault::None;
    const unsigned kinds = setsValue ? 5 : 4;
    switch (random_() % kinds) {
        case 0: return RandomFault::Silence;
        case 1: return RandomFault::Error;
        case 2: return RandomFault::Garbage;
        case 3: return RandomFault::Overlong;
        default: return RandomFault::Mismatch;
    }
}

// One draw per accepted block, taken in arrival order between the line draws.
bool Module::DrawDroppedAck() {
    return faults_.randomPercent > 0 &&
           static_cast<int>(random_() % 100) < faults_.randomPercent;
}

std::vector<Output> Module::Receive(const std::string& bytes) {
    std::vector<Output> out;
    // The mode is checked for each byte, so bytes after "zp" and its LF in the same buffer already
    // go to the block receiver.
    for (char byte : bytes) {
        if (inTransfer_) {
            ReceiveBlockByte(static_cast<uint8_t>(byte), out);
        } else {
            ReceiveLineByte(byte, out);
        }
    }
    return out;
}

// The receiver itself is not cleared here; the next "zp" starts it again.
void Module::Reset() {
    line_.clear();
    overflowed_ = false;
    if (inTransfer_) Trace("transfer abandoned after " + std::to_string(receiver_.BlockCount()) +
                           " blocks");
    inTransfer_ = false;
}

void Module::ReceiveLineByte(char byte, std::vector<Output>& out) {
    if (byte != '\n') {
        // line_ holds at most 63 bytes. 62 characters plus CR plus LF make 64 bytes and are taken,
        // while a 63rd character before the CR sets overflowed_. The rest of that line is
        // discarded until its LF.
        if (line_.size() + 1 >= kMaxLine) {
            overflowed_ = true;  // keep no more than a line can hold
        } else {
            line_.push_back(byte);
        }
        return;
    }
    std::string line;
    line.swap(line_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (overflowed_) {
        overflowed_ = false;
        Trace("dropped a command line longer than 64 characters");
        return;
    }
    // Empty lines, a bare LF or CR LF, get no reply and no trace.
    if (!line.empty()) HandleLine(line, out);
}

void Module::HandleLine(const std::string& line, std::vector<Output>& out) {
    Trace("< " + AsciiPrintable(line));
    // The command is the first two characters, lower-cased, and the value is everything after
    // them, unchanged. "BA9600" is command "ba" with value "9600".
    std::string command = line.substr(0, 2);
    for (char& c : command) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Output reply = Answer(command, line.size() > 2 ? line.substr(2) : std::string());
    if (reply.bytes.empty()) {
        Trace("  (no reply)");
        return;
    }
    std::string shown = reply.bytes;
    // The trace shows the reply without its final CR LF. The zp NAK has none and is shown as it
    // is.
    if (shown.size() >= kCrLf.size() && shown.compare(shown.size() - 2, 2, kCrLf) == 0)
        shown.resize(shown.size() - 2);
    Trace("> " + AsciiPrintable(shown) +
          (reply.delayMs > 0 ? "  (after " + std::to_string(reply.delayMs) + " ms)" : ""));
    out.push_back(std::move(reply));
}

Output Module::Answer(const std::string& command, const std::string& value) {
    // A value turns a setting or "ma" into a write, and only a write lets a random Mismatch be
    // drawn.
    const bool setsValue =
        !value.empty() && (ModuleSettings::IsSetting(command) || command == "ma");
    // A draw is made for every line, known command or not, so the sequence advances the same way
    // for the same input.
    const RandomFault drawn = DrawFault(setsValue);
    if (drawn != RandomFault::None) Trace(std::string("random fault: ") + RandomFaultName(drawn));
    if (drawn == RandomFault::Silence) return {};
    if (drawn == RandomFault::Error) return {kErrorReply + kCrLf, 0};
    if (drawn == RandomFault::Garbage) return {kGarbage + kCrLf, 0};
    if (faults_.silence.Matches(command)) {
        faults_.silence.Use();
        return {};
    }
    if (faults_.error.Matches(command)) {
        faults_.error.Use();
        return {kErrorReply + kCrLf, 0};
    }
    if (faults_.garbage.Matches(command)) {
        faults_.garbage.Use();
        return {kGarbage + kCrLf, 0};
    }
    // Unknown commands get "Error" only after the random and scripted faults have had their turn.
    if (!ModuleSettings::IsKnownCommand(command)) return {kErrorReply + kCrLf, 0};

    std::string text;
    if (command == "sv") {
        text = version_;
    } else if (command == "zp") {
        // Its answer is the transfer itself: the NAK that asks for the first block.
        inTransfer_ = true;
        // This is reached only if no random or scripted fault answered the zp line first;
        // otherwise no transfer starts.
        receiver_.Start();
        return {std::string(1, static_cast<char>(kNak)), 0};
    } else if (ModuleSettings::IsSetting(command) || command == "ma") {
        bool changed = false;
        // A scripted mismatch is never used up here; it applies to every write of that command.
        // Apply then keeps a corrupted value and reports it, so the reply reads back a value other
        // than the one sent.
        const bool altered = faults_.mismatch.count(command) > 0 || drawn == RandomFault::Mismatch;
        text = settings_.Apply(command, value, altered, changed);
        if (changed && OnSettingsChanged) OnSettingsChanged();
    } else {
        text = AsciiUpperText(command);  // "eh", "el", "zc": acknowledged by their letters alone
    }

    Output reply{text, 0};
    const bool overlong = faults_.overlong.Matches(command) || drawn == RandomFault::Overlong;
    if (overlong) {
        if (drawn != RandomFault::Overlong) faults_.overlong.Use();
        // Pads the reply with dots to kMaxLine + 6 = 70 characters before the CR LF; "SV1.0.7-LNK"
        // gets 59 dots. A random Overlong does not use up the scripted one.
        reply.bytes.append(kMaxLine + 6 - reply.bytes.size(), '.');
    }
    if (faults_.late.Matches(command)) {
        faults_.late.Use();
        reply.delayMs = faults_.lateMs;
    }
    reply.bytes += kCrLf;
    return reply;
}

void Module::ReceiveBlockByte(uint8_t byte, std::vector<Output>& out) {
    const std::string ack(1, static_cast<char>(kAck));
    const std::string nak(1, static_cast<char>(kNak));
    switch (receiver_.Receive(byte)) {
        case BlockReceiver::Event::None:
            return;
        case BlockReceiver::Event::BlockAccepted: {
            size_t number = receiver_.BlockCount();
            // The number matched against droppedAcks is BlockCount right after this acceptance.
            // The random draw is taken only when no scripted drop matched.
            if (faults_.droppedAcks.count(number) || DrawDroppedAck()) {
                Trace("block " + std::to_string(number) + " accepted, ACK dropped");
                return;
            }
            out.push_back({ack, 0});
            return;
        }
        // A repeat, as after a dropped ACK, is acknowledged again so the sender can move on.
        case BlockReceiver::Event::BlockRepeated:
            Trace("block " + std::to_string(receiver_.BlockCount()) + " repeated");
            out.push_back({ack, 0});
            return;
        case BlockReceiver::Event::BlockRejected:
            // The block named is the one expected next, one past the count accepted.
            Trace("block " + std::to_string(receiver_.BlockCount() + 1) + " rejected: NAK");
            out.push_back({nak, 0});
            return;
        case BlockReceiver::Event::Finished:
            // Line mode resumes before the callback, and the image is handed over even when its
            // ACK is dropped.
            inTransfer_ = false;
            Trace("EOT after " + std::to_string(receiver_.BlockCount()) + " blocks (" +
                  std::to_string(receiver_.Image().size()) + " bytes)" +
                  (faults_.dropEotAck ? ", ACK dropped" : ""));
            if (!faults_.dropEotAck) out.push_back({ack, 0});
            if (OnImageReceived) OnImageReceived(receiver_.Image());
            return;
    }
}

void Module::Trace(const std::string& line) {
    if (OnTrace) OnTrace(line);
}

}  // namespace sim
