/*
 * Fills the hook tables of the effects, tips, scene and shell with functions that reach the world,
 * so that those layers can use it without knowing its types. The lambdas capture nothing and look
 * up g_pMap when they are called, so they follow a change of world. The World accessors
 * dereference g_pMap, which is why the lambdas using them test it first and otherwise do nothing
 * or answer with a neutral value such as 0, -1 or null.
 */
#include "world/game_hooks.h"

#include "game/effects/effect_hooks.h"
#include "game/game_shell.h"
#include "game/scene/scene.h"
#include "game/tips/tip_world.h"
#include "world/drawing/hint_pictures.h"
#include "world/map.h"
#include "world/map_text_tables.h"
#include "world/map_warnings.h"
#include "world/tips/tip_named_targets.h"

namespace {

void ConnectEffects() {
    EffectWorldHooks& effects = EffectHooks();
    effects.scrollX = [] { return g_pMap ? WorldCamera().CameraX : 0.0f; };
    effects.scrollY = [] { return g_pMap ? WorldCamera().CameraY : 0.0f; };
    effects.interfaceText = [](int32_t position) -> const char16_t* {
        // The entry leads to a record of the world and the scene turns that into text, so both
        // must exist.
        if (!g_pScene || !g_pMap) return nullptr;
        // The effects name their entry by number: they sit below the world and its entry names.
        return g_pScene->GetText(WorldRecords().GetInterfaceSprite(static_cast<InterfaceEntry>(position)));
    };
    effects.saleTitle = []() -> const char16_t* {
        if (!g_pScene || !g_pMap) return nullptr;
        return g_pScene->GetText(WorldRecords().GetInterfaceSprite(InterfaceEntry::SaleTitle));
    };
    effects.mainFont = [] { return g_pMap ? WorldFonts().MainTextFont : -1; };
    effects.warningFont = [] { return g_pMap ? WorldFonts().TipsBigFont : -1; };
    effects.resourceIcon = [](int32_t kind, int32_t* icon) {
        if (!g_pMap) return false;
        *icon = WorldEconomy().GetResourceIcon(kind);
        // True tells the caller that icon was written; without a world it keeps the caller's
        // value.
        return true;
    };
    effects.lightningPicture = [] { return LightningPicture; };
    effects.meteorPicture = [] { return MeteorPicture; };
    effects.meteorImpact = [](int32_t col, int32_t row) {
        if (g_pMap) g_pMap->MeteorImpact(col, row);
    };
    effects.keepWordsInView = [](float width, float height, float* x, float* y) {
        // Without a world the answer is true and x and y stay as they were given.
        return !g_pMap || KeepMapWordsReadable(*g_pMap, width, height, x, y);
    };
}

void ConnectTips() {
    TipWorldHooks& tips = TipHooks();
    // The tips' text has a larger font of its own; without it they write in the hints' font.
    tips.font = [] {
        if (!g_pMap) return -1;
        return WorldFonts().TipTextFont >= 0 ? WorldFonts().TipTextFont : WorldFonts().TipsFont;
    };
    tips.clearSelection = [] {
        if (g_pMap) g_pMap->ClearSelection();
    };
    tips.findBuilding = [](int32_t id) { return g_pMap ? WorldBuildingReg().FindBuilding(id) : nullptr; };
    tips.aimCamera = [](float x, float y, bool worldHeld, float dt) {
        if (!g_pMap) return;
        WorldCamera().CameraTargetX = x;
        WorldCamera().CameraTargetY = y;
        // The lines above only store the target. The scroll towards it is stepped from here, with
        // the caller's dt, just while worldHeld is true.
        if (worldHeld) WorldCamera().UpdateCameraScroll(dt, WorldDisasters());
    };
    tips.takeHandOfGod = [] {
        if (!g_pMap) return;
        // The reset comes first, so that the mode set after it is the one that remains. The mode
        // is set even when there are no controls.
        if (CMapControlsHooks* controls = g_pMap->Controls()) controls->ResetMouseAction();
        WorldActs().Mode = MouseMode::HandOfGod;
    };
    tips.startPlacement = KeepTipPlacement;
    tips.isStepDone = [](const char* tipName, CBuilding* target) {
        CMapControlsHooks* controls = g_pMap ? g_pMap->Controls() : nullptr;
        // The condition covers the whole of the "or", so a step counts as done (1) when there are
        // no controls to ask. The click hook below answers 0 in that case.
        return !controls || controls->IsTutorialStepDone(tipName, target) ? 1 : 0;
    };
    tips.isTutorialClick = [](const char* tipName, int32_t release, int32_t code, int32_t position, CBuilding* target) {
        CMapControlsHooks* controls = g_pMap ? g_pMap->Controls() : nullptr;
        return controls ? controls->IsTutorialClick(tipName, release, code, position, target) : 0;
    };
    // These functions are stored directly, with no g_pMap test in front of them here.
    tips.setUpNamed = RunNamedTipSetUp;
    tips.actNamed = RunNamedTipAction;
    tips.followTarget = FollowNamedTipTarget;
    tips.drawSpotlight = DrawTipSpotlight;
    tips.drawFrame = DrawTipFrame;
    tips.drawArrows = DrawTipArrows;
    tips.openPauseMenu = [](int32_t code, int32_t position) {
        CMapControlsHooks* controls = g_pMap ? g_pMap->Controls() : nullptr;
        return controls ? controls->OpenPauseMenuFor(code, position) : 0;
    };
    // A tip's text stays off the HUD's buttons, the ones a step asks the player to press among them.
    tips.keepClearOfHud = [](int32_t width, int32_t height, int32_t* x, int32_t* y) {
        // Without controls the text's position stays as the caller gave it.
        if (CMapControlsHooks* controls = g_pMap ? g_pMap->Controls() : nullptr)
            controls->KeepClearOfHud(width, height, x, y);
    };
}

// The values are the Windows virtual-key codes of the arrow keys, so the shell must report
// releases in that numbering.
constexpr int32_t kArrowKeyLeft = 0x25, kArrowKeyUp = 0x26, kArrowKeyRight = 0x27, kArrowKeyDown = 0x28;

void ConnectSceneAndShell() {
    // The scene gets a function instead of a pointer, so it sees null once the world is gone.
    SetSceneWorldSource([]() -> CSceneWorld* { return g_pMap; });
    // A released arrow key stops its scroll even when no screen takes the release.
    ShellHooks().keyReleased = [](int32_t code) {
        if (!g_pMap) return;
        // Each key clears only its own flag, so a scroll by another arrow still held goes on.
        if (code == kArrowKeyLeft) WorldCamera().ScrollKeyLeft = 0;
        if (code == kArrowKeyRight) WorldCamera().ScrollKeyRight = 0;
        if (code == kArrowKeyUp) WorldCamera().ScrollKeyUp = 0;
        if (code == kArrowKeyDown) WorldCamera().ScrollKeyDown = 0;
    };
}

}  // namespace

// Connecting only stores functions and reads nothing from the world, so it can run while the world
// is still under construction.
void ConnectWorldToGame() {
    ConnectEffects();
    ConnectTips();
    ConnectSceneAndShell();
}
