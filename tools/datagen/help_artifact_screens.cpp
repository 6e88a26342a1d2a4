// The help pages, the artifacts screen and the achievements screen: their layouts, pictures and
// texts, and the artifacts a new player starts with.
#include <cstring>
#include <string>

#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/art_treasures.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"
#include "world/map.h"
#include "world/records/object_desc.h"

namespace datagen {

namespace {

constexpr int32_t kHelpPages = 9;
// The first page's texts: four lines, then seven notes under the icons of what they name. Its two
// pictures carry their captions drawn in, large enough to read.
constexpr int32_t kHelpFirstPageTexts = 11;
const char* const kHelpNotes[7] = {"Food", "Wood", "Stone", "Gold", "Mana", "Science", "Population"};
// The icon over each note: resource kinds, the last the population's mark.
constexpr int32_t kHelpNoteIcons[7] = {14, 9, 11, 13, 15, 16, kPopulationIcon};
const char* const kHelpPictureCaptions[2] = {"The village", "The god's hand"};
constexpr int32_t kHelpNoteTop = 362, kHelpIconSide = 64, kHelpPictureTop = 414;

constexpr int32_t kHelpPageLines = 7;
const char* const kHelpPageTexts[kHelpPages][kHelpPageLines] = {
    {"Welcome to the village.", "Build lodges so that the tribe can grow.", "Gather food, wood and stone.",
     "Your god helps with mana.", nullptr, nullptr, nullptr},
    {"The build button opens the building shop, one tab for each group.",
     "A card shows a building's name and what it costs: builders and goods.",
     "Green numbers are in the stores, red ones are still missing.", "Grey cards need a science.",
     "Choose Build, then move the building over free ground.", "It turns green where it can stand: click to place it.",
     "Builders walk over and raise it."},
    {"Roads join the buildings.", "Buildings away from the roads stand idle.", "Stone roads let the tribe walk faster.",
     "Choose a road button at the bottom left, then click cell after cell.",
     "Each click lays one piece and costs goods; a drag scrolls the map.", "A right click puts the road tool down.",
     "A road quest's missing cells glow gold on the map."},
    {"Villagers work where you send them.", "Drag a villager to a workplace.", "Idle villagers wait by the fire.",
     "The number at the top right shows the villagers and the room for them.",
     "When it turns red, build or upgrade lodges.", "Rest the pointer on a building to see what it uses and makes.",
     nullptr},
    {"The market sells what you have too much of.", "Gold buys sciences and buildings.",
     "The scales button opens the market.", "The trader buys ten of a kind at a time.",
     "Caravans and ships bring gold home from some quests.", nullptr, nullptr},
    {"Sciences open new buildings.", "Research takes science points and gold.",
     "The flask button opens the science tree.", "One science is learned at a time.",
     "A learned science brings new villagers to the village.", nullptr, nullptr},
    {"Quests come from the gods.", "Finish them in time for a reward.",
     "A red ! over a building or at the edge: a quest waits.",
     "A giver's portrait at the left edge stands for a running quest.", "Click it to see how far the tribe has come.",
     "An arrow beside it: the quest can be handed in.", "A clock under it shows the time left."},
    {"The hand of god gathers, repairs and puts out fires.", "Every act of the hand costs mana.",
     "Choose the hand button, then click the map.", "The blue bar at the bottom right shows the mana.",
     "Mana refills slowly; villagers praying at the altars add more.", nullptr, nullptr},
    {"Artifacts are found on the map.", "Achievements reward a steady hand.",
     "The Village tab counts buildings, villagers, sciences and quests.", "The Stores tab shows every good in store.",
     "The Menu button at the top left pauses the game.", "Good luck, chieftain!", nullptr},
};

// A help text window: black text in the diary font, a line in a box.
std::string HelpTextSection(int32_t page, int32_t number, int32_t x, int32_t y, int32_t width) {
    return "[text" + std::to_string(page) + "_" + std::to_string(number) + "]\r\ntype=text\r\nx=" + std::to_string(x) +
           "\r\ny=" + std::to_string(y) + "\r\nxs=" + std::to_string(width) + "\r\nys=36\r\nname=#HELP_" +
           std::to_string(page) + "_" + std::to_string(number) + "\r\nfont=data\\font\\font_dairy.png\r\n";
}

int32_t HelpTextCount(int32_t page) {
    if (page == 1) return kHelpFirstPageTexts;
    int32_t n = 0;
    while (n < kHelpPageLines && kHelpPageTexts[page - 1][n]) ++n;
    return n;
}

std::string HelpIni() {
    std::string t = "; The help pages: a background each, their texts, and the page buttons.\r\n[Count]\r\n";
    for (int32_t p = 1; p <= kHelpPages; ++p)
        t += "back" + std::to_string(p) + "=" + std::to_string(HelpTextCount(p)) + "\r\n";
    for (int32_t p = 1; p <= kHelpPages; ++p)
        t += "[back" + std::to_string(p) + "]\r\ntype=sprite\r\nx=0\r\ny=0\r\nignore=data\\help\\page" +
             std::to_string(p) + ".png\r\n";
    t += FrontendButton("prev", 192, 700, "#HELP_PREV") + FrontendButton("next", 672, 700, "#HELP_NEXT") +
         FrontendButton("back", 432, 700, "#BACK");
    t += "[title]\r\ntype=text\r\nx=312\r\ny=16\r\nxs=400\r\nys=40\r\nname=#HELP_TITLE\r\n"
         "font=data\\font\\font_menu.png\r\n";
    // Beside the other pages' lines stands a round picture; the first page's lines sit higher, over
    // its row of notes and its two pictures.
    for (int32_t k = 1; k <= 4; ++k) t += HelpTextSection(1, k, 212, 104 + 44 * (k - 1), 600);
    for (int32_t p = 2; p <= kHelpPages; ++p)
        for (int32_t k = 1; k <= HelpTextCount(p); ++k) t += HelpTextSection(p, k, 212, 134 + 56 * k, 600);
    for (int32_t k = 5; k <= 11; ++k) t += HelpTextSection(1, k, 57 + 130 * (k - 5), kHelpNoteTop, 120);
    return t;
}

// Lays the picture over the canvas at (x, y), blended by its alpha.
void HelpBlit(Canvas& dst, const Canvas& src, int32_t x, int32_t y) {
    for (int32_t sy = 0; sy < src.h; ++sy)
        for (int32_t sx = 0; sx < src.w; ++sx) {
            const int32_t dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            const uint8_t* p = &src.px[static_cast<size_t>((sy * src.w + sx) * 4)];
            uint8_t* q = &dst.px[static_cast<size_t>((dy * dst.w + dx) * 4)];
            const double a = p[3] / 255.0;
            for (int32_t k = 0; k < 3; ++k) q[k] = ClampByte(q[k] * (1.0 - a) + p[k] * a);
            q[3] = ClampByte(q[3] + (255 - q[3]) * a);
        }
}

// A page of parchment with a dark banner for the title and the page label. The first page shows
// the icon of each note over it and two framed pictures, the others a round picture beside
// their lines.
Canvas HelpPage(int32_t page) {
    const PlateRgb gold{214, 170, 80}, dusk{52, 40, 34};
    Canvas c = DrawPlate(1024, 768, {226.0 - 6.0 * page, 206.0 - 4.0 * page, 160.0 - 2.0 * page}, gold, 40, 8);
    HelpBlit(c, DrawPlate(440, 84, dusk, gold, 16, 3), 292, 6);
    VectorPicture pic(c.w, c.h);
    pic.PaintCanvas(c, 0, 0);
    if (page == 1) {
        for (int32_t k = 0; k < 7; ++k)
            PaintResourceIcon(pic.Cr(), kHelpNoteIcons[k], 117 + 130 * k - kHelpIconSide / 2.0,
                              kHelpNoteTop - kHelpIconSide - 4, kHelpIconSide);
        PaintHelpVillage(pic.Cr(), 150, kHelpPictureTop, 300, 200, kHelpPictureCaptions[0]);
        PaintHelpHand(pic.Cr(), 574, kHelpPictureTop, 300, 200, kHelpPictureCaptions[1]);
    } else {
        PaintHelpSidePicture(pic.Cr(), page, 60, 210, 136);
    }
    Canvas out = pic.ToCanvas();
    // The page is opaque: no edge pixel is left half clear.
    for (size_t i = 3; i < out.px.size(); i += 4) out.px[i] = c.px[i];
    return out;
}

// The artifacts screen's frame with a seal where the hidden achievements button lies.
Canvas ArtifactBackground() {
    const PlateRgb gold{214, 170, 80};
    Canvas c = DrawPlate(1024, 768, {92, 62, 40}, gold, 40, 8);
    HelpBlit(c, AchievementSeal(96), 880, 600);
    return c;
}

// The frame of the artifacts screen's evolution bar: a gold-rimmed board with a sunk trough where
// the bar fills (8, 8, 300 x 30), marked at each quarter of the population goal, with the village
// (a house) at the goal's end, so that the bar reads as a way to go even while it is nearly empty.
Canvas ArtifactEvolutionFrame() {
    Canvas c = DrawPlate(316, 46, {52, 40, 34}, {214, 170, 80}, 12, 3);
    VectorPicture pic(316, 46);
    cairo_t* cr = pic.Cr();
    pic.PaintCanvas(c, 0, 0);
    RoundedRect(cr, 7.5, 7.5, 301, 31, 6);
    FillVertical(cr, 7.5, 38.5, {96, 74, 54}, {128, 100, 72});
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, 30, 22, 16);
    cairo_stroke(cr);
    for (int32_t q = 1; q < 4; ++q) {
        const double x = 8.0 + 75.0 * q;
        cairo_move_to(cr, x, 10.0);
        cairo_line_to(cr, x, 36.0);
        cairo_set_line_width(cr, 2.0);
        SetRgb(cr, 214, 170, 80, 0.75);
        cairo_stroke(cr);
    }
    PaintPictogram(cr, Pictogram::House, 280.0, 10.0, 26.0);
    return pic.ToCanvas();
}

// The grey plaque is drawn over a row not yet begun, its description included: a light grey veil
// that dulls the row's warm colour and keeps the brown description under it readable.
Canvas AchiveGreyPlaque() {
    Canvas c = DrawPlate(810, 126, {135, 135, 135}, {150, 150, 150}, 18, 3);
    for (size_t i = 3; i < c.px.size(); i += 4) c.px[i] = static_cast<uint8_t>(c.px[i] * 0.25);
    return c;
}

// Each picture pair shows the treasure the artifact screen sets there (the crown's place holds the
// diadem of dawn, the helm's the urn of ashes, and so on).
struct ArtifactLook {
    const char* owned;
    const char* locked;
    Treasure treasure;
};
const ArtifactLook kArtifactLooks[11] = {
    {"crown_a", "crown_dis", Treasure::SunDiadem},    {"diadem_a", "diadem_dis", Treasure::SeaNecklace},
    {"flask_a", "flask_dis", Treasure::RainFlask},    {"glove_a", "glove_dis", Treasure::StoneGauntlet},
    {"helm_a", "helm_dis", Treasure::AshUrn},         {"knife_a", "knife_dis", Treasure::ChiefSword},
    {"pick_a", "pick_dis", Treasure::DeepPick},       {"ring_a", "ring_dis", Treasure::OathRing},
    {"staff_a", "staff_dis", Treasure::HillScepter},  {"urn_a", "urn_dis", Treasure::RiverUrn},
    {"venok_a", "venok_dis", Treasure::SpringWreath},
};
constexpr int32_t kArtifactSide = 84;

std::string ArtifactIni() {
    return "; The artifacts screen: its frame, the evolution bar's frame, the achievements button over the\r\n"
           "; frame's medal (the screen does not draw it) and the closing button.\r\n"
           "[background]\r\ntype=sprite\r\nx=0\r\ny=0\r\nignore=data\\menu_artifact\\back.png\r\n"
           "[title]\r\ntype=text\r\nx=312\r\ny=40\r\nxs=400\r\nys=48\r\nname=#ARTIFACT_TITLE\r\n"
           "font=data\\font\\font_menu.png\r\n"
           "[evolution_0]\r\ntype=sprite\r\nx=321\r\ny=120\r\nignore=data\\menu_artifact\\bar_frame.png\r\n"
           "[achive]\r\ntype=sprite\r\nx=880\r\ny=600\r\nxs=96\r\nys=96\r\nname=#ACHIV_BUTTON\r\n" +
           FrontendButton("exit", 432, 690, "#BACK");
}

std::string AchiveIni() {
    return "; The achievements screen: its frame, the scroll buttons and the slider.\r\n"
           "[background]\r\ntype=sprite\r\nx=0\r\ny=0\r\nignore=data\\menu_achive\\back.png\r\n"
           "[title]\r\ntype=text\r\nx=312\r\ny=20\r\nxs=400\r\nys=48\r\nname=#ACHIV_TITLE\r\n"
           "font=data\\font\\font_menu.png\r\n" +
           FrontendButton("up", 932, 120, "#ACHIV_UP", 64) + FrontendButton("down", 932, 600, "#ACHIV_DOWN", 64) +
           FrontendButton("exit", 932, 664, "#BACK", 64) +
           "[slider]\r\ntype=sprite\r\nx=944\r\ny=192\r\nnormal=data\\menu_achive\\slider_a.png\r\n"
           "active=data\\menu_achive\\slider_a.png\r\npress=data\\menu_achive\\slider_a.png\r\n";
}

}  // namespace

bool WriteHelpArtifactScreens(const Context& ctx) {
    const std::string data = ctx.runDir + "/data/";
    const PlateRgb gold{214, 170, 80}, wood{92, 62, 40};
    bool ok = true;
    for (int32_t p = 1; p <= kHelpPages; ++p)
        ok = SavePng(data + "help/page" + std::to_string(p) + ".png", HelpPage(p), false) && ok;
    for (const ArtifactLook& look : kArtifactLooks) {
        ok = SavePng(data + "menu_artifact/" + look.owned + ".png",
                     TreasurePicture(look.treasure, false, kArtifactSide), true) &&
             ok;
        ok = SavePng(data + "menu_artifact/" + look.locked + ".png",
                     TreasurePicture(look.treasure, true, kArtifactSide), true) &&
             ok;
    }
    ok = SavePng(data + "menu_artifact/back.png", ArtifactBackground(), false) && ok;
    // The frame around the evolution bar, whose pictures the HUD's pictures include (300 x 30).
    ok = SavePng(data + "menu_artifact/bar_frame.png", ArtifactEvolutionFrame(), true) && ok;
    ok = SavePng(data + "menu_achive/back.png", DrawPlate(1024, 768, wood, gold, 40, 8), false) && ok;
    // A light parchment, for the dark brown descriptions and the crimson progress to read on it.
    ok = SavePng(data + "menu_achive/place.png", DrawPlate(810, 126, {226, 198, 152}, gold, 18, 3), true) && ok;
    ok = SavePng(data + "menu_achive/place_grey.png", AchiveGreyPlaque(), true) && ok;
    ok = SavePng(data + "menu_achive/point_empty.png", AchievementSocket(48), true) && ok;
    ok = SavePng(data + "menu_achive/point_full.png", AchievementMedal(48), true) && ok;
    ok = SavePng(data + "menu_achive/slider_a.png", AchievementSlider(40, 60), true) && ok;
    ok = WriteTextFile(data + "help.ini", HelpIni()) && ok;
    ok = WriteTextFile(data + "artifact.ini", ArtifactIni()) && ok;
    return WriteTextFile(data + "achive.ini", AchiveIni()) && ok;
}

std::u16string HelpArtifactSharedTexts() {
    std::string t =
        "#HELP_PAGE=Page %d of %d\r\n#HELP_TITLE=How to play\r\n#HELP_PREV=Back a page\r\n"
        "#HELP_NEXT=Next page\r\n#ARTIFACT_TITLE=Artifacts\r\n#ACHIV_BUTTON=Achievements\r\n"
        "#ACHIV_TITLE=Achievements\r\n#ACHIV_UP=Up\r\n#ACHIV_DOWN=Down\r\n";
    for (int32_t p = 1; p <= kHelpPages; ++p)
        for (int32_t k = 0; k < kHelpPageLines && kHelpPageTexts[p - 1][k]; ++k)
            t += "#HELP_" + std::to_string(p) + "_" + std::to_string(k + 1) + "=" + kHelpPageTexts[p - 1][k] + "\r\n";
    for (int32_t k = 5; k <= 11; ++k) t += "#HELP_1_" + std::to_string(k) + "=" + kHelpNotes[k - 5] + "\r\n";
    t += std::string("#HELP_1_12=") + kHelpPictureCaptions[0] + "\r\n#HELP_1_13=" + kHelpPictureCaptions[1] + "\r\n";
    return std::u16string(t.begin(), t.end());
}

std::u16string ArtifactObjectTexts(const char* const* named, int32_t namedCount) {
    const char* const keys[] = {"OBJECT_DIADEM",  "OBJECT_NECKLACE",   "OBJECT_FLASK",      "OBJECT_GAUNTLETS",
                                "OBJECT_URN",     "OBJECT_SWORD",      "OBJECT_ARTEFACT_2", "OBJECT_RING",
                                "OBJECT_SCEPTER", "OBJECT_ARTEFACT_3", "OBJECT_ARTEFACT_1"};
    const char16_t* const names[] = {u"Diadem of dawn",     u"Necklace of the sea", u"Flask of rain",
                                     u"Gauntlets of stone", u"Urn of ashes",        u"Sword of the first chief",
                                     u"Pick of the deep",   u"Ring of oaths",       u"Scepter of the hills",
                                     u"Urn of the river",   u"Wreath of spring"};
    std::u16string t =
        u"MENU_ARTIFACT_000=Not found yet\r\n"
        u"MENU_ARTIFACT_001=Somewhere on the map this artifact waits for the tribe.\r\n";
    for (int32_t i = 0; i < 11; ++i) {
        const std::u16string k(keys[i], keys[i] + std::strlen(keys[i]));
        bool hasName = false;
        for (int32_t n = 0; n < namedCount; ++n) hasName = hasName || std::strcmp(named[n], keys[i]) == 0;
        if (!hasName) t += k + u"_NAME=" + names[i] + u"\r\n";
        t += k + u"_DESC_BIG=" + names[i] + u", found by the tribe.<>It stays with the village for good.\r\n";
    }
    return t;
}

void AddStartArtifacts(CMap& map) {
    for (const char* key : kDemoStartArtifacts) {
        // A described kind keeps its own count; other keys are added as found at run time.
        if (CObjectDesc* described = map.Records.FindObject(key)) {
            described->Count = 1;
            continue;
        }
        auto* object = new CObjectDesc(key, "data\\interface\\object.png");
        object->Count = 1;
        map.Records.FoundObjects.Add(object);
    }
}

}  // namespace datagen
