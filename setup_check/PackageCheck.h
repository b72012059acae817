#pragma once
// The findings of the package checker: what in a package's Setup.txt and files would make
// Setup misbehave on the user's machine, each tied to the line of the script. The script is
// read by Setup's own reader (TScript), with Setup's own messages for the lines it refuses.
// Pure: no windows.h.
#include <string>
#include <vector>

#include "LangFile.h"
#include "PackageDir.h"
#include "SScript.h"
#include "ScriptSyntax.h"

enum class Severity { Error, Warning };

struct TFinding {
    int line = 0;              // line of Setup.txt, from 1; 0 for the package as a whole
    Severity severity = Severity::Error;
    std::string code;          // short stable name of the kind ("missing-file", ...)
    std::string text;          // one line for the package's author
};

// A package read for checking and planning.
struct TCheckedPackage {
    setup::TScript script;                      // as Setup reads it
    std::vector<setup::TNumberedLine> lines;    // the script's lines with their line numbers
    std::vector<TFinding> findings;      // in line order
};

// Reads PACKAGE/Setup.txt and checks the package. `builtInText` is Setup's built-in English
// language text. False when the package directory or its script cannot be read.
bool CheckPackage(const TPackageDir& package, const std::string& builtInText,
                  TCheckedPackage& checked);

// Number of findings of that severity.
int CountFindings(const std::vector<TFinding>& findings, Severity severity);
