#pragma once
#include <cstdint>

// History of the last characters typed, in which the developer words are recognised.
void AddTypedChar(int32_t ch);
// 1 when the history ends with the word (ASCII case ignored); the history is not changed.
int32_t IsTypedCommand(const char* word);
void ClearTypedChars();
