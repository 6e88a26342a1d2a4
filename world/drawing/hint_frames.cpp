// Frames, panels and separators laid out at any screen size: corners and ends keep their
// reference size times the whole-number screen ratio, edges and centres stretch.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/graphics/gr_draw.h"
#include "engine/graphics/render_state.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"

namespace {

// The order is the row * 3 + col order in which DrawNinePieces reads its slots, so the two have to
// change together.
constexpr const char* kNinePieceNames[9] = {"tile_left_top",    "tile_middle_top",    "tile_right_top",
                                            "tile_left_middle", "tile_center",        "tile_right_middle",
                                            "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"};

// White with the alpha truncated into the top byte: 0.5 gives 127, so 0x7FFFFFFF. An alpha of 1 or
// more gives 255, and a negative one or NaN gives 0.
uint32_t HintWhite(float alpha) {
    const float byte = alpha * 255.0f;
    const uint32_t a = byte >= 255.0f ? 255u : byte > 0.0f ? static_cast<uint32_t>(byte) : 0u;
    return a << 24 | 0xFFFFFFu;
}

// Null for a slot of -1 or without a scene; callers take it as nothing to draw.
TextureRecord* HintPicture(int32_t slot) { return slot >= 0 && g_pScene ? g_pScene->GetTextureImage(slot) : nullptr; }

// The whole picture stretched into the rectangle.
void DrawHintPiece(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    TextureRecord* picture = HintPicture(slot);
    if (!picture) return;
    grDrawSprite(state_word::kSprite, x, y, w, h, picture, 0, 0, picture->width, picture->height, colour, 0);
}

// The nine pieces share their edges, so neither gaps nor overlaps arise. At x 100, w 300 and cw 51
// the columns start at 100, 151 and 349 and are 51, 198 and 51 wide. The rectangle must be at
// least 2 * cw by 2 * ch, or the middle sizes turn negative.
void DrawNinePieces(const int32_t (&slots)[9], int32_t x, int32_t y, int32_t w, int32_t h, int32_t cw, int32_t ch,
                    uint32_t colour) {
    const int32_t xs[3] = {x, x + cw, x + w - cw}, ws[3] = {cw, w - 2 * cw, cw};
    const int32_t ys[3] = {y, y + ch, y + h - ch}, hs[3] = {ch, h - 2 * ch, ch};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t col = 0; col < 3; ++col)
            DrawHintPiece(slots[row * 3 + col], xs[col], ys[row], ws[col], hs[row], colour);
}

// The scene is used unchecked, so the caller tests it first. Folders end in a backslash because
// the name is joined on directly, as in data\tips\tile_left_top_b.png.
void RegisterNinePieces(int32_t (&slots)[9], const std::string& folder, const char* suffix) {
    for (int32_t i = 0; i < 9; ++i)
        slots[i] = g_pScene->FindOrAddTexture((folder + kNinePieceNames[i] + suffix + ".png").c_str(), 1);
}

}  // namespace

HintPictureSlots::HintPictureSlots() {
    for (int32_t& s : panel) s = -1;
    for (auto& style : button)
        for (int32_t& s : style) s = -1;
    for (int32_t& s : tipFrame) s = -1;
    for (int32_t& s : separator) s = -1;
    dark = darkRound = darkTile = arrow = -1;
    for (int32_t& s : tipFigures) s = -1;
}

void HintPictureSlots::Register() {
    // Returning before the reset leaves earlier slots as they were when there is no scene.
    if (!g_pScene) return;
    *this = HintPictureSlots();
    RegisterNinePieces(panel, "data\\hint\\", "");
    RegisterNinePieces(button[0], "data\\hint\\hint_btn\\", "");
    RegisterNinePieces(button[1], "data\\hint\\hint_btn_gray\\", "");
    RegisterNinePieces(tipFrame, "data\\tips\\", "_b");
    separator[0] = g_pScene->FindOrAddTexture("data\\hint\\separator_left.png", 1);
    separator[1] = g_pScene->FindOrAddTexture("data\\hint\\separator_tile.png", 1);
    separator[2] = g_pScene->FindOrAddTexture("data\\hint\\separator_right.png", 1);
    dark = g_pScene->FindOrAddTexture("data\\tips\\dark.png", 1);
    darkRound = g_pScene->FindOrAddTexture("data\\tips\\dark_round.png", 1);
    darkTile = g_pScene->FindOrAddTexture("data\\tips\\dark_tile.png", 1);
    arrow = g_pScene->FindOrAddTexture("data\\interface\\anim_arrow.png", 1);
    // The other figure slots keep -1, so DrawTipFrame draws a plain frame for them.
    tipFigures[0] = g_pScene->FindOrAddTexture("data\\tips\\Yupiter.png", 1);
}

void HintPictureSlots::DrawPanel(int32_t x, int32_t y, int32_t width, int32_t height, float alpha) const {
    DrawNinePieces(panel, x, y, width, height, ScaleXInt(51), ScaleYInt(47), HintWhite(alpha));
}

void HintPictureSlots::DrawButtonFrame(int32_t x, int32_t y, int32_t width, int32_t height, float alpha,
                                       int32_t style) const {
    // The style indexes the button array, so the range test has to come first.
    if (style < 0 || style >= HintPictureSlots::kButtonStyles) return;
    DrawNinePieces(button[style], x, y, width, height, ScaleXInt(7), ScaleYInt(7), HintWhite(alpha));
}

void HintPictureSlots::DrawSeparator(int32_t x, int32_t y, int32_t width, int32_t, float alpha) const {
    const int32_t e = ScaleXInt(22), t = ScaleXInt(2);
    // r is the empty margin on either side, capped at 25 scaled, and t is the least length left to
    // the middle. At ratio 1 a width of 300 gives 127, cut to 25, and a middle of 206; a width of
    // 60 gives 7 and a middle of 2.
    int32_t r = (width - 2 * e - t) / 2;
    if (r > ScaleXInt(25)) r = ScaleXInt(25);
    const int32_t top = y + ScaleYInt(3), h = ScaleYInt(2);
    const uint32_t colour = HintWhite(alpha);
    DrawHintPiece(separator[0], x + r, top, e, h, colour);
    DrawHintPiece(separator[1], x + r + e, top, width - 2 * e - 2 * r, h, colour);
    DrawHintPiece(separator[2], x + width - r - e, top, e, h, colour);
}

void DrawTipFrame(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, int32_t figure) {
    if (!g_pMap) return;
    const HintPictureSlots& slots = WorldHintPictures();
    const int32_t figureSlot = figure >= 0 && figure < HintPictureSlots::kTipFigures ? slots.tipFigures[figure] : -1;
    TextureRecord* figurePicture = HintPicture(figureSlot);
    // Moving the top up and adding the same height keeps the bottom edge in place: y 200 and
    // height 100 become 182 and 118 at ratio 1, still ending at 300.
    if (figurePicture) {
        y -= ScaleYInt(18);
        height += ScaleYInt(18);
    }
    const uint32_t colour = HintWhite(alpha);
    DrawNinePieces(slots.tipFrame, x, y, width, height, ScaleXInt(57), ScaleYInt(55), colour);
    if (!figurePicture) return;
    // Drawn after the frame so that it lies over it, centred, in its own pixel size; only its rise
    // of 95 above the grown frame's top is scaled.
    grDrawSprite(state_word::kSprite, x + (width - figurePicture->width) / 2, y - ScaleYInt(95), figurePicture->width,
                 figurePicture->height, figurePicture, 0, 0, figurePicture->width, figurePicture->height, colour, 0);
}
