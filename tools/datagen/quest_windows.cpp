// The science researched window and the quest windows: the two research animations, the
// congratulation panel's pictures and check box, the quest window's frame, underlay and small
// buttons, the quest givers' portraits and the texts of sections "QuestStartMenu" and "QuestMenu".
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "game/animation/animation.h"
#include "game/animation/animation_keys.h"
#include "game/animation/animation_object.h"
#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/art_windows.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

namespace {

// How far above the screen's middle the researched plate comes to rest.
constexpr float kQuestWinPlateRest = -40.0f;

Canvas GiverJournalIcon(int32_t giver);

// A disc of a colour with a soft edge, or a ring when `inner` is above 0.
Canvas QuestWinDisc(int32_t side, PlateRgb col, double inner, uint8_t alpha) {
    Canvas c(side, side);
    const double half = side / 2.0;
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
            const double r = std::hypot(x + 0.5 - half, y + 0.5 - half);
            if (r > half - 1.0 || r < inner) continue;
            const double k = 1.0 - 0.25 * r / half;
            c.Set(x, y, ClampByte(col.r * k), ClampByte(col.g * k), ClampByte(col.b * k), alpha);
        }
    return c;
}

// Rays from the centre, strongest near it: the light behind a researched science.
Canvas QuestWinRays(int32_t side) {
    Canvas c(side, side);
    const double half = side / 2.0;
    for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
            const double dx = x + 0.5 - half, dy = y + 0.5 - half, r = std::hypot(dx, dy);
            if (r > half) continue;
            const double ray = 0.5 + 0.5 * std::cos(std::atan2(dy, dx) * 12.0);
            const double a = (1.0 - r / half) * (0.35 + 0.65 * ray);
            c.Set(x, y, 255, 236, 150, ClampByte(255.0 * a));
        }
    return c;
}

// A tick for the check box.
Canvas QuestWinTick() {
    Canvas c(40, 34);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const bool down = x < 16 && std::abs((y - 18) - x) <= 3;
            const bool up = x >= 13 && std::abs((33 - y) - (x - 13) * 33 / 27) <= 3;
            if (down || up) c.Set(x, y, 40, 130, 40, 255);
        }
    return c;
}

// One object of a research animation: a picture drawn centred on its place (a place is the
// picture's middle, taken from the animation's origin), its opacity over time. The place's height
// is the researched plate's resting height, so the light and the stars shine behind the plate.
C_AnimationObject* QuestWinObject(C_Animation& anm, const char* name, const char* picture, float side,
                                  std::initializer_list<std::pair<float, float>> opacity,
                                  std::initializer_list<std::pair<float, float>> place) {
    C_AnimationObject* o = anm.CreateObject();
    o->name = name;
    if (picture) o->pictureFile = picture;
    for (const auto& p : place) o->positionKeys.Add(AnmVectorKey(p.first, p.second, kQuestWinPlateRest));
    o->sizeKeys.Add(AnmVectorKey(0.0f, side, side));
    o->scaleKeys.Add(AnmFloatKey(0.0f, 1.0f));
    for (const auto& k : opacity) o->opacityKeys.Add(AnmFloatKey(k.first, k.second));
    anm.AddObject(o);
    return o;
}

bool QuestWinSaveAnimations(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/research_win/";
    bool ok = SavePng(folder + "rays.png", QuestWinRays(360), true);
    ok = SavePng(folder + "stars.png", QuestWinDisc(200, {255, 250, 220}, 80.0, 200), true) && ok;
    {
        // The light grows, then the researched plate ("Science01") rises into the middle.
        C_Animation first((folder + "science01.anm").c_str());
        QuestWinObject(first, "rays", "data\\research_win\\rays.png", 360.0f,
                       {{0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 1.0f}}, {{0.0f, 0.0f}});
        C_AnimationObject* plate = first.CreateObject();
        plate->name = "Science01";
        plate->positionKeys.Add(AnmVectorKey(0.0f, 0.0f, 120.0f));
        plate->positionKeys.Add(AnmVectorKey(2.5f, 0.0f, kQuestWinPlateRest));
        plate->sizeKeys.Add(AnmVectorKey(0.0f, 1.0f, 1.0f));
        plate->scaleKeys.Add(AnmFloatKey(0.0f, 1.0f));
        plate->opacityKeys.Add(AnmFloatKey(0.0f, 0.0f));
        plate->opacityKeys.Add(AnmFloatKey(1.5f, 1.0f));
        plate->opacityKeys.Add(AnmFloatKey(4.0f, 1.0f));
        first.AddObject(plate);
        first.Save();
    }
    {
        // A ring of stars flares over the plate.
        C_Animation second((folder + "science02.anm").c_str());
        QuestWinObject(second, "stars", "data\\research_win\\stars.png", 200.0f,
                       {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.8f, 1.0f}, {4.0f, 0.0f}}, {{0.0f, 0.0f}});
        second.Save();
    }
    std::error_code ec;
    for (const char* name : {"science01.anm", "science02.anm"})
        if (!std::filesystem::exists(folder + name, ec)) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
            ok = false;
        }
    return ok;
}

bool QuestWinScienceDone(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/menu_science_done/";
    const std::string none = ctx.runDir + "/data/no_anim/";
    if (!MakeFolders(folder) || !MakeFolders(none)) return false;
    bool ok = SavePng(folder + "window.png", DrawPlate(606, 560, {236, 220, 180}, {170, 120, 60}, 40, 8), true);
    ok = SavePng(folder + "congratulation.png", WindowPraiseBanner(316, 90), true) && ok;
    ok = SavePng(folder + "farm.png", WindowHarvestEmblem(90), true) && ok;
    ok = SavePng(folder + "science.png", WindowLearningEmblem(100), true) && ok;
    ok = SavePng(folder + "separator_line.png", DrawPlate(254, 6, {150, 110, 60}, {190, 150, 90}, 2, 1), true) && ok;
    ok = SavePng(none + "panel.png", DrawPlate(420, 80, {236, 220, 180}, {170, 120, 60}, 20, 4), true) && ok;
    return SavePng(none + "check.png", QuestWinTick(), true) && ok;
}

// The small button's three pieces in one state's colours.
bool QuestWinSmallButton(const std::string& folder, const char* state, PlateRgb base, PlateRgb rim) {
    const Canvas whole = DrawPlate(70, 48, base, rim, 20, 3);
    bool ok = SavePng(folder + "button_small_left_" + state + ".png", SliceCanvas(whole, 0, 31), true);
    ok = SavePng(folder + "button_small_middle_" + state + ".png", SliceCanvas(whole, 31, 8), true) && ok;
    return SavePng(folder + "button_small_right_" + state + ".png", SliceCanvas(whole, 39, 31), true) && ok;
}

bool QuestWinFrame(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/quest/interface/";
    if (!MakeFolders(folder)) return false;
    bool ok = SavePng(folder + "window_q.png", DrawPlate(614, 580, {236, 220, 180}, {150, 100, 50}, 40, 8), true);
    ok = SavePng(folder + "round.png", QuestWinDisc(206, {200, 160, 80}, 70.0, 255), true) && ok;
    ok = SavePng(folder + "title.png", DrawPlate(202, 44, {150, 40, 40}, {220, 180, 100}, 18, 3), true) && ok;
    ok = SavePng(folder + "ribbon.png", WindowRibbonTail(202, 44), true) && ok;
    // The tray stands from 483 to the window's inner edge at 572, behind the lower button.
    ok = SavePng(folder + "podlojka.png", QuestButtonTray(458, 88), true) && ok;
    // The speech box of a quest page: its text centre lies 255 right of its corner.
    ok = SavePng(folder + "window_talk.png", QuestSpeechBox(474, 200, 40), true) && ok;
    ok = QuestWinSmallButton(folder, "n", {150, 96, 48}, {230, 190, 110}) && ok;
    ok = QuestWinSmallButton(folder, "dis", {120, 120, 120}, {170, 170, 170}) && ok;
    ok = QuestWinSmallButton(folder, "a", {180, 120, 60}, {250, 220, 140}) && ok;
    ok = QuestWinSmallButton(folder, "p", {120, 76, 36}, {210, 170, 90}) && ok;
    // The givers' normal portraits, one robe colour each.
    for (int32_t k = 0; k < kQuestGiverCount; ++k)
        ok = SavePng(folder + "round_" + kQuestGiverFiles[k] + "_norm.png", GiverPortrait(k, 0), true) && ok;
    // Their journal icons; the filler of the id table then finds them drawn.
    for (int32_t k = 0; k < kQuestGiverCount; ++k)
        ok = SavePng(folder + "small_round_" + kQuestGiverFiles[k] + ".png", GiverJournalIcon(k), true) && ok;
    return ok;
}

std::u16string QuestWinWide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::u16string QuestWinLine(const char* key, const char16_t* text) { return QuestWinWide(key) + u"=" + text + u"\r\n"; }

std::u16string QuestWinNumbered(const char* pattern, int32_t n, const char16_t* text) {
    char key[64];
    std::snprintf(key, sizeof key, pattern, n);
    return QuestWinLine(key, text);
}

}  // namespace

const char* const kQuestGiverFiles[kQuestGiverCount] = {"yupiter", "merkuriy", "venera",  "mars",      "flora",
                                                        "ariadna", "all",      "fermery", "stroiteli", "rabochie",
                                                        "torg",    "jrecy",    "vict",    "vornak"};
const char16_t* const kQuestGiverNames[kQuestGiverCount] = {
    u"Sky father", u"Messenger", u"Lady of love", u"War lord", u"Flora",   u"Ariadna",    u"The council",
    u"Farmers",    u"Builders",  u"Workers",      u"Traders",  u"Priests", u"The victor", u"Old Vornak"};

// The givers as the subject of a sentence, and whether they are many.
const char16_t* const kQuestGiverSubjects[kQuestGiverCount] = {
    u"The sky father", u"The messenger", u"The lady of love", u"The war lord", u"Flora",
    u"Ariadna",        u"The council",   u"The farmers",      u"The builders", u"The workers",
    u"The traders",    u"The priests",   u"The victor",       u"Old Vornak"};

std::u16string QuestGiverSentence(int32_t giver, const char16_t* verbOne, const char16_t* verbMany,
                                  const char16_t* rest) {
    if (giver < 0 || giver >= kQuestGiverCount) return rest;
    const bool many = giver >= 7 && giver <= 11;
    return std::u16string(kQuestGiverSubjects[giver]) + u" " + (many ? verbMany : verbOne) + rest;
}

namespace {
// The journal icon at the left edge: the giver's face in a gold ring, 80 across. Journal slots lie
// 97 apart and the clock tile hangs 66 below the icon's corner, so the icon stays within its slot.
Canvas GiverJournalIcon(int32_t giver) {
    VectorPicture pic(80, 80);
    cairo_t* cr = pic.Cr();
    // Nothing is drawn beyond 38.5 pixels of the middle: the clickable disc keeps a radius of 39
    // pixels, as the journal's clicks expect.
    cairo_arc(cr, 40, 40, 37.5, 0, 2 * M_PI);
    uiart::LitShape(cr, uiart::kGold, 0, 0, 80, 80, 2.0);
    PaintGiverBust(cr, giver, 0, 40.0, 40.0, 34.0);
    return pic.ToCanvas();
}
}  // namespace

// The quest windows draw the ring ("round.png", 206 across) at (204, -94) and the portrait at
// (167, -111): a portrait of 280 x 240 has its middle on the ring's. The face is a disc a little
// wider than the ring's hole; the rest stays clear.
Canvas GiverPortrait(int32_t giver, int32_t mood) {
    VectorPicture pic(280, 240);
    PaintGiverBust(pic.Cr(), giver, mood, 140.0, 120.0, 76.0);
    return pic.ToCanvas();
}

C_FloatKey* AnmFloatKey(float t, float v) {
    auto* k = new C_FloatKey();
    k->time = t;
    k->value = v;
    return k;
}

C_VectorKey* AnmVectorKey(float t, float x, float y) {
    auto* k = new C_VectorKey();
    k->time = t;
    k->x = x;
    k->y = y;
    return k;
}

std::u16string QuestStartMenuTexts() {
    std::u16string t = u"\r\n[QuestStartMenu]\r\n";
    t += QuestWinLine("QUEST_START_MENU_CLOSE_TITLE", u"To work!");
    t += QuestWinLine("QUEST_START_MENU_AWARD_TITLE", u"Reward");
    for (int32_t n = 0; n < 14; ++n)
        t += QuestWinNumbered("QUEST_START_MENU_TITLE_%02d", n,
                              QuestGiverSentence(n, u"has", u"have", u" a task for the tribe.").c_str());
    static const char16_t* const kGoals[29] = {u"Bring to the storehouse:",
                                               u"Build",
                                               u"Build %s",
                                               u"and raise it to level %d",
                                               u"Research the science",
                                               u"Put out the fires",
                                               u"Repair the damaged buildings",
                                               u"Lay a wooden road",
                                               u"Lay a stone road",
                                               u"Dig an irrigation channel",
                                               u"Gather %d builders",
                                               u"Gather %d workers",
                                               u"Gather %d farmers",
                                               u"Gather %d traders",
                                               u"Gather %d priests",
                                               u"Gather %d villagers",
                                               u"Keep this in store:",
                                               u"Win the workers back",
                                               u"Clear %d junk piles",
                                               u"Open %d strange finds",
                                               u"Wake the obelisk: clear the rubble at its foot",
                                               u"Open the %s",
                                               u"Link the new City hall to the arrow by a wooden road",
                                               u"Link the new City hall to the arrow by a stone road",
                                               u"Pull down the Old altar, then clear its rubble",
                                               u"Tear down the four spiders",
                                               u"Dig reed channels through the black swamp",
                                               u"Free the five soldiers",
                                               u"Find five crystals where the stars fall"};
    for (int32_t n = 0; n < 29; ++n) t += QuestWinNumbered("QUEST_START_MENU_QUEST_%02d", n, kGoals[n]);
    static const struct {
        int32_t n;
        const char16_t* text;
    } kProgress[] = {{0, u"In store now:"},
                     {1, u"Built %d of %d"},
                     {2, u"Raised %d of %d"},
                     {5, u"Fires put out"},
                     {6, u"Buildings repaired"},
                     {7, u"Road cells %d of %d"},
                     {9, u"Channel cells %d of %d"},
                     {10, u"Builders %d of %d"},
                     {11, u"Workers %d of %d"},
                     {12, u"Farmers %d of %d"},
                     {13, u"Traders %d of %d"},
                     {14, u"Priests %d of %d"},
                     {15, u"Villagers %d of %d"},
                     {17, u"The workshops stand idle"},
                     {18, u"Cleared %d of %d"},
                     {19, u"Opened %d of %d"},
                     {20, u"The rubble still lies at the obelisk's foot"},
                     {21, u"The %s waits"},
                     {22, u"Not linked yet: the road must reach the arrow"},
                     {23, u"Not linked yet: the stone road must reach the arrow"},
                     {24, u"The Old altar or its rubble still stands"},
                     {25, u"The spiders bar the way: 100 mana each to tear down"},
                     {26, u"The swamp is still wet"},
                     {27, u"Freed %d of %d"},
                     {28, u"Found %d of %d"}};
    for (const auto& p : kProgress) t += QuestWinNumbered("QUEST_START_MENU_PROGRESS_%02d", p.n, p.text);
    // The road quests' progress while cells are missing (they glow on the map), then while the
    // pieces laid wait for their builders.
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_22_CELLS", u"Not linked yet: %d road cells missing (they glow)");
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_23_CELLS", u"Not linked yet: %d stone road cells missing");
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_22_WAITING", u"Every cell is laid; pieces the builders still lay: %d");
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_23_WAITING", u"Every cell is laid; pieces the builders still lay: %d");
    // The black swamp's quest while cells of the swamp are still wet.
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_26_CELLS", u"Swamp cells still wet: %d");
    // The junk quest's goal once piles cleared before it came count toward it.
    t += QuestWinLine("QUEST_START_MENU_JUNK_LEFT", u"Junk piles still to clear: %d (piles cleared earlier count too)");
    // The repair quest's progress while damaged buildings remain.
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_06_COUNT", u"Damaged buildings still to repair: %d");
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_04_YES", u"The science is known");
    t += QuestWinLine("QUEST_START_MENU_PROGRESS_04_NO", u"The science is not known yet");
    t += QuestWinLine("QUEST_START_MENU_BUTTON_CLOSE", u"Later");
    t += QuestWinLine("QUEST_START_MENU_BUTTON_DONE", u"Hand in");
    t += QuestWinLine("QUEST_START_MENU_BUTTON_SKIP", u"Pay to skip");
    t += QuestWinLine("QUEST_START_MENU_HINT_DONE_TEXT", u"You hand in");
    t += QuestWinLine("QUEST_START_MENU_HINT_SKIP_TEXT", u"You pay");
    return t;
}

std::u16string QuestMenuLines() {
    std::u16string t;
    t += QuestWinLine("QUEST_START_MENU_TIME_TEXT", u"Time: %d:%02d");
    t += QuestWinLine("QUEST_SHOW_MENU_TIME_TEXT", u"Time left: %d:%02d");
    t += QuestWinLine("QUEST_MENU_MULTIPLIER", u"%d x %s");
    t += QuestWinLine("QUEST_MENU_PROGRESS", u"%d/%d");
    t += QuestWinLine("QUEST_ANU_BUILDING_TEXT", u"any building");
    for (int32_t n = 0; n < 14; ++n) t += QuestWinNumbered("QUEST_MENU_NAME_%02d", n, kQuestGiverNames[n]);
    return t;
}

std::u16string ScienceDoneMenuLines() {
    return QuestWinLine("SCIENCE_DONE_MENU_TITLE", u"Your scholars have learned a new science!") +
           QuestWinLine("SCIENCE_DONE_MENU_CLOSE_TITLE", u"Wonderful") +
           QuestWinLine("ANIMATION_SHOW", u"Show the research animation");
}

bool WriteQuestWindows(const Context& ctx) {
    if (!MakeFolders(ctx.runDir + "/data/research_win")) return false;
    bool ok = QuestWinSaveAnimations(ctx);
    ok = QuestWinScienceDone(ctx) && ok;
    return QuestWinFrame(ctx) && ok;
}

}  // namespace datagen
