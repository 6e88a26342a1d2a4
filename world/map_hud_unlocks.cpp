// The HUD buttons the player earns as the game goes on, each greeted with fireworks, and the
// highlighted state of the tool buttons.
#include <cmath>
#include <cstdint>

#include "engine/core/random.h"
#include "game/controls/control.h"
#include "game/effects/particle_effect.h"
#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "world/map.h"
#include "world/map_hud_controls.h"
#include "world/records/quest.h"
#include "world/records/science.h"

namespace {
constexpr const char* kHudSaluteFiles[3] = {"data\\effect\\Fireworks1.pyro", "data\\effect\\Fireworks2.pyro",
                                            "data\\effect\\Fireworks3.pyro"};
// Road tools 0 to 2: their control, the science that earns them and the tip that explains them.
struct HudRoadTool {
    int32_t control;
    int32_t science;
    const char* tip;
};
constexpr HudRoadTool kHudRoadTools[3] = {{8, 29, "STONE_ROAD"}, {9, 15, "WOOD_ROAD"}, {10, 28, "IRRIGATION"}};
constexpr int32_t kHudFirstRoadControl = 8, kHudLastRoadControl = 11;
// God powers: hand of god, move and destroy, and the mouse mode each stands for.
constexpr int32_t kHudGodControls[3] = {1, 2, 3};
constexpr MouseMode kHudGodModes[3] = {MouseMode::HandOfGod, MouseMode::Move, MouseMode::Destroy};

// Fireworks and a bang over the control's centre.
void HudSalute(CMap& map, const CControl& control) {
    const int32_t px = control.x + static_cast<int32_t>(std::nearbyint(static_cast<float>(control.width) * 0.5f));
    const int32_t py = control.y + static_cast<int32_t>(std::nearbyint(static_cast<float>(control.height) * 0.5f));
    if (g_pMusicManager) g_pMusicManager->PlaySoundAtX("effect_salut", px, py);
    const char* file = kHudSaluteFiles[RandomInt(3)];
    const float emit = 2.0f + RandomFloat(1.0f);
    map.EffectLists.ScreenEffects.Add(
        new CParticleEffect(0, static_cast<float>(px), static_cast<float>(py), emit, file));
}

// Enables a control that is not yet enabled once it is earned; 1 when it changed.
bool HudEarn(CMap& map, CControl* control, bool earned, int32_t announce) {
    if (!control || control->enabled || !earned) return false;
    control->enabled = 1;
    if (announce) HudSalute(map, *control);
    return true;
}

bool HudScienceResearched(CMap& map, int32_t id) {
    const CScience* science = map.Research.FindScience(id);
    return science && science->IsResearched();
}
}  // namespace

void UpdateHudUnlocks(CMap& map, int32_t announce) {
    const CQuest* first = map.QuestLog.FindQuestById(0);
    HudEarn(map, MapHudControl(map, 0), map.QuestLog.Journal.count > 0 || (first && first->IsFinished), announce);
    HudEarn(map, MapHudControl(map, 27), map.Milestones.ScienceButtonUnlocked != 0, announce);
    HudEarn(map, MapHudControl(map, 28), map.Milestones.MarketButtonUnlocked != 0, announce);
    if (!g_pScene || g_pScene->MenuCount() == 0) {
        for (int32_t c = kHudFirstRoadControl; c <= kHudLastRoadControl; ++c)
            if (CControl* tool = MapHudControl(map, c))
                tool->highlighted = map.Acts.RoadTool == c - kHudFirstRoadControl ? 1 : 0;
        for (const HudRoadTool& road : kHudRoadTools)
            if (HudEarn(map, MapHudControl(map, road.control), HudScienceResearched(map, road.science), announce) &&
                announce && g_pTips)
                g_pTips->ShowTip(road.tip, -1.0f);
    }
    for (int32_t k = 0; k < 3; ++k) {
        CControl* god = MapHudControl(map, kHudGodControls[k]);
        if (!god) continue;
        HudEarn(map, god, map.ManaBar.ManaMaxBase > 0.0f, announce);
        god->highlighted = map.Acts.Mode == kHudGodModes[k] && (k != 0 || god->enabled) ? 1 : 0;
    }
    if (CControl* bar = MapHudControl(map, 38)) bar->visible = map.ManaBar.ManaMaxBase > 0.0f ? 1 : 0;
}
