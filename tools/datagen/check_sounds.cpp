// Every sound name the game plays has its section in "data\sound.ini" (music in "data\music.ini"):
// the names the code plays, the building kinds' animation sounds, the animations' cues and the
// window layouts' focus and press sounds (at most 15 characters, as the layout reader keeps them).
// Every section names a file that exists, or variants that are sections.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/files/ini_cache.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "tools/datagen/datagen.h"
#include "world/map_access.h"
#include "world/map_buildings.h"

namespace datagen {

namespace {

// Collects the sound names in use into one set, from the fixed list, the building kinds'
// animations, the cues in the animation files and the layout files, then looks up each as a
// section of the sound ini. The music slots are looked up separately in the music ini. Last, the
// sections of both inis are followed to a file on disk or to variant sections. The run folder must
// be entered first, because the ini paths are relative, and the set must be complete before the
// lookup. Faults are printed as they are found and add up to one result.
constexpr const char* kCheckedSoundIni = "data\\sound.ini";
constexpr const char* kCheckedMusicIni = "data\\music.ini";
// Applied to names from the layout files alone; names from the code list, such as
// "effect_resource_treasure", may be longer. Fifteen characters pass, sixteen fail.
constexpr size_t kLayoutSoundMaxLength = 15;

// The names the code plays by name.
const char* const kCodeSounds[] = {
    "ambient_city",
    "ambient_forest",
    "ambient_lava",
    "ambient_swamp",
    "ambient_sand",
    "ambient_water",
    "ambient_fog",
    "ambient_default",
    "new_cycle",
    "all_unit_joy",
    "all_unit_fear",
    "effect_eartquake",
    "effect_lightning",
    "effect_meteor1",
    "effect_meteor2",
    "effect_object",
    "effect_progress",
    "effect_salut",
    "effect_resource",
    "effect_resource_junk",
    "effect_resource_treasure",
    "effect_resource_mana",
    "effect_text_bad",
    "effect_quest_on_building",
    "effect_build_done",
    "effect_obelisk_complete",
    "science_found",
    "tree_fall_down",
    "max_resource_reached",
    "anim_hammer",
    "anim_pray",
    "select_building",
    "select_cityhall",
    "select_hangar",
    "select_sawmill",
    "select_milkf",
    "select_foodwork",
    "select_well",
    "select_altar",
    "select_shop",
    "select_school",
    "select_mine",
    "select_stonework",
    "select_windmill",
    "select_junk",
    "select_Obelisk",
    "select_fake",
    "select_tribe",
    "select_spider",
    "select_child",
    "select_vornak",
    "select_soldier",
    "select_legat",
    "select_treasure",
    "select_object",
    "select_stone",
    "select_swamp",
    "select_water",
    "select_gold",
    "select_lava",
    "select_unit",
    "effect_place_building",
    "effect_place_road",
    "effect_get_building",
    "effect_get_road",
    "effect_hand_of_god_gather",
    "effect_hand_of_god_finish_costruction",
    "effect_hand_of_god_stop_fire",
    "effect_hand_of_god_resolve_revolt",
    "effect_hand_of_god_speed_up_unit",
    "start_drag_unit",
    "end_drag_unit",
    "build_btn_pressed",
    "magic_btn_pressed",
    "move_btn_pressed",
    "destroy_btn_pressed",
    "menu_btn_pressed",
    "main_tab_btn_pressed",
    "build_road_btn_pressed",
    "science_btn_pressed",
    "market_btn_pressed",
    "hint_close_btn_pressed",
    "hint_fire_btn_pressed",
    "hint_upgrade_btn_pressed_good",
    "hint_upgrade_btn_pressed_bad",
    "hint_treasure_btn_pressed_good",
    "hint_treasure_btn_pressed_bad",
    "default_btn_pressed_good",
    "default_btn_pressed_bad",
    "close_btn_pressed",
    "prev_btn_pressed",
    "next_btn_pressed",
    "tab_btn_pressed",
    "market_btn_pressed_good",
    "market_btn_pressed_bad",
    "quest_open",
    "quest_open_new",
    "quest_close",
    "quest_complete",
    "quest_failed",
    "science_success_slot",
    "effect_letter",
};
// The music slots the code plays.
const char* const kCodeMusic[] = {"menu_slot", "ingame_slot", "comics_neutral", "comics_fight", "comics_win"};

// The names arrive one after another, each closed by a zero byte, with an empty name ending the
// list: "main", "click" and a further zero byte give two entries.
std::vector<std::string> IniSections(const char* file) {
    // The buffer starts out all zero, so if nothing is written to it the loop sees an empty name
    // at once and the result is an empty list.
    std::vector<char> buffer(1 << 16);
    iniGetSectionNames(file, buffer.data(), buffer.size());
    std::vector<std::string> out;
    for (const char* p = buffer.data(); *p; p += std::strlen(p) + 1) out.emplace_back(p);
    return out;
}

// Each section plays a file on disk, or variants that are sections of the same file.
bool SoundSectionsPlay(const char* file) {
    bool ok = true;
    for (const std::string& section : IniSections(file)) {
        // This section is exempt: it needs neither a file nor variants.
        if (section == "main") continue;
        // The empty default makes a missing "name" and a blank one the same case, and both go on
        // to the variants.
        const char* name = iniGetString(file, section.c_str(), "name", "");
        if (*name) {
            if (!DataFileExists(name)) {
                std::fprintf(stderr, "%s: [%s] plays %s, which is missing\n", file, section.c_str(), name);
                ok = false;
            }
            // A section with a direct file is finished here, so variant keys beside its "name" are
            // not looked at.
            continue;
        }
        int32_t variants = 0;
        // The keys run from "name0" to "name7" and may have gaps: "name0" and "name3" alone count
        // as two variants.
        for (int32_t i = 0; i < 8; ++i) {
            const std::string key = "name" + std::to_string(i);
            const std::string variant = iniGetString(file, section.c_str(), key.c_str(), "");
            if (variant.empty()) continue;
            // Counted before its section is looked up, so a section whose sole variant is broken
            // gets that one message and not "plays nothing" as well.
            ++variants;
            // Existence is enough here, because the variant is a section of the same file and the
            // outer loop tests what it plays in its own turn.
            if (!iniHasSection(file, variant.c_str())) {
                std::fprintf(stderr, "%s: [%s] %s names no section %s\n", file, section.c_str(), key.c_str(),
                             variant.c_str());
                ok = false;
            }
        }
        if (!variants) {
            std::fprintf(stderr, "%s: [%s] plays nothing\n", file, section.c_str());
            ok = false;
        }
    }
    return ok;
}

// Walks the object tree depth first and adds the cue names to the set, where repeats collapse. A
// null object adds nothing.
void AnimationCues(const C_AnimationObject* object, std::set<std::string>& out) {
    if (!object) return;
    // Must run before soundKeys is read below. The cast is there because the object comes in as
    // const.
    const_cast<C_AnimationObject*>(object)->CollectSoundKeys();
    for (int32_t i = 0; i < object->soundKeys.count; ++i) out.insert(object->soundKeys[i]->name);
    for (int32_t i = 0; i < object->GetChildCount(); ++i) AnimationCues(object->GetChild(i), out);
}

// Used for comparing extensions and keys; the sound names themselves keep their case. The unsigned
// char parameter matters, since tolower is undefined for negative values other than EOF.
std::string LowerSoundKey(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

// The layouts' "sndNormalActive" and "sndActivePress" values, each with the file that names it.
void LayoutSounds(const Context& ctx, std::set<std::pair<std::string, std::string>>& out) {
    // With an error code the directory walk throws nothing: a folder that cannot be opened ends
    // the loop.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(ctx.runDir + "/data", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (LowerSoundKey(it->path().extension().string()) != ".ini") continue;
        // The text is scanned line by line without regard to sections, so the two keys count
        // wherever they stand in the file.
        const std::string text = ReadWholeFile(it->path().string());
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            // A last line without a line break runs to the end of the text; the next start then
            // lies past the end and stops the loop.
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            at = end + 1;
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = LowerSoundKey(line.substr(0, eq));
            if (key != "sndnormalactive" && key != "sndactivepress") continue;
            // Splitting at the line feed leaves a carriage return on files with Windows line ends,
            // so "click" followed by one or by spaces must be trimmed to match its section name. A
            // value left empty names no sound.
            std::string value = line.substr(eq + 1);
            while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
            // Pairing the value with the file name keeps one entry per layout file name, so an
            // overlong sound used by two differently named layouts is reported for both.
            if (!value.empty()) out.emplace(value, it->path().filename().string());
        }
    }
}

}  // namespace

bool CheckSounds(const Context& ctx) {
    // What the data plays: the building kinds' animation sounds and the animations' cues.
    RunFolderScope in(ctx.runDir);
    if (!in.Entered()) return false;
    // A set, so a name found again in the data below is still checked and reported once.
    std::set<std::string> named(std::begin(kCodeSounds), std::end(kCodeSounds));
    if (!ReadWorldBack(ctx)) return false;
    for (int32_t k = 0; k < WorldBuildingReg().BuildingDescs.count; ++k) {
        const CBuildingDesc* kind = WorldBuildingReg().BuildingDescs[k];
        // The test of kind inside the loop condition skips an empty slot in the list.
        for (int32_t l = 0; kind && l < kind->Levels.count; ++l)
            for (const TArray<CBuildingAnimation*>* parts :
                 {&kind->Levels[l]->WorkerAnimations, &kind->Levels[l]->RunAnimations})
                for (int32_t p = 0; p < parts->count; ++p)
                    if ((*parts)[p] && !(*parts)[p]->SoundName.empty()) named.insert((*parts)[p]->SoundName);
    }
    // The set holds its own copies of the names, so the world can be dropped before the files are
    // scanned.
    ForgetWorldBack();
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(ctx.runDir + "/data", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".anm") continue;
        // Declared before the animation, so the bytes outlive the object that is loaded from them.
        const std::string bytes = ReadWholeFile(it->path().string());
        C_Animation animation(it->path().string().c_str());
        animation.LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        for (int32_t i = 0; i < animation.GetObjectCount(); ++i) AnimationCues(animation.GetObject(i), named);
    }

    bool ok = true;
    std::set<std::pair<std::string, std::string>> layoutSounds;
    LayoutSounds(ctx, layoutSounds);
    for (const auto& [name, layout] : layoutSounds) {
        // Layout names join the set here, before the lookup below; an overlong one is added too
        // and can be reported for both faults.
        named.insert(name);
        if (name.size() > kLayoutSoundMaxLength) {
            std::fprintf(stderr, "%s: sound name %s is longer than %zu characters\n", layout.c_str(), name.c_str(),
                         kLayoutSoundMaxLength);
            ok = false;
        }
    }
    for (const std::string& name : named)
        if (!iniHasSection(kCheckedSoundIni, name.c_str())) {
            std::fprintf(stderr, "%s: no section [%s]\n", kCheckedSoundIni, name.c_str());
            ok = false;
        }
    // The slots are kept out of the set above, so they need no section in the sound ini.
    for (const char* slot : kCodeMusic)
        if (!iniHasSection(kCheckedMusicIni, slot)) {
            std::fprintf(stderr, "%s: no section [%s]\n", kCheckedMusicIni, slot);
            ok = false;
        }
    // Called before "ok" is tested, here and in the return, so both files are gone through even
    // after earlier faults.
    ok = SoundSectionsPlay(kCheckedSoundIni) && ok;
    return SoundSectionsPlay(kCheckedMusicIni) && ok;
}

}  // namespace datagen
