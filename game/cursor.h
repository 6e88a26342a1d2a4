#pragma once
#include <cstdint>

// The game's drawn cursor: one object, made by CreateCursor.
class CCursor {
public:
    // Selects a kind by name; null, empty, "NULL" or an unknown name select the default kind.
    int32_t SetKind(const char* name);
};

extern CCursor* g_pCursor;

void CreateCursor();
void DestroyCursor();
void SetCursorAlpha(float alpha);
void SetCursorPos(int32_t code, int32_t packedPosition);
void UpdateDrawCursor(float dt);
