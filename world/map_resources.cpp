// The world's accessors to its resource table, mana spending and the resource-bar slots.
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
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"

namespace {
constexpr int32_t kResourceTabControl = 7;
constexpr int32_t kResourceBarRow = 685;
constexpr const char* kSlotFireworks[3] = {"data\\effect\\Fireworks2.pyro", "data\\effect\\Fireworks3.pyro",
                                           "data\\effect\\Hand_Grab_Gold.pyro"};
}  // namespace

CResource* CMap::GetResource(int32_t kind) const {
    return kind >= 0 && kind < Resources.count ? Resources[kind] : nullptr;
}

int32_t CMap::GetResourceIcon(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->IconId : -1;
}

int32_t CMap::GetResourceNameText(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->NameTextId : -1;
}

int32_t CMap::GetResourceValue(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->Value : 0;
}

int32_t CMap::GetResourcePrice(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->SalePrice : 0;
}

int32_t CMap::GetResourceStock(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->GetStock() : 0;
}

int32_t CMap::GetResourceShownStock(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->GetShownStock() : 0;
}

int32_t CMap::GetResourceFree(int32_t kind) {
    const CResource* r = GetResource(kind);
    if (!r) return 0;
    if (kind == kResourceFood) {
        int32_t sum = 0;
        for (int32_t k : kFoodKinds) sum += GetResourceFree(k);
        return sum;
    }
    if (kind == kResourceMana) return static_cast<int32_t>(ManaBar.Mana);
    const int32_t free = r->Stock - r->Reserved;
    return free > 0 ? free : 0;
}

int32_t CMap::GetResourceBalance(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->GetBalance() : 0;
}

void CMap::AddResourceBalance(int32_t kind, int32_t n) {
    if (CResource* r = GetResource(kind)) r->AddBalance(n);
}

void CMap::ClearResourceBalance(int32_t kind) {
    if (CResource* r = GetResource(kind)) r->Balance = 0;
}

void CMap::ClearResourceReserved(int32_t kind) {
    if (kind == kResourceFood) {
        for (int32_t k : kFoodKinds)
            if (CResource* r = GetResource(k)) r->Reserved = 0;
        return;
    }
    if (CResource* r = GetResource(kind)) r->Reserved = 0;
}

bool CMap::IsResourceDiscovered(int32_t kind) { return kind != 8 || Kind8Discovered != 0; }

void CMap::SpendMana(float amount) {
    ManaBar.PreviousMana = ManaBar.ShownMana;
    ManaBar.Mana -= amount;
    if (ManaBar.Mana < 0.0f) ManaBar.Mana = 0.0f;
    ManaBar.ManaFlash = -1.0f;
}

void CMap::AddMana(float amount) {
    ManaBar.PreviousMana = ManaBar.ShownMana;
    ManaBar.Mana += amount;
    if (ManaBar.Mana > ManaBar.ManaMax) {
        ManaBar.Mana = ManaBar.ManaMax;
        const CScience* science = Research.FindScience(5);
        if (Tips.ManaTipTimer <= 0.0f && science && science->IsResearched()) {
            Tips.ManaTipTimer = g_ruleConstants.ManaTipDelay;
            g_ruleConstants.ManaTipDelay *= 2.0f;
            if (g_pTips) g_pTips->ShowTip("MAX_MANA_CAPACITY", -1.0f);
        }
    }
    // The bar shows a gain even when the maximum cut it.
    ManaBar.ManaFlash = 1.0f;
}

void CMap::BindResourceSlot(const CResource& resource, int32_t fireworks) {
    CControl* slot = MapHudControl(*this, ResourceHudSlot(resource.Kind));
    if (!slot) return;
    slot->Sprite(CControl::kNormal, CControl::kLeft) = resource.IconId;
    slot->hintText = resource.NameTextId;
    slot->y = kResourceBarRow * (ScreenScaleHeight() / 768);
    const CControl* tab = MapHudControl(*this, kResourceTabControl);
    if (!tab || !tab->highlighted || !fireworks) return;
    const float cx = static_cast<float>(slot->x) + static_cast<float>(slot->width) * 0.5f;
    const float cy = static_cast<float>(slot->y) + static_cast<float>(slot->height) * 0.5f;
    const char* file = kSlotFireworks[RandomValueToInt(RandomStep(g_randomSeed), 3)];
    const float emit = 2.0f + RandomFloat(1.0f);
    ScreenEffects.Add(new CParticleEffect(0, cx, cy, emit, file));
    if (g_pScene) g_pScene->PlaySoundOnceAtX("effect_salut", static_cast<int32_t>(cx), static_cast<int32_t>(cy));
}

void CMap::ShowResourceTab() {
    if (CMapControlsHooks* controls = Controls()) controls->ShowResourceTab();
}

void CMap::AddSciencePoints(int32_t amount) {
    if (Resources.count > 16 && Resources[16]) Resources[16]->AddAmount(amount);
}
