#pragma once
#include <string>

// Texts read from a layout that must fit a fixed field: longer ones are cut, with a log line.
std::string UICutText(const char* value, size_t limit, const char* iniPath, const char* section, const char* what);
// The value of a key, cut to the limit.
std::string UIReadName(const char* iniPath, const char* section, const char* key, size_t limit);
