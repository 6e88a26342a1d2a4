// The artifacts screen's drawing: the screen beneath, the frame children, the evolution bar and
// line, the artifacts with their glows and the hint panels.
#include <cstdint>

#include "engine/core/format_args.h"
#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "engine/ui/ui_wnd.h"
#include "game/effects/particle_effect.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/menu_artifact.h"
#include "menus/frontend/ui_app_root.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_records.h"

namespace {

constexpr uint32_t kArtifactTextWord = 0x65010204;
constexpr uint32_t kArtifactLinesWord = 0x65010404;
constexpr uint32_t kArtifactDescColour = 0x332414;
// Serves as both the array's size and the limit given to the formatter, so the two cannot drift
// apart.
constexpr int32_t kArtifactTextBuffer = 1000;

// The two looks of a hint, in layout pixels from the artifact's corner lifted by 50.
struct ArtifactHintLook {
    int32_t panelLeft, panelTop, panelWidth, panelHeight;
    int32_t titleX, titleY;
    int32_t boxWidth, boxHeight;
    // Where the description's box starts, measured from the lifted corner, before the text is
    // centred in it.
    int32_t firstLine;
};
constexpr ArtifactHintLook kLockedHint{-99, -60, 375, 100, 88, -30, 360, 50, -40};
// The owned panel is 100 taller and starts 100 higher, so both end at the same height: -60 + 100
// and -160 + 200 are both 40.
constexpr ArtifactHintLook kOwnedHint{-99, -160, 375, 200, 85, -130, 360, 150, -140};

// The negated comparison also turns a NaN into 0.
float ArtifactClamp01(float v) { return !(v > 0.0f) ? 0.0f : v > 1.0f ? 1.0f : v; }

}  // namespace

int32_t UIMenuArtifact::Draw() {
    UIAppRoot* root = GetAppRoot();
    // UIMenuAchive::Draw puts the same question to the root and draws the answer. While that
    // screen is open, asking here too could name this very screen and make Draw call itself.
    if (root && !root->FindChild("MENU_ACHIV"))
        if (UIWnd* beneath = root->ScreenBeneath(root->FocusedChild())) beneath->Draw();
    for (const char* child : {"background", "title", "evolution_0", "exit"})
        if (UIWnd* w = FindChild(child)) w->Draw();
    DrawEvolution();
    for (int32_t i = 0; i < artifacts.count; ++i) {
        const CArtifakt* a = artifacts[i];
        TextureRecord* image = g_pScene ? g_pScene->GetTextureImage(PictureOf(i)) : nullptr;
        if (image)
            DrawTextureNatural(kArtifactTextWord, static_cast<int32_t>(a->x), static_cast<int32_t>(a->y), image, color,
                               0);
    }
    // Glows and hints have passes of their own after the pictures, so a neighbour drawn later
    // cannot cover them; the hints come last and lie on top.
    for (int32_t i = 0; i < artifacts.count; ++i)
        if (artifacts[i]->owned && artifacts[i]->glow) artifacts[i]->glow->Draw(ArtifactClamp01(fade));
    for (int32_t i = 0; i < artifacts.count; ++i)
        if (artifacts[i]->hintState != 0) DrawHint(*artifacts[i]);
    return 1;
}

void UIMenuArtifact::DrawEvolution() {
    if (bar) {
        const int32_t width = EvolutionBarWidth(bar->width);
        // The same width is given for the target and the source, so the bar is cropped rather than
        // squeezed: at a ratio of 0.75 a picture 400 wide shows its first 300 columns.
        grDrawSprite(kArtifactTextWord, ScaleXInt(329), ScaleYInt(128), width, bar->height, bar, 0, 0, width,
                     bar->height, color, 0);
    }
    if (!g_pScene || !g_pMap) return;
    const char16_t* format = g_pScene->GetText(WorldRecords().GetInterfaceSprite(InterfaceEntry::EvolutionText));
    if (!format) return;
    // The line shows the real numbers, even past the maximum.
    const TextFormatArg args[] = {TextFormatArg::Number(static_cast<int32_t>(WorldEconomy().ShownPopulation)),
                                  TextFormatArg::Number(MapEconomy::GetPopulationMax())};
    char16_t line[kArtifactTextBuffer] = {};
    FormatTextArgs(line, kArtifactTextBuffer, format, args, 2);
    const float screenWidth = static_cast<float>(g_pScene->GetScreenWidth());
    const float x = static_cast<float>(static_cast<int32_t>((screenWidth - g_pScene->GetTextWidth(0, line)) * 0.5f));
    g_pScene->DrawText(0, line, x, 190.0f, 1.0f, kArtifactTextWord, color, 0, -1, -1);
}

void UIMenuArtifact::DrawHint(const CArtifakt& a) {
    if (!g_pScene) return;
    const ArtifactHintLook& look = a.owned ? kOwnedHint : kLockedHint;
    // An alpha of 0.5 becomes 127. The two checks after it keep the byte within 0 to 255, so the
    // shift into the top byte cannot lose bits or spill over.
    uint32_t alphaByte = static_cast<uint32_t>(a.hintAlpha * 255.0f);
    if (!(a.hintAlpha > 0.0f)) alphaByte = 0;
    if (alphaByte > 255) alphaByte = 255;
    // The artifact's position is used as it stands, and only the offsets in the look are scaled to
    // the screen.
    const int32_t px = static_cast<int32_t>(a.x), py = static_cast<int32_t>(a.y) - 50;
    // Without a map the panel is left out, but the title and description are still drawn.
    if (g_pMap)
        WorldHintPictures().DrawPanel(px + ScaleXInt(look.panelLeft), py + ScaleYInt(look.panelTop),
                                      ScaleXInt(look.panelWidth), ScaleYInt(look.panelHeight), a.hintAlpha);

    if (const char16_t* title = g_pScene->GetText(a.owned ? a.nameText : a.lockedNameText)) {
        float scale = 0.85f;
        const float width = g_pScene->GetTextWidth(fonts[0], title);
        const float room = static_cast<float>(ScaleXInt(280));
        // A long title shrinks to fit its room: 400 wide against a room of 280 would take 340 at
        // 0.85, so the scale drops to 0.7. Shorter titles keep 0.85.
        if (width * 0.85f > room) scale = room / width;
        g_pScene->DrawText(fonts[0], title, static_cast<float>(px + ScaleXInt(look.titleX)),
                           static_cast<float>(py + ScaleYInt(look.titleY)), scale, kArtifactTextWord,
                           alphaByte << 24 | 0xFFFFFFu, 0, 0, 0);
    }

    const char16_t* description = g_pScene->GetText(a.owned ? a.descText : a.lockedDescText);
    // Leaves a hint with just its panel and title when there is no description.
    if (!description) return;
    const int32_t boxHeight = ScaleYInt(look.boxHeight);
    TextLines lines;
    float scale = 0.8f;
    // `scale` is passed by address and may come back changed, so the height and the drawing below
    // must use the value after this call.
    g_pScene->LayoutTextBox(description, &lines, &scale, fonts[3], static_cast<float>(ScaleXInt(look.boxWidth)),
                            static_cast<float>(boxHeight), 0.8f);
    const float lineHeight = g_pScene->GetFontHeight(fonts[3]);
    const int32_t total = static_cast<int32_t>(static_cast<float>(lines.Count()) * lineHeight * scale);
    // Centres the text block in its box, then lowers it by 30 layout pixels. At a screen scale of
    // 1, three lines of 20 in a box of 150 leave 90 free, so the offset is 45 + 30 = 75.
    const int32_t offset =
        static_cast<int32_t>(ScaleY(30.0f) + static_cast<float>(static_cast<int32_t>((boxHeight - total) * 0.5f)));
    int32_t lineY = py + offset + ScaleYInt(look.firstLine);
    for (int32_t j = 0; j < lines.Count(); ++j) {
        g_pScene->DrawText(fonts[3], lines[j].c_str(), static_cast<float>(px + ScaleXInt(90)),
                           static_cast<float>(lineY), scale, kArtifactLinesWord, alphaByte << 24 | kArtifactDescColour,
                           0, 0, -1);
        // Each line starts on a whole pixel, and the dropped fraction is not carried on: a step of
        // 20.8 from 100 gives 120, then 140.
        lineY = static_cast<int32_t>(static_cast<float>(lineY) + lineHeight * scale);
    }
}
