// The tear-down button of a selected building's panel, offered while a running quest asks for the
// building to be pulled down and nothing else is offered: the button, and under it the mana the
// hand takes for it, red while the bar holds less.
#include <string>

#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_hint.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_mana.h"
#include "world/records/resource.h"

namespace {
constexpr int32_t kTearDownButton = 8;

float TearDownRowWidth(const BuildingHintPass& pass, const BuildingHintOffer& offer) {
    const std::u16string amount = BuildingHintNumber(offer.tearDownMana);
    return BuildingHintIconStep(pass) + HintPanelTextWidth(pass.costFont, amount.c_str(), pass.costScale);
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
    BuildingHintPlaceButton(pass, *button, xb, true);
    MapEconomy& economy = WorldEconomy();
    const CResource* mana = kResourceMana < economy.Resources.count ? economy.Resources[kResourceMana] : nullptr;
    TextureRecord* icon = mana && mana->IconId >= 0 && g_pScene ? g_pScene->GetTextureImage(mana->IconId) : nullptr;
    BuildingHintDrawAmount(pass, icon, pass.xc - offer.costWidth / 2.0f, offer.tearDownMana,
                           WorldManaBar().Mana < static_cast<float>(offer.tearDownMana));
    button->DrawHint(pass.a);
    pass.row = static_cast<float>(static_cast<int32_t>(pass.row + 27.0f * pass.sy));
}
