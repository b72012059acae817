#include "FolderMacros.h"

#include "PathText.h"
#include "Utils.h"

std::string ExpandFolderMacros(const std::string& text, const TFolderDirs& dirs) {
    const std::pair<const char*, const std::string*> tokens[] = {
        {"<Application Folder>", &dirs.application}, {"<Common Folder>", &dirs.common},
        {"<Auxiliary Folder>", &dirs.auxiliary},     {"<Windows Directory>", &dirs.windows},
        {"<System Directory>", &dirs.system},        {"<System16 Directory>", &dirs.system16},
    };
    std::string result = text;
    for (const auto& token : tokens) result = ReplaceAll(result, token.first, *token.second);
    return CollapseBackslashes(result);
}
