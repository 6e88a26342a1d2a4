#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "settlement/buildings/theatre_work_anim_factor_desc.h"

class CBuildingDesc;
class CBuildingLevelDesc;
class CConditionDesc;
class CEffect;
class CFireDesc;
class CResource;
class CUnit;
struct CHitTestDesc;
struct BuildingPassLook;
struct TextureRecord;

// A placed building: an instance of a building kind at a level on a plot of cells, with its
// construction, workers and builders, fire and damage, quest sign and the run-time values of its
// update and drawing. The world owns it; everything else names it by id.
class CBuilding {
public:
    // The empty building the saved-game reader fills with Load: the defaults only.
    CBuilding();
    // A new building of a kind on its plot, its origin cell at (col, row). The caller registers it
    // with the world.
    CBuilding(int32_t descIndex, int32_t col, int32_t row);
    CBuilding(const CBuilding&) = delete;
    CBuilding& operator=(const CBuilding&) = delete;

    // --- The virtual operations, in slot order ---
    // The per-frame step; 1.
    virtual int32_t Update(float dt);
    // 1 when the point lies on the building's picture (the record is filled).
    virtual int32_t HitTest(int32_t x, int32_t y, CHitTestDesc* hit);
    virtual int32_t HitTestSite(int32_t x, int32_t y, CHitTestDesc* hit);
    virtual int32_t HitTestBase(int32_t x, int32_t y, CHitTestDesc* hit);
    // Draw passes; each returns 1.
    virtual int32_t DrawBase(float alpha);
    virtual int32_t Draw(float alpha);
    virtual int32_t DrawBody(float alpha);
    virtual int32_t DrawSite(float alpha);
    virtual int32_t DrawSiteOverlay(float alpha);
    // The information panel; 1.
    virtual int32_t DrawHint(float alpha);
    // The saved-game record; nothing for a handle below 1 (building_save.cpp).
    virtual void Load(int32_t handle);
    virtual void Save(int32_t handle);
    // Runs the removal rules (building_removal.cpp). The world takes it out of its lists first.
    virtual ~CBuilding();

    // --- Creation and the quest link (building.cpp) ---
    // The defaults of a building; draws the id, the quest-sign phase and the fire spread timer.
    void Init();
    // Gives every plot cell at the origin (Col, Row) the building's id and deals with its trees.
    void ClaimPlot();
    // The centre and the anchor of the plot at the origin (Col, Row).
    void PlaceOnPlot();
    // Keeps the floats Load read within their rules' ranges (building_save.cpp); Load reads the
    // workers and builders first.
    void KeepLoadedFloats();
    // Links a quest; a quest sign that is not running starts again.
    void SetLinkedQuest(int32_t quest);
    // Activates the linked quest, if any, and drops the link.
    void ActivateLinkedQuest();
    // The quest sign's marks stand over the building by the screen's scale.
    void UpdateQuestSignOffsets();
    // The id counter: a saved game is read from 0 up, and each building read lifts the counter
    // past its id.
    static void ResetIdCounter();
    static void RaiseIdCounter(int32_t loadedId);
    static int32_t GetIdCounter();

    // --- Queries: the kind's and level's values, or the fallback (building_queries.cpp) ---
    CBuildingDesc* GetDesc() const;
    CBuildingLevelDesc* GetLevelDesc() const;
    int32_t GetType() const;
    const char16_t* GetName() const;
    int32_t GetNameTextId() const;
    int32_t GetPlotWidth() const;
    int32_t GetPlotHeight() const;
    int32_t GetWorkerKind() const;
    int32_t CanBeMoved() const;
    int32_t CanBeDamaged() const;
    int32_t CanCatchFire() const;
    int32_t IsDamaged() const { return Damaged; }
    int32_t IsOnFire() const { return FireLevel > 0.0f ? 1 : 0; }
    // Connected, or not computed yet (-1).
    int32_t IsConnected() const { return Connection != 0 ? 1 : 0; }
    int32_t IsLinkUnset() const { return LinkedQuestId < 0 ? 1 : 0; }
    float GetLevelWork() const;
    float GetWorkActionTime() const;
    float GetWorkerAnimPeriod() const;
    float GetRunAnimPeriod() const;
    int32_t GetWorkerCapacity() const;
    int32_t GetNextWorkerCapacity() const;
    int32_t GetBuilderCapacity() const;
    // 1 once the construction progress has reached the current level's work amount.
    int32_t IsBuilt() const;
    int32_t HasNextLevel() const;
    int32_t GetFireSpotCount() const;
    void RandomFireSpot(Vector2f* point, float* scale) const;
    // The science points a school's level yields.
    int32_t SchoolOutput() const;
    // The kind's selection sound, panned by x.
    void PlaySelectSound(int32_t x, int32_t y) const;
    int32_t GetWorkerCount() const { return Workers.count; }
    int32_t GetBuilderCount() const { return Builders.count; }
    // The map position of the plot's centre.
    Vector2f GetCenter() const { return {CenterX, CenterY}; }
    // The work done on the current level when its construction (or repair) started.
    float GetProgressStart() const { return ProgressStart; }
    // The builders' dust along the sides of the site, and the finishing dust of the last completed
    // construction or placement.
    const TArray<CEffect*>& GetSiteEffects() const { return SiteEffects; }
    const TArray<CEffect*>& GetDoneEffects() const { return DoneEffects; }
    // The worker animation's clock and its fade.
    float GetWorkerAnimTime() const { return WorkerAnimTime; }
    float GetWorkerAnimAlpha() const { return WorkerAnimAlpha; }
    // The current level's picture offset from the anchor.
    Point2i GetSpriteOffset() const { return {SpriteOffsetX, SpriteOffsetY}; }
    // Opening the zone of its tag (an obelisk whose condition was met).
    bool IsOpeningZone() const { return ZoneOpening != 0; }
    // Where its pictures stand: the plot's front tip, in map pixels.
    Vector2f GetAnchor() const { return {AnchorX, AnchorY}; }
    // Its own copy of the kind's condition; null without one (or once met).
    const CConditionDesc* GetCondition() const { return Condition; }
    // The road link to the city hall: -1 not computed or not needed, 0 not linked, 1 road, 2 stone
    // road.
    int32_t GetConnection() const { return Connection; }
    // The resources the world handed it to keep.
    const TArray<CResource*>& GetHeldResources() const { return HeldResources; }
    // The time left before it can catch fire again.
    float GetFireCooldown() const { return FireCooldown; }
    // Its flames, sorted by y.
    const TArray<CFireDesc*>& GetFireSprites() const { return FireSprites; }
    // The damage mark alone, without SetDamaged's stop of the workers: a level's starting state, or
    // a price asked for a state it is not in.
    void SetDamageMark(int32_t damaged) { Damaged = damaged; }
    // The linked quest's id; -1 none.
    int32_t GetLinkedQuest() const { return LinkedQuestId; }
    // The map point its hint box hangs from; (-1, -1) until the pointer first rests on it.
    Point2i GetTooltipPoint() const { return {TooltipX, TooltipY}; }
    // The hint box hangs from the map point where the pointer first rested; later points are
    // ignored until the point is cleared.
    void PinTooltipAt(int32_t x, int32_t y) {
        if (TooltipX >= 0 || TooltipY >= 0) return;
        TooltipX = x;
        TooltipY = y;
    }
    // In the blocked area under the pointer or the selection (the map view tints it red).
    bool IsInBlockedArea() const { return BlockedAreaFlag != 0; }
    void MarkInBlockedArea() { BlockedAreaFlag = 1; }
    void ClearBlockedAreaMark() { BlockedAreaFlag = 0; }
    // The cell pass of a forest clearing: its site unless the main pass drew it this frame; the
    // main pass's mark is cleared either way.
    void DrawSiteInCellPass(float alpha) {
        if (!DrawnMain) DrawSite(alpha);
        DrawnMain = 0;
    }

    // --- Workers (building_workers.cpp) ---
    // Built, linked where it must be, not burning and not damaged.
    int32_t IsReadyForWork() const;
    // At least one worker and ready for work.
    int32_t IsWorking() const;
    // Takes a villager (id >= 0) or idle villagers of its profession (-1) up to its capacity; a
    // site or a dwelling takes none. The villagers' jobs are left to them.
    int32_t AddWorkers(int32_t unitId);
    // Sends every worker away; a dwelling keeps its residents.
    void ReleaseWorkers();
    // A villager loses its work building; one at work chooses its next step at once.
    static void ReleaseWorker(CUnit& unit);
    // Every builder place taken and every builder stepping in through a door.
    int32_t AreAllBuildersPresent() const;
    // A worker playing its work action (18) with no overlay action.
    int32_t HasWorkerAtWork() const;
    // A worker waiting for its inputs (job 2 or 3).
    int32_t HasRevoltingWorker() const;
    // The mean speed of the workers at work; 1.0 with none.
    float WorkersEfficiency() const;
    // The summed speed of the builders hammering (action 4) with no overlay action.
    float BuildersPower() const;
    // A random work place of the current level: cell and sub-cell; both are left alone when the
    // level has no record, so callers start them on a place of their own.
    void PickWorkPlace(Point2i* cell, Point2i* sub) const;
    int32_t IsWorkPlace(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;
    // The nearest carrier (profession 3, at work in phase 2) of a workshop of type code 14 (kind
    // 14) or 25 (kind 8); -1 none.
    int32_t FindNearestCarrier(int32_t kind) const;

    // --- Production (building_production.cpp) ---
    // Hands every worker its share of the inputs when some worker's share is not in hand.
    void Produce();
    // Pays the cycle's outputs for every worker and uses up their shares.
    void CollectIncome();
    // Adds this update's inputs and outputs to the stocks' per-cycle balances.
    void UpdateProductionBalance();
    // Enough free stock for every worker's share.
    int32_t HasAllInputs() const;
    // The level yields something; an altar's mana does not count.
    int32_t HasProduction() const;
    // The mana an altar's level yields per worker.
    int32_t AltarOutput() const;

    // --- The road link to the city hall (building_connection.cpp) ---
    // Recomputes Connection: -1 when no link is needed or there is no city hall.
    void UpdateConnection();
    // The link test for the next level: -1 when it needs none, 1 linked, 0 not.
    int32_t IsNextLevelConnected() const;

    // --- The per-frame step (building_update.cpp, building_site.cpp) ---
    // The worker and run animations' sounds whose start lies in [from, to).
    void PlayWorkerAnimSounds(float from, float to) const;
    void PlayRunAnimSounds(float from, float to) const;
    // The map position of the plot's front tip, where its dust and finishing effects stand.
    Vector2f GetFrontTip() const;
    // The dust of the builders at work along the plot's sides.
    void CreateSiteEffects();
    // A forest clearing fells its plot's trees as the work advances.
    void FellTrees();
    // Opens the cells of the zone's tag on the ring at a radius around the origin; how many
    // visits opened one (a corner is visited twice).
    int32_t OpenZoneRing(int32_t radius);

    // --- Construction, upgrade and repair (building_construction.cpp, building_opening.cpp,
    // building_upgrade.cpp) ---
    // The current level's construction is complete: the builders go and the kind takes effect.
    void OnConstructionDone();
    // A junk pile or special object placed (level 0) or opened (level 1): the reward is paid.
    void OpenAsJunk();
    int32_t CanUpgrade() const;
    // Starts the next level's construction; free skips every test and payment.
    void Upgrade(int32_t free);
    // Starts the repair of a damaged building; free skips the payment.
    void Repair(int32_t free);
    // The damage ends at once.
    void Repaired();

    // --- Fire and damage (building_fire.cpp) ---
    // Starts a fire at its start level and calls the villagers who live or work here to fight
    // it; nothing on a damaged, unfinished or burning building. Cool-down and kind are the
    // callers' tests.
    void SetOnFire();
    // One throw of water; nothing while an in-game window is open.
    void Extinguish();
    // The fire ends: map event 1 and the cool-down.
    void StopFire();
    // Stops a built building that does not burn until its repair; its workers at work wait.
    void SetDamaged();
    // A flame at a random fire spot of the level, inserted before the first flame not above it.
    void AddFireEffect();
    // One spreading attempt: the nearest building that can catch fire catches it.
    void SpreadFire();
    // The fire step of a built building's update, after its cool-down.
    void UpdateFire(float dt);

    // --- Removal (building_removal.cpp) ---
    // The removal rules the destructor runs: villagers and cells freed, and what some kinds
    // leave in their place; while the world is being cleared only the held items go.
    void OnRemoved();

    // --- Its plot on the grid (building_footprint.cpp, building_yard_picks.cpp,
    // building_blocked_area.cpp). Cells are (col, row), sub-cells (a, b): a along the down-right
    // axis, b along the down-left one. ---
    // Moves a movable building's plot, with its workers and builders standing on it, to a new
    // origin.
    void MoveTo(int32_t col, int32_t row);
    // The solid part: the kind's core once the current level is built, the whole plot while it is
    // under construction; 0 without a kind.
    int32_t GetCoreWidth() const;
    int32_t GetCoreHeight() const;
    int32_t IsCellInCore(int32_t col, int32_t row) const;
    // 1 on a yard cell of the plot, and on the core's own outer ring of sub-cells.
    int32_t IsYardSubCell(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;
    // 1 on a yard cell, else on the plot's outer ring of sub-cells; the cell is taken to be one of
    // the plot's.
    int32_t IsSubCellWalkable(int32_t col, int32_t row, int32_t subCol, int32_t subRow) const;
    // A door pair on its lower-left or lower-right side: the outer sub-cell, then the inner one,
    // both in one cell. Nothing when an output is missing.
    void PickEntranceCell(Point2i* cell1, Point2i* sub1, Point2i* cell2, Point2i* sub2) const;
    // 1 when the step from the first sub-cell to the second is the inward step of a door pair.
    int32_t IsDoorStep(int32_t col1, int32_t row1, int32_t a1, int32_t b1, int32_t col2, int32_t row2, int32_t a2,
                       int32_t b2) const;
    int32_t CheckDoorStep(int32_t col1, int32_t row1, int32_t a1, int32_t b1, int32_t col2, int32_t row2, int32_t a2,
                          int32_t b2) const;
    // A pacing route of three neighbouring sub-cells in one cell: P, Q, R, then Q again.
    void PickCellAround(Point2i* cell1, Point2i* sub1, Point2i* cell2, Point2i* sub2, Point2i* cell3, Point2i* sub3,
                        Point2i* cell4, Point2i* sub4) const;
    // Any sub-cell of a yard cell; on the plot's outer ring when there is no yard.
    void PickRandomCellInside(Point2i* cell, Point2i* sub) const;
    // The cells of the shorter walk along the core's border from cell A to cell B (both left out).
    void RouteAroundCore(int32_t colA, int32_t rowA, int32_t colB, int32_t rowB, TArray<Point2i>* out) const;
    // 1 while the placement ghost lies over its plot (it is being moved).
    int32_t IsUnderPlacement() const;
    int32_t IsOnBlockedCell() const;
    void ClearBlockedFlags();
    // Flags it and the blocked area connected to it for the map view's red tint.
    void FlagBlockedArea();
    // The put-down sparkle rising over the plot.
    void SpawnPlacementEffect();
    // Whether the player may tear it down.
    int32_t CanBeDestroyed() const;
    // A built builders' house with no other standing: the village keeps it.
    bool IsLastBuilderHouse() const;

    // --- Its pictures (building_sprites.cpp) ---
    // The map position of the centre of the picture it shows now.
    void GetSpriteCentre(float* px, float* py) const;
    // Whether the middle of its picture lies on the screen: the player sees it (building_overlays.cpp).
    bool IsInSight() const;
    // The map point of the top-left corner of the giver's mark (a picture of the size given), high
    // over the big bubble and bobbing with it; while the giver is in sight the mark keeps inside the
    // screen and clear of the HUD (building_overlays.cpp).
    void QuestMarkTopLeft(int32_t width, int32_t height, float* x, float* y) const;
    // The height of what it shows now (the built picture even while damaged, or the site picture
    // when that is taller); 0 without kind or level.
    int32_t GetCurrentSpriteHeight() const;
    // The tallest and the widest picture of the current level; 0 without kind or level.
    int32_t GetMaxSpriteHeight() const { return GetMaxSpriteSize(true); }
    int32_t GetMaxSpriteWidth() const { return GetMaxSpriteSize(false); }
    int32_t GetMaxSpriteSize(bool height) const;
    // The current level with its sprite offsets copied, or null.
    const CBuildingLevelDesc* LookUpLevelForDraw();
    // This frame's hit-test record of the kind.
    void RegisterHitRecord(int32_t kind);
    // A new frame: no draw pass has drawn it yet.
    void ResetDrawnPasses() { DrawnMain = DrawnBody = DrawnBase = 0; }
    // Its fade: it fades out (to be removed) once asked, else fades in to 1.
    float GetAlpha() const { return Alpha; }
    // How far the quest bubbles and the giver's mark have faded in.
    float GetQuestSignAlpha() const { return QuestSignAlpha; }
    void StartFadeOut() { FadeOut = 1; }
    bool IsFadingOut() const { return FadeOut != 0; }

    // --- Drawing on the body (building_draw.cpp, building_overlays.cpp) ---
    // The worker icons over it; raised over the work spots of a workshop.
    void DrawIconRow(const BuildingPassLook& look, const TextureRecord* body, bool raised);
    // The damaged and no-road signs and the flames; they need the body picture.
    void DrawBodySigns(const BuildingPassLook& look, const TextureRecord* body);
    // The countdown badge, the city-hall flags and the quest bubbles.
    void DrawTail(const BuildingPassLook& look, float alpha, bool badgesAndFlags);
    // The work spots and the workers at them (type codes 20 to 22).
    void DrawWorkSpots(const BuildingPassLook& look, float bw, float bh);

    // --- Hit tests of the pieces (building_hit_test.cpp, building_hit_marks.cpp) ---
    // The picture standing bottom-centred on the anchor under the map point.
    int32_t HitAnchored(int32_t x, int32_t y, int32_t pictureId) const;
    int32_t HitPanel(int32_t x, int32_t y) const;
    int32_t HitIconRow(int32_t x, int32_t y, float top) const;
    int32_t HitProgressBar(int32_t x, int32_t y) const;
    // The quest bubbles and the giver's mark over them.
    int32_t HitQuestBubbles(int32_t x, int32_t y) const;
    int32_t HitParts(int32_t x, int32_t y, float bw, float bh);

    // Identity and place
    int32_t DescIndex = -1;      // index of its kind in the world's description list
    int32_t Col = -1, Row = -1;  // the plot's origin cell
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t PendingRemoval = 0;

    // Construction
    float Progress = 0.0f;  // work done on the current level
    TArray<int32_t> Builders;

    // Work
    TArray<int32_t> Workers;  // residents of a dwelling

    // Fire
    float FireLevel = 0.0f;  // burning when above 0

    // Selection and hover
    int32_t IsSelected = 0;
    int32_t IsHovered = 0;

private:
    // Reaches the private state in tests (tests/support/building_test_access.h).
    friend struct CBuildingTestAccess;

    // The construction of the current level starts again from progress; villagers on the plot
    // step off it.
    void RestartConstruction(float progress);
    // The steps of Update (building_update.cpp).
    void UpdateZoneOpening(const CBuildingDesc* desc, float dt);
    void UpdateQuestSign(float dt);
    void UpdateHoverHint(float dt);
    void UpdateConstruction(const CBuildingLevelDesc& level, float dt);
    void UpdateObelisk(const CBuildingDesc& desc);
    void UpdateBuilt(const CBuildingDesc& desc, const CBuildingLevelDesc& level, float dt);
    // The map centre of quest bubble k (0 small, 1 medium, 2 big), bobbing on its phase
    // (building_overlays.cpp).
    void QuestBubbleCentre(int32_t k, float* x, float* y) const;

    float AnchorX = 0.0f, AnchorY = 0.0f;  // where the pictures stand: the plot's front tip
    CConditionDesc* Condition = nullptr;   // its own copy of the kind's condition
    int32_t Connection = -1;               // -1 not computed or not needed, 0 not linked, 1 road, 2 stone road
    TArray<CResource*> HeldResources;
    float FireCooldown = 0.0f;       // it cannot catch fire while above 0
    TArray<CFireDesc*> FireSprites;  // sorted by y
    int32_t Damaged = 0;             // asked through IsDamaged
    int32_t LinkedQuestId = -1;
    int32_t TooltipX = -1, TooltipY = -1;
    int32_t BlockedAreaFlag = 0;
    int32_t DrawnMain = 0;                 // the main pass drew it this frame
    float CenterX = 0.0f, CenterY = 0.0f;  // map position of the plot's centre
    float ProgressStart = 0.0f;
    TArray<CEffect*> SiteEffects;
    TArray<CEffect*> DoneEffects;
    TArray<CTheatreWorkAnimFactorDesc*> AnimFactors;  // type code 37: one per worker animation
    float Alpha = 1.0f;
    int32_t FadeOut = 0;
    int32_t DrawnBody = 0, DrawnBase = 0;          // the body and base passes drew it this frame
    int32_t SpriteOffsetX = 0, SpriteOffsetY = 0;  // the level's picture offset, copied each update
    float RunAnimTime = 0.0f, WorkerAnimTime = 0.0f;
    float RunAnimAlpha = 0.0f, WorkerAnimAlpha = 0.0f;
    float FireSpreadTimer = 0.0f;
    // Zone opening: a ring widening from the origin.
    int32_t ZoneOpening = 0;
    float ZoneRadius = 0.0f;
    float ZoneSpeed = 1.0f;
    // Quest sign: its fade, and the bob phase and offset of each of its three marks.
    float QuestSignAlpha = 0.0f;
    float QuestSignPhases[3] = {0.0f, 0.0f, 0.0f};
    float QuestSignOffsets[3][2] = {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    float BobPhase = 0.0f;  // the signs' bob
    // The open panel: width, height, x, y in map pixels (the screen corner less the camera), so
    // that the hit test compares it with the map point.
    int32_t PanelRect[4] = {0, 0, 0, 0};
    float HoverTime = 0.0f;  // hovering time, up to the tooltip's delay
    float TooltipAlpha = 0.0f;
};
