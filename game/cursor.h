#pragma once
#include <cstdint>

// The game's drawn cursor.
void CreateCursor();
void DestroyCursor();
void SetCursorAlpha(float alpha);
void SetCursorPos(int32_t code, int32_t packedPosition);
void UpdateDrawCursor(float dt);
