#pragma once
#include <cstdint>
#include "engine/core/text_ref.h"

// Reading settings from ini files. Values come back in rotating buffers owned by the cache.
const char* iniGetString(TextRef file, const char* section, const char* key, const char* def);
int32_t iniGetInt(TextRef file, const char* section, const char* key, int32_t def);
void iniSetInt(TextRef file, const char* section, const char* key, int32_t value);
void iniFreeAll();
// 1 when "data\translation.ini" is stored as UTF-16.
int32_t IsUnicodeTranslation();
