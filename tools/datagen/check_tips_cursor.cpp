// Every tip the game can start has its section in "data/tips.ini" and its text in section
// "TipText" (a tip without a section shows no box and swallows the next click); every cursor kind
// the code asks for has its section in "data\mouse_cursor.ini" with a picture on disk.
#include <cstdio>
#include <set>
#include <string>

#include "engine/files/ini_cache.h"
#include "engine/files/translation.h"
#include "tools/datagen/datagen.h"
#include "world/map_access.h"
#include "world/map_quest_log.h"
#include "world/records/quest.h"

namespace datagen {

namespace {

constexpr const char* kCheckedTips = "data\\tips.ini";
constexpr const char* kCheckedCursors = "data\\mouse_cursor.ini";

// The tips the code starts by name.
const char* const kCodeTips[] = {"MAX_MANA_CAPACITY",  "MAX_RESOURCE_CAPACITY", "MAX_SCIENCE_CAPACITY", "COMICS_3",
                                 "MENU_MARKET_BUTTON", "MENU_SCIENCE_BUTTON",   "STONE_ROAD",           "WOOD_ROAD",
                                 "IRRIGATION",         "SCIENCE_MENU_1",        "MARKET_MENU_1"};
// The cursor kinds the code asks for.
const char* const kCodeCursors[] = {"MOUSE_MOVE",     "MOUSE_DESTROY",       "MOUSE_DESTROY_READY",
                                    "MOUSE_HAND_GET", "MOUSE_HAND_SPEED_UP", "MOUSE_HAND_MIRACLE",
                                    "MOUSE_HAND",     "MOUSE_SPELL"};

bool TipsHaveSections(const std::set<std::string>& started, std::set<std::string>& seen) {
    bool ok = true;
    std::set<std::string> open(started.begin(), started.end());
    // The tips started and every tip they lead to.
    while (!open.empty()) {
        const std::string tip = *open.begin();
        open.erase(open.begin());
        if (!seen.insert(tip).second) continue;
        if (!iniHasSection(kCheckedTips, tip.c_str())) {
            std::fprintf(stderr, "%s: no section [%s]\n", kCheckedTips, tip.c_str());
            ok = false;
            continue;
        }
        const std::string text = iniGetString(kCheckedTips, tip.c_str(), "TextName", "");
        const char16_t* shown =
            text.empty() ? nullptr : iniGetStringW(kTranslationFile, "TipText", text.c_str(), nullptr);
        if (!text.empty() && !(shown && *shown)) {
            std::fprintf(stderr, "%s: [%s] shows %s, which section TipText of %s lacks\n", kCheckedTips, tip.c_str(),
                         text.c_str(), kTranslationFile);
            ok = false;
        }
        const std::string next = iniGetString(kCheckedTips, tip.c_str(), "NextTipName", "");
        if (!next.empty()) open.insert(next);
    }
    return ok;
}

// The tips whose lit zone the game puts at a building's map point light it only while the camera
// stands at the map's origin, so their sections bring it there.
bool MapPointTipsBringTheCamera() {
    bool ok = true;
    for (const char* tip : {"JUNK_REMOVE_3", "UPGRADE_1"}) {
        if (!iniHasSection(kCheckedTips, tip)) continue;
        if (iniGetInt(kCheckedTips, tip, "IsNeededMapPos", 1) != 1 ||
            iniGetInt(kCheckedTips, tip, "NeededMapPosX", 1) != 0 ||
            iniGetInt(kCheckedTips, tip, "NeededMapPosY", 1) != 0) {
            std::fprintf(stderr, "%s: [%s] lights a building at its map point but leaves the camera away from (0, 0)\n",
                         kCheckedTips, tip);
            ok = false;
        }
    }
    return ok;
}

// A tip that waits for the world's step test completes the moment it shows unless its name is
// one the world tests; a tip that hands its click on to a button and has no step test ends when
// its life time runs out, before the player clicked.
bool SteppedTipsAreTested(const std::set<std::string>& chain) {
    static const std::set<std::string> tested = {"BUILD_MENU_1", "BUILD_MENU_5", "HAND_OF_GOD_4", "FIRE_1",
                                                 "DAMAGE_1",     "UPGRADE_1",    "OBELISK_1",     "JUNK_REMOVE_3",
                                                 "UPGRADE_2",    "JUNK_REMOVE_4"};
    bool ok = true;
    for (const std::string& tip : chain)
        if (iniGetInt(kCheckedTips, tip.c_str(), "UseSpecialFunc", 0) != 0) {
            if (!tested.count(tip)) {
                std::fprintf(stderr, "%s: [%s] waits for a step test the world does not make, so it ends at once\n",
                             kCheckedTips, tip.c_str());
                ok = false;
            }
        } else if (iniGetInt(kCheckedTips, tip.c_str(), "UseFakeKeyHandler", 0) != 0 &&
                   iniGetInt(kCheckedTips, tip.c_str(), "LifeTime", 0) > 0) {
            std::fprintf(stderr, "%s: [%s] ends with its life time before the click it waits for\n", kCheckedTips,
                         tip.c_str());
            ok = false;
        }
    return ok;
}

bool CursorsHaveSections() {
    std::set<std::string> kinds;
    bool ok = true;
    const int32_t count = iniGetInt(kCheckedCursors, "Main", "CURSOR_COUNT", 0);
    for (int32_t i = 0; i < count; ++i) {
        char section[24];
        std::snprintf(section, sizeof section, "CURSOR %02d", i);
        const std::string name = iniGetString(kCheckedCursors, section, "NAME", "");
        const std::string picture = iniGetString(kCheckedCursors, section, "ANIM_NAME", "");
        if (name.empty() || picture.empty()) {
            std::fprintf(stderr, "%s: [%s] has no NAME or ANIM_NAME\n", kCheckedCursors, section);
            ok = false;
            continue;
        }
        kinds.insert(name);
        if (!DataFileExists(picture)) {
            std::fprintf(stderr, "%s: [%s] shows %s, which is missing\n", kCheckedCursors, section, picture.c_str());
            ok = false;
        }
    }
    for (const char* kind : kCodeCursors)
        if (!kinds.count(kind)) {
            std::fprintf(stderr, "%s: no section names cursor %s\n", kCheckedCursors, kind);
            ok = false;
        }
    return ok;
}

}  // namespace

bool CheckTipsAndCursor(const Context& ctx) {
    RunFolderScope in(ctx.runDir);
    if (!in.Entered()) return false;
    std::set<std::string> started(std::begin(kCodeTips), std::end(kCodeTips));
    if (!ReadWorldBack(ctx)) return false;
    for (int32_t i = 0; i < WorldQuestLog().Quests.count; ++i)
        if (const CQuest* q = WorldQuestLog().Quests[i])
            for (const std::string* tip : {&q->StartTipName, &q->DoneTipName, &q->EndTimeTipName})
                if (!tip->empty()) started.insert(*tip);
    ForgetWorldBack();
    std::set<std::string> chain;
    const bool tips = TipsHaveSections(started, chain);
    const bool camera = MapPointTipsBringTheCamera();
    const bool stepped = SteppedTipsAreTested(chain);
    return CursorsHaveSections() && tips && camera && stepped;
}

}  // namespace datagen
