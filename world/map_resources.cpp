// The free amount of a kind (the food kinds summed, the mana from its bar), mana spending and the
// resource-bar slots.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/controls/control.h"
#include "game/effects/lightning_effect.h"
#include "game/effects/particle_effect.h"
#include "game/effects/text_effects.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "world/effects/resource_effects.h"
#include "world/map.h"
#include "world/map_hud_controls.h"
#include "world/map_resources.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"

namespace {
constexpr int32_t kResourceTabControl = 7;
constexpr int32_t kResourceBarRow = 685;
// The draw in BindResourceSlot uses the literal 3 as its limit, so the two must change together.
constexpr const char* kSlotFireworks[3] = {"data\\effect\\Fireworks2.pyro", "data\\effect\\Fireworks3.pyro",
                                           "data\\effect\\Hand_Grab_Gold.pyro"};
}  // namespace

// A kind without a record gives 0, and this holds for food too: its own record must exist before
// the food kinds are summed.
int32_t GetResourceFree(CMap& map, int32_t kind) {
    const CResource* r = map.Economy.GetResource(kind);
    if (!r) return 0;
    if (kind == kResourceFood) {
        int32_t sum = 0;
        // Each food kind is floored at 0 before it is added, so a kind with more reserved than
        // stocked does not lower the sum: 10 free and 4 short give 10, not 6.
        for (int32_t k : kFoodKinds) sum += GetResourceFree(map, k);
        return sum;
    }
    // The cast drops the fraction, so 7.9 mana counts as 7.
    if (kind == kResourceMana) return static_cast<int32_t>(map.ManaBar.Mana);
    const int32_t free = r->Stock - r->Reserved;
    return free > 0 ? free : 0;
}

void AddMana(CMap& map, float amount) {
    // Taken before the change, so it keeps the amount the bar was showing.
    map.ManaBar.PreviousMana = map.ManaBar.ShownMana;
    map.ManaBar.Mana += amount;
    // Only going past the maximum counts: at 95 of 100, a gain of 5 just fills the bar, while a
    // gain of 10 is cut to 100 and may bring up the tip.
    if (map.ManaBar.Mana > map.ManaBar.ManaMax) {
        map.ManaBar.Mana = map.ManaBar.ManaMax;
        const CScience* science = map.Research.FindScience(5);
        if (map.Tips.ManaTipTimer <= 0.0f && science && science->IsResearched() &&
            map.ManaBar.ManaMax > map.Tips.ManaTipCapacity) {
            // Remembering the maximum keeps the tip from returning until ManaMax has grown beyond
            // it.
            map.Tips.ManaTipCapacity = map.ManaBar.ManaMax;
            map.Tips.ManaTipTimer = g_ruleConstants.ManaTipDelay;
            // Doubled after the timer took the old value, so a delay of 60 is used now and 120 at
            // the next tip.
            g_ruleConstants.ManaTipDelay *= 2.0f;
            if (g_pTips) g_pTips->ShowTip("MAX_MANA_CAPACITY", -1.0f);
        }
    }
    // The bar shows a gain even when the maximum cut it.
    map.ManaBar.ManaFlash = 1.0f;
}

void BindResourceSlot(CMap& map, const CResource& resource, int32_t fireworks) {
    CControl* slot = MapHudControl(map, ResourceHudSlot(resource.Kind));
    if (!slot) return;
    slot->Sprite(CControl::kNormal, CControl::kLeft) = resource.IconId;
    slot->hintText = resource.NameTextId;
    slot->y = kResourceBarRow * (ScreenScaleHeight() / 768);
    const CControl* tab = MapHudControl(map, kResourceTabControl);
    // Picture, hint and height are already set by now; only the fireworks and their sound depend
    // on the highlighted tab.
    if (!tab || !tab->highlighted || !fireworks) return;
    const float cx = static_cast<float>(slot->x) + static_cast<float>(slot->width) * 0.5f;
    const float cy = static_cast<float>(slot->y) + static_cast<float>(slot->height) * 0.5f;
    const char* file = kSlotFireworks[RandomValueToInt(RandomStep(g_randomSeed), 3)];
    const float emit = 2.0f + RandomFloat(1.0f);
    map.EffectLists.ScreenEffects.Add(new CParticleEffect(0, cx, cy, emit, file));
    if (g_pScene) g_pScene->PlaySoundOnceAtX("effect_salut", static_cast<int32_t>(cx), static_cast<int32_t>(cy));
}

void ShowResourceTab(CMap& map) {
    if (CMapControlsHooks* controls = map.Controls()) controls->ShowResourceTab();
}
