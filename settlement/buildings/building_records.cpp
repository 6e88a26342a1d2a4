// The least building, kind and level: construction state, queries, flames and quest signs.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/fire_desc.h"
#include "world/map.h"
#include "world/records/condition_desc.h"
#include "world/records/resource.h"

namespace {
constexpr int32_t kTheatreTypeCode = 37;

// For lists that own their records. Null entries do no harm, and clearing the list leaves no
// pointer to a deleted record behind.
template <typename T>
void BuildingRecordsDeleteAll(TArray<T*>& list) {
    for (int32_t k = 0; k < list.count; ++k) delete list[k];
    list.Clear();
}

// Both sizes are set to 0 first, so a negative id, a missing scene or a missing texture counts as
// an empty picture.
void BuildingLevelPictureSize(int32_t id, int32_t* w, int32_t* h) {
    *w = 0;
    *h = 0;
    if (id < 0 || !g_pScene) return;
    if (TextureRecord* t = g_pScene->GetTextureImage(id)) {
        *w = t->width > 0 ? t->width : 0;
        *h = t->height > 0 ? t->height : 0;
    }
}
}  // namespace

CBuildingLevelDesc::~CBuildingLevelDesc() {
    BuildingRecordsDeleteAll(BuildCost);
    BuildingRecordsDeleteAll(WorkerAnimations);
    BuildingRecordsDeleteAll(RunAnimations);
}

int32_t CBuildingLevelDesc::GetFireSpotCount() const {
    int32_t w1, h1, w2, h2;
    BuildingLevelPictureSize(SiteSpriteId, &w1, &h1);
    BuildingLevelPictureSize(SpriteId, &w2, &h2);
    // Width and height are each the larger of the two pictures, taken separately, and 64 bits keep
    // their product from overflowing.
    const int64_t w = w1 > w2 ? w1 : w2, h = h1 > h2 ? h1 : h2;
    // One spot per 1600 square pixels, rounded up, plus 3: pictures of 80x40 and 60x100 give
    // 80x100 = 8000, so 5 + 3 = 8. With no pictures the answer is still 3.
    return static_cast<int32_t>((w * h + 1599) / 1600) + 3;
}

void CBuildingLevelDesc::RandomSpritePoint(Vector2f* point, float* scale) const {
    // Points and scales are paired by index, so the shorter list bounds the draw. Either output
    // may be null.
    const int32_t n = FireSpots.count < FireSpotScales.count ? FireSpots.count : FireSpotScales.count;
    if (n <= 0) {
        if (point) *point = Vector2f(0.0f, 0.0f);
        if (scale) *scale = 1.0f;
        return;
    }
    // A single draw serves both outputs, which keeps a point with its own scale.
    const int32_t k = RandomValueToInt(RandomStep(g_randomSeed), n);
    if (point) *point = FireSpots[k];
    if (scale) *scale = FireSpotScales[k];
}

// Deleting the levels runs their destructors, which free the costs and animations in turn.
CBuildingDesc::~CBuildingDesc() {
    BuildingRecordsDeleteAll(Levels);
    delete Condition;
}

CBuildingLevelDesc* CBuildingDesc::GetLevelDesc(int32_t level) const {
    return level >= 0 && level < Levels.count ? Levels[level] : nullptr;
}

const char16_t* CBuildingDesc::GetNameText() const {
    return NameTextId >= 0 && g_pScene ? g_pScene->GetText(NameTextId) : nullptr;
}

CBuilding::~CBuilding() { BuildingRecordsDeleteAll(FireSprites); }

int32_t CBuilding::IsBuilt() const {
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(DescIndex) : nullptr;
    const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr;
    return level && Progress >= level->Work ? 1 : 0;
}

int32_t CBuilding::GetType() const {
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(DescIndex) : nullptr;
    return desc ? desc->TypeCode : -1;
}

void CBuilding::SetLinkedQuest(int32_t quest) {
    LinkedQuestId = quest;
    // The id is already stored here, so a sign that is showing takes the new quest without its
    // phases and offsets jumping.
    if (QuestSignAlpha > 0.0f) return;
    QuestSignAlpha = 0.0f;
    // Drawn once, outside the loop, so the three parts start in step.
    const float phase = RandomFloat(1.0f);
    const float lifts[3] = {4.0f, 7.0f, 10.0f};
    for (int32_t k = 0; k < 3; ++k) {
        QuestSignPhases[k] = phase;
        QuestSignOffsets[k][0] = 0.0f;
        // The parts are stacked upwards, as a negative y lies higher on the screen.
        QuestSignOffsets[k][1] = -ScaleX(lifts[k]);
    }
}

void CBuilding::AddFireEffect() {
    auto* flame = new CFireDesc();
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(DescIndex) : nullptr;
    if (const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr) {
        Vector2f point;
        float size = 1.0f;
        level->RandomSpritePoint(&point, &size);
        flame->X = point.x;
        flame->Y = point.y;
        flame->Size = size;
    } else {
        flame->X = 0.0f;
        flame->Y = 0.0f;
        flame->Size = 1.0f;
    }
    // The list stays sorted by rising Y. A new flame goes ahead of its equals: a Y of 20 among 10,
    // 20, 30 is inserted at index 1.
    int32_t at = 0;
    while (at < FireSprites.count && FireSprites[at]->Y < flame->Y) ++at;
    FireSprites.InsertAt(at, flame);
}

void CBuilding::Update(float dt) {
    const CBuildingDesc* desc = g_pMap ? g_pMap->GetBuildingDesc(DescIndex) : nullptr;
    const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr;
    // The list grows to the worker capacity and is not cut here, so factors beyond a smaller
    // capacity still advance.
    if (desc && level && desc->TypeCode == kTheatreTypeCode) {
        while (AnimFactors.count < level->WorkerCapacity) AnimFactors.Add(CTheatreWorkAnimFactorDesc());
        for (int32_t k = 0; k < AnimFactors.count; ++k) AnimFactors[k].Advance(dt);
    }
    // The count is reached at a fire level of 50: with 8 spots, level 10 gives 1.6, rounded up to
    // 2, and level 50 gives 8. Any fire above 0 wants at least one flame.
    const int32_t wanted =
        level && FireLevel > 0.0f ? static_cast<int32_t>(std::ceil(level->GetFireSpotCount() * FireLevel / 50.0f)) : 0;
    // Dying flames are left out, so new ones may be added while old ones still fade.
    int32_t alive = 0;
    for (int32_t k = 0; k < FireSprites.count; ++k)
        if (!FireSprites[k]->Dying) ++alive;
    while (alive < wanted) {
        AddFireEffect();
        ++alive;
    }
    // Surplus flames are only marked, starting from the end of the list where Y is largest. The
    // loop below fades and deletes them.
    for (int32_t k = FireSprites.count - 1; k >= 0 && alive > wanted; --k)
        if (!FireSprites[k]->Dying) {
            FireSprites[k]->Dying = 1;
            --alive;
        }
    for (int32_t k = 0; k < FireSprites.count;) {
        CFireDesc* f = FireSprites[k];
        if (f->Dying) {
            // Fading runs twice as fast as growing: a full flame is gone after 0.5 of dt, while a
            // new one needs 1.0 to go from 0 to full.
            f->Strength -= 2.0f * dt;
        } else {
            f->Strength += dt;
            if (f->Strength > 1.0f) f->Strength = 1.0f;
        }
        // The phase wraps into the range below 1, so 1.2 becomes 0.2. The loop also covers a long
        // step that passes several cycles.
        f->Phase += f->PhaseSpeed * dt;
        while (f->Phase >= 1.0f) f->Phase -= 1.0f;
        // Dying is tested as well, so a young flame with no strength yet is kept.
        if (f->Dying && f->Strength <= 0.0f) {
            delete f;
            FireSprites.RemoveAt(k);
            // The next flame has moved into slot k, so k must not advance.
            continue;
        }
        ++k;
    }
}
