#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit_action.h"

class CBuilding;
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

    // --- The virtual operations, in slot order (jobs: unit_replan.cpp, unit_meet.cpp,
    // unit_next_action.cpp; walks: unit_walk.cpp; actions: unit_actions.cpp, unit_animate.cpp) ---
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
    // Finds the path of cells to the target (through the world's zone waypoints), smooths it
    // around building cores, plays a walking action and plans the first cell's sub-path.
    virtual void StartWalk();
    // Plans the sub-path inside the current cell to its exit toward the next cell of the path,
    // or to the target sub-cell on the last cell.
    virtual void EnterNextCell();
    // A walking villager starts its walk after a random delay, so that walkers do not step in time.
    virtual void RandomizeAnimPhase();
    // Replaces a run of path cells across a building's core by the walk along its border.
    virtual void SmoothPath();
    // The per-frame step: fades, speed-up, swamp, the job step, the action and the selection pose.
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

    // --- Re-planning (unit_replan.cpp, unit_destination_checks.cpp) ---
    // Drops the stroll and the partner and asks for the next step, else the idle choice.
    void Replan();
    // The per-action checks of the job step.
    void CheckCurrentAction();
    // While a walk's step waits: whether its destination still serves the job.
    void CheckDestination();
    // The fire job's check of its building: a new one found, or none left. 1 when it re-planned.
    int32_t RecheckFireBuilding();

    // --- Walking and acting (unit_walk.cpp, unit_walk_step.cpp, unit_actions.cpp) ---
    // Jumps off a sub-cell that has become blocked to the nearest free place, restarting a walk;
    // 1 when it moved, 0 when the sub-cell is free or no free place is near.
    int32_t LeaveBlockedCell();
    // Reappears on a random place of its village area.
    void Relocate();
    // Stands on the sub-cell's centre, listed there (the old listing is the caller's).
    void SetDownOn(const Point2i& cell, const Point2i& sub);
    // The walking step of AdvanceAction; 1 when the walk is over.
    int32_t AdvanceWalk(float dt);
    // What the end of a pending job step does besides moving the job on: a throw of water on a
    // burning building, or a taking-in cycle that waits for its building's level.
    void WorkStep();

    // --- Places to go (unit_pickers.cpp) ---
    // 1 when the sub-cell lies in its village area (its work building's plot, else the world's
    // village rectangle) on an open, unblocked, walkable cell and is free to stand on.
    int32_t IsInVillageArea(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;
    // A random standing place around the work building (anywhere in the village rectangle without
    // one); after kWanderTries draws without one, its own cell and sub-cell (then 0).
    int32_t PickWanderCellNearWork(Point2i* cell, Point2i* sub);
    // The same for a stroll: half the time around the home, with a margin of two cells.
    int32_t PickWanderCellNearHome(Point2i* cell, Point2i* sub);
    // A random cell inside the nearest altar that takes a visitor; 0 without one.
    int32_t GoToNearestAltar(Point2i* cell, Point2i* sub);
    // Two places to talk half-way to a partner: each villager's target and the place both face.
    // 0 (nothing set) when a ring around the middle holds no usable cell.
    int32_t PickMeetingPlaces(Point2i* target, Point2i* targetSub, Point2i* place, Point2i* placeSub,
                              int32_t partnerCol, int32_t partnerRow, Point2i* partnerTarget, Point2i* partnerTargetSub,
                              Point2i* partnerPlace, Point2i* partnerPlaceSub);

    // --- The job machine by job (unit_next_action.cpp, unit_work_cycles.cpp, unit_free_jobs.cpp);
    // 1 when a step started, 0 when the villager gives up ---
    int32_t NextBuilderAction();
    int32_t NextWorkAction();
    int32_t NextWorkCycleAction(int32_t cycle, CBuilding& work);
    int32_t NextFreeTimeAction();
    int32_t NextRevoltAction();
    int32_t NextFireAction();
    // The world's building under the villager, null without one.
    CBuilding* GetBuildingBelow() const;
    // Adds the villager to the site's builder list when it is not in it.
    void JoinBuilders(CBuilding& site) const;

    // --- The job machine's step forms (unit_job_steps.cpp); each returns 1 ---
    // Sets the target, plays the walking action and starts the walk; the step waits.
    int32_t WalkStep(UnitAction action, const Point2i& cell, const Point2i& sub);
    // Plays the action once in place: facing the place when asked (else a random direction with a
    // picture), its cycles and length from the kind times the factor. A kind without the action
    // keeps the direction and values. The step waits.
    int32_t PlayStep(UnitAction action, bool facePlace = false, int32_t factor = 1);
    // Plays the action for a length of time; direction and cycles stay. The step waits.
    int32_t PlayForStep(UnitAction action, float length);
    // Draws water facing the place (WorkAtPlace, cycles and length times the factor); standing on a
    // building of the type ends the drawing: on to step 3 at once.
    int32_t GatherStep(BuildingType type, int32_t factor);

    // Draws a wander picker makes before it settles for the villager's own place.
    static constexpr int32_t kWanderTries = 200;

    // --- Carried goods (unit_queries.cpp); amounts are whole, never below 0 ---
    // The amount of the first entry of the kind, 0 without one.
    float GetCarried(int32_t kind) const;
    void ClearCarried(int32_t kind);
    // Adds to the first entry of the kind, or appends one; the new amount.
    float AddCarried(int32_t kind, float amount);
    // Takes from the first entry of the kind; what is left (0 without an entry).
    float TakeCarried(int32_t kind, float amount);

    // Standing in the swamp: sinking in and bobbing.
    bool IsInSwamp() const { return InSwamp != 0; }
    float GetSinkDepth() const { return SinkDepth; }
    float GetBobPhase() const { return BobPhase; }

    // Talking: the fade of its speech bubble.
    float GetBubbleAlpha() const { return BubbleAlpha; }
    // A half-second disappearance while it is moved elsewhere; nothing while one runs.
    bool IsRelocating() const { return Relocating != 0; }
    void StartRelocation() {
        if (Relocating) return;
        Relocating = 1;
        RelocateTime = 0.0f;
    }
    // Swinging in the hand: picked up, it starts at speed 1 and a full swing; each pointer step
    // pushes the speed, kept within [minSpeed, maxSpeed], and starts another swing once the last
    // one is under way.
    float GetSwingSpeed() const { return SwingSpeed; }
    void StartSwing() { SwingSpeed = SwingPhase = 1.0f; }
    void SwingBy(float push, float minSpeed, float maxSpeed);

    // Its name's text ids.
    int32_t GetFirstName() const { return FirstName; }
    int32_t GetSurname() const { return Surname; }
    // Selected at some time before: picking it again plays no select sound. Deselecting it keeps
    // the mark when it was selected, or when the caller says so.
    bool HasBeenSelected() const { return WasSelected != 0; }
    void KeepSelectionMark(bool before) { WasSelected = Selected || before ? 1 : 0; }
    // Its talking partner's id, -1 none; the side of the talk it plays.
    int32_t GetPartnerId() const { return PartnerId; }
    int32_t GetTalkSide() const { return TalkSide; }
    // The job starts again from its first step, with no step waiting.
    void RestartJobSteps() {
        Phase = 0;
        StepPending = 0;
    }
    // The place it works at or faces, and a new one.
    Point2i GetPlaceCell() const { return {PlaceCol, PlaceRow}; }
    Point2i GetPlaceSub() const { return {PlaceSubCol, PlaceSubRow}; }
    void TakePlace(const Point2i& cell, const Point2i& sub) {
        PlaceCol = cell.x;
        PlaceRow = cell.y;
        PlaceSubCol = sub.x;
        PlaceSubRow = sub.y;
    }
    // Where its walk ends, and a new end for the next walk.
    Point2i GetTargetCell() const { return {TargetCol, TargetRow}; }
    Point2i GetTargetSub() const { return {TargetSubCol, TargetSubRow}; }
    void HeadFor(const Point2i& cell, const Point2i& sub) {
        TargetCol = cell.x;
        TargetRow = cell.y;
        TargetSubCol = sub.x;
        TargetSubRow = sub.y;
    }
    // A walk found or planned elsewhere: the cells still to walk (element 0 the current one), and
    // the sub-cells to walk inside the current cell; each replaces what it had.
    void FollowCells(const TArray<Point2i>& cells);
    void FollowSubCells(const TArray<Point2i>& subCells);
    // The cells and sub-cells still to walk.
    const TArray<Point2i>& GetPath() const { return Path; }
    const TArray<Point2i>& GetSubPath() const { return SubPath; }
    // Sped up: the factor of the last speed-up, and its time left.
    float GetSpeedUpFactor() const { return SpeedFactor; }
    float GetSpeedUpTime() const { return SpeedUpTime; }
    // A speed-up by the hand: more time at the new factor.
    void SpeedUp(float moreTime, float factor) {
        SpeedUpTime += moreTime;
        SpeedFactor = factor;
    }

    // The action it plays: the direction it faces, its cycles, the time into it and its length.
    int32_t GetDirection() const { return Direction; }
    int32_t GetActionCycles() const { return ActionCycles; }
    float GetActionTime() const { return ActionTime; }
    float GetActionLength() const { return ActionLength; }
    // Set up by hand for a start picture: faces a direction and plays its action at a length.
    void Pose(int32_t direction, float actionLength) {
        Direction = direction;
        ActionLength = actionLength;
    }
    // Strolling: idle and free to be met by a villager looking for someone to talk with.
    bool IsStrolling() const { return Strolling != 0; }
    void StartStrolling() { Strolling = 1; }
    // The time left of its work or free time (it runs only in jobs 0 and 1); a new shift of a
    // length, or the end of the current one.
    float GetShiftTimeLeft() const { return JobTimer; }
    void StartShift(float length) { JobTimer = length; }
    void EndShift() { JobTimer = 0.0f; }
    // The panel's status line, a "UNIT_ACTION_nn" number; a building's panel shows a builder
    // waiting for its site (3 or 4) as idle (0) from then on.
    int32_t GetStatusText() const { return StatusText; }
    void ClearSiteWaitStatus() {
        if (StatusText == 3 || StatusText == 4) StatusText = 0;
    }
    // The carried entries in order (an entry may be null); a work place's share of inputs is
    // appended entry by entry, and handed back by dropping them all.
    const TArray<CResource*>& GetCarriedList() const { return Carried; }
    void AppendCarried(int32_t kind, int32_t amount);
    void DropCarried();

    float PanelAlpha = 0.0f;
    float HoverTime = 0.0f;
    int32_t Selected = 0;
    float SelectTime = 0.0f;
    int32_t Hovered = 0;
    int32_t HomeBuildingId = -1;
    int32_t WorkBuildingId = -1;  // a builder's construction site
    int32_t Job = 0;
    int32_t Phase = 0;
    int32_t FireBuildingId = -1;
    UnitAction Action = UnitAction::Leave;  // the action it plays
    // An overlay action played in its place: a UnitAction number, -1 none.
    int32_t OverlayDirection = 0;
    int32_t OverlayAction = -1;
    int32_t OverlayCycles = 1;
    float OverlayLength = 1.0f;
    float OverlayTime = 0.0f;
    int32_t Col = -1, Row = -1, SubCol = -1, SubRow = -1;
    int32_t DescIndex = -1;
    int32_t Id = 0;
    int32_t Removed = 0;  // the villager has left the world
    float X = 0.0f, Y = 0.0f;

private:
    // The saved record's field tables (unit_save.cpp).
    friend struct UnitSaveLayout;
    // Reaches the private state in tests (tests/support/unit_test_access.h).
    friend struct CUnitTestAccess;

    // The idle choice's steps (unit_meet.cpp): the talk facing its place, standing, and the walk
    // to a meeting.
    void StartTalking();
    void StandIdle();
    void StartMeetingWalk();

    int32_t StatusText = 4;  // the panel's status line, "UNIT_ACTION_nn"
    TArray<CResource*> Carried;
    int32_t Strolling = 0;
    float JobTimer = 360.0f;  // runs only in jobs 0 and 1
    // The action it plays.
    int32_t Direction = 0;
    int32_t ActionCycles = 1;
    float ActionTime = 0.0f;
    float ActionLength = 1.0f;
    int32_t FirstName = -1;  // text ids of its name
    int32_t Surname = -1;
    int32_t WasSelected = 0;  // selected before: its select sound is not played again
    // Talking
    int32_t PartnerId = -1;
    int32_t TalkSide = 0;
    int32_t StepPending = 0;  // the job step waits to be carried out
    // The place it works at or faces.
    int32_t PlaceCol = -1, PlaceRow = -1, PlaceSubCol = -1, PlaceSubRow = -1;
    float WalkDelay = 0.0f;
    TArray<Point2i> Path;     // cells still to walk; element 0 the current one
    TArray<Point2i> SubPath;  // sub-cells to walk inside the current cell
    // Where the walk ends.
    int32_t TargetCol = -1, TargetRow = -1, TargetSubCol = -1, TargetSubRow = -1;
    float SpeedFactor = 1.0f;  // the speed-up's factor
    float SpeedUpTime = 0.0f;
    // The information panel's rectangle while selected, screen pixels.
    int32_t PanelWidth = 0, PanelHeight = 0, PanelX = 0, PanelY = 0;
    int32_t Relocating = 0;
    float RelocateTime = 0.0f;
    float TrailTimer = 0.0f;  // trail puffs while sped up
    float SwingSpeed = 0.0f, SwingPhase = 0.0f;
    int32_t TalkBubble = 0;  // which bubble picture it shows
    float BubbleAlpha = 0.0f;
    float Visibility = 1.0f;
    int32_t Reserved[4] = {-1, -1, -1, -1};  // saved and loaded only
    int32_t Reserved2[2] = {-1, 0};          // saved and loaded only
    float PrevX = 0.0f, PrevY = 0.0f;        // its position before the last step

    int32_t InSwamp = 0;
    float SinkDepth = 0.0f;
    float BobPhase = 0.0f;
    int32_t SpareBuildingId = -1;  // saved and loaded only
};

// The direction of a step counted along the down-right (dx) and down-left (dy) axes: 0 and 4 up
// and down the screen, 2 and 6 left and right, the odd ones along one axis; (0, 0) gives 0.
int32_t DirectionFromDelta(int32_t dx, int32_t dy);
// The screen length of one step in a direction, over the cell width.
float GetDirectionStepFactor(int32_t direction);
// The work cycle (1 to 5) a profession runs at a work place of the type code; 0 when the
// profession does not work there.
int32_t GetWorkCycle(int32_t profession, int32_t typeCode);
// The status a taking-in work place shows while its inputs are short, by type code.
int32_t GetWorkCycleWaitStatus(int32_t typeCode);
// The last step of a work cycle.
int32_t GetWorkCycleLastStep(int32_t cycle);
// A building's centre cell: its origin offset by half its core (whole halves).
Point2i GetBuildingCentreCell(const CBuilding& building);
