#pragma once
// Setup's built-in English language text (setup/English.lng, the "English" resource of
// Setup.exe), compiled into the checker from the same file.
#include <string>

std::string BuiltInLanguageText();
