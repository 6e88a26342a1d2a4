#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "settlement/buildings/theatre_work_anim_factor_desc.h"

class CFireDesc;
struct CHitTestDesc;

// A placed building: its kind and level, construction, workers, fire and quest sign.
class CBuilding {
public:
    CBuilding() = default;
    virtual ~CBuilding();
    CBuilding(const CBuilding&) = delete;
    CBuilding& operator=(const CBuilding&) = delete;

    // The theatre's performers and the flames follow the level and the fire level.
    virtual void Update(float dt);
    // 1 when the point hits the picture of the main pass, the construction site, the site overlay.
    virtual int32_t HitTest(int32_t x, int32_t y, CHitTestDesc* hit);
    virtual int32_t HitTestSite(int32_t x, int32_t y, CHitTestDesc* hit);
    virtual int32_t HitTestBase(int32_t x, int32_t y, CHitTestDesc* hit);

    // 1 once the construction progress has reached the current level's work amount.
    int32_t IsBuilt() const;
    // The type code of its kind, -1 without one.
    int32_t GetType() const;
    int32_t IsDamaged() const { return Damaged; }
    int32_t IsOnFire() const { return FireLevel > 0.0f ? 1 : 0; }
    // Connected, or the level needs no path (-1).
    int32_t IsConnected() const { return Connection != 0 ? 1 : 0; }
    int32_t IsLinkUnset() const { return LinkedQuestId < 0 ? 1 : 0; }
    // Links a quest; a quest sign that is not running starts again.
    void SetLinkedQuest(int32_t quest);
    int32_t GetWorkerCount() const { return Workers.count; }
    int32_t GetBuilderCount() const { return Builders.count; }
    // A flame at a random fire spot of the level, inserted before the first flame not above it.
    void AddFireEffect();

    // --- Its plot on the grid (building_footprint_placeholder.cpp) ---
    int32_t GetPlotWidth() const;
    int32_t GetPlotHeight() const;
    int32_t GetCoreWidth() const;
    int32_t GetCoreHeight() const;
    // 1 when villagers may stand on the sub-cell of that plot cell.
    int32_t IsYardSubCell(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;
    // 1 while the placement ghost lies over its plot (it is being moved).
    int32_t IsUnderPlacement() const;
    // A door pair on its lower-left or lower-right side: the outer sub-cell, then the inner one,
    // both in one cell. Each output may be null.
    void PickEntranceCell(Point2i* cell1, Point2i* sub1, Point2i* cell2, Point2i* sub2) const;
    // 1 when the step from the first sub-cell to the second is the inward step of a door pair.
    int32_t CheckDoorStep(int32_t col1, int32_t row1, int32_t a1, int32_t b1, int32_t col2, int32_t row2,
                          int32_t a2, int32_t b2) const;

    // --- Work (building_work.cpp; the road link building_connection_placeholder.cpp) ---
    // Built, linked where it must be, not burning and not damaged.
    int32_t IsReadyForWork() const;
    // Recomputes Connection from the road link to the city hall.
    void UpdateConnection();
    // Flags it and the blocked area around it for the map view's red tint.
    void FlagBlockedArea();

    // --- Where its sprite stands (building_tips_placeholder.cpp) ---
    void GetSpriteCentre(float* px, float* py) const;
    int32_t GetSpriteHeight() const;

    int32_t DescIndex = -1;  // index of its kind in the world's description list
    int32_t Col = -1, Row = -1;
    int32_t Id = 0;
    int32_t Level = 0;
    float Progress = 0.0f;  // construction work done
    TArray<int32_t> Builders;
    TArray<int32_t> Workers;
    int32_t Connection = -1;  // 0 not connected
    TArray<CTheatreWorkAnimFactorDesc> AnimFactors;
    float FireLevel = 0.0f;  // burning when above 0
    TArray<CFireDesc*> FireSprites;
    int32_t Damaged = 0;
    int32_t LinkedQuestId = -1;
    float QuestSignAlpha = 0.0f;  // the quest sign's timer
    float QuestSignPhases[3] = {0.0f, 0.0f, 0.0f};
    float QuestSignOffsets[3][2] = {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    int32_t Selected = 0;
    float AnimClock = 0.0f;  // seconds
    int32_t BlockedAreaFlag = 0;
    // Until sprites exist: where its sprite stands.
    float SpriteCentreX = 0.0f, SpriteCentreY = 0.0f;
    int32_t SpriteHeight = 0;
};
