/*
 * Keeps the installer's language state in one function-local static: the parsed built-in English
 * text, at most one chosen language file, the character set and the user's primary language id.
 * LoadBuiltInLanguage fills the built-in part from the program's resource. LoadLanguageFrom and
 * LoadLanguageNamed first drop any earlier choice and may then parse one .lng file from the
 * language folder. LangText looks a key up through LookupLangText in both texts. The built-in
 * load, each file load and each reset write the charset, so LangCharset gives the value of the
 * last of these.
 */
#include "SLang.h"

#include <windows.h>

#include <iostream>

#include "DecimalText.h"
#include "Files.h"
#include "LangFile.h"
#include "PathText.h"
#include "SScript.h"
#include "SysPaths.h"
#include "TextFile.h"
#include "Utils.h"

namespace setup {

using namespace installer;

namespace {

// hasChosen tells an empty chosen text from no choice at all: only when it is set does LangText
// pass the chosen text on.
struct Languages {
    TLangFile builtIn;
    TLangFile chosen;
    bool hasChosen = false;
    int charset = 0;
    int userLangId = 0;
};

// A function-local static is built on first use, so the state exists whichever caller reaches it
// first.
Languages& State() {
    static Languages state;
    return state;
}

// The "English" resource of type "TEXT", read up to its size or its first zero byte.
std::string BuiltInText() {
    HRSRC info = FindResourceA(nullptr, "English", "TEXT");
    if (info == nullptr) return "";
    HGLOBAL loaded = LoadResource(nullptr, info);
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) return "";
    const DWORD size = SizeofResource(nullptr, info);
    // The size comes from SizeofResource; the substring stops at the first zero byte, and with
    // none, find gives npos and the whole text is kept.
    std::string text(bytes, size);
    return text.substr(0, text.find('\0'));
}

// Unreadable files give "", which parses as an empty language text.
std::string ReadWholeFile(const std::string& path) {
    std::string text;
    ReadTextFile(path, text);
    return text;
}

std::string LanguageDir(const std::string& programDir) {
    return LanguageDirOf(programDir,
                         [](const std::string& langDir) { return DirectoryExists(langDir); });
}

// Takes the file as the chosen language; the debug channel tells which it was.
void LoadLanguageFile(const std::string& path) {
    Languages& state = State();
    // Both the path and the resulting charset are written to standard output, the debug channel
    // the header names.
    std::cout << path << std::endl;
    state.chosen.Parse(ReadWholeFile(path));
    state.hasChosen = true;
    state.charset = LangFileCharset(state.chosen);
    std::cout << state.charset << std::endl;
}

void ForgetChosenLanguage() {
    Languages& state = State();
    state.chosen.Clear();
    state.hasChosen = false;
    state.charset = 0;
}

int LangIdInFile(const std::string& path) {
    char buffer[2048] = {};
    // A missing key or file leaves the empty default in the buffer; -1 is the value given for text
    // that is not a number.
    GetPrivateProfileStringA("General", "LangID", "", buffer, sizeof buffer, path.c_str());
    return DecimalOr(buffer, -1);
}

}  // namespace

void LoadBuiltInLanguage() {
    Languages& state = State();
    state.builtIn.Parse(BuiltInText());
    state.charset = LangFileCharset(state.builtIn);
    // The thread's LCID is reduced to its primary language, e.g. 0x0409 gives LANGID 0x0409 and
    // primary id 9.
    state.userLangId = PRIMARYLANGID(LANGIDFROMLCID(GetThreadLocale()));
}

std::string LangText(const std::string& section, const std::string& key,
                     const std::string& fallback) {
    const Languages& state = State();
    return LookupLangText(state.builtIn, state.hasChosen ? &state.chosen : nullptr, section, key,
                          fallback);
}

int LangCharset() { return State().charset; }

int UserLangId() { return State().userLangId; }

void LoadLanguage(const TScript& script) { LoadLanguageFrom(script, ExeDir(false)); }

void LoadLanguageFrom(const TScript& script, const std::string& programDir) {
    // Any earlier choice is dropped before the flag is checked, so only a script with flag value 2
    // can lead to a file being loaded.
    ForgetChosenLanguage();
    const std::string dir = LanguageDir(programDir);
    if (script.Number(ScriptCommand::SET_LANG_FLAG) != 2) return;

    // The probe reads each candidate's LangID from dir + candidate + ".lng"; an empty name keeps
    // only the built-in text.
    const std::string name = ChooseLanguageName(
        script.Text(ScriptCommand::SET_LANG_NAMES), UserLangId(),
        [&dir](const std::string& candidate) { return LangIdInFile(dir + candidate + ".lng"); },
        FileExists(dir + "English.lng"));
    if (!name.empty()) LoadLanguageFile(dir + name + ".lng");
}

std::string LanguageFileOf(const std::string& name, const std::string& programDir) {
    return LanguageDir(programDir) + name + ".lng";
}

bool LoadLanguageNamed(const std::string& name, const std::string& programDir) {
    ForgetChosenLanguage();
    const std::string path = LanguageFileOf(name, programDir);
    if (FileExists(path)) {
        LoadLanguageFile(path);
        return true;
    }
    // No file: only the name "English" still counts as success, since the built-in text already is
    // English.
    return EqualText(name, "English");
}

}  // namespace setup
