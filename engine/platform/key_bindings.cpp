/*
 * Keeps a list of named actions with two key codes each and finds them by name or by input event.
 * keyTranslate first maps an event to one code space shared by mouse, joystick and keyboard;
 * keyFindForEvent and keyBind then search by that code. keyLoad replaces the list from an ini file
 * and keySave writes it back. Searches run from the front, so the earliest of several matches
 * wins.
 */
#include "engine/platform/key_bindings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/text_utils.h"
#include "engine/files/ini_cache.h"

namespace {

std::vector<KeyBinding> g_keyBindings;

// Gives 12 to 15: a repeat count of 1 gives 13, and 3 or more gives 15.
int32_t KeyRepeatSecond(int32_t param) { return 12 + std::min(param & 0x7FFF, 3); }

// A name as a binding stores it: at most 15 characters.
struct KeyName {
    char text[16] = {};
    // Stored and searched names pass through the same cut, so a 20-character name still finds its
    // entry. Null counts as an empty name.
    explicit KeyName(const char* name) { CopyText(text, name ? name : "", static_cast<int32_t>(sizeof text)); }
};

}  // namespace

int32_t keyTranslate(int32_t code, int32_t param, int32_t* second) {
    int32_t out = 0, value = 15;
    switch (code) {
        case 1:
            out = 0x81;
            break;
        case 2:
            out = 0x82;
            break;
        case 4:
            out = 0x83;
            break;
        case 0x0A:
            out = 0x84;
            break;
        case 0x0B:
            out = 0x85;
            break;
        case 0x0E:
            out = 0x86;
            break;
        case 0x0F:
            out = 0x87;
            break;
        case 0x3B:
            out = 0x88;
            value = param & 0x7FFF;
            break;
        case 0x3A:
            out = 0x89;
            value = param & 0x7FFF;
            break;
        case 0x3C:
            out = 0x8A;
            value = param & 0x7FFF;
            break;
        case 0x3D:
            out = 0x8B;
            value = param & 0x7FFF;
            break;
        case 0x13:
            out = 0xFF;
            value = KeyRepeatSecond(param);
            break;
        default:
            // Other keys are known by their scan code.
            out = (param >> 16) & 0xFF;
            // For a param of 0x001E0001 the code is 0x1E and this value is 13.
            value = KeyRepeatSecond(param);
            break;
    }
    if (second) *second = value;
    return out;
}

int32_t keyFindByName(const char* name) {
    if (!name) return -1;
    const KeyName cut(name);
    for (size_t i = 0; i < g_keyBindings.size(); ++i)
        if (CompareNoCase(g_keyBindings[i].name, cut.text) == 0) return static_cast<int32_t>(i);
    return -1;
}

int32_t keyFindByCode(int32_t code) {
    for (size_t i = 0; i < g_keyBindings.size(); ++i)
        if (g_keyBindings[i].key1 == code || g_keyBindings[i].key2 == code) return static_cast<int32_t>(i);
    return -1;
}

// No check for an existing name is made here; keyBind looks first. Adding can move the list, so
// pointers from keyFindForEvent and keyAt must not be kept across it.
void keyAdd(const char* name, int32_t key1, int32_t key2) {
    KeyBinding b;
    std::memcpy(b.name, KeyName(name).text, sizeof b.name);
    b.key1 = static_cast<int16_t>(key1);
    b.key2 = static_cast<int16_t>(key2);
    g_keyBindings.push_back(b);
}

KeyBinding* keyFindForEvent(int32_t code, int32_t param, int32_t* second) {
    const int32_t index = keyFindByCode(keyTranslate(code, param, second));
    return index >= 0 ? &g_keyBindings[static_cast<size_t>(index)] : nullptr;
}

int32_t keyBind(const char* name, int32_t code, int32_t param) {
    const int32_t c = keyTranslate(code, param, nullptr);
    const int32_t holder = keyFindByCode(c);
    if (holder >= 0) {
        KeyBinding& h = g_keyBindings[static_cast<size_t>(holder)];
        // The action already holds this input, so its key order stays as it is.
        if (CompareNoCase(h.name, KeyName(name).text) == 0) return 0;
        if (h.key1 == c) h.key1 = 0;
        if (h.key2 == c) h.key2 = 0;
    }
    const int32_t index = keyFindByName(name);
    if (index < 0) {
        keyAdd(name, c, 0);
        return 0;
    }
    KeyBinding& b = g_keyBindings[static_cast<size_t>(index)];
    // With 0x1E as key1, binding 0x30 gives key1 0x30 and key2 0x1E; binding 0x20 next drops 0x1E.
    b.key2 = b.key1;
    b.key1 = static_cast<int16_t>(c);
    return 0;
}

void keyLoad(TextRef file) {
    g_keyBindings.clear();
    std::vector<char> names(32768, 0);
    iniGetSectionNames(file, names.data(), names.size());
    // The names lie one after another, each ended by a zero byte; an empty name ends the list.
    for (const char* p = names.data(); *p && p < names.data() + names.size(); p += std::strlen(p) + 1) {
        const std::string section = p;
        const int32_t key1 = iniGetInt(file, section.c_str(), "key1", 0);
        const int32_t key2 = iniGetInt(file, section.c_str(), "key2", 0);
        // Sections without a nonzero key1 or key2 are passed over, which also leaves out the
        // display-name section unless it has such entries.
        if (key1 != 0 || key2 != 0) keyAdd(section.c_str(), key1, key2);
    }
}

void keySave(TextRef file) {
    // An action that lost both keys is written with two zeros, so the next keyLoad leaves it out.
    for (const KeyBinding& b : g_keyBindings) {
        iniSetInt(file, b.name, "key1", b.key1);
        iniSetInt(file, b.name, "key2", b.key2);
    }
}

int32_t keyGetNames(TextRef file, const char* name, char* out1, char* out2, int32_t size) {
    const int32_t index = keyFindByName(name);
    if (index < 0) return 1;
    const KeyBinding& b = g_keyBindings[static_cast<size_t>(index)];
    char key[16];
    // Display names are filed under the decimal code: 0x1E is looked up as "30".
    std::snprintf(key, sizeof key, "%d", b.key1);
    if (out1) CopyText(out1, iniGetString(file, "key", key, ""), size);
    if (b.key2 != 0 && out2) {
        std::snprintf(key, sizeof key, "%d", b.key2);
        CopyText(out2, iniGetString(file, "key", key, ""), size);
    }
    return 0;
}

int32_t keyCount() { return static_cast<int32_t>(g_keyBindings.size()); }
const KeyBinding* keyAt(int32_t index) {
    return index >= 0 && index < keyCount() ? &g_keyBindings[static_cast<size_t>(index)] : nullptr;
}
void keyClear() { g_keyBindings.clear(); }
