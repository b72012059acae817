#pragma once
// The faults a simulated module can be told to show, so that the tool's error paths can be
// driven on purpose. Every rule is deterministic: it fires for the first Count matching lines.
// Random faults, for soak runs, fire by a seeded generator: the same seed and the same lines
// give the same faults.
#include <set>
#include <string>

namespace sim {

// A rule that fires for a number of command lines. Count < 0 means every matching line;
// an empty command matches every command.
struct FaultRule {
    int count = 0;
    std::string command;

    bool Matches(const std::string& lineCommand) const {
        return count != 0 && (command.empty() || command == lineCommand);
    }
    void Use() {
        if (count > 0) --count;
    }
};

struct Faults {
    FaultRule silence;  // no reply at all
    FaultRule error{0, "sv"};  // "Error" instead of the reply
    FaultRule garbage;  // a line of bytes that is no reply of this module
    FaultRule overlong; // the proper reply, padded beyond 64 characters
    FaultRule late;     // the proper reply, held back for lateMs milliseconds
    int lateMs = 3000;
    std::set<std::string> mismatch;  // setting commands whose values are kept altered
    std::set<size_t> droppedAcks;    // 1-based numbers of the blocks whose ACK is never sent
    bool dropEotAck = false;         // the ACK of the closing EOT is never sent
    // Chance in percent that a command line gets a fault drawn at random (silence, Error,
    // garbage, an over-long reply, or for a line that sets a value a kept altered value), and
    // that an accepted block's ACK is dropped. 0: no random faults.
    int randomPercent = 0;
    unsigned randomSeed = 1;
};

// The kinds of random fault, as the trace names them.
enum class RandomFault { None, Silence, Error, Garbage, Overlong, Mismatch };
const char* RandomFaultName(RandomFault fault);

}  // namespace sim
