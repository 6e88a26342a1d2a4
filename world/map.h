#pragma once
#include <cstdint>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"
#include "game/scene/scene_world.h"
#include "settlement/units/unit_action.h"
#include "world/drawing/hint_pictures.h"
#include "world/interface_entries.h"
#include "world/map_access.h"
#include "world/map_acts.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_controls_hooks.h"
#include "world/map_disaster_timers.h"
#include "world/map_economy.h"
#include "world/map_effect_lists.h"
#include "world/map_fonts.h"
#include "world/map_gold_source.h"
#include "world/map_grid.h"
#include "world/map_hint_area.h"
#include "world/map_hit_tests.h"
#include "world/map_mana.h"
#include "world/map_milestones.h"
#include "world/map_placement_state.h"
#include "world/map_quest_log.h"
#include "world/map_records.h"
#include "world/map_research.h"
#include "world/map_scenery.h"
#include "world/map_sight.h"
#include "world/map_stats.h"
#include "world/map_tip_timers.h"
#include "world/map_trade.h"
#include "world/map_tree_kinds.h"
#include "world/map_units.h"
#include "world/map_upkeep.h"
#include "world/mouse_mode.h"
#include "world/paths/pass_grids.h"
#include "world/records/hit_test_desc.h"

class CMapEllement;
class CTree;
class CResource;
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
class CControl;

// The one world object: the staggered grid of diamond cells and the camera over it, the
// registries of every object of a level, and the rules that act on areas of the grid. Everything
// else in the world refers to its objects by id or index through it.
class CMap : public CSceneWorld {
public:
    CMap();
    virtual ~CMap();
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    // --- The player's controls over the world (world/map_controls_hooks.h) ---
    // How every world makes its controls; the interaction layer installs it.
    static MapControlsMaker& ControlsMaker();
    // This world's controls, made on first use; null while no maker is installed.
    CMapControlsHooks* Controls();

    // --- The frame (the world's step and its drawing) ---
    // The world's step of dt seconds (map_update*.cpp); 1.
    virtual int32_t Update(float dt);
    virtual void Draw(float alpha);

    // --- Input the scene passes on when no tip or window takes it; 1 when consumed ---
    // Handed to the controls (interaction/map_press.cpp, map_release.cpp, map_pointer_move.cpp);
    // 0 without them.
    virtual int32_t OnInput(int32_t code, int32_t position);
    virtual int32_t OnMouseButtonUp(int32_t code, int32_t position);
    virtual int32_t OnMouseMove(int32_t code, int32_t position);
    // Every building, villager and highlight loses its hover and selection (map_highlights.cpp).
    virtual void ClearSelection();

    // --- The saved world and the achievement progress, through the scene's file handles ---
    // The saved game (map_load_state.cpp, map_save_state.cpp). Loading replaces the level whole
    // and ends with the level preparation; saving refuses (0, with a log line, nothing written) a
    // world whose sizes, places, ids, levels or counts its fields cannot hold.
    virtual void LoadState(int32_t handle);
    virtual int32_t SaveState(int32_t handle);
    // 1 when SaveState can write the world; the first thing it cannot hold is logged.
    int32_t CanSaveState();
    // 0 when the grid from "data/map.ini" is unusable: no save is written from it.
    virtual int32_t HasUsableGrid() { return Grid.IsUsable() ? 1 : 0; }
    virtual int32_t LoadAchivProgress(int32_t handle);
    virtual void SaveAchivProgress(int32_t handle);
    virtual int32_t WriteDescriptionFile();

    // --- Resets (map_resets.cpp) ---
    // Empties what the description file provides and puts the view back to its idle state.
    void Reset();
    // Empties what a level provides; descriptions, sciences and achievements stay.
    virtual void Clear();

    // The world's rules over several concerns are free functions taking the concerns they use (or
    // the world, when they use many), in headers of their concern: placement
    // (world/map_placement.h), areas (world/map_area.h), passability and road links
    // (world/paths/map_passability.h, map_road_links.h), the draw order
    // (world/paths/map_draw_order.h), lookups (world/map_lookups.h), the small world operations
    // (world/map_world_ops.h), highlights (world/map_highlights.h), events and unlocks
    // (world/map_events.h), resources with the mana and the HUD (world/map_resources.h), the shop's
    // lists (world/map_build_tabs.h), achievements (world/map_achievements.h) and the quest step
    // (world/map_quest_step.h).

    // --- Meteors ---
    // A meteor's fall has ended on that cell: dust, and on a free open cell a finished meteor stone
    // (map_meteor_spawn.cpp).
    virtual void MeteorImpact(int32_t col, int32_t row);

    // --- Set-up (map_init.cpp; the resize, the level preparation and the description file are in
    // world/map_setup.h and world/map_descriptions.h) ---
    // Empties the world, binds fonts, names and text tables, sizes the grid, fills the id table,
    // builds the HUD, reads the description file and the start save and starts a new game.
    void Init();

    // --- Disasters (map_disasters.cpp; the others in world/map_disasters.h) ---
    // A lightning on a random cell of the building's plot, else on the cell (col, row), else (a
    // negative coordinate) under a random point of the screen; the crowd takes fright.
    virtual void LightningStrike(CBuilding* building, int32_t col, int32_t row);

    // Counts a found object of the key (made with the picture when new) and announces it; the
    // new count, 0 for an empty key. A new key without a picture is counted silently
    // (map_found_object.cpp).
    virtual int32_t ShowFoundObject(const char* key, const char* picture);

    // --- Screen-scaled frames and panels (world/drawing/hint_frames.cpp), the scene fonts of the
    // rising texts and cards and of the resource rows ---
    HintPictureSlots HintPictures;
    MapFonts Fonts;

    // ===== The world's fields, in their declaration order =====
    // The arrow keys held, the scroll's inertia and the camera.
    MapCamera Camera;
    // The grid of cells, its geometry and the cells drawn this frame.
    MapGrid Grid;
    // Statistics the achievements watch.
    MapStats Stats;
    // The resource accounts, capacities, production cycle, bonuses and population.
    MapEconomy Economy;
    // The caravan and the ship on their way, and the ship at the port.
    MapTrade Trade;
    // What the last frame drew, for the ambient sound.
    MapSight Sight;
    MapDisasters Disasters;
    MapTips Tips;
    // The gold source cell's switch and its flash.
    MapGoldSource GoldSource;
    MapResearch Research;
    MapQuestLog QuestLog;
    // The building kinds, the buildings, their index by id and the city hall (world/map_buildings.h).
    MapBuildings BuildingReg;
    // The villager kinds, the villagers, their index by id and the name lists (world/map_units.h).
    MapUnits UnitReg;
    // This frame's hit-test records and the level's map objects (world/map_hit_tests.h).
    MapHitTests HitTesting;
    MapTreeKinds TreeKinds;
    // Cost grids (10 passable, 200 blocked), allocated with new[] and freed by the world.
    MapPassGrids PassGrids;
    // The mana and its bar.
    MapMana ManaBar;

    // The player's act and the placement under way (world/map_acts.h, world/map_placement_state.h).
    MapActs Acts;
    MapPlacement Placement;
    // Birds, water, clouds and the opened edge; the running effects.
    MapScenery Scenery;
    MapEffectLists EffectLists;
    // Achievements, highlights, found objects, counts and the id table.
    MapRecords Records;
    MapMilestones Milestones;
    MapUpkeep Upkeep;
    MapHintArea HintArea;

private:
    std::unique_ptr<CMapControlsHooks> controls_;
};
