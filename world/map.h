#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "world/drawing/hint_pictures.h"

class CMapEllement;
class CTree;
class CResource;
class CMapBird;
class CCloud;
class CUnit;
class CUnitDesc;
class CBuilding;
class CBuildingDesc;
class CTreeDesc;
class CScience;
class CQuest;
class CAchivmentDesc;
class CObjectDesc;
class CMapHighSelObjectDesc;
class CMapHitTestDesc;
class CObjectCountDesc;
class CControl;
class CEffect;
struct CHitTestDesc;

// One entry of the quest journal: quest list 0 (the description file's) or 1 (spawned), and the
// position in that list.
struct QuestRef {
    int32_t list = 0;
    int32_t index = 0;
};

// The one world object: the staggered grid of diamond cells and the camera over it, the
// registries of every object of a level, and the rules that act on areas of the grid. Everything
// else in the world refers to its objects by id or index through it.
class CMap {
public:
    CMap();
    virtual ~CMap();
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    // --- The frame (the world's step and its drawing) ---
    virtual void Update(float dt);
    virtual void Draw(float alpha);

    // --- Input the scene passes on when no tip or window takes it; 1 when consumed ---
    virtual int32_t OnInput(int32_t code, int32_t position);
    virtual int32_t OnMouseButtonUp(int32_t code, int32_t position);
    virtual int32_t OnMouseMove(int32_t code, int32_t position);
    virtual void ClearSelection();

    // --- The saved world and the achievement progress, through the scene's file handles ---
    virtual void LoadState(int32_t handle);
    virtual void SaveState(int32_t handle);
    virtual int32_t LoadAchivProgress(int32_t handle);
    virtual void SaveAchivProgress(int32_t handle);
    virtual int32_t WriteDescriptionFile();

    // --- Resets (map_resets.cpp) ---
    // Empties what the description file provides and puts the view back to its idle state.
    void Reset();
    // Empties what a level provides; descriptions, sciences and achievements stay.
    virtual void Clear();

    // --- Grid set-up (map_grid_setup.cpp) ---
    // Sizes the grid from "data/map.ini" [Main] and lays out a blank grid of new cells.
    void SetUpGrid();
    // The sub-cell draw order for the current N: by diagonal from the top corner, then by i.
    void BuildInnerOrder();
    // Deletes every cell and empties the cell list.
    void DeleteCells();

    // --- Grid geometry and camera (map_grid.cpp) ---
    Vector2f CellToScreen(int32_t col, int32_t row) const;
    Vector2f InnerCellToScreen(int32_t col, int32_t row, int32_t i, int32_t j) const;
    // The cell under a map position, (-1, -1) only when the cell size is degenerate; the sub-cell
    // under it when asked.
    Point2i ScreenToCell(int32_t x, int32_t y, Point2i* sub = nullptr) const;
    // i steps down-right and j steps down-left from a cell; not clipped to the map.
    Point2i OffsetCell(int32_t col, int32_t row, int32_t i, int32_t j) const;
    Point2i NeighbourCell(int32_t col, int32_t row, int32_t c, int32_t d) const;
    // Steps (down-right, down-left) from the first cell to the second.
    Point2i GetCellDelta(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) const;
    CMapEllement* GetEllement(int32_t col, int32_t row) const;
    void UpdateCameraScroll(float dt);
    void CenterCameraOn(float x, float y);
    // The provisional scroll limits the two resets set until a level state gives its own.
    void SetResetCameraMinimum();
    void SetClearCameraMinimum();

    // --- Cells (map_cells.cpp) ---
    // Covers every closed cell with the cloud layer again.
    void ResetCells();
    void AddVisibleCell(CMapEllement* cell);

    // --- Id-sorted registries (map_registries.cpp) ---
    void AddScience(CScience* science);
    void AddBuilding(CBuilding* building);
    void AddUnit(CUnit* unit);
    CScience* FindScience(int32_t id);
    CBuilding* FindBuilding(int32_t id);
    CUnit* FindUnit(int32_t id);
    void RemoveScience(int32_t id);
    void RemoveBuilding(int32_t id);
    void RemoveUnit(int32_t id);

    // --- Lookups by index and type (map_lookups.cpp) ---
    CBuildingDesc* GetBuildingDesc(int32_t index);
    CUnitDesc* GetUnitDesc(int32_t index);
    CTreeDesc* GetTreeDesc(int32_t index);
    int32_t FindBuildingDescByType(int32_t typeCode);
    int32_t FindBuildingDescIndex(const CBuildingDesc* desc);
    void ListBuildingDescsOfScience(int32_t scienceId, TArray<int32_t>* out);
    bool HasBuildingOfDesc(int32_t descIndex);
    int32_t RandomBuildingDesc(int32_t typeCode);
    int32_t RandomUnitDesc(int32_t profession);
    int32_t FindCheapestScience();
    // The cell is not used: the first burning building among this frame's burning positions.
    int32_t FindBurningBuilding(int32_t col, int32_t row);
    int32_t FindUnitNear(int32_t skipId, int32_t col, int32_t row, int32_t radius);
    int32_t GetUnitCount();
    void ClearBuildingFlag();

    // --- Found objects, quests, the journal, achievements, highlights (map_lists.cpp) ---
    CObjectDesc* FindObject(const char* name);
    CObjectDesc* GetOrAddObject(const char* name, const char* picture);
    int32_t GetObjectCount(const char* name);
    int32_t DecObjectCount(const char* name);
    CQuest* FindQuestById(int32_t id, int32_t* position = nullptr);
    int32_t AddQuestRef(int32_t list, int32_t index);
    int32_t FindQuestRef(int32_t list, int32_t index);
    void RemoveQuestRef(int32_t list, int32_t index);
    CQuest* GetQuestByRef(int32_t position);
    int32_t GetJournalCount();
    Vector2f GetJournalIconPos(int32_t position);
    CAchivmentDesc* FindAchivmentDesc(int32_t id);
    void AddAchivmentDesc(CAchivmentDesc* achievement);
    void RemoveAchivmentAt(int32_t position);
    void MoveAchivmentUp(int32_t position);
    void MoveAchivmentDown(int32_t position);
    void ResetHighlightHover();
    void ResetHighlightActive();
    CMapHighSelObjectDesc* FindActiveHighlight();
    CMapHighSelObjectDesc* FindHoveredHighlight();
    void UpdateHighlights(float dt);
    Point2i GetVillageAreaOrigin();
    void SetVillageAreaOrigin(int32_t col, int32_t row);
    int32_t GetVillageAreaWidth();
    int32_t GetVillageAreaHeight();

    // --- Area operations and the placement test (map_area.cpp, map_placement.cpp) ---
    // 1 allowed, 0 refused, -1 a visited cell lies off the map.
    int32_t CanPlaceBuilding(int32_t descIndex, int32_t col, int32_t row, int32_t w, int32_t h);
    void SetAreaValue(int32_t value, int32_t col, int32_t row, int32_t w, int32_t h);
    void PushUnitsOut(int32_t col, int32_t row, int32_t w, int32_t h);
    void FellTrees(int32_t col, int32_t row);
    bool CollectDeposits(int32_t col, int32_t row, TArray<CResource*>* found);
    void SpawnBirds();
    void ShiftBuildingDescsFrom(int32_t index);
    void RemoveBuildingsOfDesc(int32_t index);
    void SwapBuildingDescs(int32_t a, int32_t b);
    static bool IsHouseType(int32_t typeCode);

    // --- Resource accounts (map_resources.cpp, map_food.cpp) ---
    // Accessors by kind: an index outside the table or an empty entry gives the failure value
    // (-1 for the icon and name text, else 0).
    CResource* GetResource(int32_t kind) const;
    int32_t GetResourceIcon(int32_t kind);
    int32_t GetResourceNameText(int32_t kind);
    int32_t GetResourceValue(int32_t kind);
    int32_t GetResourcePrice(int32_t kind);
    int32_t GetResourceStock(int32_t kind);
    int32_t GetResourceShownStock(int32_t kind);
    int32_t GetResourceFree(int32_t kind);
    int32_t GetResourceBalance(int32_t kind);
    void AddResourceBalance(int32_t kind, int32_t n);
    void ClearResourceBalance(int32_t kind);
    void ClearResourceReserved(int32_t kind);
    bool IsResourceDiscovered(int32_t kind);
    // The food account: each spreads n units over the discovered food kinds 0, 1, 3, 6.
    void FoodReserve(int32_t n);
    void FoodUnreserve(int32_t n);
    void FoodRemove(int32_t n);
    void FoodAddUnits(int32_t n);
    void FoodAddBalance(int32_t n);
    void SpendMana(float amount);
    // Up to the maximum; the mana bar flashes.
    void AddMana(float amount);
    // The kind's resource-bar slot takes its icon and name; fireworks over it when the resource
    // tab is open.
    void BindResourceSlot(const CResource& resource, int32_t fireworks);
    // Presses the resource tab.
    void ShowResourceTab();

    // --- World events, meteors, unlocks and warnings (map_events.cpp, map_warnings.cpp) ---
    void OnEvent(int32_t event);
    void DropMeteor();
    void UnlockBuildingGroup(int32_t scienceId);
    void AddPopulation(int32_t amount, int32_t kind, int32_t index);
    static int32_t GetPopulationMax() { return 2000; }
    // The id at a position of the table of text and picture ids, -1 outside it.
    int32_t GetInterfaceSprite(int32_t index);
    void ShowNoManaMessage(int32_t x, int32_t y);
    void ShowNoResourceMessage(int32_t x, int32_t y, const TArray<CResource*>* missing, float factor);
    void ShowCantPlaceMessage(int32_t x, int32_t y);
    void ShowNoBuilderMessage(int32_t x, int32_t y);
    void ShowNoCityHallMessage(int32_t x, int32_t y);
    void ShowLowUnitCapacityMessage(int32_t x, int32_t y);
    void ShowNoPathMessage(int32_t x, int32_t y);

    // --- Sciences (map_sciences.cpp) ---
    void BuildScienceGraph();

    // --- Achievements (map_achievements.cpp) ---
    // Updates every achievement and recounts the met ones.
    void UpdateAchievements(float dt);
    // The reward of the achievement id: a building kind made available, or a speed or storage
    // bonus, each announced as a found object; other ids have none.
    void ApplyAchievementReward(int32_t id);

    // --- The description file (map_descriptions.cpp) ---
    // Opens "data\description.dat" and loads it; a line on stderr when it cannot be opened.
    void ReadDescriptionFile();
    // 0 for a handle below 1; else the result of the level preparation.
    int32_t LoadDescriptions(int32_t handle);
    int32_t SaveDescriptions(int32_t handle);
    // Binds the records' texts and pictures, fills the id table; 1.
    int32_t PrepareLevel();

    // --- Mana, events, HUD, effects and the description lists of this records ---
    float ShownMana = 0.0f;
    float PreviousMana = 0.0f;
    float Mana = 0.0f;
    float ManaMax = 0.0f;
    float ManaFlash = 0.0f;  // +1 gain, -1 loss
    int32_t Kind8Discovered = 0;
    int32_t UnitCapacity = 0;
    TArray<CObjectCountDesc*> TypeCounts;
    TArray<CObjectCountDesc*> ProfessionCounts;
    TArray<int32_t> MapIdTable;
    int32_t DiaryFont = -1;
    TArray<CMapHitTestDesc*> MapHitTestDescs;
    TArray<CEffect*> ScreenEffects;

    // --- Screen-scaled frames, panels and the clock wipe (world/drawing/hint_frames.cpp) ---
    // Registers the picture sets below in their slots.
    void RegisterHintPictures();
    void DrawHintPanel(int32_t x, int32_t y, int32_t width, int32_t height, float alpha);
    // Style 0 brown, 1 grey; other styles draw nothing.
    void DrawHintButtonFrame(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, int32_t style);
    // The fourth value is not read.
    void DrawHintSeparator(int32_t x, int32_t y, int32_t width, int32_t unused, float alpha);
    // The picture revealed clockwise from twelve o'clock through the fraction progress of a turn.
    void DrawSpriteClockWipe(uint32_t word, float x, float y, float width, float height, TextureRecord* picture,
                             uint32_t colour, int32_t timeMs, float progress);
    HintPictureSlots hintPictures;

    // --- Population (world/map_population_placeholder.cpp) ---
    // Marks the building kinds that the current Population newly reaches from the previous one.
    void UnlockBuildingsByPopulation(int32_t previousPopulation);
    // The population the saved files keep: a running notice has already raised Population and
    // raises it again when it is loaded, so its starting value is kept instead.
    int32_t GetSavedPopulation() const;

    // --- Set-up (stand-in: world/map_init_placeholder.cpp) ---
    void Init();

    // --- Effect hooks (map_interface_ids.cpp) ---
    // A meteor's fall has ended on that cell.
    virtual void MeteorImpact(int32_t col, int32_t row);
    // The scene fonts of the rising texts and cards, and of the resource rows.
    int32_t MainTextFont = -1;
    int32_t ResourceFont = -1;
    // The gold of the caravan and of the ship on their way, formatted into the cards of
    // "OBJECT_CARAVAN" and "OBJECT_PORT".
    float TradeTimer = 0.0f;
    int32_t TradeGold = 0;
    float ShipTimer = 0.0f;
    int32_t ShipGold = 0;

    // --- What the tutorial tips ask of the world (map_tutorial_placeholder.cpp) ---
    // 1 when the click (release 0 for a press, 1 for a release) is the one the tip's step asks for.
    virtual int32_t IsTutorialClick(const char* tipName, int32_t release, int32_t code, int32_t position,
                                    CBuilding* target);
    // 1 when the world's condition for the tip's step holds.
    virtual int32_t IsTutorialStepDone(const char* tipName, CBuilding* target);
    // Counts a found object of the key (made with the picture when new) and announces it; the
    // new count, 0 for an empty key.
    virtual int32_t ShowFoundObject(const char* key, const char* picture);
    virtual void ResetMouseAction();
    virtual void AddResource(int32_t kind, float amount);
    // The first HUD list's control at an index, or null.
    CControl* GetControl(int32_t index) const { return index >= 0 && index < Controls.count ? Controls[index] : nullptr; }

    // Scroll flags of the arrow keys, in the order left, right, up, down.
    int32_t scrollFlags[4] = {0, 0, 0, 0};

    // --- Tutorial state ---
    TArray<CControl*> Controls;  // the first HUD list
    // Scene font indexes; entry 1 is the interface font of the tip texts.
    TArray<int32_t> FontIndexes;
    int32_t JunkCleared = 0;  // a junk or special site finished its clearing this level
    int32_t RandomFireOn = 0;
    int32_t RandomDamageOn = 0;

    // --- Statistics counters ---
    float BirdTimer = 0.0f;
    TArray<CMapBird*> Birds;
    float AutosaveTimer = 0.0f;
    float MeteorTimer = 5.0f;
    int32_t TreesGrownCount = 0;
    int32_t SpareStatCount = 0;
    int32_t JunkClearedCount = 0;
    int32_t ObjectsOpenedCount = 0;
    int32_t HandGatherCount = 0;
    int32_t RepairedCount = 0;
    int32_t FiresPutOutCount = 0;
    int32_t SwampCellCount = 1;
    int32_t Terrain14CellCount = 1;
    int32_t UnresearchedCount = 1;
    int32_t RevoltActive = 0;
    float SpeedBonus = 1.0f;
    float StorageBonus = 0.0f;
    int32_t QuestsCompletedCount = 0;
    int32_t QuestsMetOnOfferCount = 0;
    int32_t AchievementsDoneCount = 0;
    int32_t BuiltBuildingCount = 0;
    int32_t RoadCellCount = 0;
    TArray<CAchivmentDesc*> Achievements;
    float ShownPopulation = 0.0f;
    int32_t Population = 0;

    // --- Camera drift of an earthquake, disasters ---
    float QuakeShakeStep = 0.0f;
    float QuakeDirX = 0.0f;
    float QuakeDirY = 0.0f;
    float FireDisasterTimer = 0.0f;
    float DamageDisasterTimer = 0.0f;
    CCloud* CloudLayer = nullptr;
    TArray<CMapHighSelObjectDesc*> Highlights;

    // --- Camera ---
    float CameraMinX = 0.0f;
    float CameraMinY = 0.0f;
    float CameraX = 0.0f;
    float CameraY = 0.0f;
    float CameraTargetX = 1.0f;
    float CameraTargetY = 1.0f;

    // --- Mouse, research, found objects and quests ---
    int32_t UnitPressX = -1;
    int32_t UnitPressY = -1;
    int32_t PressedUnitId = -1;
    int32_t GoldSourceOn = 0;
    float ResearchTimer = 0.0f;
    int32_t ResearchScienceId = -1;
    float ResearchTimer2 = 0.0f;
    int32_t ResearchScienceId2 = -1;
    TArray<CObjectDesc*> ObjectDescs;
    TArray<CObjectDesc*> FoundObjects;
    int32_t QuestCountdown = 14;
    float QuestDelay = 1.0f;
    float SideQuestTimer = 0.0f;
    TArray<CQuest*> Quests;
    TArray<CQuest*> SpawnedQuests;
    TArray<QuestRef> Journal;
    int32_t RoadTool = -1;
    int32_t MouseMode = -1;
    int32_t HandOfGodAction = 0;
    int32_t ActionTargetId = -1;
    int32_t ActionCellCol = 0;
    int32_t ActionCellRow = 0;
    int32_t DraggedUnitId = -1;
    float CleanupTimer = 5.0f;
    TArray<CResource*> Resources;
    int32_t OpenZoneLevel = 0;

    // --- Placement (the ghost building or road and the result of its test) ---
    int32_t PreviewDrawn = 0;
    int32_t MovedBuildingId = -1;
    int32_t RoadStartCol = -1;
    int32_t RoadStartRow = -1;
    int32_t PlacementDesc = -1;
    int32_t PlacementCol = -1;
    int32_t PlacementRow = -1;
    int32_t PlacementWidth = 0;
    int32_t PlacementHeight = 0;
    int32_t PlacementResult = 0;
    int32_t PassabilityDirty = 1;
    int32_t CloudLayerDirty = 1;

    // --- Grid and cells ---
    TArray<int32_t> InnerOrder;
    int32_t MapWidth = 10;
    int32_t MapHeight = 10;
    int32_t CityHallId = -1;
    int32_t CityHallCol = 6;
    int32_t CityHallRow = 15;
    int32_t CityHallWidth = 0;
    int32_t CityHallHeight = 0;
    int32_t CellWidth = 10;
    int32_t CellHeight = 10;
    int32_t InnerCount = 5;
    int32_t CellRange[4] = {0, 0, 10, 10};
    int32_t HoverCol = -1;
    int32_t HoverRow = -1;
    TArray<CMapEllement*> VisibleCells;
    TArray<CMapEllement*> Cells;

    // --- Descriptions, buildings, villagers and sciences ---
    TArray<CBuildingDesc*> BuildingDescs;
    TArray<int32_t> BuildingIndex;
    TArray<CBuilding*> Buildings;
    TArray<int32_t> BurningBuildings;
    TArray<CScience*> Sciences;
    TArray<int32_t> ScienceIndex;
    TArray<CTreeDesc*> TreeDescs;
    TArray<CUnitDesc*> UnitDescs;
    TArray<int32_t> UnitIndex;
    TArray<CUnit*> Units;
    TArray<int32_t> MeetCandidates;
};

extern CMap* g_pMap;

// Scene texture indexes of the meteor (8 frames) and lightning (3 frames) pictures, -1 until the
// world registers them.
extern int32_t MeteorPicture;
extern int32_t LightningPicture;

// Type-code groups of the placement rules.
bool IsBuildingType20To22(int32_t typeCode);
bool IsBuildingType48To53(int32_t typeCode);
