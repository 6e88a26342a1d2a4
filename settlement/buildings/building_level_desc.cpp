// A building level: its record in the description file, work places, fire spots and pictures.
#include "engine/core/random.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "world/records/desc_fields.h"
#include "world/records/resource.h"

namespace {
// Holds one building level: its numbers, work places, fire spots, resource lists, animations and
// picture names. Load clears the level and reads it through VisitFields, which Save uses as well,
// so both follow one field order. Files hold picture names only; LoadSprites must run afterwards
// to turn them into scene ids, and PreloadSprites then asks for some of those pictures. Work cells
// and sub-cells, like fire spots and their scales, are parallel lists paired by index, and queries
// stop at the shorter one.
void LevelDescPictureSize(int32_t id, int32_t* w, int32_t* h) {
    *w = 0;
    *h = 0;
    if (id < 0 || !g_pScene) return;
    if (TextureRecord* t = g_pScene->GetTextureImage(id)) {
        *w = t->width > 0 ? t->width : 0;
        *h = t->height > 0 ? t->height : 0;
    }
}

// Without a scene or a name the id is -1, the same value Clear sets.
int32_t LevelDescRegister(const std::string& name, int32_t frames) {
    return g_pScene && !name.empty() ? g_pScene->FindOrAddTexture(name.c_str(), frames) : -1;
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

// The record lists own their entries, so these are deleted, while the point and scale lists hold
// plain values. Numbers such as AccessType and Work are not reset.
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

// One visitor serves reading and writing, with Self const when writing. The order of the calls is
// the file format: moving, adding or dropping one makes existing files unreadable.
template <typename Self, typename Io>
void CBuildingLevelDesc::VisitFields(Self& l, Io& io) {
    for (auto* number : {&l.AccessType, &l.WorkerCapacity, &l.BuilderCapacity, &l.SpriteOffsetX, &l.SpriteOffsetY})
        io.Int(*number, 1);
    for (auto* value : {&l.WorkerAnimPeriod, &l.RunAnimPeriod, &l.WorkActionTime, &l.Work}) io.Float(*value);
    io.Points(l.WorkCells, 1);
    // Each fire spot is its point and its scale; only as many as both lists hold are written. The
    // reading ends where the data does.
    int32_t spots = l.FireSpots.count < l.FireSpotScales.count ? l.FireSpots.count : l.FireSpotScales.count;
    // When reading, this replaces the count from the lists, which are empty at that point, with
    // the one in the file.
    io.Int(spots, 2);
    for (int32_t k = 0; k < spots && !(Io::kReading && DescReadFailed(io.handle)); ++k) {
        Vector2f at = Io::kReading ? Vector2f() : l.FireSpots[k];
        float scale = Io::kReading ? 0.0f : l.FireSpotScales[k];
        io.Float(at.x);
        io.Float(at.y);
        io.Float(scale);
        // Must be resolved at compile time, because the lists are const when writing and Add would
        // not compile.
        if constexpr (Io::kReading) {
            l.FireSpots.Add(at);
            l.FireSpotScales.Add(scale);
        }
    }
    io.Points(l.WorkSubCells, 1);
    for (auto* items : {&l.BuildCost, &l.Consumption, &l.Production})
        io.Records(*items, 1, &CResource::Read, &CResource::Write);
    for (auto* parts : {&l.WorkerAnimations, &l.RunAnimations})
        io.Records(*parts, 2, &CBuildingAnimation::Load, &CBuildingAnimation::Save);
    for (auto* name : {&l.DamagedSpriteName, &l.SpriteName, &l.SiteSpriteName, &l.Stage1SpriteName, &l.Stage2SpriteName,
                       &l.Stage3SpriteName})
        io.String(*name);
}

// A handle below 1 leaves the level untouched. Clearing comes first because the fire spots are
// appended, and a second load would otherwise pile up on the first.
void CBuildingLevelDesc::Load(int32_t handle) {
    if (handle < 1) return;
    Clear();
    DescFieldReader reader(handle);
    VisitFields(*this, reader);
}

void CBuildingLevelDesc::Save(int32_t handle) const {
    if (handle < 1) return;
    DescFieldWriter writer(handle);
    VisitFields(*this, writer);
}

CBuildingLevelDesc* CBuildingLevelDesc::Clone() const { return new CBuildingLevelDesc(*this); }

// Cell and sub-cell must match at the same index; a cell from one place and a sub-cell from
// another don't count.
int32_t CBuildingLevelDesc::HasWorkPlace(int32_t dx, int32_t dy, int32_t x, int32_t y) const {
    const int32_t n = LevelDescWorkPlaceCount(*this);
    for (int32_t k = 0; k < n; ++k)
        if (WorkCells[k].x == dx && WorkCells[k].y == dy && WorkSubCells[k].x == x && WorkSubCells[k].y == y) return 1;
    return 0;
}

// Needs both outputs and does nothing if either is null. The random number is drawn before the
// empty check, so the shared seed moves on even when the answer is the origin.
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

// Either output may be null. Unlike RandomWorkPlace, an empty list returns before the shared seed
// is touched, giving the point (0, 0) and a scale of 1.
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

// Takes the larger width and the larger height separately and allows one spot per begun 1600
// pixels, plus 3. Pictures of 200 x 100 and 120 x 160 give 200 * 160 = 32000, so 20 + 3 = 23; no
// pictures give 3. The product is 64-bit so that large sizes can't overflow it.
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

// The returned pictures are dropped; the calls are made for what they do in the scene. The damaged
// and construction stage pictures are not asked for here.
void CBuildingLevelDesc::PreloadSprites() {
    if (!g_pScene) return;
    g_pScene->GetTextureImage(SpriteId);
    g_pScene->GetTextureImage(SiteSpriteId);
    for (int32_t k = 0; k < WorkerAnimations.count; ++k)
        if (WorkerAnimations[k]) WorkerAnimations[k]->GetImage();
    for (int32_t k = 0; k < RunAnimations.count; ++k)
        if (RunAnimations[k]) RunAnimations[k]->GetImage();
}
