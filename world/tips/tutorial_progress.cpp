/*
 * Maps a running tutorial tip to the first tip of its step, so that a saved game resumes at the
 * start of a step and not in its middle. One table serves it all: it picks the step to save, tells
 * which live tips to drop, and checks the tip file's chain. Resuming takes the step held in
 * MapTips and hands it to the global tip list.
 */
#include "world/tips/tutorial_progress.h"

#include <cstring>

#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "world/map_tip_timers.h"

namespace {

// Each tip of the tutorial's chain and the first tip of its step.
struct TutorialStep {
    const char* tip;
    const char* startsAt;
};
// The order matters: TutorialTipsWhole expects each row's tip to name the next row's as its
// NextTipName, so a new tip goes in at its place in the chain.
constexpr TutorialStep kTutorialSteps[] = {
    {"BUILD_MENU_1", "BUILD_MENU_1"},
    {"BUILD_MENU_2", "BUILD_MENU_1"},
    {"BUILD_MENU_3", "BUILD_MENU_1"},
    {"BUILD_MENU_4", "BUILD_MENU_1"},
    {"BUILD_MENU_5", "BUILD_MENU_1"},
    {"HAND_OF_GOD_3", "HAND_OF_GOD_3"},
    {"HAND_OF_GOD_4", "HAND_OF_GOD_3"},
    {"JUNK_REMOVE_3", "JUNK_REMOVE_3"},
    {"JUNK_REMOVE_4", "JUNK_REMOVE_3"},
    {"OBELISK_1", "OBELISK_1"},
    {"UPGRADE_1", "UPGRADE_1"},
    {"UPGRADE_2", "UPGRADE_1"},
    {"DAMAGE_1", "DAMAGE_1"},
    {"DAMAGE_2", "DAMAGE_1"},
    {"FIRE_1", "FIRE_1"},
    {"FIRE_2", "FIRE_1"},
};

const char* TutorialStepOf(const std::string& tipName) {
    for (const TutorialStep& step : kTutorialSteps)
        if (tipName == step.tip) return step.startsAt;
    return nullptr;
}

}  // namespace

bool IsTutorialStep(const std::string& step) { return TutorialStepOf(step) != nullptr; }

std::string TutorialStepToSave(const MapTips& tips) {
    if (!g_pTips) return tips.TutorialStep;
    for (int32_t i = 0; i < g_pTips->TipCount(); ++i) {
        const CTipDesc* tip = g_pTips->TipAt(i);
        // A finished JUNK_REMOVE_3 followed by JUNK_REMOVE_4 still saves JUNK_REMOVE_3, as both
        // share that step. Without a step here the search goes on, and ends at the one held in
        // tips.
        if (!tip || !TutorialStepOf(tip->name)) continue;
        // A tip already done hands over to the one after it; the last one ends the tutorial.
        const char* step = tip->active && !tip->finished ? TutorialStepOf(tip->name) : TutorialStepOf(tip->nextTipName);
        if (step) return step;
    }
    return tips.TutorialStep;
}

void DropTutorialTips() {
    if (!g_pTips) return;
    for (int32_t i = 0; i < g_pTips->tips.count;) {
        CTipDesc* tip = g_pTips->tips[i];
        if (tip && !TutorialStepOf(tip->name)) {
            ++i;
            continue;
        }
        // The index stays put, since another tip may now stand at it; null entries are removed
        // too.
        g_pTips->tips.RemoveAt(i);
        delete tip;
    }
}

bool TutorialTipsWhole() {
    // Spelled as the tips themselves read it, so the file is read once.
    constexpr const char* kRead = "data/tips.ini";
    constexpr size_t kCount = sizeof kTutorialSteps / sizeof kTutorialSteps[0];
    for (size_t k = 0; k < kCount; ++k) {
        const char* tip = kTutorialSteps[k].tip;
        const char* next = k + 1 < kCount ? kTutorialSteps[k + 1].tip : "";
        if (!iniHasSection(kRead, tip) || !*iniGetString(kRead, tip, "TextName", "")) {
            filesLog("%s: the tutorial's tip %s is missing", kTutorialTipsFile, tip);
            return false;
        }
        if (*next && std::strcmp(iniGetString(kRead, tip, "NextTipName", ""), next) != 0) {
            filesLog("%s: the tutorial's tip %s does not lead to %s", kTutorialTipsFile, tip, next);
            return false;
        }
    }
    return true;
}

void ResumeTutorial(MapTips& tips) {
    if (tips.TutorialStep.empty() || !g_pTips || !TutorialStepOf(tips.TutorialStep)) return;
    // Copied before the clear, which makes a second call do nothing.
    const std::string step = tips.TutorialStep;
    tips.TutorialStep.clear();
    g_pTips->ShowTip(step.c_str(), -1.0f);
}
