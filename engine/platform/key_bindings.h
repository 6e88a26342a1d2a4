#pragma once
#include <cstdint>

#include "engine/core/text_ref.h"

// Named actions bound to at most two keys, mouse buttons or joystick inputs, kept in ini files
// (one section per action with key1 and key2; display names in section "key"). The game itself
// does not use them.
struct KeyBinding {
    char name[16] = {};  // at most 15 characters
    int16_t key1 = 0;    // 0: none
    int16_t key2 = 0;
};

// The binding code of an input event (kind-independent code and parameter as the window procedure
// delivers them) and a second value: 15 for buttons, the repeat count (at most 3) + 12 for keys,
// the stick's distance for stick moves.
int32_t keyTranslate(int32_t code, int32_t param, int32_t* second);
int32_t keyFindByName(const char* name);
int32_t keyFindByCode(int32_t code);
void keyAdd(const char* name, int32_t key1, int32_t key2);
KeyBinding* keyFindForEvent(int32_t code, int32_t param, int32_t* second);
// Binds the event's input to the action: the newest key becomes key1, the previous key1 key2, and
// an input held by another action is taken from it. Always 0.
int32_t keyBind(const char* name, int32_t code, int32_t param);
void keyLoad(TextRef file);
void keySave(TextRef file);
// Display names of the action's keys (out2 only when it has a second key); 1 when no binding has
// the name. Each out buffer takes at most size - 1 characters.
int32_t keyGetNames(TextRef file, const char* name, char* out1, char* out2, int32_t size = 256);

int32_t keyCount();
const KeyBinding* keyAt(int32_t index);
void keyClear();
