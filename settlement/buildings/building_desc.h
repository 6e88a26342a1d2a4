#pragma once
#include <cstdint>
#include <string>

#include "engine/core/clone_on_copy.h"
#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

class CBuildingAnimation;
class CConditionDesc;
class CResource;

// One level of a building kind: what it costs, how much work it takes, its worker places, fire
// spots, pictures and animated parts. It owns its lists, items, parts and strings.
class CBuildingLevelDesc {
public:
    CBuildingLevelDesc();
    virtual ~CBuildingLevelDesc();
    CBuildingLevelDesc& operator=(const CBuildingLevelDesc&) = delete;

    // --- Record (building_level_desc.cpp) ---
    // Frees the lists, items, parts and strings; picture ids back to -1; the numbers stay.
    void Clear();
    // Nothing for a handle below 1; a count of 0x80 or more (0x8000 for the short counts) reads
    // as an empty list.
    void Load(int32_t handle);
    // The fire spot count written is the shorter of the two fire lists.
    void Save(int32_t handle) const;
    CBuildingLevelDesc* Clone() const;

    // --- Work places and fire spots (building_level_desc.cpp) ---
    // 1 when an index below the shorter work list holds that cell and sub-cell.
    int32_t HasWorkPlace(int32_t dx, int32_t dy, int32_t x, int32_t y) const;
    // A random work place from the shorter work list; (0, 0) and (0, 0) when it is empty. Nothing
    // (and no draw) when an output is missing.
    void RandomWorkPlace(Point2i* cell, Point2i* subCell) const;
    // A random fire spot and its scale; (0, 0) and 1 without spots.
    void RandomSpritePoint(Vector2f* point, float* scale) const;
    // Flames at full fire: ceil(w x h / 1600) + 3 with the larger sizes of the site and built
    // pictures.
    int32_t GetFireSpotCount() const;
    // Fills the fire spots with spots found solid on the built picture's mask
    // (building_sprite_points.cpp).
    void MakeSpritePoints();

    // --- Pictures (building_level_desc.cpp) ---
    // Registers the six pictures with one frame each and every animated part with its frame count.
    void LoadSprites();
    // Loads the built and site pictures and every animated part's picture now.
    void PreloadSprites();

    int32_t AccessType = 0;      // 0 no link needed, 1 a road link, 2 a stone-road link
    int32_t WorkerCapacity = 1;  // worker places; residents for a dwelling
    int32_t BuilderCapacity = 1;
    float Work = 10.0f;  // work units of the construction
    float WorkActionTime = 0.0f;
    float WorkerAnimPeriod = 0.0f;
    float RunAnimPeriod = 0.0f;
    int32_t SpriteOffsetX = 0, SpriteOffsetY = 0;
    TClonedArray<CResource> BuildCost;
    TClonedArray<CResource> Consumption;  // per worker and production step
    TClonedArray<CResource> Production;   // per worker and income cycle
    TArray<Point2i> WorkCells;            // steps along the two diagonal axes from the plot origin
    TArray<Point2i> WorkSubCells;         // the sub-cell of the work place of the same index
    TArray<Vector2f> FireSpots;           // pixels on the level's picture
    TArray<float> FireSpotScales;
    TClonedArray<CBuildingAnimation> WorkerAnimations;
    TClonedArray<CBuildingAnimation> RunAnimations;
    std::string SpriteName;
    std::string SiteSpriteName;
    std::string Stage1SpriteName, Stage2SpriteName, Stage3SpriteName;
    std::string DamagedSpriteName;
    int32_t SpriteId = -1;
    int32_t SiteSpriteId = -1;
    int32_t Stage1SpriteId = -1, Stage2SpriteId = -1, Stage3SpriteId = -1;
    int32_t DamagedSpriteId = -1;

private:
    // Only through Clone: the items and parts are copied too.
    CBuildingLevelDesc(const CBuildingLevelDesc&) = default;
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& l, Io& io);
};

// A building kind: its plot and core, what may happen to it, who works in it, when it becomes
// available, its texts and shop card, its type code and its levels. It owns its levels, its
// condition and its strings.
class CBuildingDesc {
public:
    CBuildingDesc();
    virtual ~CBuildingDesc();
    CBuildingDesc& operator=(const CBuildingDesc&) = delete;

    // --- Record (building_desc.cpp) ---
    // Frees the condition, strings and levels; text and picture ids -1; FocusX, FocusY, ZoneTag
    // and the run-time counts 0; the other numbers stay.
    void Clear();
    // Clears, then reads; nothing for a handle below 1.
    void Load(int32_t handle);
    void Save(int32_t handle) const;
    CBuildingDesc* Clone() const;

    // --- Levels, texts and pictures (building_desc.cpp) ---
    // The level, or null outside the levels.
    CBuildingLevelDesc* GetLevelDesc(int32_t level) const;
    // The kind's name, null without a name text.
    const char16_t* GetNameText() const;
    // Resolves the texts and card pictures and loads every level's pictures.
    void InitTexts();
    void PreloadSprites();
    // Forwarded to the level; 0, respectively nothing, for a level outside the list.
    int32_t HasWorkPlace(int32_t level, int32_t dx, int32_t dy, int32_t x, int32_t y) const;
    void RandomWorkPlace(int32_t level, Point2i* cell, Point2i* subCell) const;

    int32_t WorkerKind = 2;  // the profession of its workers
    // The plot in cells along the two diagonal axes; every plot cell carries the building's id.
    int32_t PlotWidth = 1, PlotHeight = 1;
    int32_t CoreWidth = 1, CoreHeight = 1;  // the solid part once built; the rest is yard
    int32_t CanBeMoved = 1;
    int32_t CanBeDestroyed = 1;
    int32_t CanBurn = 1;
    int32_t CanBeDamaged = 1;
    int32_t PopulationThreshold = 0;  // population at which the kind becomes available
    int32_t ScienceId = -1;           // science whose research makes the kind available
    int32_t ZoneTag = 0;              // the zone its zone opening opens; 0 none
    int32_t FocusX = 0, FocusY = 0;   // camera target of its zone opening
    TClonedPtr<CConditionDesc> Condition;
    int32_t TypeCode = 0;  // the building type code (building_types.h)
    TClonedArray<CBuildingLevelDesc> Levels;
    std::string InternalName;
    std::string NameKey;   // section "BuildingText"
    std::string TitleKey;  // section "BuildingText"
    std::string CardPictureName, CardPicture2Name;
    int32_t NameTextId = -1, DescTextId = -1, TitleTextId = -1, TypeNameTextId = -1;
    int32_t CardPictureId = -1, CardPicture2Id = -1;
    int32_t PlacedCount = 0;  // built buildings of the kind, recounted by the world
    int32_t IsNew = 0;
    int32_t NewSeen = 0;

private:
    // Only through Clone: the condition and levels are copied too.
    CBuildingDesc(const CBuildingDesc&) = default;
    // The record's fields in file order, for Load and Save.
    template <typename Self, typename Io>
    static void VisitFields(Self& d, Io& io);
};
