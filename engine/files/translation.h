#pragma once
#include <cstdint>

#include "engine/core/text_ref.h"

// Texts shown to the player come from "data\translation.ini".
constexpr const char* kTranslationFile = "data\\translation.ini";

// 1 when "data\translation.ini" is stored as UTF-16 (loading it when not cached).
int32_t IsUnicodeTranslation();
// The UTF-16 text of a key. A text beginning with "#" refers, "#" included, to the key of that
// name before the first section of "data\translation.ini"; a missing text or reference is empty.
const char16_t* TranslateText(TextRef file, const char* section, const char* key);
