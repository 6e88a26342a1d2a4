// The title screen's picture, back to front.
#include <algorithm>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/core/utf8_text.h"
#include "engine/files/settings.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/platform/window.h"
#include "game/effects/particle_effect.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_main.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map_access.h"
#include "world/map_records.h"

namespace {

// The add word brightens what is already painted, here under the sea glitter and the lighthouse
// beams. Those sprites fade through their grey: the alpha is multiplied into the level, and black
// adds nothing.
constexpr uint32_t kMainNormalWord = 0x65010404u, kMainModulatedWord = 0x65010204u, kMainAddWord = 0x25010402u;
constexpr int32_t kMainWelcomeLength = 1000;

// Turns a phase of 0..1 into thousandths of an animation, so 0.25 gives 250. The cap keeps a phase
// of exactly 1.0 at 999.
int32_t MainAnimTime(float phase) { return std::min(static_cast<int32_t>(phase * 1000.0f), 999); }

// The fraction is cut off and MenuGrey keeps the low eight bits, so the level has to stay within
// 0..255; 256 would come out black.
uint32_t MainGreyOf(float level) { return MenuGrey(static_cast<uint32_t>(level)); }

// A child the screen does not have is skipped, and the rest of the picture is still drawn.
void DrawMainChild(UIWnd* screen, const char* name) {
    if (UIWnd* child = screen->FindChild(name)) child->Draw();
}

// A beam's strength at a lighthouse phase: up over 0.15, held for 0.1, down over 0.15.
float MainBeamLevel(float phase, float start) {
    const float p = phase - start;
    float k = 1.0f;
    if (p < 0.15f)
        k = p / 0.15f;
    else if (p > 0.25f)
        k = 1.0f - (p - 0.25f) / 0.15f;
    // The clamp covers phases outside the beam's 0.4, where k would go below 0. With a start of
    // 0.3, phase 0.35 gives 0.05 / 0.15 = 0.33, phase 0.5 gives 1 and phase 0.625 gives 0.5.
    return std::clamp(k, 0.0f, 1.0f);
}

}  // namespace

// Lays two rows of glitter along the bottom of the screen, both at the same moment of the
// animation. The picture is looked up through the map's records and the scene, so without either
// the sea simply has no glitter.
void UIMenuMain::DrawSeaGlitter() {
    if (!g_pMap || !g_pScene) return;
    TextureRecord* glitter = g_pScene->GetTextureImage(WorldRecords().GetInterfaceSprite(InterfaceEntry::Caustics));
    if (!glitter) return;
    const int32_t width = MenuScreenWidth(), height = MenuScreenHeight();
    // The added 1 makes up for the remainder of the division: 1024 / 3 + 1 = 342, and three tiles
    // reach 1026. With 341 they would end at 1023 and a fourth would be drawn for the last pixel.
    const int32_t tile = width / 3 + 1, tileHeight = static_cast<int32_t>(ScaleX(80.0f));
    const uint32_t colour = MainGreyOf(alpha * 255.0f * 0.6f);
    const int32_t time = MainAnimTime(wavePhase);
    const int32_t rows[2] = {height - static_cast<int32_t>(ScaleY(160.0f)),
                             height - static_cast<int32_t>(ScaleY(80.0f))};
    for (int32_t row : rows)
        for (int32_t x = 0; x < width; x += tile)
            grDrawSprite(kMainAddWord, x, row, tile, tileHeight, glitter, 0, 0, glitter->width, glitter->height, colour,
                         time);
}

// The still picture, and its animation once in the last 0.3 s of each wait.
void UIMenuMain::DrawPerchedBird() {
    const int32_t x = static_cast<int32_t>(ScaleX(62.0f)), y = static_cast<int32_t>(ScaleY(460.0f));
    if (perchedBirdTimer >= 0.3f) {
        DrawTextureNatural(kMainNormalWord, x, y, perchedBird, ScreenFadeColour(alpha), 0);
    } else {
        // The timer counts down while the animation runs up: with 0.15 s left the time is about
        // 500, and at 0 the cap holds it at 999.
        const int32_t time = std::min(static_cast<int32_t>((0.3f - perchedBirdTimer) / 0.3f * 1000.0f), 999);
        DrawTextureNatural(kMainNormalWord, x, y, perchedBirdAnimation, ScreenFadeColour(alpha), time);
    }
}

void UIMenuMain::DrawClouds(bool front) {
    for (int32_t i = 0; i < clouds.Count(); ++i) {
        const CCloudUIMainMenu* cloud = clouds[i];
        // Draw calls this twice, and layer 0 belongs to the front pass, the other layers to the
        // back one. The kind is checked here because it indexes the three cloudPictures below.
        if ((cloud->layer == 0) != front || cloud->kind < 0 || cloud->kind > 2) continue;
        TextureRecord* picture = cloudPictures[cloud->kind];
        if (!picture) continue;
        grDrawSprite(kMainModulatedWord, static_cast<int32_t>(cloud->x), static_cast<int32_t>(cloud->y),
                     static_cast<int32_t>(picture->width * cloud->scale),
                     static_cast<int32_t>(picture->height * cloud->scale), picture, 0, 0, picture->width,
                     picture->height, color, 0);
    }
}

void UIMenuMain::DrawAnimatedScenery() {
    // Each picture is paired with its own clock, which UpdatePictureTimes advances; the pictures
    // need not share a period.
    const struct {
        TextureRecord* picture;
        int32_t time, x, y;
    } scenery[] = {
        {fountains[0], fountainTimes[0], 498, 419},     {fountains[1], fountainTimes[1], 476, 385},
        {fountains[2], fountainTimes[2], 567, 382},     {leftWater, leftWaterTime, 255, 338},
        {upperLeftWater, upperLeftWaterTime, 317, 314}, {rightWater, rightWaterTime, 614, 355},
        {waterfall, waterfallTime, 530, 158},
    };
    for (const auto& s : scenery) DrawTextureNatural(kMainModulatedWord, s.x, s.y, s.picture, color, s.time);
}

// Birds flying left are drawn mirrored.
void UIMenuMain::DrawBirds(int32_t kind) {
    if (!flyingBird) return;
    for (int32_t i = 0; i < birds.Count(); ++i) {
        const CBird* bird = birds[i];
        if (bird->kind != kind) continue;
        int32_t w = static_cast<int32_t>(flyingBird->width * bird->scale);
        const int32_t h = static_cast<int32_t>(flyingBird->height * bird->scale);
        if (bird->speedX <= 0.0f) w = -w;
        grDrawSprite(kMainNormalWord, static_cast<int32_t>(bird->x), static_cast<int32_t>(bird->y), w, h, flyingBird, 0,
                     0, flyingBird->width, flyingBird->height, ScreenFadeColour(alpha), MainAnimTime(bird->wingPhase));
    }
}

// The beams start at phases 0, 0.3 and 0.6 and last 0.4, so neighbours overlap for 0.1 and
// cross-fade. At phase 0.35 the first is falling and the second rising, both at a third of full
// strength. The last one ends at 1.0, where the phase wraps.
void UIMenuMain::DrawLighthouse() {
    const int32_t x = static_cast<int32_t>(ScaleX(136.0f));
    for (int32_t b = 0; b < 3; ++b) {
        const float start = 0.3f * static_cast<float>(b);
        TextureRecord* beam = beams[b];
        if (!beam || lighthousePhase < start || lighthousePhase > start + 0.4f) continue;
        const uint32_t colour = MainGreyOf(alpha * 255.0f * MainBeamLevel(lighthousePhase, start));
        grDrawSprite(kMainAddWord, x, 0, beam->width * 2, beam->height * 2, beam, 0, 0, beam->width, beam->height,
                     colour, 0);
    }
}

void UIMenuMain::DrawButtons() {
    for (const char* name : {"interfais", "play", "more", "help", "exit", "option", "player", "scores"})
        DrawMainChild(this, name);
}

std::u16string UIMenuMain::WelcomeLine() const {
    if (!welcomeText) return std::u16string();
    char player[64] = {};
    cfgGetString("main", "cur_player", player, sizeof player);
    const std::u16string wideName = WideFromUtf8(player);
    // The name may point into wideName, so wideName has to live until the text is formatted.
    const char16_t* name = player[0] ? wideName.c_str() : defaultPlayerName;
    char16_t line[kMainWelcomeLength];
    const TextFormatArg args[] = {TextFormatArg::Text(name ? name : u"")};
    FormatTextArgs(line, kMainWelcomeLength, welcomeText, args, 1);
    return line;
}

// "Welcome, <player>", centred on the screen.
void UIMenuMain::DrawWelcome() {
    if (!g_pScene || !welcomeText) return;
    const std::u16string line = WelcomeLine();
    const float width = g_pScene->GetTextWidth(menuFont, line.c_str());
    const float x =
        static_cast<float>(static_cast<int32_t>((static_cast<float>(MenuScreenWidth()) - width * 0.8f) * 0.5f));
    g_pScene->DrawText(menuFont, line.c_str(), x, static_cast<float>(ScaleYInt(740)), 0.8f, kMainModulatedWord, color,
                       0, -1, 0);
}

// A fault in the data outranks a missing picture: ShownFaultText is asked only when the scene
// reports no data fault.
std::u16string UIMenuMain::DataFaultLine() const {
    if (!g_pScene) return std::u16string();
    const char* key = "DATA_FAULT_MESSAGE_TEXT";
    const char16_t* ownWords = u"Game data damaged: this game is not saved";
    std::string files = g_pScene->GameDataFaultFiles();
    if (!g_pScene->GameDataFault()) {
        // A picture that is not there (a button of this screen, it may be) was only a box so far.
        files = ShownFaultText("picture not found");
        if (files.empty()) return std::u16string();
        key = "DATA_MISSING_MESSAGE_TEXT";
        ownWords = u"Game files missing: not every screen can be shown";
    }
    // The built-in wording is used when the text table has no such key or holds an empty text, so
    // the line still says what is wrong.
    const char16_t* listed = g_pScene->GetTextByKey(key, "GlobalText");
    const std::u16string line = listed && *listed ? listed : ownWords;
    return line + u" (" + WidenText(files.c_str()) + u")";
}

void UIMenuMain::DrawDataFault() {
    const std::u16string line = DataFaultLine();
    // The line is also empty without a scene, which is why g_pScene is used below without a test
    // of its own.
    if (line.empty()) return;
    const float room = static_cast<float>(MenuScreenWidth()) * 0.95f;
    const float width = std::max(g_pScene->GetTextWidth(menuFont, line.c_str()), 1.0f);
    const float scale = std::min(0.7f, room / width);
    const float x =
        static_cast<float>(static_cast<int32_t>((static_cast<float>(MenuScreenWidth()) - width * scale) * 0.5f));
    g_pScene->DrawText(menuFont, line.c_str(), x, static_cast<float>(ScaleYInt(16)), scale, kMainModulatedWord, color,
                       0, -1, 0);
}

// The letter pointed at takes a steady half of full brightness and ignores the glint, which
// reaches that same half only at its peak. At alpha 1 both come to 127.
void UIMenuMain::DrawLetters() {
    for (int32_t i = 0; i < letters.Count(); ++i) {
        const CLetter* letter = letters[i];
        if (!letter) continue;
        float level = 0.0f;
        if (i == hoveredLetter)
            level = alpha * 255.0f * 0.5f;
        else if (letter->glow > 0.0f)
            level = alpha * 255.0f * letter->glow * 0.5f;
        letter->Draw(alpha, static_cast<uint32_t>(level));
    }
}

// The order of the calls is the depth of the scene, so moving one changes what covers what. The
// alpha and the window colour used throughout were set by Update.
int32_t UIMenuMain::Draw() {
    UIAppRoot* root = GetAppRoot();
    UIWnd* first = root ? root->Child(0) : nullptr;
    // While the title is partly see-through, the root's first screen has to be painted under it.
    // The comparison with this keeps Draw from calling itself when the title is that first screen.
    if ((fadeState == 0 || fadeState == 2) && first && first != this) first->Draw();
    DrawMainChild(this, "back");
    // The last step of the fade-in can leave alpha above 1, for example 0.51 / 0.5 = 1.02. A beam
    // at full strength would then get level 260, which MenuGrey cuts to 4, almost black. The clamp
    // therefore comes before the first layer that uses alpha.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    DrawSeaGlitter();
    DrawPerchedBird();
    DrawClouds(false);
    DrawMainChild(this, "gora");
    DrawAnimatedScenery();
    for (int32_t i = 0; i < effects.Count(); ++i) effects[i]->Draw(alpha);
    DrawBirds(0);
    DrawLighthouse();
    // Birds of kind 0 are already painted and end up behind these clouds; those of kind 1 follow
    // and pass in front.
    DrawClouds(true);
    DrawBirds(1);
    DrawButtons();
    DrawWelcome();
    DrawDataFault();
    DrawLetters();
    return 1;
}
