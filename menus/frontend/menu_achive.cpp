/*
 * Scrolls and paints a list of achievements under a timed fade. The shared value is `top`: the
 * buttons and a drag change it, Update places the slider from it, and Draw picks the rows from it.
 * Closing works through `state` and `timer`: a command sets them, StepScreenFade moves them on,
 * and Update turns them into the colour the pictures and texts take their alpha from. Drawing rows
 * needs both the scene and the map, while the frame children are painted without them.
 */
#include "menus/frontend/menu_achive.h"

#include <cstdlib>

#include "engine/core/text_utils.h"
#include "engine/graphics/texture_record.h"
#include "engine/ui/ui_wnd.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map_access.h"
#include "world/map_records.h"
#include "world/records/achivment_desc.h"

namespace {

constexpr const char* kAchiveIni = "data\\achive.ini";
constexpr uint32_t kAchiveSpriteWord = 0x65010404;
constexpr uint32_t kAchiveNameWord = 0x65010404;  // the font tinted by the colour
// The slider's grip sits this far above the pointer while dragged.
constexpr int32_t kAchiveGripOffset = 36;

// A picture whose image cannot be had is skipped, so the rest of the row still draws.
void DrawAchivePicture(int32_t picture, int32_t x, int32_t y, uint32_t colour) {
    if (TextureRecord* image = g_pScene ? g_pScene->GetTextureImage(picture) : nullptr)
        DrawTextureNatural(kAchiveSpriteWord, x, y, image, colour, 0);
}

// A line centred on the screen: its left edge where the scaled width leaves equal room each side.
float AchiveCentredX(int32_t font, const char16_t* text, float scale) {
    const float screenWidth = static_cast<float>(g_pScene->GetScreenWidth());
    // The cast drops the half pixel: a 301 wide line on a 1024 wide screen starts at 361, not
    // 361.5. The width must be scaled before it is subtracted, or shrunken text would sit too far
    // left.
    return static_cast<float>(static_cast<int32_t>((screenWidth - g_pScene->GetTextWidth(font, text) * scale) * 0.5f));
}

}  // namespace

// The flags are worked out separately: an entry both met and active has a full point and still
// shows its status, and the grey plaque needs both to be zero.
AchiveRowLook AchiveRowLookOf(const CAchivmentDesc& a) {
    const bool done = a.IsMet != 0, active = a.IsActive != 0;
    return {done, !done && !active, active, done || active ? 1 : 0};
}

UIMenuAchive::UIMenuAchive() {
    SetName("MENU_ACHIV");
    CreateChildFromIni(kAchiveIni, "background", 0, -1);
    CreateChildFromIni(kAchiveIni, "title", 0, -1);
    CreateChildFromIni(kAchiveIni, "exit", 1, -1);
    CreateChildFromIni(kAchiveIni, "up", 1, -1);
    CreateChildFromIni(kAchiveIni, "down", 1, -1);
    CreateChildFromIni(kAchiveIni, "slider", 1, -1);
    if (g_pScene) {
        place = g_pScene->FindOrAddTexture("data\\menu_achive\\place.png", 1);
        placeGrey = g_pScene->FindOrAddTexture("data\\menu_achive\\place_grey.png", 1);
        pointEmpty = g_pScene->FindOrAddTexture("data\\menu_achive\\point_empty.png", 1);
        pointFull = g_pScene->FindOrAddTexture("data\\menu_achive\\point_full.png", 1);
        slider = g_pScene->FindOrAddTexture("data\\menu_achive\\slider_a.png", 1);
    }
    // Without a map the count is 0, which keeps the slider at its top and makes dragging and
    // `down` do nothing.
    count = g_pMap ? WorldRecords().Achievements.count : 0;
    // Matches the starting fade of 0 until the first Update works the colour out again.
    SetColor(ScreenFadeColour(0.0f));
}

// Needs g_pScene. The scale goes in as the wanted size and comes back as the one the lines were
// laid out for, so the caller must draw with the returned value. `lineHeight` may be null.
float UIMenuAchive::LayoutDescription(const char16_t* text, TextLines* lines, int32_t font, float* lineHeight) {
    float scale = kDescriptionScale;
    const float height = g_pScene->GetFontHeight(font);
    g_pScene->LayoutTextBox(text, lines, &scale, font, kDescriptionWidth, 2.0f * height, kDescriptionScale);
    if (lineHeight) *lineHeight = height * scale;
    return scale;
}

int32_t UIMenuAchive::SliderYForTop() const {
    // Five rows or fewer all fit: nothing scrolls.
    if (count <= kRows) return kSliderTop;
    // Multiplying before dividing keeps the integer result fine enough: with 12 achievements and
    // `top` 3 it gives 192 + 969 / 7 = 330. The early return above also keeps the divisor from
    // being zero.
    return kSliderTop + kSliderTrack * top / (count - kRows);
}

int32_t UIMenuAchive::OnMouseMove(int32_t buttons, int32_t param) {
    // Only the left button, without Shift, Ctrl or another button, drags, wherever the pointer is.
    UIWnd* grip = FindChild("slider");
    if (buttons == 1 && grip && count > kRows) {
        int32_t y = UIPackedY(param) - kAchiveGripOffset;
        if (y < kSliderTop) y = kSliderTop;
        if (y > kSliderDragLow) y = kSliderDragLow;
        grip->y = static_cast<int16_t>(y);
        // The reverse of SliderYForTop, rounded down to a whole row: with 15 achievements, y 354
        // gives 162 * 10 / 323 = 5. The next Update then puts the grip at that row's own place,
        // 353.
        top = (y - kSliderTop) * (count - kRows) / kSliderTrack;
    }
    FocusChildUnderMouse(buttons, param);
    if (UIWnd* focused = FocusedChild()) focused->OnMouseMove(buttons, param);
    return 0;
}

int32_t UIMenuAchive::OnCommand(UIWnd* sender) {
    // Once closing has begun, commands go straight to the base class, so a second `exit` cannot
    // restart the fade-out.
    if (!sender || state == 2) return UIWnd::OnCommand(sender);
    if (CompareNoCase(sender->name, "exit") == 0 || CompareNoCase(sender->name, kEscapeCommand) == 0) {
        timer = 0.0f;
        state = 2;
        return 1;
    }
    if (CompareNoCase(sender->name, "up") == 0) {
        if (top > 0) --top;
        return UIWnd::OnCommand(sender);
    }
    if (CompareNoCase(sender->name, "down") == 0) {
        // Stops when the last row is in view: with 12 achievements `top` goes no higher than 7.
        if (top + kRows < count) ++top;
        return UIWnd::OnCommand(sender);
    }
    return UIWnd::OnCommand(sender);
}

int32_t UIMenuAchive::Update(int32_t ms) {
    fade = ScreenFadeAlpha(state, timer, fadeInTime, fadeOutTime);
    // Written as a negated comparison so that a NaN also becomes 0.
    if (!(fade > 0.0f)) fade = 0.0f;
    if (fade > 1.0f) fade = 1.0f;
    SetColor(ScreenFadeColour(fade));
    // The grip is placed from `top` in each update, so the buttons need not move it themselves.
    if (UIWnd* grip = FindChild("slider")) grip->y = static_cast<int16_t>(SliderYForTop());
    RequestMenuMusic();
    // The base update runs only if the step returns true. On false no member is touched
    // afterwards, and it should stay so, as the step is handed the screen itself when the fade
    // ends.
    if (StepScreenFade(this, &state, &timer, fadeInTime, fadeOutTime, ms)) UIWnd::Update(ms);
    return 1;
}

int32_t UIMenuAchive::Draw() {
    UIAppRoot* root = GetAppRoot();
    // Painted first, so that this screen fades in and out over it.
    if (UIWnd* beneath = root ? root->ScreenBeneath(root->FocusedChild()) : nullptr) beneath->Draw();
    for (const char* child : {"background", "title", "exit", "up", "down", "slider"})
        if (UIWnd* w = FindChild(child)) w->Draw();
    if (!g_pScene || !g_pMap) return 1;
    const int32_t nameFont = g_pScene->FindFont("data\\font\\font_menu_big.png");
    const int32_t textFont = g_pScene->FindFont("data\\font\\font_dairy.png");
    // Only achievements the world still holds, and no more than were counted.
    const int32_t shown = count < WorldRecords().Achievements.count ? count : WorldRecords().Achievements.count;
    // Rows are 128 apart from y 80, so the five start at 80, 208, 336, 464 and 592, with 2 pixels
    // between plaques 126 high.
    for (int32_t i = top; i < top + kRows && i < shown; ++i)
        if (const CAchivmentDesc* a = WorldRecords().Achievements[i])
            DrawRow(*a, 80 + 128 * (i - top), nameFont, textFont);
    return 1;
}

void UIMenuAchive::DrawRow(const CAchivmentDesc& a, int32_t y0, int32_t nameFont, int32_t textFont) {
    const AchiveRowLook look = AchiveRowLookOf(a);
    // Only the top byte is kept, because the text colours hold no alpha of their own and are
    // joined to it with an OR.
    const uint32_t alpha = ScreenFadeColour(fade) & 0xFF000000u;
    DrawAchivePicture(place, 107, y0, color);
    DrawAchivePicture(look.fullPoint ? pointFull : pointEmpty, 814, y0 + 35, color);

    TextLines lines;
    float step = 0.0f;
    const float scale = LayoutDescription(g_pScene->GetText(a.DescTextId), &lines, textFont, &step);
    for (int32_t j = 0; j < lines.Count(); ++j) {
        const char16_t* line = lines[j].c_str();
        g_pScene->DrawText(textFont, line, AchiveCentredX(textFont, line, scale),
                           static_cast<float>(y0 + kDescriptionY) + step * static_cast<float>(j), scale,
                           kAchiveSpriteWord, alpha | kDescriptionColour, 0, -1, 0);
    }
    // The text belongs to the caller and is freed below whether or not it was shown; freeing null
    // is harmless. It is drawn at the description's scale, so it shrinks along with it.
    char16_t* status = a.GetStatusText();
    if (look.showsStatus && status)
        g_pScene->DrawText(textFont, status, AchiveCentredX(textFont, status, scale), static_cast<float>(y0 + kStatusY),
                           scale, kAchiveSpriteWord, alpha | kStatusColour, 0, -1, 0);
    std::free(status);
    // Painted after the description and before the name, so the grey plaque lies over the one and
    // under the other.
    if (look.greyPlaque) DrawAchivePicture(placeGrey, 107, y0, color);
    // The name is measured in the scene's first font and drawn in the big menu font.
    if (const char16_t* name = g_pScene->GetText(a.TitleTextId))
        g_pScene->DrawText(nameFont, name, AchiveCentredX(0, name, 0.8f), static_cast<float>(y0 + kNameY), 0.8f,
                           kAchiveNameWord, alpha | kNameColour, look.nameStyle, -1, 0);
}
