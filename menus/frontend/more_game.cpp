/*
 * Shows an offer screen for two other games and opens the chosen one's web address. One table
 * holds the links, texts and positions for both titles, and the title index 0 or 1 selects the row
 * in the badge, command and drawing code. Whether a discount applies depends on the layout's
 * switch and on the records of the loaded world. Update advances the fade and stores the alpha,
 * which Draw then uses for the offer texts, so sprites and texts fade together.
 */
#include "menus/frontend/more_game.h"

#include "engine/core/screen_scale.h"
#include "engine/core/text_utils.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/platform/window.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "menus/frontend/screen_fade.h"
#include "menus/frontend/ui_app_root.h"
#include "world/map_access.h"
#include "world/map_fonts.h"
#include "world/map_records.h"

namespace {

constexpr const char* kMoreGameLayout = "data/more.ini";
constexpr uint32_t kMoreGameTextColour = 0x332414;  // dark brown
constexpr uint32_t kMoreGameTextWord = 0x65010404;

// Per title: the collectable that earns the discount, the links and texts with and without it,
// and where its text box is centred.
struct MoreGameTitle {
    const char* object;
    const char* plainLink;
    const char* discountLink;
    const char* plainText;
    const char* discountText;
    float centreX;
};
constexpr MoreGameTitle kMoreGameTitles[2] = {
    {"VORNAK", "brevin1", "brevin2", "#BREVIN_BUY_1", "#BREVIN_BUY_2", 298.0f},
    {"CORVAN", "tarsk1", "tarsk2", "#TARSK_BUY_1", "#TARSK_BUY_2", 734.0f},
};

// The map is tested first because the records are reached through the world; without a map nothing
// counts as found.
bool MoreGameObjectFound(const char* object) { return g_pMap && WorldRecords().GetObjectCount(object) > 0; }

}  // namespace

UIMoreGame::UIMoreGame() {
    SetName("MORE_GAME");
    // This must be read before the badges are set up below, because HasDiscount returns false
    // while it is 0.
    discount = iniGetInt(kMoreGameLayout, "links", "is_discount", 0);
    static constexpr struct {
        const char* section;
        int32_t state;
    } kMoreGameChildren[] = {{"background", 0}, {"text", 0},     {"buyOne", 0}, {"buyTwo", 0},
                             {"buyBrevin", 1},  {"buyTarsk", 1}, {"back", 1}};
    for (const auto& c : kMoreGameChildren) CreateChildFromIni(kMoreGameLayout, c.section, c.state, 0);
    // The discount badges.
    if (UIWnd* badge = FindChild("buyOne")) badge->SetHidden(!HasDiscount(0));
    if (UIWnd* badge = FindChild("buyTwo")) badge->SetHidden(!HasDiscount(1));
    SetColor(ScreenFadeColour(0.0f));
}

bool UIMoreGame::HasDiscount(int32_t title) const {
    // The range check comes before the table access, so an index outside 0..1 simply has no
    // discount.
    return discount != 0 && title >= 0 && title < 2 && MoreGameObjectFound(kMoreGameTitles[title].object);
}

void UIMoreGame::OpenLink(const char* address, const char* linkKey) {
    if (!address || !*address) return;
    if (!IsWebAddress(address)) {
        filesLog("more games: the link %s is not an http or https address; not opened", linkKey ? linkKey : "");
        return;
    }
    OpenWithShell(address);
}

int32_t UIMoreGame::OnCommand(UIWnd* sender) {
    if (sender) {
        if (CompareNoCase(sender->name, "back") == 0 || CompareNoCase(sender->name, kEscapeCommand) == 0) {
            // The fade-out starts from zero and the screen removes itself when it ends. The sender
            // still goes on to the base handler below.
            timer = 0.0f;
            fadeState = 2;
        }
        for (int32_t title = 0; title < 2; ++title) {
            if (CompareNoCase(sender->name, title == 0 ? "buyBrevin" : "buyTarsk") != 0) continue;
            const MoreGameTitle& t = kMoreGameTitles[title];
            const bool discounted = discount != 0 && g_pMap && WorldRecords().HasObject(t.object);
            const char* key = discounted ? t.discountLink : t.plainLink;
            // A key missing from the layout gives an empty address, for which OpenLink does
            // nothing. The key is passed along only to name the link in the log.
            OpenLink(iniGetString(kMoreGameLayout, "links", key, ""), key);
        }
    }
    return UIWnd::OnCommand(sender);
}

int32_t UIMoreGame::Update(int32_t ms) {
    RequestMenuMusic();
    alpha = ScreenFadeAlpha(fadeState, timer, fadeInTime, fadeOutTime);
    // DrawBuyText shifts alpha * 255 into the top byte of a colour without a check of its own, so
    // the stored value has to stay within 0..1.
    alpha = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
    SetColor(ScreenFadeColour(alpha));
    StepShownScreenFade(this, &fadeState, &timer, fadeInTime, fadeOutTime, ms);
    return 1;
}

int32_t UIMoreGame::Draw() {
    UIAppRoot* root = GetAppRoot();
    // Returning 1 stops the root from drawing further down, so the screen below is drawn here
    // first and shows through during the fades.
    if (UIWnd* beneath = root ? root->ScreenBeneath(this) : nullptr) beneath->Draw();
    UIWndSprite::Draw();
    DrawBuyText(0);
    DrawBuyText(1);
    return 1;
}

void UIMoreGame::DrawBuyText(int32_t title) {
    if (!g_pScene || !g_pMap) return;
    const MoreGameTitle& t = kMoreGameTitles[title];
    const char16_t* text = g_pScene->GetTextByKey(HasDiscount(title) ? t.discountText : t.plainText, nullptr);
    if (!text) return;
    const int32_t font = WorldFonts().DiaryFont;
    const float boxHeight = ScaleX(107.0f);
    TextLines lines;
    float scale = 1.0f;
    g_pScene->LayoutTextBox(text, &lines, &scale, font, ScaleX(369.0f), boxHeight, 1.0f);
    if (lines.Count() < 1) return;
    const float lineHeight = g_pScene->GetFontHeight(font) * scale;
    // Centres the block of lines vertically in the box. At a screen scale of 1, two lines of 30
    // leave (107 - 60) / 2 = 23.5 above them, so the first starts at 482.5.
    float top = ScaleY(459.0f) + (boxHeight - static_cast<float>(lines.Count()) * lineHeight) * 0.5f;
    // The alpha is truncated to a byte: 0.5 gives 127, and the colour becomes 0x7F332414.
    const uint32_t colour = static_cast<uint32_t>(alpha * 255.0f) << 24 | kMoreGameTextColour;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        g_pScene->DrawText(font, lines[i].c_str(), ScaleX(t.centreX), top, scale, kMoreGameTextWord, colour, 0, 0, -1);
        top += lineHeight;
    }
}
