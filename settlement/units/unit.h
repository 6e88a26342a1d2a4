#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

class CResource;
class CUnitDesc;
struct CHitTestDesc;

// A villager: a kind, a place on a sub-cell, a home and a work building named by id, its job and
// the action it plays. The world owns it and reaches it by id; it leaves the world by
// RemoveFromWorld and is deleted by the world's cleanup.
class CUnit {
public:
    // A villager to be filled from a saved game: the defaults and the next id.
    CUnit();
    // A new villager of a kind on a sub-cell: named, facing a direction its kind draws, and put
    // on the sub-cell when that is free (else it is Removed at once).
    CUnit(int32_t descIndex, int32_t col, int32_t row, int32_t subCol, int32_t subRow);
    CUnit(const CUnit&) = delete;
    CUnit& operator=(const CUnit&) = delete;

    // --- The virtual operations, in slot order (behaviour: unit_behaviour_placeholder.cpp) ---
    // 1 when the home's state made it re-plan.
    virtual int32_t CheckTargetBuilding();
    // The job step.
    virtual void Update();
    // The idle choice; 1 when it set something up.
    virtual int32_t MeetUnit();
    // Chooses the next step of the current job; 1 when it started one.
    virtual int32_t NextAction();
    // Plays the current action for dt; 1 when it has ended.
    virtual int32_t AdvanceAction(float dt);
    virtual void StartWalk();
    virtual void EnterNextCell();
    // A walking villager starts its walk after a random delay, so that walkers do not step in time.
    virtual void RandomizeAnimPhase();
    virtual void SmoothPath();
    // The per-frame step: the job step and the action.
    virtual void Animate(float dt);
    virtual int32_t Draw(float alpha);
    virtual int32_t DrawDragged(float alpha);
    virtual int32_t DrawHint(float alpha);
    virtual bool HitTest(int32_t x, int32_t y, CHitTestDesc* hit);
    // The saved-game record; nothing for a handle below 1 (unit_save.cpp).
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    // Leaves the world (RemoveFromWorld) and frees its lists.
    virtual ~CUnit();

    // --- Life (unit_records.cpp) ---
    // The state of a new villager, with the next id.
    void Init();
    // Takes it off its sub-cell and out of its work building's lists, and marks it Removed;
    // nothing while the world is being cleared.
    void RemoveFromWorld();
    // The id counter: a saved game is read from 0 up, and each villager read lifts the counter
    // past its id. Ids live in 16 bits in the save: once the counter has passed 32767 a new
    // villager takes the lowest id no villager holds.
    static void ResetIdCounter();
    static void RaiseIdCounter(int32_t loadedId);
    static int32_t GetIdCounter();

    // --- Queries (unit_queries.cpp) ---
    CUnitDesc* GetDesc() const;
    // The kind's profession, -1 without a kind.
    int32_t GetKind() const;
    // The kind's sex flag, -1 without a kind.
    int32_t IsMale() const;
    // Walking speed on its cell: roads first, then swamp, sand and the rest; 1.0 off the map.
    float GetSpeedFactor() const;
    // Its share of the work building's consumption of a resource kind while that building works.
    float GetWorkConsumption(int32_t kind) const;
    // The direction from its cell and sub-cell to a target sub-cell.
    int32_t GetDirectionTo(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;
    // 1 while it works or revolts at an existing work building.
    int32_t IsJobAtWorkBuilding() const;
    // 1 when the sub-cell lies in its village area: its work building's plot, else the city
    // hall's (stand-in: unit_village_area_placeholder.cpp).
    int32_t IsInVillageArea(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;

    // --- Carried goods (unit_queries.cpp); amounts are whole, never below 0 ---
    // The amount of the first entry of the kind, 0 without one.
    float GetCarried(int32_t kind) const;
    void ClearCarried(int32_t kind);
    // Adds to the first entry of the kind, or appends one; the new amount.
    float AddCarried(int32_t kind, float amount);
    // Takes from the first entry of the kind; what is left (0 without an entry).
    float TakeCarried(int32_t kind, float amount);

    // Standing in the swamp
    int32_t InSwamp = 0;
    float SinkDepth = 0.0f;
    float BobPhase = 0.0f;
    // The information panel's rectangle while selected, screen pixels.
    int32_t PanelWidth = 0, PanelHeight = 0, PanelX = 0, PanelY = 0;
    // A half-second disappearance while it is moved elsewhere.
    int32_t Relocating = 0;
    float RelocateTime = 0.0f;
    float TrailTimer = 0.0f;  // trail puffs while sped up
    // Swinging in the hand.
    float SwingSpeed = 0.0f, SwingPhase = 0.0f;
    int32_t FirstName = -1;  // text ids of its name
    int32_t Surname = -1;
    float PanelAlpha = 0.0f;
    float HoverTime = 0.0f;
    int32_t Selected = 0;
    int32_t WasSelected = 0;
    float SelectTime = 0.0f;
    int32_t Hovered = 0;
    int32_t StatusText = 4;  // the panel's status line, "UNIT_ACTION_nn"
    TArray<CResource*> Carried;
    int32_t Strolling = 0;
    // Talking
    int32_t PartnerId = -1;
    int32_t TalkSide = 0;
    int32_t TalkBubble = 0;
    float BubbleAlpha = 0.0f;
    int32_t HomeBuildingId = -1;
    int32_t WorkBuildingId = -1;  // a builder's construction site
    float Visibility = 1.0f;
    int32_t Job = 0;
    int32_t Phase = 0;
    int32_t StepPending = 0;  // the job step waits to be carried out
    float JobTimer = 360.0f;  // runs only in jobs 0 and 1
    int32_t FireBuildingId = -1;
    int32_t SpareBuildingId = -1;
    // The place it works at or faces.
    int32_t PlaceCol = -1, PlaceRow = -1, PlaceSubCol = -1, PlaceSubRow = -1;
    int32_t Reserved[4] = {-1, -1, -1, -1};  // saved and loaded only
    float WalkDelay = 0.0f;
    // The action it plays.
    int32_t Direction = 0;
    int32_t Action = 20;
    int32_t ActionCycles = 1;
    float ActionTime = 0.0f;
    float ActionLength = 1.0f;
    // An overlay action played in its place (-1 none).
    int32_t OverlayDirection = 0;
    int32_t OverlayAction = -1;
    int32_t OverlayCycles = 1;
    float OverlayLength = 1.0f;
    float OverlayTime = 0.0f;
    TArray<Point2i> Path;     // cells still to walk; element 0 the current one
    TArray<Point2i> SubPath;  // sub-cells to walk inside the current cell
    // Where the walk ends.
    int32_t TargetCol = -1, TargetRow = -1, TargetSubCol = -1, TargetSubRow = -1;
    int32_t Reserved2[2] = {-1, 0};  // saved and loaded only
    float SpeedFactor = 1.0f;
    float SpeedUpTime = 0.0f;
    int32_t Col = -1, Row = -1, SubCol = -1, SubRow = -1;
    int32_t DescIndex = -1;
    int32_t Id = 0;
    int32_t Removed = 0;  // the villager has left the world
    float PrevX = 0.0f, PrevY = 0.0f;
    float X = 0.0f, Y = 0.0f;
};

// The direction of a step counted along the down-right (dx) and down-left (dy) axes: 0 and 4 up
// and down the screen, 2 and 6 left and right, the odd ones along one axis; (0, 0) gives 0.
int32_t DirectionFromDelta(int32_t dx, int32_t dy);
// The screen length of one step in a direction, over the cell width.
float GetDirectionStepFactor(int32_t direction);
