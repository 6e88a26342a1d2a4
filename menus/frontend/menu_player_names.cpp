// Profile names as the profile screen lists, checks and narrows them.
#include <cstring>
#include <string>

#include "engine/core/text_utils.h"
#include "engine/core/utf8_text.h"
#include "engine/files/file_log.h"
#include "engine/files/profiles.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_player.h"

// Fills out with the usable names and returns how many there are. The write position advances
// separately from the section index, so a skipped section leaves no gap: with sections 0 and 2
// usable, they land in entries 0 and 1.
int32_t ListedPlayerNames(char (*out)[UIMenuPlayer::kNameBytes], int32_t capacity) {
    const int32_t sections = profGetPlayerCount();
    int32_t listed = 0;
    for (int32_t i = 0; i < sections && listed < capacity; ++i) {
        char name[256] = {};
        profGetPlayerName(i, name, sizeof name);
        // A hand-edited section may be too long for the list or unusable as a save name.
        if (!profIsValidPlayerName(name)) {
            filesLog("profile section %d (%zu bytes) is not a usable player name; not listed", i, std::strlen(name));
            continue;
        }
        CopyText(out[listed++], name, UIMenuPlayer::kNameBytes);
    }
    if (listed == capacity && sections > capacity) filesLog("profiles: only the first %d are listed", capacity);
    return listed;
}

bool IsReservedPlayerName(const char* name) {
    // Menu handlers such as UIMenuPlayerConfirm::OnCommand recognise a control by its name,
    // ignoring case. The check here ignores case too, so "OK" and "Back" are reserved as well.
    static constexpr const char* kReservedPlayerNames[] = {"back",       "escape",  "ok",      "delete", "create",
                                                           "strcaption", "windows", "players", "text",   "newname"};
    if (!name) return false;
    for (const char* reserved : kReservedPlayerNames)
        if (CompareNoCase(name, reserved) == 0) return true;
    return false;
}

// Blanks an unusable name in place, so callers need only test for an empty string. A null or
// already empty name passes without a log line.
void CheckPlayerName(char* name, const char* origin) {
    if (!name || !*name || profIsValidPlayerName(name)) return;
    filesLog("the player name from %s (%zu bytes) is not usable; taken as no name", origin, std::strlen(name));
    name[0] = 0;
}

void NarrowPlayerName(const char16_t* text, char* out, int32_t size) {
    if (!out || size <= 0) return;
    std::string name;
    for (; text && *text; ++text) {
        // Characters above 0xFF are dropped and the rest of the text is still taken.
        if (*text > 0xFF) continue;
        const std::string character = Utf8FromWide(std::u16string(1, *text));
        // One byte is kept for the terminator, and a character that does not fit whole ends the
        // copy, so no UTF-8 sequence is cut. With size 4, "aéb" gives "aé": 1 + 2 bytes fill the
        // three available.
        if (name.size() + character.size() > static_cast<size_t>(size - 1)) break;
        name += character;
    }
    CopyText(out, name.c_str(), size);
}

void PlayerWorldChanged(const char* name) {
    if (g_pScene) {
        // The loaded world belonged to the previous player, so it is marked as not loaded and due
        // for a reload. The achievements are loaded even without a scene.
        g_pScene->gameLoaded = 0;
        g_pScene->levelReloadNeeded = 1;
    }
    LoadAchievements(name);
}
