#pragma once
// What each Setup.txt command takes and what it makes Setup do, in words for the documentation
// (the command reference of docs/setup.md is printed from this table). The table holds exactly
// one entry per command of ScriptCommands.h, in its order; a command added there without an
// entry here stops the build. Pure: no windows.h.
#include <string>

#include "ScriptCommands.h"

namespace setup {

struct ScriptCommandDoc {
    ScriptCommand command;
    const char* group;     // heading of the reference section that lists the command
    const char* argument;  // what is written between the parentheses
    const char* effect;    // what the command makes Setup do
};

// The entry of a command; the texts are static.
const ScriptCommandDoc& CommandDoc(ScriptCommand command);

// The markdown section "## Setup.txt commands": the commands grouped under their headings in
// the order of the command list, one table row each, then the record keywords of UnInstall.txt.
// Ends with a line break; lines end with "\n".
std::string SetupCommandsMarkdown();

}  // namespace setup
