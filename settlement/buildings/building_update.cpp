// The building's per-frame step: production, its clocks and fades, the zone it opens, its quest
// sign and hover hint, construction and completion, and once built its workers, fire, animation
// clocks with their sounds and an obelisk's condition; last its own effects.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/screen_scale.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"
#include "game/tips/tips.h"
#include "settlement/buildings/building.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit.h"
#include "world/effects/card_effects.h"
#include "world/map_access.h"
#include "world/map_buildings.h"
#include "world/map_camera.h"
#include "world/map_economy.h"
#include "world/map_effect_lists.h"
#include "world/map_ellement.h"
#include "world/map_grid.h"
#include "world/map_quest_log.h"
#include "world/map_research.h"
#include "world/map_units.h"
#include "world/map_upkeep.h"
#include "world/paths/map_passability.h"
#include "world/paths/pass_grids.h"
#include "world/records/condition_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// Hover hint: the tooltip waits a second of hovering, then fades in over half a second; it
// fades out three times as fast.
constexpr float kUpdateHoverDelay = 1.0f;
constexpr float kUpdateTooltipIn = 2.0f;
constexpr float kUpdateTooltipOut = 3.0f;
// A zone opening speeds up by 5 cells a second each second and ends past 10 cells.
constexpr float kUpdateZoneAcceleration = 5.0f;
constexpr float kUpdateZoneEnd = 10.0f;
// Descriptions whose construction finds a science when it crosses a work mark.
constexpr int32_t kUpdateScienceSiteA = 35;
constexpr float kUpdateScienceMarkA = 30.0f;
constexpr int32_t kUpdateScienceSiteB = 99;
constexpr float kUpdateScienceMarkB = 20.0f;
constexpr float kUpdateScienceFoundTime = 4.0f;

float UpdateClamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// The theatre's performers: one record per worker animation of the level.
void UpdateTheatre(TArray<CTheatreWorkAnimFactorDesc*>& factors, const CBuildingLevelDesc& level, float dt) {
    while (factors.count < level.WorkerAnimations.count) factors.Add(new CTheatreWorkAnimFactorDesc());
    for (int32_t k = 0; k < factors.count; ++k)
        if (factors[k]) factors[k]->Advance(dt);
}

// Builders no longer at this site (gone, of another profession, sent elsewhere) are dropped.
void UpdateCleanBuilders(CBuilding& b) {
    for (int32_t k = 0; k < b.Builders.count;) {
        const CUnit* u = WorldUnitReg().FindUnit(b.Builders[k]);
        if (u && u->GetKind() == 0 && u->WorkBuildingId == b.Id) {
            ++k;
            continue;
        }
        b.Builders.RemoveAt(k);
    }
}

// A few sites find the cheapest science when their work crosses a mark.
void UpdateScienceFound(const CBuilding& b, float before, float after) {
    if (WorldResearch().ResearchTimer2 > 0.0f) return;
    const bool crossed =
        (b.DescIndex == kUpdateScienceSiteA && before < kUpdateScienceMarkA && kUpdateScienceMarkA <= after) ||
        (b.DescIndex == kUpdateScienceSiteB && before < kUpdateScienceMarkB && kUpdateScienceMarkB <= after);
    if (!crossed) return;
    WorldResearch().ResearchScienceId2 = WorldResearch().FindCheapestScience();
    if (WorldResearch().ResearchScienceId2 < 0) return;
    WorldResearch().ResearchTimer2 = kUpdateScienceFoundTime;
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    WorldEffectLists().ScreenEffects.Add(
        new CScienceFoundEffect(0, w / 2.0f, h / 2.0f, WorldResearch().ResearchScienceId2));
    if (g_pMusicManager) g_pMusicManager->PlaySoundByName("science_found");
}

// The dust runs on two steps past its own clock while the builders work, and stops emitting when
// they stop.
void UpdateSiteDust(CBuilding& b, float power, float dt) {
    if (power > 0.0f && b.GetSiteEffects().count == 0) {
        b.CreateSiteEffects();
        return;
    }
    for (int32_t k = 0; k < b.GetSiteEffects().count; ++k) {
        auto* dust = dynamic_cast<CParticleEffect*>(b.GetSiteEffects()[k]);
        if (dust) dust->emitDuration = power > 0.0f ? dust->elapsed + 2.0f * dt : dust->elapsed;
    }
}

bool UpdateIsPaused() {
    const bool window = g_pScene && g_pScene->MenuCount() > 0;
    return window || (g_pTips && g_pTips->GetActiveTip());
}

// Advances an animation clock of the parts by eff x dt: it loses its period once it reaches it;
// without a period it stops where the parts have nothing more to show (building_animation.h).
float UpdateAdvanceClock(float clock, float step, float period, const TArray<CBuildingAnimation*>& parts) {
    clock += step;
    if (period > 0.0f) return clock >= period ? std::fmod(clock, period) : clock;
    return std::fmin(clock, BuildingAnimClockReach(parts, period));
}

// The sounds of a clock's step from old to now, wrapped through its period.
template <typename PlayFn>
void UpdateClockSounds(float old, float now, float period, PlayFn play) {
    if (old > now) {
        play(old, period);
        play(0.0f, now);
    } else {
        play(old, now);
    }
}

// Every effect of a list follows the plot's front tip; finished ones go.
void UpdateEffectList(TArray<CEffect*>& list, const Vector2f& tip, float dt) {
    for (int32_t k = 0; k < list.count;) {
        CEffect* effect = list[k];
        if (auto* particles = dynamic_cast<CParticleEffect*>(effect)) {
            particles->offsetX = tip.x;
            particles->offsetY = tip.y;
        }
        if (effect) effect->Update(dt);
        if (effect && !effect->finished) {
            ++k;
            continue;
        }
        delete effect;
        list.RemoveAt(k);
    }
}

// Plays every part of a list whose sound starts in [from, to) at the sprite centre on screen.
void UpdatePlayPartSounds(const CBuilding& b, const TArray<CBuildingAnimation*>& parts, float from, float to) {
    if (!b.IsBuilt() || !g_pMusicManager) return;
    float x = 0.0f, y = 0.0f;
    b.GetSpriteCentre(&x, &y);
    for (int32_t k = 0; k < parts.count; ++k) {
        const CBuildingAnimation* part = parts[k];
        if (!part || part->SoundName.empty()) continue;
        const float t = part->StartTime + part->SoundDelay;
        if (from <= t && t < to)
            g_pMusicManager->PlaySoundAtPoint(part->SoundName.c_str(), static_cast<int32_t>(x + WorldCamera().CameraX),
                                              static_cast<int32_t>(y + WorldCamera().CameraY));
    }
}
}  // namespace

void CBuilding::UpdateZoneOpening(const CBuildingDesc* desc, float dt) {
    ZoneSpeed += kUpdateZoneAcceleration * dt;
    const int32_t r0 = static_cast<int32_t>(std::floor(ZoneRadius));
    ZoneRadius += ZoneSpeed * dt;
    const int32_t r1 = static_cast<int32_t>(std::floor(ZoneRadius));
    if (r1 != r0 && desc && OpenZoneRing(r1) > 0) {
        WorldGrid().CloudLayerDirty = 1;
        WorldPassGrids().PassabilityDirty = 1;
    }
    if (ZoneRadius > kUpdateZoneEnd) {
        ZoneSpeed = ZoneRadius = 0.0f;
        ZoneOpening = 0;
        if (desc) OpenZone(*g_pMap, desc->ZoneTag, 1);
    }
}

void CBuilding::UpdateQuestSign(float dt) {
    if (LinkedQuestId < 0) {
        QuestSignAlpha = std::fmax(QuestSignAlpha - 4.0f * dt, 0.0f);
    } else {
        QuestSignAlpha = std::fmin(QuestSignAlpha + 2.0f * dt, 1.0f);
        const CQuest* quest = WorldQuestLog().FindQuestById(LinkedQuestId);
        if (!quest) {
            LinkedQuestId = -1;
        } else if (quest->IsGenerated && quest->AcceptTimeLeft < 0.5f) {
            QuestSignAlpha = std::fmax(std::fmin(QuestSignAlpha, 2.0f * quest->AcceptTimeLeft), 0.0f);
            if (quest->AcceptTimeLeft <= 0.0f) LinkedQuestId = -1;
        }
    }
    QuestSignPhases[0] += 0.7f * dt;
    if (QuestSignPhases[0] >= 1.0f) QuestSignPhases[0] -= 1.0f;
    QuestSignPhases[1] = QuestSignPhases[2] = QuestSignPhases[0];
    UpdateQuestSignOffsets();
}

void CBuilding::UpdateHoverHint(float dt) {
    if (LinkedQuestId >= 0) IsSelected = 0;
    if (IsSelected) {
        TooltipAlpha = 0.0f;
        HoverTime = 0.0f;
    } else if (IsHovered) {
        HoverTime += dt;
        if (HoverTime < kUpdateHoverDelay) {
            TooltipAlpha = std::fmax(TooltipAlpha - kUpdateTooltipOut * dt, 0.0f);
        } else {
            HoverTime = kUpdateHoverDelay;
            TooltipAlpha = std::fmin(TooltipAlpha + kUpdateTooltipIn * dt, 1.0f);
        }
    } else {
        TooltipAlpha -= kUpdateTooltipOut * dt;
        if (TooltipAlpha < 0.0f) {
            TooltipAlpha = 0.0f;
            HoverTime = 0.0f;
        }
    }
    if (TooltipAlpha <= 0.0f) TooltipX = TooltipY = -1;
}

void CBuilding::UpdateConstruction(const CBuildingLevelDesc& level, float dt) {
    UpdateCleanBuilders(*this);
    RunAnimAlpha = 0.0f;
    const float power = BuildersPower();
    const float before = Progress;
    if (!UpdateIsPaused()) Progress += power * dt;
    UpdateScienceFound(*this, before, Progress);
    UpdateSiteDust(*this, power, dt);
    if (GetType() == BuildingType::ForestClearing) FellTrees();
    if (Progress >= level.Work) {
        Progress = level.Work;
        OnConstructionDone();
    }
}

// An obelisk whose condition is met glows, grows a level and opens its zone.
void CBuilding::UpdateObelisk(const CBuildingDesc& desc) {
    RunAnimAlpha = 0.0f;
    if (!Condition->Evaluate()) return;
    float x = 0.0f, y = 0.0f;
    GetSpriteCentre(&x, &y);
    y += static_cast<float>(WorldGrid().CellHeight);
    const float emit = 4.0f + static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    WorldEffectLists().MapEffects.Add(new CParticleEffect(1, x, y, emit, g_particleSlots[kPyroAbelisk]));
    if (g_pScene)
        g_pScene->PlaySoundAtX("effect_obelisk_complete", static_cast<int32_t>(x + WorldCamera().CameraX),
                               static_cast<int32_t>(y + WorldCamera().CameraY));
    delete Condition;
    Condition = nullptr;
    ++Level;
    RunAnimTime = WorkerAnimTime = 0.0f;  // the next level's parts start from their beginning
    WorldCamera().CameraTargetX = static_cast<float>(ScaleXInt(desc.FocusX));
    WorldCamera().CameraTargetY = static_cast<float>(ScaleYInt(desc.FocusY));
    ZoneOpening = 1;
    ZoneRadius = 0.0f;
    ZoneSpeed = 1.0f;
}

void CBuilding::UpdateBuilt(const CBuildingDesc& desc, const CBuildingLevelDesc& level, float dt) {
    AddWorkers(-1);
    FireCooldown = std::fmax(FireCooldown - dt, 0.0f);
    UpdateFire(dt);
    const float eff = WorkersEfficiency();
    const float oldRun = RunAnimTime;
    RunAnimTime = UpdateAdvanceClock(RunAnimTime, eff * dt, level.RunAnimPeriod, level.RunAnimations);
    const float oldWorker = WorkerAnimTime;
    WorkerAnimTime = UpdateAdvanceClock(WorkerAnimTime, eff * dt, level.WorkerAnimPeriod, level.WorkerAnimations);
    if (HasWorkerAtWork()) {
        WorkerAnimAlpha = std::fmin(WorkerAnimAlpha + 2.0f * dt, 1.0f);
        UpdateClockSounds(oldWorker, WorkerAnimTime, level.WorkerAnimPeriod,
                          [this](float from, float to) { PlayWorkerAnimSounds(from, to); });
    } else {
        WorkerAnimAlpha -= 2.0f * dt;
        if (WorkerAnimAlpha <= 0.0f) WorkerAnimAlpha = WorkerAnimTime = 0.0f;
    }
    if (Condition) UpdateObelisk(desc);
    const bool operating = FireLevel <= 0.0f && !IsDamaged() && Connection != 0 && !Condition;
    if (operating) {
        RunAnimAlpha = std::fmin(RunAnimAlpha + dt, 1.0f);
        UpdateClockSounds(oldRun, RunAnimTime, level.RunAnimPeriod,
                          [this](float from, float to) { PlayRunAnimSounds(from, to); });
    } else {
        WorkerAnimAlpha = 0.0f;
        RunAnimAlpha = std::fmax(RunAnimAlpha - 2.0f * dt, 0.0f);
    }
    if (desc.TypeCode == BuildingType::Mine || desc.TypeCode == BuildingType::Windmill)
        RunAnimAlpha = 1.0f - WorkerAnimAlpha;
}

void CBuilding::PlayWorkerAnimSounds(float from, float to) const {
    if (const CBuildingLevelDesc* level = GetLevelDesc())
        UpdatePlayPartSounds(*this, level->WorkerAnimations, from, to);
}

void CBuilding::PlayRunAnimSounds(float from, float to) const {
    if (const CBuildingLevelDesc* level = GetLevelDesc()) UpdatePlayPartSounds(*this, level->RunAnimations, from, to);
}

int32_t CBuilding::Update(float dt) {
    if (!g_pMap) return 1;
    Produce();
    UpdateProductionBalance();
    BobPhase += 0.5f * dt;
    if (BobPhase >= 1.0f) BobPhase -= 1.0f;
    const CBuildingDesc* desc = GetDesc();
    if (ZoneOpening) UpdateZoneOpening(desc, dt);
    UpdateQuestSign(dt);
    if (Connection < 0) UpdateConnection();
    UpdateHoverHint(dt);
    if (desc) {
        const CMapEllement* origin = WorldGrid().GetEllement(Col, Row);
        if (DescIndex >= 48 && DescIndex <= 55 && origin && origin->TerrainType == Terrain::TempleGround)
            ++WorldUpkeep().Terrain15SiteCounting;
        Alpha = UpdateClamp01(FadeOut ? Alpha - 1.5f * dt : Alpha + 1.5f * dt);
        if (desc->TypeCode == BuildingType::CityHall) {
            WorldBuildingReg().CityHallCol = Col;
            WorldBuildingReg().CityHallRow = Row;
            WorldBuildingReg().CityHallWidth = desc->PlotWidth;
            WorldBuildingReg().CityHallHeight = desc->PlotHeight;
            WorldBuildingReg().CityHallId = Id;
        }
    }
    if (const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr) {
        if (desc->TypeCode == BuildingType::Theatre) UpdateTheatre(AnimFactors, *level, dt);
        if (IsBuilt() || Level > 0)
            for (int32_t k = 0; k < level->Production.count; ++k)
                if (level->Production[k])
                    if (CResource* r = WorldEconomy().GetResource(level->Production[k]->Kind)) r->ShowOnHud(1, 1);
        if (Progress < level->Work)
            UpdateConstruction(*level, dt);
        else
            UpdateBuilt(*desc, *level, dt);
        // The obelisk's new level may have no record.
        if (const CBuildingLevelDesc* now = desc->GetLevelDesc(Level)) {
            SpriteOffsetX = now->SpriteOffsetX;
            SpriteOffsetY = now->SpriteOffsetY;
        }
    }
    const Vector2f tip = GetFrontTip();
    UpdateEffectList(SiteEffects, tip, dt);
    UpdateEffectList(DoneEffects, tip, dt);
    return 1;
}
