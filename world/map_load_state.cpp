// Reading the saved game: the level is cleared, read section by section and
// prepared. A file that ends early or whose cells do not fill the grid is
// damaged: the scene hears of it, and the world is left on a blank grid,
// prepared.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/screen_scale.h"
#include "engine/files/file_log.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit.h"
#include "world/map.h"
#include "world/map_achievements.h"
#include "world/map_ellement.h"
#include "world/map_field.h"
#include "world/map_gold_source.h"
#include "world/map_setup.h"
#include "world/map_state_fields.h"
#include "world/records/achivment_desc.h"
#include "world/records/desc_io.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/rule_constants.h"
#include "world/tips/tutorial_progress.h"

namespace {
// Far above what the quests' rewards and the altars together give.
constexpr float kLoadManaMax = 1.0e6f;

// The end of the file: the tutorial step and the capacity tips' marks. A file from before they were
// kept ends without them and loads with none; a damaged end is left out, the level still loads.
void LoadStateTutorial(CMap& map, int32_t h) {
    constexpr int32_t kLengthBytes = 2, kMarksBytes = 12, kLongestStep = 64;
    if (DescBytesLeft(h) <= 0) return;
    // Nothing is read past the end: a cut end would mark the whole save as damaged.
    const int32_t length = DescBytesLeft(h) >= kLengthBytes ? DescReadInt(h, kLengthBytes) : -1;
    if (length < 0 || length > kLongestStep || DescBytesLeft(h) < length + kMarksBytes) {
        filesLog("saved game: the tutorial step at its end is cut short or too long; the tutorial is not resumed");
        return;
    }
    std::string step;
    for (int32_t k = 0; k < length; ++k) step += static_cast<char>(DescReadByte(h));
    map.Tips.TutorialStep = step;
    if (!step.empty() && !IsTutorialStep(step))
        filesLog("saved game: the tutorial step \"%s\" is none of this game's; it is kept as saved", step.c_str());
    map.Tips.ScienceTipCapacity = DescReadInt(h, 4);
    map.Tips.ResourceTipCapacity = DescReadInt(h, 4);
    // The mana maximum the tip was last shown at; -1 for none yet.
    map.Tips.ManaTipCapacity = DescClampSaved(DescReadFloat(h), -1.0f, kLoadManaMax, "mana tip mark", -1.0f);
}

// The capacity a building adds by its type code at effective levels 0, 1 and 2.
struct LoadCapacityBonus {
    int32_t typeCode;
    int32_t MapEconomy::*intField;
    float& (*floatField)(CMap&);
    int32_t bonus[3];
};
constexpr LoadCapacityBonus kLoadCapacityBonuses[] = {
    {7, &MapEconomy::ResourceCapacity, nullptr, {20, 35, 50}},
    {14, &MapEconomy::UnitCapacity, nullptr, {5, 10, 15}},
    {17, nullptr, &MapField<&CMap::ManaBar, &MapMana::ManaMax>, {10, 20, 30}},
    {18, nullptr, &MapField<&CMap::ManaBar, &MapMana::ManaMax>, {30, 60, 100}},
    {23, &MapEconomy::ScienceCapacity, nullptr, {50, 70, 90}},
    {24, &MapEconomy::ScienceCapacity, nullptr, {300, 500, 700}},
};

// Clear starts a level with this quest delay; nothing raises it later.
constexpr float kLoadQuestDelayMax = 1.0f;
// How far the camera can lie from the map's corner on one axis: the map's own size in pixels, or
// the screen's where that is larger (the world's step keeps the camera to the narrower range).
float LoadCameraReach(float mapExtent, int32_t screen) {
    const float reach = std::max(mapExtent, static_cast<float>(screen));
    return std::isfinite(reach) && reach > 0.0f ? reach : 0.0f;
}

// The header's values that were no number and that the sections read after it give back: a
// speed or storage bonus the granted achievements give, and a research whose science is not
// researched yet, which runs on.
struct LoadUnreadHeader {
    bool speedBonus = false, storageBonus = false, research = false, research2 = false;
};

// The header's numbers as their rules leave them: a damaged save could otherwise keep a caravan
// on its way, a research running or the disasters waiting for good, or spread a number that is
// not one (a speed bonus that is not finite moves every villager nowhere). A value that is no
// number never takes what the player has: the disasters wait their longest, the mana fills the bar
// and the rest is given back once the sections are read (MendUnreadHeader).
LoadUnreadHeader ClampLoadedHeader(CMap& map) {
    const RuleConstants& r = g_ruleConstants;
    LoadUnreadHeader unread;
    unread.speedBonus = !std::isfinite(map.Economy.SpeedBonus);
    unread.storageBonus = !std::isfinite(map.Economy.StorageBonus);
    unread.research = !std::isfinite(map.Research.ResearchTimer);
    unread.research2 = !std::isfinite(map.Research.ResearchTimer2);
    const Vector2f extent = map.Grid.PixelExtent();
    const float reachX = LoadCameraReach(extent.x, ScreenScaleWidth()),
                reachY = LoadCameraReach(extent.y, ScreenScaleHeight());
    // A target at or left of the corner is a point the camera glides to; any other value is none
    // (the game writes the obelisk's and the zone opener's focus there, which lie right of it).
    constexpr float kNoTarget = std::numeric_limits<float>::max();
    const float fireWait = r.FireDisasterDelayMin + r.FireDisasterDelayRange,
                damageWait = r.DamageDisasterDelayMin + r.DamageDisasterDelayRange;
    const struct {
        float& (*field)(CMap&);
        float low, high, fallback;
        const char* name;
    } fields[] = {
        {&MapField<&CMap::Economy, &MapEconomy::SpeedBonus>, 1.0f, AchievementBonusCeiling(true), 1.0f, "speed bonus"},
        {&MapField<&CMap::Economy, &MapEconomy::StorageBonus>, 0.0f, AchievementBonusCeiling(false), 0.0f,
         "storage bonus"},
        {&MapField<&CMap::Economy, &MapEconomy::CycleTimer>, 0.0f, r.ProductionCycleLength, 0.0f, "cycle timer"},
        {&MapField<&CMap::Research, &MapResearch::ResearchTimer>, 0.0f, r.ResearchTime, 0.0f, "research timer"},
        {&MapField<&CMap::Research, &MapResearch::ResearchTimer2>, 0.0f, r.ResearchTime, 0.0f, "second research timer"},
        {&MapField<&CMap::Trade, &MapTrade::TradeTimer>, 0.0f, r.TradeArrivalTime, 0.0f, "trade timer"},
        {&MapField<&CMap::Trade, &MapTrade::ShipTimer>, 0.0f, r.TradeArrivalTime, 0.0f, "ship timer"},
        {&MapField<&CMap::Trade, &MapTrade::ShipFade>, 0.0f, 1.0f, 0.0f, "ship fade"},
        {&MapField<&CMap::Camera, &MapCamera::CameraX>, -reachX, 0.0f, 0.0f, "camera x"},
        {&MapField<&CMap::Camera, &MapCamera::CameraY>, -reachY, 0.0f, 0.0f, "camera y"},
        {&MapField<&CMap::Camera, &MapCamera::CameraMinX>, -reachX, 0.0f, 0.0f, "camera minimum x"},
        {&MapField<&CMap::Camera, &MapCamera::CameraMinY>, -reachY, 0.0f, 0.0f, "camera minimum y"},
        {&MapField<&CMap::Camera, &MapCamera::CameraTargetX>, -reachX, kNoTarget, 1.0f, "camera target x"},
        {&MapField<&CMap::Camera, &MapCamera::CameraTargetY>, -reachY, kNoTarget, 1.0f, "camera target y"},
        // Not a number: the start level's maximum, which the bar and the god powers begin with.
        {&MapField<&CMap::ManaBar, &MapMana::ManaMaxBase>, 0.0f, kLoadManaMax, map.ManaBar.StartManaMaxBase,
         "mana maximum"},
        // A disaster does not strike at once for a wait that is no number.
        {&MapField<&CMap::Disasters, &MapDisasters::FireDisasterTimer>, 0.0f, fireWait, fireWait,
         "fire disaster timer"},
        {&MapField<&CMap::Disasters, &MapDisasters::DamageDisasterTimer>, 0.0f, damageWait, damageWait,
         "damage disaster timer"},
    };
    for (const auto& f : fields) f.field(map) = DescClampSaved(f.field(map), f.low, f.high, f.name, f.fallback);
    // The mana gathered, when no number, fills the bar to its maximum rather than emptying it.
    map.ManaBar.Mana = DescClampSaved(map.ManaBar.Mana, 0.0f, kLoadManaMax, "mana", map.ManaBar.ManaMaxBase);
    return unread;
}

// The header's values that were no number, from the sections read after it.
void MendUnreadHeader(CMap& map, const LoadUnreadHeader& unread) {
    if (unread.speedBonus) map.Economy.SpeedBonus = AchievementBonusGranted(map, true);
    if (unread.storageBonus) {
        // The capacity counted at the start of the sections took the bonus as 0.
        const float bonus = AchievementBonusGranted(map, false);
        const int64_t capacity = static_cast<int64_t>(map.Economy.ResourceCapacity) + TruncToIntClamped(bonus) -
                                 TruncToIntClamped(map.Economy.StorageBonus);
        map.Economy.StorageBonus = bonus;
        map.Economy.ResourceCapacity = static_cast<int32_t>(std::clamp<int64_t>(capacity, 0, INT32_MAX));
    }
    // A research on its way keeps running: it waits its whole time again.
    const struct {
        bool unread;
        float& timer;
        int32_t science;
        const char* name;
    } slots[] = {
        {unread.research, map.Research.ResearchTimer, map.Research.ResearchScienceId, "research timer"},
        {unread.research2, map.Research.ResearchTimer2, map.Research.ResearchScienceId2, "second research timer"}};
    for (const auto& slot : slots) {
        const CScience* s = slot.unread ? map.Research.FindScience(slot.science) : nullptr;
        if (!s || s->Progress >= s->PointsCost) continue;
        slot.timer = g_ruleConstants.ResearchTime;
        filesLog("saved game: the %s was no number while science %d was being researched; it waits %g s again",
                 slot.name, slot.science, static_cast<double>(slot.timer));
    }
    if (unread.speedBonus || unread.storageBonus)
        filesLog("saved game: a bonus that was no number is what the granted achievements give (speed %g, storage %g)",
                 static_cast<double>(map.Economy.SpeedBonus), static_cast<double>(map.Economy.StorageBonus));
}

void LoadStateFields(CMap& map, int32_t handle, const MapStateField* fields, size_t n) {
    for (size_t k = 0; k < n; ++k) {
        if (fields[k].floatField)
            fields[k].floatField(map) = DescReadFloat(handle);
        else
            fields[k].intField(map) = DescReadInt(handle, fields[k].width);
    }
}

// The level a building's bonus counts at: one lower while its construction
// runs, -1 for none.
int32_t LoadEffectiveLevel(CMap& map, const CBuilding& b) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(b.DescIndex);
    const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(b.Level) : nullptr;
    const int32_t effective = level && b.Progress >= level->Work ? b.Level : b.Level - 1;
    return effective > 2 ? 2 : effective;
}

void LoadAddCapacityBonus(CMap& map, const CBuilding& b) {
    const CBuildingDesc* desc = map.BuildingReg.GetBuildingDesc(b.DescIndex);
    if (!desc) return;
    const int32_t level = LoadEffectiveLevel(map, b);
    if (level >= 0)
        for (const LoadCapacityBonus& bonus : kLoadCapacityBonuses) {
            if (bonus.typeCode != desc->TypeCode) continue;
            if (bonus.intField) map.Economy.*bonus.intField += bonus.bonus[level];
            if (bonus.floatField) bonus.floatField(map) += static_cast<float>(bonus.bonus[level]);
        }
    const CMapEllement* origin = map.Grid.GetEllement(b.Col, b.Row);
    if (b.DescIndex >= 48 && b.DescIndex <= 55 && origin && origin->TerrainType == Terrain::TempleGround)
        ++map.Upkeep.Terrain15SiteCounting;
}

// Reads the sections after the header; false once the data has ended or the
// cells do not fill the grid.
bool LoadStateSections(CMap& map, int32_t h) {
    int32_t n = DescReadInt(h, 1);
    TArray<int32_t> stocks;
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) stocks.Add(DescReadInt(h, 2));
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        const int32_t shown = DescReadInt(h, 1);
        if (k >= map.Economy.Resources.count || !map.Economy.Resources[k]) continue;
        map.Economy.Resources[k]->Stock = stocks[k];
        map.Economy.Resources[k]->ShownStock = static_cast<float>(stocks[k]);
        map.Economy.Resources[k]->ShownOnHud = shown;
    }

    n = DescReadInt(h, 2);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        auto* cell = new CMapEllement(0, 0);
        cell->Load(h);
        if (cell->Col == 0 && cell->Row == 2) cell->TerrainType = Terrain::Closed;
        map.Grid.Cells.Add(cell);
    }
    if (DescReadFailed(h)) return false;
    if (map.Grid.MapWidth < 0 || map.Grid.MapHeight < 0 ||
        map.Grid.Cells.count != map.Grid.MapWidth * map.Grid.MapHeight) {
        filesLog("saved game: %d cells for a map of %d x %d", map.Grid.Cells.count, map.Grid.MapWidth,
                 map.Grid.MapHeight);
        return false;
    }

    CBuilding::ResetIdCounter();
    CUnit::ResetIdCounter();
    map.Economy.Kind8Discovered = DescReadInt(h, 1);
    map.Tips.ScienceTipTimer = map.Tips.ResourceTipTimer = map.Tips.ManaTipTimer = 10.0f;
    map.Economy.UnitCapacity = 5;
    const int64_t capacity = static_cast<int64_t>(TruncToIntClamped(map.Economy.StorageBonus)) + 50;
    map.Economy.ResourceCapacity = static_cast<int32_t>(std::min<int64_t>(capacity, INT32_MAX));
    map.Economy.ScienceCapacity = 0;
    map.Upkeep.Terrain15SiteCounting = map.Upkeep.Terrain15SiteCount = 0;
    n = DescReadInt(h, 2);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        auto* building = new CBuilding();
        building->Load(h);
        map.BuildingReg.AddBuilding(building);
        LoadAddCapacityBonus(map, *building);
    }
    n = DescReadInt(h, 2);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        auto* unit = new CUnit();
        unit->Load(h);
        map.UnitReg.AddUnit(unit);
    }

    for (int32_t k = 0; k < map.Records.Achievements.count; ++k)
        if (map.Records.Achievements[k]) map.Records.Achievements[k]->ResetProgress();
    n = DescReadInt(h, 1);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        const int32_t met = DescReadInt(h, 1), active = DescReadInt(h, 1);
        const float held = DescReadFloat(h);
        const int32_t granted = DescReadInt(h, 1);
        CAchivmentDesc* a = k < map.Records.Achievements.count ? map.Records.Achievements[k] : nullptr;
        if (!a) continue;
        a->IsMet = met;
        a->IsActive = active;
        char what[48];
        std::snprintf(what, sizeof what, "achievement %d hold time", k);
        a->HeldTime = a->KeepLoadedHeldTime(held, what);
        a->IsGranted = granted;
    }
    n = DescReadInt(h, 1);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        const int32_t progress = DescReadInt(h, 2);
        CScience* s = k < map.Research.Sciences.count ? map.Research.Sciences[k] : nullptr;
        if (s) s->Progress = progress < 0 ? 0 : progress > s->PointsCost ? s->PointsCost : progress;
    }

    const std::unique_ptr<CQuest> spareQuest = std::make_unique<CQuest>();
    n = DescReadInt(h, 2);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        CQuest* quest =
            k < map.QuestLog.Quests.count && map.QuestLog.Quests[k] ? map.QuestLog.Quests[k] : spareQuest.get();
        quest->LoadState(h);
    }
    CObjectDesc spareObject;
    n = DescReadInt(h, 1);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k)
        (k < map.Records.ObjectDescs.count && map.Records.ObjectDescs[k] ? map.Records.ObjectDescs[k] : &spareObject)
            ->ReadCount(h);
    n = DescReadInt(h, 1);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        auto* object = new CObjectDesc();
        object->Read(h);
        object->ReadCount(h);
        map.Records.FoundObjects.Add(object);
    }
    n = DescReadInt(h, 2);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        auto* quest = new CQuest();
        quest->Load(h);
        quest->KeepLoadedSideQuest();
        quest->LoadState(h);
        map.QuestLog.SpawnedQuests.Add(quest);
    }
    n = DescReadInt(h, 2);
    for (int32_t k = 0; k < n && !DescReadFailed(h); ++k) {
        const int32_t list = DescReadInt(h, 2), index = DescReadInt(h, 2);
        const TArray<CQuest*>& quests = list == 0 ? map.QuestLog.Quests : map.QuestLog.SpawnedQuests;
        const CQuest* quest = index >= 0 && index < quests.count ? quests[index] : nullptr;
        if (quest && quest->IsStarted) map.QuestLog.Journal.Add(QuestRef{list, index});
    }
    map.QuestLog.QuestCountdown = DescReadInt(h, 1);
    map.QuestLog.QuestDelay = DescClampSaved(DescReadFloat(h), 0.0f, kLoadQuestDelayMax, "quest delay");
    if (DescReadFailed(h)) return false;
    LoadStateTutorial(map, h);
    return true;
}
}  // namespace

void CMap::LoadState(int32_t handle) {
    if (handle <= 0 || !g_pScene) return;
    DropTutorialTips();
    Clear();
    for (int32_t k = 0; k < BuildingReg.BuildingDescs.count; ++k)
        if (BuildingReg.BuildingDescs[k])
            BuildingReg.BuildingDescs[k]->PlacedCount = BuildingReg.BuildingDescs[k]->IsNew =
                BuildingReg.BuildingDescs[k]->NewSeen = 0;
    Grid.DeleteCells();
    Upkeep.FarCellTime = 0.0f;
    Upkeep.SpreadTimer = 1.0f;
    PassGrids.PassabilityDirty = 1;
    Grid.CloudLayerDirty = 1;

    const int32_t h = handle;
    LoadStateFields(*this, h, kMapStateHead, sizeof kMapStateHead / sizeof kMapStateHead[0]);
    Economy.ShownPopulation = static_cast<float>(Economy.Population);
    g_pScene->LoadProgressScreens(h);
    LoadStateFields(*this, h, kMapStateTail, sizeof kMapStateTail / sizeof kMapStateTail[0]);
    const LoadUnreadHeader unread = ClampLoadedHeader(*this);
    ManaBar.ShownMana = ManaBar.PreviousMana = ManaBar.Mana;
    ManaBar.ManaMax = ManaBar.ManaMaxBase;
    if (Scenery.MapEdgesOpened) Scenery.MapEdgesFade = 1.0f;
    ManaBar.ManaFlash = 0.0f;
    const int32_t goldSource = GoldSource.GoldSourceOn;

    if (!LoadStateSections(*this, h)) {
        filesLog(
            "saved game: the file ends early or its cells do not fill the "
            "grid; the level starts blank");
        g_pScene->MarkReadDamaged();
        Clear();
        Grid.SetUpGrid();
    } else {
        MendUnreadHeader(*this, unread);
        SetGoldSource(Grid, GoldSource, PassGrids, goldSource);
    }
    PrepareLevel(*this);
}
