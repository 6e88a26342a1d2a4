/*
 * Keeps the books of one resource kind and hides from callers where its amount really lives. An
 * ordinary kind works on its own Stock, Reserved and Balance, food passes calls on to the world's
 * economy, and the mana amount comes from the mana bar. Without a world, the food and mana totals
 * read as 0 and changes to them do nothing. Operations on ordinary kinds end by bringing Reserved
 * back within the stock.
 */
#include "world/records/resource.h"

#include <cmath>

#include "game/scene/scene.h"
#include "world/map_access.h"
#include "world/map_economy.h"
#include "world/map_mana.h"
#include "world/map_resources.h"
#include "world/records/desc_fields.h"

template <typename Self, typename Io>
void CResource::VisitFields(Self& r, Io& io) {
    // Read and Write both run this list, so its order and widths are the file format. Moving a
    // line or changing a width makes existing records unreadable.
    io.Int(r.Kind, 1);
    io.Int(r.Stock, 2);
    io.Int(r.Reserved, 2);
    io.Int(r.Value, 1);
    io.Int(r.SalePrice, 1);
    io.Int(r.Balance, 2);
    io.String(r.IconName);
    io.String(r.NameKey);
}

void CResource::Read(int32_t handle) {
    if (handle < 1) return;
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

void CResource::Write(int32_t handle) {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
}

void CResource::ResolveTexts() {
    // Both ids are reset before the scene is tested, so a record loaded anew can't keep ids that
    // belong to its former names.
    NameTextId = -1;
    IconId = -1;
    if (!g_pScene) return;
    if (!NameKey.empty()) NameTextId = g_pScene->FindText(NameKey.c_str(), "ResourceName", 1);
    if (!IconName.empty()) IconId = g_pScene->FindOrAddTexture(IconName.c_str(), 1);
}

CResource* CResource::Clone() const { return new CResource(*this); }

int32_t CResource::GetStock() const {
    if (!g_pMap) return Kind == kResourceFood || Kind == kResourceMana ? 0 : Stock;
    if (Kind == kResourceFood) {
        int32_t sum = 0;
        for (int32_t k : kFoodKinds) sum += WorldEconomy().GetResourceStock(k);
        return sum;
    }
    // The cast drops the fraction: 7.9 mana counts as 7, so a price of 8 isn't met too early.
    if (Kind == kResourceMana) return static_cast<int32_t>(WorldManaBar().Mana);
    return Stock;
}

int32_t CResource::GetShownStock() const {
    if (Kind == kResourceFood) {
        int32_t sum = 0;
        if (g_pMap)
            for (int32_t k : kFoodKinds) sum += WorldEconomy().GetResourceShownStock(k);
        return sum;
    }
    if (Kind == kResourceMana) return g_pMap ? static_cast<int32_t>(std::floor(WorldManaBar().ShownMana)) : 0;
    return static_cast<int32_t>(std::floor(ShownStock));
}

int32_t CResource::GetBalance() const {
    if (Kind != kResourceFood) return Balance;
    int32_t sum = 0;
    if (g_pMap)
        for (int32_t k : kFoodKinds) sum += WorldEconomy().GetResourceBalance(k);
    return sum;
}

// Returns the change itself, not the new balance, for food as well.
int32_t CResource::AddBalance(int32_t n) {
    if (Kind != kResourceFood) {
        Balance += n;
        return n;
    }
    if (g_pMap) WorldEconomy().FoodAddBalance(n);
    return n;
}

// Kinds 0 to 6 take slots 12 to 18 and kinds 9 to 12 take 19 to 22, so wood (9) lands on 19. Kinds
// 7, 8, food and mana get -1.
int32_t ResourceHudSlot(int32_t kind) {
    if (kind >= 0 && kind <= 6) return kind + 12;
    if (kind >= 9 && kind <= 12) return kind + 10;
    if (kind == kResourceGold) return 24;
    if (kind == kResourceScience) return 23;
    return -1;
}

void CResource::ShowOnHud(int32_t shown, int32_t fireworks) {
    // Binds only on the step from hidden to shown, so repeated calls with shown set don't bind the
    // slot again.
    if (shown && !ShownOnHud && g_pMap) BindResourceSlot(*g_pMap, *this, fireworks);
    ShownOnHud = shown;
}

namespace {
void ResourceKeepReserved(CResource& r) {
    // The upper limit comes first and the lower one last, so the result can't stay negative even
    // if the stock is.
    if (r.Reserved > r.Stock) r.Reserved = r.Stock;
    if (r.Reserved < 0) r.Reserved = 0;
}
}  // namespace

int32_t CResource::GetFree() const {
    if (Kind == kResourceFood || Kind == kResourceMana) return g_pMap ? GetResourceFree(*g_pMap, Kind) : 0;
    const int32_t free = Stock - Reserved;
    return free > 0 ? free : 0;
}

int32_t CResource::Reserve(int32_t n) {
    if (Kind == kResourceFood) {
        if (g_pMap) WorldEconomy().FoodReserve(n);
    } else {
        // Asking for more than is free isn't refused: with stock 5 and 3 reserved, reserving 4
        // gives 7, cut to 5, and the call returns 0 free.
        Reserved += n;
        ResourceKeepReserved(*this);
    }
    return GetFree();
}

int32_t CResource::Unreserve(int32_t n) {
    if (Kind == kResourceFood) {
        if (g_pMap) WorldEconomy().FoodUnreserve(n);
    } else {
        Reserved -= n;
        ResourceKeepReserved(*this);
    }
    return GetFree();
}

void CResource::ClearReserved() {
    if (Kind == kResourceFood) {
        if (g_pMap) WorldEconomy().ClearResourceReserved(kResourceFood);
        return;
    }
    Reserved = 0;
}

int32_t CResource::Remove(int32_t n) {
    if (Kind == kResourceFood) {
        if (g_pMap) WorldEconomy().FoodRemove(n);
    } else if (Kind == kResourceMana) {
        if (g_pMap) WorldManaBar().SpendMana(static_cast<float>(n));
    } else {
        // The stock has to be settled before the reservation is fitted to it. Stock 10 with 6
        // reserved, less 7, leaves stock 3, reserved 3 and 0 free.
        Stock -= n;
        if (Stock < 0) Stock = 0;
        ResourceKeepReserved(*this);
    }
    return GetFree();
}

int32_t CResource::AddAmount(int32_t n) {
    if (Kind == kResourceFood) {
        if (g_pMap) WorldEconomy().FoodAddUnits(n);
    } else if (Kind == kResourceMana) {
        if (g_pMap) AddMana(*g_pMap, static_cast<float>(n));
    } else {
        Stock += n;
        if (Stock < 0) Stock = 0;
        ResourceKeepReserved(*this);
    }
    return GetFree();
}
