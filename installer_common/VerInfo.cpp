/*
 * Loads a file's whole version resource into a buffer owned by TVersionInfo, marks it valid when
 * the root fixed block is present, and lists its translations. StringValue then queries each
 * translation's StringFileInfo block in order, and FileVersionText combines it with PadVersion.
 */
#include "VerInfo.h"

#include <windows.h>

#include <cstdio>

#include "VerText.h"

namespace installer {

TVersionInfo::TVersionInfo(const std::string& file) {
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    if (size == 0) return;
    data_.assign(size, 0);
    if (!GetFileVersionInfoA(file.c_str(), 0, size, data_.data())) return;
    void* fixed = nullptr;
    UINT fixedSize = 0;
    char root[] = "\\";
    if (!VerQueryValueA(data_.data(), root, &fixed, &fixedSize) || fixedSize == 0) return;
    // Valid once the fixed block is found, even when the translation table below is missing;
    // StringValue then finds nothing, because translations_ stays empty.
    valid_ = true;

    WORD* pairs = nullptr;
    UINT pairsSize = 0;
    char translation[] = "\\VarFileInfo\\Translation";
    if (!VerQueryValueA(data_.data(), translation, reinterpret_cast<void**>(&pairs), &pairsSize))
        return;
    // The table is a run of WORD pairs, language then code page. pairsSize counts bytes, and i + 1
    // < count keeps a trailing odd WORD from being read.
    for (UINT i = 0; i + 1 < pairsSize / sizeof(WORD); i += 2) {
        char key[16];
        std::snprintf(key, sizeof key, "%04X%04X", pairs[i], pairs[i + 1]);
        translations_.push_back(key);
        char language[100] = {};
        VerLanguageNameA(pairs[i], language, sizeof language);
        languageNames_.push_back(language);
    }
}

std::string TVersionInfo::StringValue(const std::string& name) const {
    if (!valid_) return "";
    for (const std::string& key : translations_) {
        std::string query = "\\StringFileInfo\\" + key + "\\" + name;
        char* value = nullptr;
        UINT length = 0;
        if (VerQueryValueA(data_.data(), query.c_str(), reinterpret_cast<void**>(&value),
                           &length) &&
            value && length > 0 && value[0] != '\0')
            return value;
    }
    return "";
}

std::string FileVersionText(const std::string& file, int width) {
    TVersionInfo info(file);
    return info.Valid() ? PadVersion(info.StringValue("FileVersion"), width) : "";
}

}  // namespace installer
