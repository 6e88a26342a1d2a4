// A building level: its record in the description file, work places, fire spots and pictures.
#include "engine/core/random.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "world/records/desc_io.h"
#include "world/records/resource.h"

namespace {
void LevelDescPictureSize(int32_t id, int32_t* w, int32_t* h) {
    *w = 0;
    *h = 0;
    if (id < 0 || !g_pScene) return;
    if (TextureRecord* t = g_pScene->GetTextureImage(id)) {
        *w = t->width > 0 ? t->width : 0;
        *h = t->height > 0 ? t->height : 0;
    }
}

int32_t LevelDescRegister(const std::string& name, int32_t frames) {
    return g_pScene && !name.empty() ? g_pScene->FindOrAddTexture(name.c_str(), frames) : -1;
}

// A counted list of records, each read into a new record by its own reader.
template <typename T, typename ReadRecord>
void LevelDescReadList(int32_t handle, int32_t countWidth, TArray<T*>& list, ReadRecord read) {
    const int32_t n = DescReadInt(handle, countWidth);
    for (int32_t k = 0; k < n; ++k) {
        auto* record = new T();
        read(*record);
        list.Add(record);
    }
}

template <typename T, typename WriteRecord>
void LevelDescWriteList(int32_t handle, int32_t countWidth, const TArray<T*>& list, WriteRecord write) {
    DescWriteInt(handle, list.count, countWidth);
    for (int32_t k = 0; k < list.count; ++k) write(*list[k]);
}

template <typename T>
void LevelDescCloneAll(const TArray<T*>& from, TArray<T*>& to) {
    for (int32_t k = 0; k < from.count; ++k) to.Add(from[k] ? from[k]->Clone() : nullptr);
}

// Both work lists are read only up to the shorter one.
int32_t LevelDescWorkPlaceCount(const CBuildingLevelDesc& level) {
    return level.WorkCells.count < level.WorkSubCells.count ? level.WorkCells.count : level.WorkSubCells.count;
}
}  // namespace

CBuildingLevelDesc::CBuildingLevelDesc() {
    FireSpots.Reserve(20);
    FireSpotScales.Reserve(20);
    BuildCost.Reserve(5);
    Consumption.Reserve(1);
    Production.Reserve(1);
    WorkerAnimations.Reserve(1);
    RunAnimations.Reserve(1);
    WorkCells.Reserve(2);
    WorkSubCells.Reserve(2);
}

CBuildingLevelDesc::~CBuildingLevelDesc() { Clear(); }

void CBuildingLevelDesc::Clear() {
    DeleteAllAndClear(BuildCost);
    DeleteAllAndClear(Consumption);
    DeleteAllAndClear(Production);
    DeleteAllAndClear(WorkerAnimations);
    DeleteAllAndClear(RunAnimations);
    WorkCells.Clear();
    WorkSubCells.Clear();
    FireSpots.Clear();
    FireSpotScales.Clear();
    SpriteName.clear();
    SiteSpriteName.clear();
    Stage1SpriteName.clear();
    Stage2SpriteName.clear();
    Stage3SpriteName.clear();
    DamagedSpriteName.clear();
    SpriteId = SiteSpriteId = Stage1SpriteId = Stage2SpriteId = Stage3SpriteId = DamagedSpriteId = -1;
}

void CBuildingLevelDesc::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    AccessType = DescReadInt(handle, 1);
    WorkerCapacity = DescReadInt(handle, 1);
    BuilderCapacity = DescReadInt(handle, 1);
    SpriteOffsetX = DescReadInt(handle, 1);
    SpriteOffsetY = DescReadInt(handle, 1);
    WorkerAnimPeriod = DescReadFloat(handle);
    RunAnimPeriod = DescReadFloat(handle);
    WorkActionTime = DescReadFloat(handle);
    Work = DescReadFloat(handle);
    DescReadPoints(handle, 1, WorkCells);
    const int32_t spots = DescReadInt(handle, 2);
    for (int32_t k = 0; k < spots; ++k) {
        const float x = DescReadFloat(handle);
        const float y = DescReadFloat(handle);
        FireSpots.Add(Vector2f(x, y));
        FireSpotScales.Add(DescReadFloat(handle));
    }
    DescReadPoints(handle, 1, WorkSubCells);
    const auto readItem = [handle](CResource& r) { r.Read(handle); };
    LevelDescReadList(handle, 1, BuildCost, readItem);
    LevelDescReadList(handle, 1, Consumption, readItem);
    LevelDescReadList(handle, 1, Production, readItem);
    const auto readPart = [handle](CBuildingAnimation& a) { a.Load(handle); };
    LevelDescReadList(handle, 2, WorkerAnimations, readPart);
    LevelDescReadList(handle, 2, RunAnimations, readPart);
    DamagedSpriteName = DescReadString(handle);
    SpriteName = DescReadString(handle);
    SiteSpriteName = DescReadString(handle);
    Stage1SpriteName = DescReadString(handle);
    Stage2SpriteName = DescReadString(handle);
    Stage3SpriteName = DescReadString(handle);
}

void CBuildingLevelDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescWriteInt(handle, AccessType, 1);
    DescWriteInt(handle, WorkerCapacity, 1);
    DescWriteInt(handle, BuilderCapacity, 1);
    DescWriteInt(handle, SpriteOffsetX, 1);
    DescWriteInt(handle, SpriteOffsetY, 1);
    DescWriteFloat(handle, WorkerAnimPeriod);
    DescWriteFloat(handle, RunAnimPeriod);
    DescWriteFloat(handle, WorkActionTime);
    DescWriteFloat(handle, Work);
    DescWritePoints(handle, 1, WorkCells);
    const int32_t spots = FireSpots.count < FireSpotScales.count ? FireSpots.count : FireSpotScales.count;
    DescWriteInt(handle, spots, 2);
    for (int32_t k = 0; k < spots; ++k) {
        DescWriteFloat(handle, FireSpots[k].x);
        DescWriteFloat(handle, FireSpots[k].y);
        DescWriteFloat(handle, FireSpotScales[k]);
    }
    DescWritePoints(handle, 1, WorkSubCells);
    const auto writeItem = [handle](CResource& r) { r.Write(handle); };
    LevelDescWriteList(handle, 1, BuildCost, writeItem);
    LevelDescWriteList(handle, 1, Consumption, writeItem);
    LevelDescWriteList(handle, 1, Production, writeItem);
    const auto writePart = [handle](CBuildingAnimation& a) { a.Save(handle); };
    LevelDescWriteList(handle, 2, WorkerAnimations, writePart);
    LevelDescWriteList(handle, 2, RunAnimations, writePart);
    DescWriteString(handle, DamagedSpriteName);
    DescWriteString(handle, SpriteName);
    DescWriteString(handle, SiteSpriteName);
    DescWriteString(handle, Stage1SpriteName);
    DescWriteString(handle, Stage2SpriteName);
    DescWriteString(handle, Stage3SpriteName);
}

CBuildingLevelDesc* CBuildingLevelDesc::Clone() const {
    auto* c = new CBuildingLevelDesc();
    c->AccessType = AccessType;
    c->WorkerCapacity = WorkerCapacity;
    c->BuilderCapacity = BuilderCapacity;
    c->Work = Work;
    c->WorkActionTime = WorkActionTime;
    c->WorkerAnimPeriod = WorkerAnimPeriod;
    c->RunAnimPeriod = RunAnimPeriod;
    c->SpriteOffsetX = SpriteOffsetX;
    c->SpriteOffsetY = SpriteOffsetY;
    LevelDescCloneAll(BuildCost, c->BuildCost);
    LevelDescCloneAll(Consumption, c->Consumption);
    LevelDescCloneAll(Production, c->Production);
    c->WorkCells = WorkCells;
    c->WorkSubCells = WorkSubCells;
    c->FireSpots = FireSpots;
    c->FireSpotScales = FireSpotScales;
    LevelDescCloneAll(WorkerAnimations, c->WorkerAnimations);
    LevelDescCloneAll(RunAnimations, c->RunAnimations);
    c->SpriteName = SpriteName;
    c->SiteSpriteName = SiteSpriteName;
    c->Stage1SpriteName = Stage1SpriteName;
    c->Stage2SpriteName = Stage2SpriteName;
    c->Stage3SpriteName = Stage3SpriteName;
    c->DamagedSpriteName = DamagedSpriteName;
    c->SpriteId = SpriteId;
    c->SiteSpriteId = SiteSpriteId;
    c->Stage1SpriteId = Stage1SpriteId;
    c->Stage2SpriteId = Stage2SpriteId;
    c->Stage3SpriteId = Stage3SpriteId;
    c->DamagedSpriteId = DamagedSpriteId;
    return c;
}

int32_t CBuildingLevelDesc::HasWorkPlace(int32_t dx, int32_t dy, int32_t x, int32_t y) const {
    const int32_t n = LevelDescWorkPlaceCount(*this);
    for (int32_t k = 0; k < n; ++k)
        if (WorkCells[k].x == dx && WorkCells[k].y == dy && WorkSubCells[k].x == x && WorkSubCells[k].y == y)
            return 1;
    return 0;
}

void CBuildingLevelDesc::RandomWorkPlace(Point2i* cell, Point2i* subCell) const {
    if (!cell || !subCell) return;
    const int32_t n = LevelDescWorkPlaceCount(*this);
    const int32_t k = RandomValueToInt(RandomStep(g_randomSeed), n);
    if (n <= 0) {
        *cell = Point2i(0, 0);
        *subCell = Point2i(0, 0);
        return;
    }
    *cell = WorkCells[k];
    *subCell = WorkSubCells[k];
}

void CBuildingLevelDesc::RandomSpritePoint(Vector2f* point, float* scale) const {
    const int32_t n = FireSpots.count < FireSpotScales.count ? FireSpots.count : FireSpotScales.count;
    if (n <= 0) {
        if (point) *point = Vector2f(0.0f, 0.0f);
        if (scale) *scale = 1.0f;
        return;
    }
    const int32_t k = RandomValueToInt(RandomStep(g_randomSeed), n);
    if (point) *point = FireSpots[k];
    if (scale) *scale = FireSpotScales[k];
}

int32_t CBuildingLevelDesc::GetFireSpotCount() const {
    int32_t w1, h1, w2, h2;
    LevelDescPictureSize(SiteSpriteId, &w1, &h1);
    LevelDescPictureSize(SpriteId, &w2, &h2);
    const int64_t w = w1 > w2 ? w1 : w2, h = h1 > h2 ? h1 : h2;
    return static_cast<int32_t>((w * h + 1599) / 1600) + 3;
}

void CBuildingLevelDesc::LoadSprites() {
    SpriteId = LevelDescRegister(SpriteName, 1);
    SiteSpriteId = LevelDescRegister(SiteSpriteName, 1);
    DamagedSpriteId = LevelDescRegister(DamagedSpriteName, 1);
    Stage1SpriteId = LevelDescRegister(Stage1SpriteName, 1);
    Stage2SpriteId = LevelDescRegister(Stage2SpriteName, 1);
    Stage3SpriteId = LevelDescRegister(Stage3SpriteName, 1);
    for (int32_t k = 0; k < WorkerAnimations.count; ++k)
        if (WorkerAnimations[k]) WorkerAnimations[k]->ResolveTexture();
    for (int32_t k = 0; k < RunAnimations.count; ++k)
        if (RunAnimations[k]) RunAnimations[k]->ResolveTexture();
}

void CBuildingLevelDesc::PreloadSprites() {
    if (!g_pScene) return;
    g_pScene->GetTextureImage(SpriteId);
    g_pScene->GetTextureImage(SiteSpriteId);
    for (int32_t k = 0; k < WorkerAnimations.count; ++k)
        if (WorkerAnimations[k]) WorkerAnimations[k]->GetImage();
    for (int32_t k = 0; k < RunAnimations.count; ++k)
        if (RunAnimations[k]) RunAnimations[k]->GetImage();
}
