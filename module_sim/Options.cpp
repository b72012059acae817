/*
 * Turns the program's arguments into Options. Each argument is split at its first '=' into a name
 * and a value, and the name picks the field to set. Numbers go through ParseNumber, fault counts
 * through ParseRule and the ACK list through ParseAckList; each of the three refuses text it
 * cannot read in full. The first unknown name or unreadable value stops parsing with a message.
 * Arguments are taken in order, so a later plain setting overrides an earlier one, while
 * --mismatch and --drop-ack add to sets.
 */
#include "Options.h"

#include <sstream>

namespace sim {
namespace {

// Accepts only 1 to 9 decimal digits, so value stays below 10^9 and cannot overflow a long; a
// sign, spaces or empty text are refused. The range test comes last: "70000" against a maximum of
// 65535 parses to 70000 and then fails. On failure value may still hold a partly read number.
bool ParseNumber(const std::string& text, long maximum, long& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= maximum;
}

// Exactly two characters, each 'a' to 'z'; "SV" and "s1" are refused.
bool IsCommandName(const std::string& text) {
    return text.size() == 2 && text[0] >= 'a' && text[0] <= 'z' && text[1] >= 'a' &&
           text[1] <= 'z';
}

// COUNT[:CMD], COUNT a number or "all"; CMD two lower-case letters.
bool ParseRule(const std::string& text, FaultRule& rule) {
    // Without a colon the whole text is the count, and rule.command keeps whatever it held before.
    std::string count = text;
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
        count = text.substr(0, colon);
        // "3:zp" gives command "zp"; an invalid command fails before the count is looked at.
        rule.command = text.substr(colon + 1);
        if (!IsCommandName(rule.command)) return false;
    }
    // "all" is stored as a count of -1.
    if (count == "all") {
        rule.count = -1;
        return true;
    }
    long value = 0;
    // Counts from 0 to 1000000 are accepted.
    if (!ParseNumber(count, 1000000, value)) return false;
    rule.count = static_cast<int>(value);
    return true;
}

// Comma-separated block numbers, and "eot" for the ACK that ends the transfer.
bool ParseAckList(const std::string& text, Faults& faults) {
    std::stringstream items(text);
    std::string item;
    bool any = false;
    while (std::getline(items, item, ',')) {
        long number = 0;
        if (item == "eot") {
            faults.dropEotAck = true;
        } else if (ParseNumber(item, 1000000, number) && number > 0) {
            faults.droppedAcks.insert(static_cast<size_t>(number));
        } else {
            return false;
        }
        any = true;
    }
    // An empty value yields no item, so any stays false and the list is refused.
    return any;
}

}  // namespace

// The name ends at the first '=' and the rest is the value, so "--version=a=b" gives "a=b".
// hasValue tells "--version" apart from "--version=". A rejected value may already be stored in
// options when false is returned.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    for (const std::string& arg : args) {
        size_t equals = arg.find('=');
        std::string name = arg.substr(0, equals);
        std::string value = equals == std::string::npos ? std::string() : arg.substr(equals + 1);
        bool hasValue = equals != std::string::npos;
        bool ok = true;
        long number = 0;
        Faults& faults = options.faults;
        // --help is taken with or without a value. "--quiet=x" is not matched here and falls
        // through to the unknown-argument branch.
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--quiet" && !hasValue) {
            options.quiet = true;
        } else if (name == "--version") {
            // The reply text must be given and be 1 to 62 characters.
            ok = hasValue && !value.empty() && value.size() <= 62;
            options.version = value;
        } else if (name == "--state") {
            ok = !value.empty();
            options.stateFile = value;
        } else if (name == "--unpack") {
            ok = !value.empty();
            options.unpackDir = value;
        } else if (name == "--http") {
            // Ports 0 to 65535. The -1 default, meaning no server, comes only from leaving --http
            // out.
            ok = ParseNumber(value, 65535, number);
            options.httpPort = number;
        } else if (name == "--image") {
            ok = !value.empty();
            options.imageFile = value;
        } else if (name == "--link") {
            ok = !value.empty();
            options.linkPath = value;
        } else if (name == "--baud") {
            // Rates from 50 to 4000000 baud. The default of 0, meaning no pacing, cannot be given
            // here.
            ok = ParseNumber(value, 4000000, number) && number >= 50;
            options.baud = number;
        } else if (name == "--silence") {
            ok = ParseRule(value, faults.silence);
        } else if (name == "--error") {
            // The default command is set before parsing. So "--error=2" limits the fault to "sv",
            // and "--error=2:zp" replaces it.
            faults.error.command = "sv";
            ok = ParseRule(value, faults.error);
        } else if (name == "--garbage") {
            ok = ParseRule(value, faults.garbage);
        } else if (name == "--overlong") {
            ok = ParseRule(value, faults.overlong);
        } else if (name == "--late") {
            ok = ParseRule(value, faults.late);
        } else if (name == "--late-ms") {
            // Up to 600000 ms, which is ten minutes.
            ok = ParseNumber(value, 600000, number);
            faults.lateMs = static_cast<int>(number);
        } else if (name == "--mismatch") {
            // Can be repeated, and each use adds one command. "sv" and "zp" are refused.
            ok = IsCommandName(value) && value != "sv" && value != "zp";
            faults.mismatch.insert(value);
        } else if (name == "--drop-ack") {
            ok = ParseAckList(value, faults);
        } else if (name == "--random") {
            // A percentage from 0 to 100.
            ok = ParseNumber(value, 100, number);
            faults.randomPercent = static_cast<int>(number);
        } else if (name == "--seed") {
            // Seeds from 0 to 999999999.
            ok = ParseNumber(value, 999999999, number);
            faults.randomSeed = static_cast<unsigned>(number);
        } else {
            // This branch is reached before ok is tested, so an unknown name is reported as
            // "unknown argument" rather than "bad value".
            error = "unknown argument: " + arg;
            return false;
        }
        if (!ok) {
            error = "bad value in " + arg;
            return false;
        }
    }
    return true;
}

// A raw string literal: its line breaks and spacing are printed as they stand.
std::string Usage() {
    return R"(usage: korvan-sim [OPTION...]
A software Korvan module on a pseudo-terminal. The first line on standard output is the
terminal's path; map it to a COM port (tools/com-port) and talk to it at any line setting.

  --version=TEXT     the reply to "sv" (default SV1.0.7-LNK)
  --state=FILE       write the settings and MAC address as reply lines after every change
  --unpack=DIR       after each completed transfer write DIR/image.bin and the unpacked pages
  --link=PATH        also make PATH a symbolic link to the terminal (removed at exit)
  --http=PORT        serve the pages of the image it holds on http://127.0.0.1:PORT/
                     (0: any free port); the URL is the second line on standard output
  --image=FILE       hold the page image in FILE from the start (until a download)
  --baud=RATE        pace both directions at RATE baud, 10 bits per byte (default: no pacing)
  --quiet            no trace of commands and replies on standard error

Faults. COUNT is a number of command lines or "all"; :CMD limits a fault to one command.
  --error=COUNT[:CMD]     answer "Error" (default command: sv)
  --silence=COUNT[:CMD]   do not answer at all
  --garbage=COUNT[:CMD]   answer with a line of garbage
  --overlong=COUNT[:CMD]  answer with the reply padded beyond 64 characters
  --late=COUNT[:CMD]      answer only after --late-ms=MS milliseconds (default 3000)
  --mismatch=CMD          keep an altered value when CMD sets one (the read-back differs)
  --drop-ack=N[,N...]     never ACK block N (1 = first block); "eot" for the final ACK
  --random=PERCENT        give that share of command lines a fault drawn at random (silence,
                          Error, garbage, over-long reply, altered value) and drop that share
                          of block ACKs; --seed=N (default 1) makes a run repeatable
)";
}

}  // namespace sim
