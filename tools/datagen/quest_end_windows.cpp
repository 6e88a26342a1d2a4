// The quest-completed, time-out and trade arrival windows: the givers' smiling and angry
// portraits, the trade window's small panel, the caravan's and the ship's arrival animations with
// the objects their dust and fireworks follow, and the texts of sections "QuestDoneMenu",
// "QuestEndTimeMenu" and the trade window's lines of "Menu".
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/animation/animation.h"
#include "game/animation/animation_keys.h"
#include "game/animation/animation_object.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// Paints the pictures and builds the keyframe animations of the windows that end a quest or a
// trade, and supplies their texts. WriteQuestEndWindows runs the portrait, caravan and port
// writers in turn; each gives up early only when its folder cannot be made, and otherwise carries
// failures along in ok. The two arrivals share the backdrop, traveller and object helpers, and
// save the animation once its objects are added. The text functions touch no disk: they return
// key=text lines for the caller to place.
bool EndWinPortraits(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/quest/interface/";
    if (!MakeFolders(folder)) return false;
    bool ok = true;
    for (int32_t k = 0; k < kQuestGiverCount; ++k) {
        const std::string giver = kQuestGiverFiles[k];
        // The second argument is the mood: 1 for the smile, -1 for anger. The angry set stops by
        // index, so reordering the givers changes who lacks an angry picture.
        ok = SavePng(folder + "round_" + giver + "_smile.png", GiverPortrait(k, 1), true) && ok;
        // The victor and Old Vornak are never angry.
        if (k < 12) ok = SavePng(folder + "round_" + giver + "_angry.png", GiverPortrait(k, -1), true) && ok;
    }
    return ok;
}

// A backdrop that fills the reference screen: a sky over sand (caravan) or over the sea (port).
Canvas EndWinBackdrop(bool sea) {
    Canvas c(1024, 768);
    for (int32_t y = 0; y < c.h; ++y) {
        // One slope runs from 0 at the top row to 1 at row 767 and does not restart at the
        // horizon. The sand therefore begins at t=430/767, about 0.56, with red near 203 instead
        // of 220.
        const double t = y / 767.0;
        for (int32_t x = 0; x < c.w; ++x) {
            if (y < 430)
                c.Set(x, y, ClampByte(120 + 100 * t), ClampByte(170 + 60 * t), ClampByte(230 - 20 * t), 255);
            else if (sea)
                c.Set(x, y, ClampByte(30 + 30 * t), ClampByte(90 + 40 * t), ClampByte(150 + 20 * t), 255);
            else
                c.Set(x, y, ClampByte(220 - 30 * t), ClampByte(190 - 30 * t), ClampByte(120 - 20 * t), 255);
        }
    }
    return c;
}

// A camel with its packs, or a ship with a sail: a simple silhouette.
Canvas EndWinTraveller(bool ship) {
    Canvas c(160, 120);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            bool body = false, cloth = false;
            if (ship) {
                // The hull narrows by one pixel on each side per row: x 12 to 148 at y=81, x 40 to
                // 120 at y=109.
                body = y > 80 && y < 110 && x > 10 + (y - 80) && x < 150 - (y - 80);
                // The sail has a straight left edge at x=71 and widens downwards to x=117 at y=80,
                // the row just above the hull.
                cloth = x > 70 && x < 76 + (y - 10) * 0.6 && y > 10 && y <= 80;
            } else {
                // The camel is an ellipse for the trunk, a box for the neck and two legs. A
                // negative remainder in C++ also passes the test for less than 8, so the first leg
                // covers x 41 to 57, and the second x 90 to 97.
                body = std::hypot((x - 80) / 50.0, (y - 60) / 22.0) < 1.0 || (x > 118 && x < 132 && y > 25 && y < 60) ||
                       ((x - 50) % 40 < 8 && y >= 75 && y < 115 && x > 40 && x < 125);
                cloth = std::hypot((x - 75) / 22.0, (y - 40) / 12.0) < 1.0;
            }
            // Cloth is tested first because the camel's pack overlaps its trunk and must show on
            // top.
            if (cloth)
                c.Set(x, y, 200, 60, 50, 255);
            else if (body)
                c.Set(x, y, ship ? 110 : 170, ship ? 70 : 120, ship ? 40 : 70, 255);
        }
    return c;
}

// An object of an arrival animation: its places over time (centres, from the screen's centre) and
// its opacity.
C_AnimationObject* EndWinObject(C_Animation& anm, const char* name, const char* picture, float w, float h,
                                std::initializer_list<std::pair<float, std::pair<float, float>>> places,
                                std::initializer_list<std::pair<float, float>> opacity) {
    C_AnimationObject* o = anm.CreateObject();
    o->name = name;
    // The dust and firework points pass null: they serve as places to follow and have no picture
    // of their own.
    if (picture) o->pictureFile = picture;
    for (const auto& p : places) o->positionKeys.Add(AnmVectorKey(p.first, p.second.first, p.second.second));
    // Size and scale get a single key at time 0, so they stay the same while place and opacity
    // change.
    o->sizeKeys.Add(AnmVectorKey(0.0f, w, h));
    o->scaleKeys.Add(AnmFloatKey(0.0f, 1.0f));
    for (const auto& k : opacity) o->opacityKeys.Add(AnmFloatKey(k.first, k.second));
    anm.AddObject(o);
    return o;
}

// Judges a save by whether the file is on disk, as the callers take no result from Save. With the
// error_code overload a failed lookup counts as absent and is reported, not thrown.
bool EndWinSaved(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

// The caravan walks in from the left by 3 s, rests beside the window, and leaves to the right by
// 4 s; six dust points trail behind its feet. The backdrop "back" reaches 0.9 at 1 s.
bool EndWinCaravan(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/trade_win/";
    if (!MakeFolders(folder)) return false;
    bool ok = SavePng(folder + "back_sand.png", EndWinBackdrop(false), false);
    ok = SavePng(folder + "caravan.png", EndWinTraveller(false), true) && ok;
    ok = SavePng(folder + "miniwindow.png", DrawPlate(506, 330, {236, 220, 180}, {150, 100, 50}, 36, 7), true) && ok;
    const std::string path = folder + "trade01.anm";
    {
        C_Animation anm(path.c_str());
        EndWinObject(anm, "back", "data\\trade_win\\back_sand.png", 1024.0f, 768.0f, {{0.0f, {0.0f, 0.0f}}},
                     {{0.0f, 0.0f}, {1.0f, 0.9f}, {3.5f, 0.9f}, {4.0f, 0.0f}});
        // Places are centres measured from the middle of the screen. Half the screen plus half the
        // picture is 512 + 80 = 592, so x=-700 and x=700 are both out of sight. At 3 s, x=-390
        // puts the picture on screen columns 42 to 202.
        EndWinObject(anm, "caravan", "data\\trade_win\\caravan.png", 160.0f, 120.0f,
                     {{0.0f, {-700.0f, 200.0f}}, {3.0f, {-390.0f, 200.0f}}, {4.0f, {700.0f, 200.0f}}},
                     {{0.0f, 1.0f}, {4.0f, 1.0f}});
        for (int32_t i = 1; i <= 6; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Dust%02d", i);
            // The points lie 75 to 150 behind the caravan's centre, the first just inside the
            // picture's rear edge at 80. They use the caravan's own key times, so the gaps hold
            // throughout; at 3 s the first is at -465. A change to the caravan's keys must be
            // repeated here.
            const float behind = 60.0f + 15.0f * static_cast<float>(i);
            EndWinObject(anm, name, nullptr, 1.0f, 1.0f,
                         {{0.0f, {-700.0f - behind, 255.0f}},
                          {3.0f, {-390.0f - behind, 255.0f}},
                          {4.0f, {700.0f - behind, 255.0f}}},
                         {{0.0f, 1.0f}});
        }
        anm.Save();
    }
    // The file check stands first so that its message appears even when a picture has already
    // failed.
    return EndWinSaved(path) && ok;
}

// The ship sails in from the right and lies beside the window at 9 s; three firework points hang
// over the harbour. The backdrop "back_ctrl" is fully shown from 1 s.
bool EndWinPort(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/port_win/";
    if (!MakeFolders(folder)) return false;
    bool ok = SavePng(folder + "back_sea.png", EndWinBackdrop(true), false);
    ok = SavePng(folder + "ship.png", EndWinTraveller(true), true) && ok;
    const std::string path = folder + "port.anm";
    {
        C_Animation anm(path.c_str());
        EndWinObject(anm, "back_ctrl", "data\\port_win\\back_sea.png", 1024.0f, 768.0f, {{0.0f, {0.0f, 0.0f}}},
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {9.0f, 1.0f}, {9.5f, 0.0f}});
        // Unlike the caravan, the ship leaves by the side it came from, and is back out of sight
        // at 9.5 s, just as the backdrop has faded out.
        EndWinObject(anm, "ship", "data\\port_win\\ship.png", 160.0f, 120.0f,
                     {{0.0f, {700.0f, 220.0f}}, {9.0f, {400.0f, 220.0f}}, {9.5f, {700.0f, 220.0f}}},
                     {{0.0f, 1.0f}, {9.5f, 1.0f}});
        // Negative y is up: the first point, -260, -240, falls on screen pixel 252, 144, well
        // above the backdrop's horizon at row 430.
        const float sky[3][2] = {{-260.0f, -240.0f}, {0.0f, -300.0f}, {260.0f, -230.0f}};
        for (int32_t i = 0; i < 3; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "particle%d", i + 1);
            EndWinObject(anm, name, nullptr, 1.0f, 1.0f, {{0.0f, {sky[i][0], sky[i][1]}}}, {{0.0f, 1.0f}});
        }
        anm.Save();
    }
    return EndWinSaved(path) && ok;
}

// The key is widened one char at a time, which is right for plain ASCII keys only; the text is
// already UTF-16.
std::u16string EndWinLine(const char* key, const std::u16string& text) {
    return std::u16string(key, key + std::char_traits<char>::length(key)) + u"=" + text + u"\r\n";
}

// The pattern must hold exactly one integer conversion: "%02d" with 7 ends the key in "07". Only
// the key is formatted, so a "%d" or "%s" in the text reaches the file as it is. A key of 64
// characters or more would be cut.
std::u16string EndWinNumbered(const char* pattern, int32_t n, const std::u16string& text) {
    char key[64];
    std::snprintf(key, sizeof key, pattern, n);
    return EndWinLine(key, text);
}

}  // namespace

std::u16string QuestEndMenuTexts() {
    std::u16string t = u"\r\n[QuestDoneMenu]\r\n";
    t += EndWinLine("QUEST_DONE_MENU_CLOSE_TITLE", u"Take the reward");
    t += EndWinLine("QUEST_DONE_MENU_AWARD_TITLE", u"Your reward");
    for (int32_t n = 0; n < 14; ++n)
        t += EndWinNumbered("QUEST_DONE_MENU_TITLE_%02d", n,
                            QuestGiverSentence(n, u"thanks", u"thank", u" the tribe for its work!"));
    // A line's position becomes its key number, so "raised to level %d" is written under number 03
    // and a line put in between would renumber the rest. The size and the loop below must agree
    // with the list, as a missing entry would be a null pointer.
    static const char16_t* const kDoneGoals[29] = {u"The goods were brought:",
                                                   u"Built:",
                                                   u"%s stands",
                                                   u"raised to level %d",
                                                   u"The science is learned:",
                                                   u"The fires are out",
                                                   u"The buildings are repaired",
                                                   u"The wooden road is laid:",
                                                   u"The stone road is laid:",
                                                   u"The channel is dug:",
                                                   u"%d builders gathered",
                                                   u"%d workers gathered",
                                                   u"%d farmers gathered",
                                                   u"%d traders gathered",
                                                   u"%d priests gathered",
                                                   u"%d villagers gathered",
                                                   u"The store was kept",
                                                   u"The workers are back at work",
                                                   u"%d junk piles cleared",
                                                   u"%d strange finds opened",
                                                   u"The obelisk is awake",
                                                   u"The %s is open",
                                                   u"The road to the eastern field is laid",
                                                   u"The road to the southern hill is laid",
                                                   u"The Old altar is cleared away",
                                                   u"The spiders are gone",
                                                   u"The black swamp is dry land",
                                                   u"The soldiers are free",
                                                   u"The crystals are found"};
    for (int32_t n = 0; n < 29; ++n) t += EndWinNumbered("QUEST_DONE_MENU_QUEST_%02d", n, kDoneGoals[n]);
    t += u"\r\n[QuestEndTimeMenu]\r\n";
    t += EndWinLine("QUEST_END_TIME_MENU_CLOSE_TITLE", u"So be it");
    t += EndWinLine("QUEST_END_TIME_TIME_TEXT", u"The time given: %d:%02d");
    t += EndWinLine("QUEST_END_TIME_MENU_TITLE_01", u"Too late!");
    t += EndWinLine("QUEST_END_TIME_MENU_TITLE_02", u"Time is up, try again!");
    for (int32_t n = 0; n < 14; ++n) {
        // The titles of text numbers 1 and 2 share their keys with the two headlines above.
        if (n != 1 && n != 2)
            t += EndWinNumbered("QUEST_END_TIME_MENU_TITLE_%02d", n,
                                QuestGiverSentence(n, u"is", u"are", u" angry: the task was not done in time."));
        // The restart titles have a key prefix of their own, so numbers 1 and 2 clash with nothing
        // and are written too.
        t += EndWinNumbered("QUEST_END_TIME_MENU_TITLE_RESTART_%02d", n,
                            QuestGiverSentence(n, u"gives", u"give", u" the tribe the same time once more."));
    }
    return t;
}

// No section heading is written here, so these lines belong to whichever section is open where the
// caller adds them.
std::u16string TradeDoneMenuLines() {
    return EndWinLine("TRADE_DONE_MENU_CLOSE_TITLE", u"Take the gold") +
           EndWinLine("TRADE_DONE_MENU_TITLE_1", u"The caravan is back from the traders!") +
           EndWinLine("TRADE_DONE_MENU_TITLE_2", u"The ship is back in the port!") +
           EndWinLine("TRADE_DONE_MENU_TITLE_3", u"It brings %d gold.");
}

bool WriteQuestEndWindows(const Context& ctx) {
    bool ok = EndWinPortraits(ctx);
    ok = EndWinCaravan(ctx) && ok;
    return EndWinPort(ctx) && ok;
}

}  // namespace datagen
