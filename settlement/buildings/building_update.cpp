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
#include "world/map.h"
#include "world/map_ellement.h"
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

void UpdateZoneOpening(CBuilding& b, const CBuildingDesc* desc, float dt) {
    b.ZoneSpeed += kUpdateZoneAcceleration * dt;
    const int32_t r0 = static_cast<int32_t>(std::floor(b.ZoneRadius));
    b.ZoneRadius += b.ZoneSpeed * dt;
    const int32_t r1 = static_cast<int32_t>(std::floor(b.ZoneRadius));
    if (r1 != r0 && desc && b.OpenZoneRing(r1) > 0) {
        g_pMap->CloudLayerDirty = 1;
        g_pMap->PassGrids.PassabilityDirty = 1;
    }
    if (b.ZoneRadius > kUpdateZoneEnd) {
        b.ZoneSpeed = b.ZoneRadius = 0.0f;
        b.ZoneOpening = 0;
        if (desc) g_pMap->OpenZone(desc->ZoneTag, 1);
    }
}

void UpdateQuestSign(CBuilding& b, float dt) {
    if (b.LinkedQuestId < 0) {
        b.QuestSignAlpha = std::fmax(b.QuestSignAlpha - 4.0f * dt, 0.0f);
    } else {
        b.QuestSignAlpha = std::fmin(b.QuestSignAlpha + 2.0f * dt, 1.0f);
        const CQuest* quest = g_pMap->FindQuestById(b.LinkedQuestId);
        if (!quest) {
            b.LinkedQuestId = -1;
        } else if (quest->IsGenerated && quest->AcceptTimeLeft < 0.5f) {
            b.QuestSignAlpha = std::fmax(std::fmin(b.QuestSignAlpha, 2.0f * quest->AcceptTimeLeft), 0.0f);
            if (quest->AcceptTimeLeft <= 0.0f) b.LinkedQuestId = -1;
        }
    }
    b.QuestSignPhases[0] += 0.7f * dt;
    if (b.QuestSignPhases[0] >= 1.0f) b.QuestSignPhases[0] -= 1.0f;
    b.QuestSignPhases[1] = b.QuestSignPhases[2] = b.QuestSignPhases[0];
    b.UpdateQuestSignOffsets();
}

void UpdateHoverHint(CBuilding& b, float dt) {
    if (b.LinkedQuestId >= 0) b.IsSelected = 0;
    if (b.IsSelected) {
        b.TooltipAlpha = 0.0f;
        b.HoverTime = 0.0f;
    } else if (b.IsHovered) {
        b.HoverTime += dt;
        if (b.HoverTime < kUpdateHoverDelay) {
            b.TooltipAlpha = std::fmax(b.TooltipAlpha - kUpdateTooltipOut * dt, 0.0f);
        } else {
            b.HoverTime = kUpdateHoverDelay;
            b.TooltipAlpha = std::fmin(b.TooltipAlpha + kUpdateTooltipIn * dt, 1.0f);
        }
    } else {
        b.TooltipAlpha -= kUpdateTooltipOut * dt;
        if (b.TooltipAlpha < 0.0f) {
            b.TooltipAlpha = 0.0f;
            b.HoverTime = 0.0f;
        }
    }
    if (b.TooltipAlpha <= 0.0f) b.TooltipX = b.TooltipY = -1;
}

// The theatre's performers: one record per worker animation of the level.
void UpdateTheatre(TArray<CTheatreWorkAnimFactorDesc*>& factors, const CBuildingLevelDesc& level, float dt) {
    while (factors.count < level.WorkerAnimations.count) factors.Add(new CTheatreWorkAnimFactorDesc());
    for (int32_t k = 0; k < factors.count; ++k)
        if (factors[k]) factors[k]->Advance(dt);
}

// Builders no longer at this site (gone, of another profession, sent elsewhere) are dropped.
void UpdateCleanBuilders(CBuilding& b) {
    for (int32_t k = 0; k < b.Builders.count;) {
        const CUnit* u = g_pMap->FindUnit(b.Builders[k]);
        if (u && u->GetKind() == 0 && u->WorkBuildingId == b.Id) {
            ++k;
            continue;
        }
        b.Builders.RemoveAt(k);
    }
}

// A few sites find the cheapest science when their work crosses a mark.
void UpdateScienceFound(const CBuilding& b, float before, float after) {
    if (g_pMap->Research.ResearchTimer2 > 0.0f) return;
    const bool crossed =
        (b.DescIndex == kUpdateScienceSiteA && before < kUpdateScienceMarkA && kUpdateScienceMarkA <= after) ||
        (b.DescIndex == kUpdateScienceSiteB && before < kUpdateScienceMarkB && kUpdateScienceMarkB <= after);
    if (!crossed) return;
    g_pMap->Research.ResearchScienceId2 = g_pMap->FindCheapestScience();
    if (g_pMap->Research.ResearchScienceId2 < 0) return;
    g_pMap->Research.ResearchTimer2 = kUpdateScienceFoundTime;
    const float w = static_cast<float>(ScreenScaleWidth()), h = static_cast<float>(ScreenScaleHeight());
    g_pMap->ScreenEffects.Add(new CScienceFoundEffect(0, w / 2.0f, h / 2.0f, g_pMap->Research.ResearchScienceId2));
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

void UpdateConstruction(CBuilding& b, const CBuildingLevelDesc& level, float dt) {
    UpdateCleanBuilders(b);
    b.RunAnimAlpha = 0.0f;
    const float power = b.BuildersPower();
    const float before = b.Progress;
    if (!UpdateIsPaused()) b.Progress += power * dt;
    UpdateScienceFound(b, before, b.Progress);
    UpdateSiteDust(b, power, dt);
    if (b.GetType() == BuildingType::ForestClearing) b.FellTrees();
    if (b.Progress >= level.Work) {
        b.Progress = level.Work;
        b.OnConstructionDone();
    }
}

// An obelisk whose condition is met glows, grows a level and opens its zone.
void UpdateObelisk(CBuilding& b, const CBuildingDesc& desc) {
    b.RunAnimAlpha = 0.0f;
    if (!b.Condition->Evaluate()) return;
    float x = 0.0f, y = 0.0f;
    b.GetSpriteCentre(&x, &y);
    y += static_cast<float>(g_pMap->CellHeight);
    const float emit = 4.0f + static_cast<float>(RandomStep(g_randomSeed)) / 32768.0f;
    g_pMap->MapEffects.Add(new CParticleEffect(1, x, y, emit, g_particleSlots[kPyroAbelisk]));
    if (g_pScene)
        g_pScene->PlaySoundAtX("effect_obelisk_complete", static_cast<int32_t>(x + g_pMap->CameraX),
                               static_cast<int32_t>(y + g_pMap->CameraY));
    delete b.Condition;
    b.Condition = nullptr;
    ++b.Level;
    g_pMap->CameraTargetX = static_cast<float>(ScaleXInt(desc.FocusX));
    g_pMap->CameraTargetY = static_cast<float>(ScaleYInt(desc.FocusY));
    b.ZoneOpening = 1;
    b.ZoneRadius = 0.0f;
    b.ZoneSpeed = 1.0f;
}

// Advances a clock by eff x dt; it loses its period once it reaches it.
float UpdateAdvanceClock(float clock, float step, float period) {
    clock += step;
    if (clock >= period) clock -= period;
    return clock;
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

void UpdateBuilt(CBuilding& b, const CBuildingDesc& desc, const CBuildingLevelDesc& level, float dt) {
    b.AddWorkers(-1);
    b.FireCooldown = std::fmax(b.FireCooldown - dt, 0.0f);
    b.UpdateFire(dt);
    const float eff = b.WorkersEfficiency();
    const float oldRun = b.RunAnimTime;
    b.RunAnimTime = UpdateAdvanceClock(b.RunAnimTime, eff * dt, level.RunAnimPeriod);
    const float oldWorker = b.WorkerAnimTime;
    b.WorkerAnimTime = UpdateAdvanceClock(b.WorkerAnimTime, eff * dt, level.WorkerAnimPeriod);
    if (b.HasWorkerAtWork()) {
        b.WorkerAnimAlpha = std::fmin(b.WorkerAnimAlpha + 2.0f * dt, 1.0f);
        UpdateClockSounds(oldWorker, b.WorkerAnimTime, level.WorkerAnimPeriod,
                          [&b](float from, float to) { b.PlayWorkerAnimSounds(from, to); });
    } else {
        b.WorkerAnimAlpha -= 2.0f * dt;
        if (b.WorkerAnimAlpha <= 0.0f) b.WorkerAnimAlpha = b.WorkerAnimTime = 0.0f;
    }
    if (b.Condition) UpdateObelisk(b, desc);
    const bool operating = b.FireLevel <= 0.0f && !b.IsDamaged() && b.Connection != 0 && !b.Condition;
    if (operating) {
        b.RunAnimAlpha = std::fmin(b.RunAnimAlpha + dt, 1.0f);
        UpdateClockSounds(oldRun, b.RunAnimTime, level.RunAnimPeriod,
                          [&b](float from, float to) { b.PlayRunAnimSounds(from, to); });
    } else {
        b.WorkerAnimAlpha = 0.0f;
        b.RunAnimAlpha = std::fmax(b.RunAnimAlpha - 2.0f * dt, 0.0f);
    }
    if (desc.TypeCode == BuildingType::Mine || desc.TypeCode == BuildingType::Windmill)
        b.RunAnimAlpha = 1.0f - b.WorkerAnimAlpha;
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
            g_pMusicManager->PlaySoundAtPoint(part->SoundName.c_str(), static_cast<int32_t>(x + g_pMap->CameraX),
                                              static_cast<int32_t>(y + g_pMap->CameraY));
    }
}
}  // namespace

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
    if (ZoneOpening) UpdateZoneOpening(*this, desc, dt);
    UpdateQuestSign(*this, dt);
    if (Connection < 0) UpdateConnection();
    UpdateHoverHint(*this, dt);
    if (desc) {
        const CMapEllement* origin = g_pMap->GetEllement(Col, Row);
        if (DescIndex >= 48 && DescIndex <= 55 && origin && origin->TerrainType == Terrain::TempleGround)
            ++g_pMap->Terrain15SiteCounting;
        Alpha = UpdateClamp01(FadeOut ? Alpha - 1.5f * dt : Alpha + 1.5f * dt);
        if (desc->TypeCode == BuildingType::CityHall) {
            g_pMap->CityHallCol = Col;
            g_pMap->CityHallRow = Row;
            g_pMap->CityHallWidth = desc->PlotWidth;
            g_pMap->CityHallHeight = desc->PlotHeight;
            g_pMap->CityHallId = Id;
        }
    }
    if (const CBuildingLevelDesc* level = desc ? desc->GetLevelDesc(Level) : nullptr) {
        if (desc->TypeCode == BuildingType::Theatre) UpdateTheatre(AnimFactors, *level, dt);
        if (IsBuilt() || Level > 0)
            for (int32_t k = 0; k < level->Production.count; ++k)
                if (level->Production[k])
                    if (CResource* r = g_pMap->GetResource(level->Production[k]->Kind)) r->ShowOnHud(1, 1);
        if (Progress < level->Work)
            UpdateConstruction(*this, *level, dt);
        else
            UpdateBuilt(*this, *desc, *level, dt);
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
