/*
 * Writes the demo's sound files and the ini scripts that refer to them. The tables drive both
 * halves: WriteSounds synthesizes and encodes a file for each effect and track, while SoundIni and
 * MusicIni turn the same names into sections. The link between the two is only text, so a name
 * changed in one table must be changed wherever another table or a slot uses it. A failed write
 * does not stop the later ones, but makes the final result false.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tools/audio_encode/audio_encode.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/sound_synth.h"

namespace datagen {
namespace {

// Effects may be played at a frequency factor of 44100 Hz: they are made at that rate. Music
// keeps its own rate.
constexpr uint32_t kEffectRate = 44100;
// Used both to synthesize a tune and to encode it; if the two differed, the tune would play at the
// wrong speed and pitch.
constexpr uint32_t kMusicRate = 22050;

// The string is built from a range, so zero bytes inside the audio are kept and do not end it
// early.
bool WriteBinary(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteTextFile(path, std::string(bytes.begin(), bytes.end()));
}

// One WAV to synthesize. The file is a bare stem: WriteSounds puts the folder before it and
// \".wav\" after it, and SoundIni does the same for the names in kEffects.
struct EffectFile {
    const char* file;
    EffectKind kind;
    // Factor on the effect's frequencies, 1 for as composed. The coins climb by about two
    // semitones each: their first notes are 988, 1109 and 1245 Hz.
    double pitch;
};

// The effect files under data\snd; several sound names share one file.
const EffectFile kEffectFiles[] = {
    {"ui_focus", EffectKind::BlipHigh, 1.0}, {"ui_press", EffectKind::BlipLow, 1.0},
    {"click", EffectKind::Click, 1.0},       {"chime", EffectKind::Chime, 1.0},
    {"good", EffectKind::Good, 1.0},         {"bad", EffectKind::Bad, 1.0},
    {"rumble", EffectKind::Rumble, 1.0},     {"crack", EffectKind::Crack, 1.0},
    {"whoosh", EffectKind::Whoosh, 1.0},     {"thud", EffectKind::Thud, 1.0},
    {"sparkle", EffectKind::Sparkle, 1.0},   {"coin1", EffectKind::Coin, 1.0},
    {"coin2", EffectKind::Coin, 1.122},      {"coin3", EffectKind::Coin, 1.26},
    {"select", EffectKind::BlipLow, 0.8},    {"tab", EffectKind::BlipHigh, 0.75},
};

// A script section and the audio it plays. In kEffects the file is a stem from kEffectFiles; in
// kAmbient it is the whole path with its extension, since those loops mix WAV and Ogg.
struct NamedSound {
    const char* name;
    const char* file;
};

// Every effect the game plays by name, with the file it plays.
const NamedSound kEffects[] = {
    {"new_cycle", "chime"},
    {"all_unit_joy", "good"},
    {"all_unit_fear", "bad"},
    {"effect_eartquake", "rumble"},
    {"effect_lightning", "crack"},
    {"effect_meteor1", "whoosh"},
    {"effect_meteor2", "rumble"},
    {"effect_object", "sparkle"},
    {"effect_progress", "chime"},
    {"effect_salut", "sparkle"},
    {"effect_resource_junk", "thud"},
    {"effect_resource_treasure", "sparkle"},
    {"effect_resource_mana", "chime"},
    {"effect_text_bad", "bad"},
    {"effect_quest_on_building", "chime"},
    {"effect_build_done", "good"},
    {"effect_obelisk_complete", "chime"},
    {"science_found", "good"},
    {"tree_fall_down", "thud"},
    {"max_resource_reached", "bad"},
    {"anim_hammer", "click"},
    {"anim_pray", "chime"},
    {"select_building", "select"},
    {"select_cityhall", "select"},
    {"select_hangar", "select"},
    {"select_sawmill", "select"},
    {"select_milkf", "select"},
    {"select_foodwork", "select"},
    {"select_well", "select"},
    {"select_altar", "select"},
    {"select_shop", "select"},
    {"select_school", "select"},
    {"select_mine", "select"},
    {"select_stonework", "select"},
    {"select_windmill", "select"},
    {"select_junk", "select"},
    {"select_Obelisk", "select"},
    {"select_fake", "select"},
    {"select_tribe", "select"},
    {"select_spider", "select"},
    {"select_child", "select"},
    {"select_vornak", "select"},
    {"select_soldier", "select"},
    {"select_legat", "select"},
    {"select_treasure", "select"},
    {"select_object", "select"},
    {"select_stone", "select"},
    {"select_swamp", "select"},
    {"select_water", "select"},
    {"select_gold", "select"},
    {"select_lava", "select"},
    {"select_unit", "select"},
    {"effect_place_building", "thud"},
    {"effect_place_road", "click"},
    {"effect_get_building", "whoosh"},
    {"effect_get_road", "click"},
    {"effect_hand_of_god_gather", "sparkle"},
    {"effect_hand_of_god_finish_costruction", "good"},
    {"effect_hand_of_god_stop_fire", "whoosh"},
    {"effect_hand_of_god_resolve_revolt", "chime"},
    {"effect_hand_of_god_speed_up_unit", "sparkle"},
    {"start_drag_unit", "ui_focus"},
    {"end_drag_unit", "thud"},
    {"build_btn_pressed", "click"},
    {"magic_btn_pressed", "click"},
    {"move_btn_pressed", "click"},
    {"destroy_btn_pressed", "click"},
    {"menu_btn_pressed", "click"},
    {"main_tab_btn_pressed", "tab"},
    {"build_road_btn_pressed", "click"},
    {"science_btn_pressed", "click"},
    {"market_btn_pressed", "click"},
    {"hint_close_btn_pressed", "click"},
    {"hint_fire_btn_pressed", "click"},
    {"hint_upgrade_btn_pressed_good", "good"},
    {"hint_upgrade_btn_pressed_bad", "bad"},
    {"hint_treasure_btn_pressed_good", "good"},
    {"hint_treasure_btn_pressed_bad", "bad"},
    {"default_btn_pressed_good", "click"},
    {"default_btn_pressed_bad", "bad"},
    {"close_btn_pressed", "click"},
    {"prev_btn_pressed", "tab"},
    {"next_btn_pressed", "tab"},
    {"tab_btn_pressed", "tab"},
    {"market_btn_pressed_good", "coin1"},
    {"market_btn_pressed_bad", "bad"},
    {"quest_open", "chime"},
    {"quest_open_new", "chime"},
    {"quest_close", "whoosh"},
    {"quest_complete", "good"},
    {"quest_failed", "bad"},
    {"science_success_slot", "good"},
    {"effect_letter", "whoosh"},
    // The window layouts' state sounds (names of at most 15 characters).
    {"menu_focus", "ui_focus"},
    {"menu_click", "ui_press"},
    {"ui_focus", "ui_focus"},
    {"ui_press", "ui_press"},
    // The comics' cues: a short one, and a long one that the next long cue silences.
    {"comics_tap", "click"},
    {"comics_long_theme", "chime"},
};

// Ambient loops: the first plays a WAV of more than 1 MiB, which streams.
const NamedSound kAmbient[] = {
    {"ambient_default", "data\\snd\\ambient_wind.wav"}, {"ambient_city", "data\\snd\\ambient_birds.ogg"},
    {"ambient_forest", "data\\snd\\ambient_birds.ogg"}, {"ambient_sand", "data\\snd\\ambient_birds.ogg"},
    {"ambient_lava", "data\\snd\\ambient_wind.wav"},    {"ambient_swamp", "data\\snd\\ambient_birds.ogg"},
    {"ambient_water", "data\\snd\\ambient_wind.wav"},   {"ambient_fog", "data\\snd\\ambient_wind.wav"},
};

// A piece of music to compose. The section name is also the stem of its Ogg file, and the slots
// list tracks by it.
struct Track {
    const char* section;
    // Picks the melody and its rests; the bass line depends only on the root and the bar number.
    uint32_t seed;
    int bars;
    // Seconds per beat, four beats to a bar: menu_a lasts 8 * 4 * 0.45 = 14.4 s, fight_a 8 * 4 *
    // 0.3 = 9.6 s.
    double beat;
    // Frequency of the scale's lowest melody note, in Hz; the bass starts an octave below it.
    double root;
};

const Track kTracks[] = {
    {"menu_a", 3, 8, 0.45, 392.0},   {"menu_b", 5, 8, 0.45, 349.2},    {"ingame_a", 7, 10, 0.5, 329.6},
    {"ingame_b", 9, 10, 0.5, 293.7}, {"comics_a", 11, 6, 0.55, 261.6}, {"fight_a", 13, 8, 0.3, 220.0},
    {"win_a", 15, 6, 0.4, 440.0},
};

// A named choice of tracks. Its entries must be section names from kTracks, as MusicIni writes
// them out without looking them up.
struct Slot {
    const char* name;
    std::vector<const char*> tracks;
};

// Builds the whole script in memory. Sections write only the keys that differ from the defaults in
// [main], so a changed default reaches each section that does not set that key.
std::string SoundIni() {
    std::string ini =
        "; Every sound the game plays by name. [main] gives each key's default.\r\n"
        "[main]\r\nmode=0\r\nloop=0\r\nonce=0\r\npan=1\r\nmaxvolume=1\r\nminvolume=0\r\nmaxfrq=1\r\nminfrq=1\r\nr="
        "0\r\n";
    // A file name missing from kEffectFiles would still produce a section here, pointing at a WAV
    // that WriteSounds does not make.
    for (const NamedSound& s : kEffects) {
        ini += std::string("[") + s.name + "]\r\nname=data\\snd\\" + s.file + ".wav\r\n";
        // A match is accepted only at position 0, so this is a prefix test: select_building is
        // played at 0.8, while a name with \"select_\" further in would keep the default of 1.
        if (std::string(s.name).rfind("select_", 0) == 0) ini += "maxvolume=0.8\r\n";
    }
    // A sound with variants: each pick plays one of three coins, a little higher or lower. The
    // variant sections come first: a section naming the file of a sound loaded before it would
    // become an instance of that sound.
    for (int i = 1; i <= 3; ++i)
        ini += "[effect_resource_" + std::to_string(i) + "]\r\nname=data\\snd\\coin" + std::to_string(i) +
               ".wav\r\nminfrq=0.9\r\nmaxfrq=1.1\r\nr=600\r\n";
    // These values are the names of the sections just written, not paths as in the other sections'
    // name keys.
    ini += "[effect_resource]\r\nname0=effect_resource_1\r\nname1=effect_resource_2\r\nname2=effect_resource_3\r\n";
    // Ambient sounds override the default of loop=0 and play at 0.6, below the effects. The file
    // goes in as it stands, with no folder or extension added.
    for (const NamedSound& s : kAmbient)
        ini += std::string("[") + s.name + "]\r\nname=" + s.file + "\r\nloop=1\r\nmaxvolume=0.6\r\n";
    return ini;
}

std::string MusicIni(const std::vector<Slot>& slots) {
    std::string ini =
        "; Music slots: each lists its tracks as variants; a track ends, the slot draws the next.\r\n"
        "[main]\r\npause1=0\r\npause2=0\r\nmode=1\r\nloop=0\r\nonce=0\r\npan=1\r\nmaxvolume=1\r\nminvolume=0\r\n"
        "maxfrq=1\r\nminfrq=1\r\nr=0\r\n";
    // The tracks before the slots that list them (see the sound script).
    for (const Track& t : kTracks)
        ini += std::string("[") + t.section + "]\r\nname=data\\snd\\" + t.section + ".ogg\r\n";
    // The variant keys count from 0 without gaps: menu_slot gets name0=menu_a and name1=menu_b.
    for (const Slot& slot : slots) {
        ini += std::string("[") + slot.name + "]\r\n";
        for (size_t i = 0; i < slot.tracks.size(); ++i)
            ini += "name" + std::to_string(i) + "=" + slot.tracks[i] + "\r\n";
    }
    return ini;
}

}  // namespace

// The sound scripts and their audio: effects as WAV, the music and one ambient loop as Ogg
// Vorbis, and an ambient loop long enough (over 1 MiB) to stream.
bool WriteSounds(const Context& ctx) {
    const std::string snd = ctx.runDir + "/data/snd/";
    bool ok = MakeFolders(snd);
    // The write stands before \"&& ok\", here and in the steps below, so it runs even after an
    // earlier failure; with the operands swapped, one failure would skip all later files.
    for (const EffectFile& e : kEffectFiles)
        ok = WriteBinary(snd + e.file + ".wav",
                         audio_encode::EncodeWav16(SynthEffect(e.kind, e.pitch, kEffectRate), 1, kEffectRate)) &&
             ok;
    // The length is what takes the file over 1 MiB: 6.5 s at 44100 Hz is 286650 samples, and two
    // channels of 2 bytes make 1146600 bytes. As mono, or under about 6 s, it would fall below
    // 1048576.
    const std::vector<int16_t> wind = SynthAmbient(false, 6.5, 44100, 23);
    ok =
        WriteBinary(snd + "ambient_wind.wav", audio_encode::EncodeWav16(audio_encode::ToStereo(wind, 300), 2, 44100)) &&
        ok;
    // Stays in one channel, unlike the wind and the music, so the channel count passed to the
    // encoder is 1.
    ok = WriteBinary(snd + "ambient_birds.ogg",
                     audio_encode::EncodeOgg(SynthAmbient(true, 8.0, kEffectRate, 29), 1, kEffectRate, 0.1f)) &&
         ok;
    // Each tune is composed in one channel, then widened to two before encoding; the channel count
    // given to the encoder has to match.
    for (const Track& t : kTracks) {
        const std::vector<int16_t> tune = SynthTune(t.seed, t.bars, t.beat, t.root, kMusicRate);
        ok = WriteBinary(snd + t.section + ".ogg",
                         audio_encode::EncodeOgg(audio_encode::ToStereo(tune, 220), 2, kMusicRate, 0.2f)) &&
             ok;
    }
    // The comics slots hold one track each, so their draw always gives the same piece; the other
    // two alternate between a pair.
    const std::vector<Slot> slots = {{"menu_slot", {"menu_a", "menu_b"}},
                                     {"ingame_slot", {"ingame_a", "ingame_b"}},
                                     {"comics_neutral", {"comics_a"}},
                                     {"comics_fight", {"fight_a"}},
                                     {"comics_win", {"win_a"}}};
    // Both scripts go to the data folder itself, while the audio they name lies in its snd folder;
    // their name keys therefore start from data.
    ok = WriteTextFile(ctx.runDir + "/data/sound.ini", SoundIni()) && ok;
    ok = WriteTextFile(ctx.runDir + "/data/music.ini", MusicIni(slots)) && ok;
    // Music asked for by a name that is neither a script sound nor a file.
    ok = WriteTextFile(snd + "music.ini",
                       "[menu_theme]\r\nname=data\\snd\\menu_a.ogg\r\nmaxvolume=0.8\r\n"
                       "[victory_theme]\r\nname=data\\snd\\win_a.ogg\r\nmaxvolume=1\r\n") &&
         ok;
    return ok;
}

}  // namespace datagen
