/*
 * Reads INI-style language texts into a map keyed by upper-case section, then upper-case key, and
 * answers lookups with fallbacks to the built-in text. Parse keeps the first value of each key
 * and, beside the map, the section and key names as first written, in text order. The choice of a
 * language file and of its folder take the LangID and directory queries as functions, so no file
 * system is touched here.
 */
#include "LangFile.h"

#include "DecimalText.h"
#include "MsgBoxText.h"
#include "PathText.h"
#include "Utils.h"

namespace setup {

using namespace installer;

void TLangFile::Parse(const std::string& text) {
    Clear();
    std::unordered_map<std::string, std::string>* section = nullptr;
    std::string sectionName;
    for (const std::string& raw : SplitLines(text)) {
        const std::string line = TrimText(raw);
        // Lines starting with ';' are comments.
        if (line.empty() || line[0] == ';') continue;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // A section written twice continues the first one.
            sectionName = TrimText(line.substr(1, line.size() - 2));
            // operator[] creates an empty section when it is new, so a header without entries
            // still makes a section whose keys are all absent.
            section = &sections_[UpperText(sectionName)];
            continue;
        }
        const size_t equals = line.find('=');
        // Entries before the first header and lines without '=' are skipped.
        if (section == nullptr || equals == std::string::npos) continue;
        const std::string key = TrimText(line.substr(0, equals));
        // emplace leaves an existing key as it is and returns false, so a repeated key neither
        // replaces the first value nor adds a second name.
        if (section->emplace(UpperText(key), TrimText(line.substr(equals + 1))).second)
            entryNames_.push_back({sectionName, key});
    }
}

bool TLangFile::Find(const std::string& section, const std::string& key,
                     std::string& value) const {
    auto inSection = sections_.find(UpperText(section));
    if (inSection == sections_.end()) return false;
    auto entry = inSection->second.find(UpperText(key));
    if (entry == inSection->second.end()) return false;
    value = entry->second;
    return true;
}

std::string LookupLangText(const TLangFile& builtIn, const TLangFile* chosen,
                           const std::string& section, const std::string& key,
                           const std::string& fallback) {
    std::string value;
    if (chosen == nullptr) return builtIn.Find(section, key, value) ? value : fallback;
    if (chosen->Find(section, key, value)) return value;
    // A non-empty fallback wins over the built-in text once the chosen file lacks the key; only an
    // empty one lets the built-in text, then "", answer.
    if (!fallback.empty()) return fallback;
    return builtIn.Find(section, key, value) ? value : "";
}

int LangFileCharset(const TLangFile& file) {
    std::string value;
    return file.Find("General", "Charset", value) ? DecimalOr(value, 0) : 0;
}

std::string ChooseLanguageName(const std::string& names, int userLangId,
                               const std::function<int(const std::string& name)>& langIdOf,
                               bool englishExists) {
    const int count = DelimCount(names);
    for (int i = 0; i < count; ++i) {
        const std::string name = DelimItem(names, i);
        // With a single name that name is returned at the first step whatever its LangID.
        if (langIdOf(name) == userLangId || count == 1) return name;
    }
    return englishExists ? "English" : "";
}

std::string LanguageDirOf(const std::string& programDir,
                          const std::function<bool(const std::string& dir)>& directoryExists) {
    const std::string langDir = NormalizeDir(programDir, true) + "LANG";
    return (directoryExists(langDir) ? langDir : NormalizeDir(programDir, false)) + "\\";
}

}  // namespace setup
