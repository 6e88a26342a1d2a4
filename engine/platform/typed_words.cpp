/*
 * Keeps the last 31 typed characters right-aligned in a buffer, so a word is recognised by
 * comparing it with the buffer's tail; a new character pushes out the oldest.
 */
#include "engine/platform/typed_words.h"

#include <cstring>

#include "engine/core/text_utils.h"

namespace {
constexpr int kHistory = 31;
char g_history[kHistory + 1] = {};
}  // namespace

void AddTypedChar(int32_t ch) {
    std::memmove(g_history, g_history + 1, kHistory - 1);
    g_history[kHistory - 1] = static_cast<char>(ch & 0xFF);
    g_history[kHistory] = 0;
}

int32_t IsTypedCommand(const char* word) {
    if (!word || !*word) return 0;
    size_t n = std::strlen(word);
    // A longer word would start before the buffer.
    if (n > kHistory) return 0;
    return CompareNoCase(g_history + kHistory - n, word) == 0 ? 1 : 0;
}

void ClearTypedChars() { std::memset(g_history, 0, sizeof g_history); }
