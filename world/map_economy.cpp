// The economy's accounts by kind: the resource table's accessors, the balances and reservations,
// the science points, the gains by kind and the population notice.
#include "world/map_economy.h"

#include "game/scene/progress_screen.h"
#include "game/scene/scene.h"
#include "world/records/resource.h"

// Every accessor below relies on this check, so a kind of -1 or one past the table's end is
// harmless to pass. The record returned can be changed, though the method is const.
CResource* MapEconomy::GetResource(int32_t kind) const {
    return kind >= 0 && kind < Resources.count ? Resources[kind] : nullptr;
}

int32_t MapEconomy::GetResourceIcon(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->IconId : -1;
}

int32_t MapEconomy::GetResourceNameText(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->NameTextId : -1;
}

int32_t MapEconomy::GetResourceValue(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->Value : 0;
}

int32_t MapEconomy::GetResourcePrice(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->SalePrice : 0;
}

int32_t MapEconomy::GetResourceStock(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->GetStock() : 0;
}

int32_t MapEconomy::GetResourceShownStock(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->GetShownStock() : 0;
}

int32_t MapEconomy::GetResourceBalance(int32_t kind) {
    const CResource* r = GetResource(kind);
    return r ? r->GetBalance() : 0;
}

void MapEconomy::AddResourceBalance(int32_t kind, int32_t n) {
    if (CResource* r = GetResource(kind)) r->AddBalance(n);
}

void MapEconomy::ClearResourceBalance(int32_t kind) {
    if (CResource* r = GetResource(kind)) r->Balance = 0;
}

// Food is an account over several kinds, so clearing it clears the reservation of each kind in
// kFoodKinds and returns before the single-record path. Any other kind clears only its own record.
void MapEconomy::ClearResourceReserved(int32_t kind) {
    if (kind == kResourceFood) {
        for (int32_t k : kFoodKinds)
            if (CResource* r = GetResource(k)) r->Reserved = 0;
        return;
    }
    if (CResource* r = GetResource(kind)) r->Reserved = 0;
}

// Only kind 8 has to be discovered. Any other number gives true, even one outside the table, so a
// true result doesn't prove that a record exists.
bool MapEconomy::IsResourceDiscovered(int32_t kind) { return kind != 8 || Kind8Discovered != 0; }

int32_t MapEconomy::RemoveResource(int32_t kind, int32_t amount) {
    CResource* r = GetResource(kind);
    return r ? r->Remove(amount) : 0;
}

int32_t MapEconomy::UnreserveResource(int32_t kind, int32_t amount) {
    CResource* r = GetResource(kind);
    return r ? r->Unreserve(amount) : 0;
}

int32_t MapEconomy::ReserveResource(int32_t kind, int32_t amount) {
    CResource* r = GetResource(kind);
    return r ? r->Reserve(amount) : 0;
}

void MapEconomy::AddSciencePoints(int32_t amount) {
    // Index 16 needs a table of at least 17 entries. With a shorter one, or an empty entry there,
    // the points are dropped.
    if (Resources.count > 16 && Resources[16]) Resources[16]->AddAmount(amount);
}

// Nothing is told apart by kind at this level: the amount goes to the kind's record, and the
// result is what AddAmount returns.
int32_t MapEconomy::AddResource(int32_t kind, int32_t amount) {
    CResource* r = GetResource(kind);
    return r ? r->AddAmount(amount) : 0;
}

// Population itself is not changed here; the notice gets the old and the new value. With 40
// villagers and an amount of 5 it is given 40 and 45. Without a scene the gain is lost.
void MapEconomy::AddPopulation(int32_t amount, int32_t kind, int32_t index) {
    if (amount <= 0 || !g_pScene) return;
    g_pScene->AddProgressScreen(Population, Population + amount, kind, index);
}

// Only the first notice in the queue is asked, and only once it has started, since a waiting one
// has not raised Population yet. If a notice from 40 to 45 is running, 40 is saved; saving 45
// would let the reloaded notice add the 5 again.
int32_t MapEconomy::GetSavedPopulation() const {
    const CProgressScreen* head = g_pScene ? g_pScene->ProgressScreenAt(0) : nullptr;
    return head && head->HasStarted() ? head->FromPopulation : Population;
}
