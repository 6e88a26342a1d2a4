// The food account (kind 14): every change is spread unit by unit over the discovered food kinds
// 0, 1, 3 and 6, picked at random by weight, or in turn when no kind has weight.
#include "engine/core/random.h"
#include "world/map_economy.h"
#include "world/records/resource.h"

namespace {
// Turns a change of the common food account into single units on the separate food kinds. Each
// public method takes a snapshot of the discovered kinds with FoodCandidates, weighted by free,
// reserved or total stock, and then applies a small change once per unit. Reserving, stock changes
// and balance entries draw from three different seeds, so one does not disturb the random sequence
// of another.
enum class FoodWeight { Free, Reserved, Stock };

// Slots follow the order of kFoodKinds, and a null kind marks one that takes no part. The total
// must stay the sum of the weights, so both are lowered together.
struct FoodSpread {
    CResource* kinds[4] = {};
    int64_t weights[4] = {};
    int64_t total = 0;
};

int64_t FoodWeightOf(const CResource* r, FoodWeight w) {
    // Widened before the subtraction; the result is negative when more is reserved than is in
    // stock.
    if (w == FoodWeight::Free) return static_cast<int64_t>(r->Stock) - r->Reserved;
    if (w == FoodWeight::Reserved) return r->Reserved;
    return r->Stock;
}

FoodSpread FoodCandidates(MapEconomy& economy, FoodWeight w) {
    FoodSpread s;
    for (int32_t k = 0; k < 4; ++k) {
        CResource* r = economy.GetResource(kFoodKinds[k]);
        if (!r || !r->ShownOnHud) continue;
        s.kinds[k] = r;
        s.weights[k] = FoodWeightOf(r, w);
        s.total += s.weights[k];
    }
    return s;
}

// The candidate picked by one draw, -1 when none has weight left.
int32_t FoodPick(const FoodSpread& s, int32_t& seed) {
    // Scales the draw to the total, in 64 bits so that the product does not overflow. With weights
    // 5, 0, 3, 2 and a draw of 16384, r is 5; the first slot uses up 5, and the remaining 0 falls
    // into the third slot.
    int64_t r = s.total * RandomStep(seed) / 32768;
    for (int32_t k = 0; k < 4; ++k) {
        if (!s.kinds[k] || s.weights[k] <= 0) continue;
        if (r < s.weights[k]) return k;
        r -= s.weights[k];
    }
    return -1;
}

// Weighted spread of n units; lowering spreads take one from the pick's weight each time.
template <typename Apply>
void FoodSpreadWeighted(FoodSpread& s, int32_t n, int32_t& seed, bool lower, Apply apply) {
    for (int32_t u = 0; u < n; ++u) {
        // A lowering spread ends when the weights are used up: removing 12 units from a total of
        // 10 takes 10. A raising spread keeps its first weights, so the chances stay the same for
        // all its units.
        if (lower && s.total <= 0) return;
        const int32_t k = FoodPick(s, seed);
        if (k < 0) return;
        apply(*s.kinds[k]);
        if (lower) {
            --s.weights[k];
            --s.total;
        }
    }
}

// The units go in turn to the discovered kinds, starting with the first candidate.
template <typename Apply>
void FoodSpreadInTurn(const FoodSpread& s, int32_t n, Apply apply) {
    int32_t cursor = 0;
    for (int32_t u = 0; u < n; ++u) {
        int32_t steps = 0;
        // Looks at no more than four slots, so the search ends even when no kind is discovered.
        // With only the first and third present, three units go to the first, the third and the
        // first again.
        while (steps < 4 && !s.kinds[cursor]) {
            cursor = (cursor + 1) % 4;
            ++steps;
        }
        if (!s.kinds[cursor]) return;
        apply(*s.kinds[cursor]);
        cursor = (cursor + 1) % 4;
    }
}

bool FoodTableReady(const MapEconomy& economy, int32_t needed) { return economy.Resources.count >= needed; }
}  // namespace

void MapEconomy::FoodReserve(int32_t n) {
    if (!FoodTableReady(*this, 14)) return;
    FoodSpread s = FoodCandidates(*this, FoodWeight::Free);
    if (s.total <= 0) return;
    FoodSpreadWeighted(s, n, g_randomSeed, false, [](CResource& r) { ++r.Reserved; });
}

void MapEconomy::FoodUnreserve(int32_t n) {
    if (!FoodTableReady(*this, 14)) return;
    FoodSpread s = FoodCandidates(*this, FoodWeight::Reserved);
    if (s.total <= 0) return;
    FoodSpreadWeighted(s, n, g_randomSeed, true, [](CResource& r) {
        if (r.Reserved > 0) --r.Reserved;
    });
}

void MapEconomy::FoodRemove(int32_t n) {
    if (!FoodTableReady(*this, 14)) return;
    FoodSpread s = FoodCandidates(*this, FoodWeight::Stock);
    if (s.total <= 0) return;
    FoodSpreadWeighted(s, n, g_randomSeed2, true, [](CResource& r) {
        --r.Stock;
        // Keeps the reserve within the stock: with 5 in stock and 5 reserved, removing one leaves
        // 4 and 4.
        if (r.Reserved > r.Stock) r.Reserved = r.Stock > 0 ? r.Stock : 0;
    });
}

void MapEconomy::FoodAddUnits(int32_t n) {
    if (!FoodTableReady(*this, 14)) return;
    FoodSpread s = FoodCandidates(*this, FoodWeight::Stock);
    auto add = [](CResource& r) { ++r.Stock; };
    // An empty store gives no weights to draw by, so new food is shared out evenly.
    if (s.total <= 0)
        FoodSpreadInTurn(s, n, add);
    else
        FoodSpreadWeighted(s, n, g_randomSeed2, false, add);
}

void MapEconomy::FoodAddBalance(int32_t n) {
    if (!FoodTableReady(*this, 15) || n == 0) return;
    FoodSpread s = FoodCandidates(*this, FoodWeight::Stock);
    const int32_t step = n > 0 ? 1 : -1;
    // The sign goes into the step and the size into the number of units: -3 becomes three entries
    // of -1.
    const int32_t units = n > 0 ? n : -n;
    auto add = [step](CResource& r) { r.AddBalance(step); };
    if (s.total <= 0)
        FoodSpreadInTurn(s, units, add);
    else
        FoodSpreadWeighted(s, units, g_randomSeed3, false, add);
}
