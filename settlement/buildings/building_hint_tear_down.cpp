// The tear-down button of a selected building's panel, offered while a running quest asks for the
// building to be pulled down and nothing else is offered: the button, and under it the mana the
// hand takes for it, red while the bar holds less.
#include <string>

#include "engine/graphics/gr_draw.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_hint.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_mana.h"
#include "world/records/resource.h"

namespace {
constexpr int32_t kTearDownButton = 8;

std::u16string TearDownNumber(int32_t n) {
    std::u16string out;
    for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
    return out;
}

float TearDownRowWidth(const BuildingHintPass& pass, const BuildingHintOffer& offer) {
    const std::u16string amount = TearDownNumber(offer.tearDownMana);
    return static_cast<float>(27 * pass.f.k + 5 * pass.f.k) +
           HintPanelTextWidth(pass.costFont, amount.c_str(), pass.costScale);
}
}  // namespace

void BuildingHintMeasureTearDown(BuildingHintPass& pass, BuildingHintOffer* offer) {
    const int32_t t = pass.f.t;
    offer->costWidth = TearDownRowWidth(pass, *offer);
    pass.hc += 27 * t + 8 * t;
    if (static_cast<int32_t>(offer->costWidth) > pass.wc) pass.wc = static_cast<int32_t>(offer->costWidth);
}

void BuildingHintDrawTearDown(BuildingHintPass& pass, const BuildingHintOffer& offer, int32_t xb) {
    CControl* button = BuildingHintButton(kTearDownButton);
    if (!button) return;
    if (!offer.tearDown) {
        button->visible = 0;
        return;
    }
    const int32_t k = pass.f.k, t = pass.f.t;
    WorldHintPictures().DrawSeparator(pass.x, static_cast<int32_t>(pass.row), pass.width, 0, pass.a);
    pass.row += static_cast<float>(8 * t);
    button->visible = 1;
    button->enabled = 1;
    button->x = xb;
    button->y = static_cast<int32_t>(pass.row);
    button->Draw(pass.a);
    pass.row += static_cast<float>(button->height);
    float x = pass.xc - offer.costWidth / 2.0f;
    const float ym = pass.row + 27.0f * pass.sy / 2.0f;
    MapEconomy& economy = WorldEconomy();
    const CResource* mana = kResourceMana < economy.Resources.count ? economy.Resources[kResourceMana] : nullptr;
    if (TextureRecord* icon = mana && mana->IconId >= 0 && g_pScene ? g_pScene->GetTextureImage(mana->IconId) : nullptr)
        grDrawSprite(0x65010404u, static_cast<int32_t>(x), static_cast<int32_t>(pass.row), 27 * k, 27 * t, icon, 0, 0,
                     icon->width, icon->height, pass.textColour, 0);
    x += static_cast<float>(27 * k + 5 * k);
    const bool short_ = WorldManaBar().Mana < static_cast<float>(offer.tearDownMana);
    const float v = 255.0f * pass.p;
    const uint32_t alpha = !(v > 0.0f) ? 0u : (v >= 255.0f ? 255u : static_cast<uint32_t>(v));
    const std::u16string amount = TearDownNumber(offer.tearDownMana);
    HintPanelTextLeftMid(pass.costFont, amount.c_str(), x, ym, pass.costScale,
                         alpha << 24 | (short_ ? 0xFF0000u : 0x00FF00u));
    button->DrawHint(pass.a);
    pass.row = static_cast<float>(static_cast<int32_t>(pass.row + 27.0f * pass.sy));
}
