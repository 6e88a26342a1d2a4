#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

class CResource;
struct CHitTestDesc;

// A villager.
class CUnit {
public:
    // A villager to be filled from a saved game.
    CUnit();
    // A new villager of a kind on a sub-cell.
    CUnit(int32_t descIndex, int32_t col, int32_t row, int32_t subCol, int32_t subRow);
    virtual ~CUnit();
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    // The job step.
    virtual void Update();
    // Chooses the next step of the current job.
    virtual void NextAction();
    // A walking villager starts its walk after a random delay, so that walkers do not step in time.
    virtual void RandomizeAnimPhase();
    virtual int32_t Draw(float alpha);
    virtual bool HitTest(int32_t x, int32_t y, CHitTestDesc* hit);

    // The state of a new villager, with the next id.
    void Init();
    // The direction from its cell and sub-cell to a target sub-cell.
    int32_t GetDirectionTo(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;
    // 1 while it works or revolts at an existing work building.
    int32_t IsJobAtWorkBuilding() const;

    // The id counter: a saved game is read from 0 up, and each villager read lifts the counter
    // past its id.
    static void ResetIdCounter();
    static void RaiseIdCounter(int32_t loadedId);

    int32_t FirstName = -1;  // text ids of its name
    int32_t Surname = -1;
    float BobPhase = 0.0f;
    float TrailTimer = 0.0f;
    int32_t StatusText = 4;
    TArray<CResource*> Carried;
    int32_t PartnerId = -1;
    int32_t HomeBuildingId = -1;
    int32_t WorkBuildingId = -1;
    int32_t Job = 0;
    int32_t Phase = 0;
    int32_t StepPending = 0;  // the job step waits to be carried out
    float JobTimer = 360.0f;  // runs only in jobs 0 and 1
    int32_t FireBuildingId = -1;
    int32_t SpareBuildingId = -1;
    int32_t PlaceCol = -1, PlaceRow = -1, PlaceSubCol = -1, PlaceSubRow = -1;
    float WalkDelay = 0.0f;
    int32_t Direction = 0;
    int32_t Action = 20;
    int32_t ActionCycles = 1;
    float ActionTime = 0.0f;
    float ActionLength = 1.0f;
    int32_t OverlayDirection = 0;
    int32_t OverlayAction = -1;
    int32_t OverlayCycles = 1;
    float OverlayLength = 1.0f;
    float OverlayTime = 0.0f;
    TArray<Point2i> Path;
    TArray<Point2i> SubPath;
    int32_t TargetCol = -1, TargetRow = -1, TargetSubCol = -1, TargetSubRow = -1;
    float SpeedFactor = 1.0f;
    float SpeedUpTime = 0.0f;
    int32_t Col = -1, Row = -1, SubCol = -1, SubRow = -1;
    int32_t DescIndex = -1;
    int32_t Id = 0;
    int32_t Removed = 0;  // the villager has left the world
    // Selection and the hand.
    float SwingSpeed = 0.0f, SwingPhase = 0.0f;
    float PanelAlpha = 0.0f;  // the hint's opacity
    float HoverTime = 0.0f;
    int32_t Selected = 0;
    int32_t WasSelected = 0;
    float SelectTime = 0.0f;
    int32_t Hovered = 0;
    float X = 0.0f, Y = 0.0f;
};

// The direction of a step counted along the down-right (dx) and down-left (dy) axes: 0 and 4 up
// and down the screen, 2 and 6 left and right, the odd ones along one axis; (0, 0) gives 0.
int32_t DirectionFromDelta(int32_t dx, int32_t dy);
// The screen length of one step in a direction, over the cell width.
float GetDirectionStepFactor(int32_t direction);
