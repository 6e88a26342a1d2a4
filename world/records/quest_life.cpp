// A quest's life: the step of every frame, the offer, the giver's click and the windows the
// quest opens.
#include <cmath>
#include <cstdint>

#include "game/music_manager.h"
#include "game/scene/scene.h"
#include "game/tips/tips.h"
#include "game/windows/menu.h"
#include "settlement/buildings/building.h"
#include "world/map.h"
#include "world/records/quest.h"

namespace {
// Carries a quest through its life one frame at a time. Update glides the icon, turns its phase
// and then runs one step, chosen by the quest's flags: offered, started, finished, or the wait
// before the offer. Offer either leaves the quest at a giver building or opens its window at once,
// and Activate answers the click on that building. The steps share Fade, which rises while the
// quest is offered, jumps to 1 when a window opens and runs out after the finish.
constexpr float kQuestIconSpeed = 500.0f;
// The quest whose giver's click also scatters five stones of description 136 over the map.
constexpr int32_t kQuestStonesId = 131;
constexpr int32_t kQuestStonesCount = 5;

bool QuestWindowOpen() { return g_pScene && g_pScene->MenuCount() > 0; }
bool QuestTipActive() { return g_pTips && g_pTips->GetActiveTip(); }

float QuestRise(float v, float by) { return v + by >= 1.0f ? 1.0f : v + by; }
float QuestFall(float v, float by) { return v - by <= 0.0f ? 0.0f : v - by; }

// The pulse of a quest that is not ready: past half way it runs out to 0, else it dies down.
float QuestPulseDecay(float pulse, float dt) {
    // Both ways end at 0 within an eighth of a second: 0.75 climbs to 1 and drops to 0, while 0.25
    // sinks straight down.
    if (pulse > 0.5f) {
        pulse += 4.0f * dt;
        return pulse >= 1.0f ? 0.0f : pulse;
    }
    return QuestFall(pulse, 4.0f * dt);
}

// The quest's window opens with the world's tools put down.
void QuestOpenWindow(CQuest& quest, int32_t type) {
    quest.Fade = 1.0f;
    if (!g_pMap) return;
    if (CMapControlsHooks* controls = g_pMap->Controls()) controls->ResetMouseAction();
    WorldActs().Mode = MouseMode::None;
    WorldActs().RoadTool = -1;
    if (g_pScene) g_pScene->OpenMenu(type, nullptr, {.quest = &quest});
}

// "effect_quest_on_building", panned where the giver building stands on the screen.
void QuestGiverSound(const CQuest& quest) {
    if (!g_pMap || !g_pMusicManager) return;
    const CBuilding* giver = WorldBuildingReg().FindBuilding(quest.GiverBuildingId);
    if (!giver) return;
    float px = 0.0f, py = 0.0f;
    giver->GetSpriteCentre(&px, &py);
    g_pMusicManager->PlaySoundAtX("effect_quest_on_building", static_cast<int32_t>(WorldCamera().CameraX + px),
                                  static_cast<int32_t>(WorldCamera().CameraY + py));
}

// Changes flags and leaves the object alone, so QuestStepFinished can revive a repeatable quest
// through the same reference.
void QuestDrop(CQuest& quest) {
    quest.IsRemoved = 1;
    quest.IsActive = 0;
}

void QuestStepOffered(CQuest& quest, float dt) {
    quest.Fade = QuestRise(quest.Fade, 2.0f * dt);
    if (quest.OfferMode == 2) {
        const bool stands =
            quest.GiverBuildingId >= 0 && g_pMap && WorldBuildingReg().FindBuilding(quest.GiverBuildingId);
        // When the giver is gone another is looked for. If none is found, a generated quest is
        // dropped, while one from the description file stays offered and searches again next
        // frame.
        if (!stands) {
            if (quest.FindGiverBuilding())
                QuestGiverSound(quest);
            else if (quest.IsGenerated)
                QuestDrop(quest);
        } else if (quest.IsGenerated) {
            quest.AcceptTimeLeft -= dt;
            if (quest.AcceptTimeLeft <= 0.0f) QuestDrop(quest);
        }
        // Leaving here keeps the announcement closed while the quest waits at its giver; Activate
        // opens it.
        return;
    }
    // A quest still offered in another mode gets its window again as soon as no menu or tip is
    // open, so closing it unanswered does not end the offer.
    if (quest.Fade >= 1.0f && !QuestWindowOpen() && !QuestTipActive()) QuestOpenWindow(quest, MENU_TYPE_QUEST_ANNOUNCE);
}

void QuestStepStarted(CQuest& quest, float dt) {
    quest.StartedGlow = QuestRise(quest.StartedGlow, 3.0f * dt);
    // For goal kind 6 this call also completes the goal once the stock covers it.
    if (quest.CheckResources()) {
        quest.ReadyGlow = QuestRise(quest.ReadyGlow, 3.0f * dt);
        quest.IconPulse += 1.5f * dt;
        // Subtracting 1 instead of zeroing keeps the overshoot, so the rhythm stays even: 0.98
        // plus 0.03 goes on from 0.01.
        if (quest.IconPulse >= 1.0f) quest.IconPulse -= 1.0f;
    } else {
        quest.ReadyGlow = QuestFall(quest.ReadyGlow, 3.0f * dt);
        quest.IconPulse = QuestPulseDecay(quest.IconPulse, dt);
    }
    // A limit of 0 or less means the quest has no time limit, and its clock does not run.
    if (quest.TimeLimit <= 0.0f) return;
    if (!QuestWindowOpen()) quest.ElapsedTime += dt;
    // The clock stands still while a menu is open. Held at the limit, it keeps this test true, so
    // the dialog returns if it is closed with the quest still started.
    if (quest.TimeLimit <= quest.ElapsedTime && !QuestWindowOpen()) {
        quest.OpenEndTimeDialog();
        quest.ElapsedTime = quest.TimeLimit;
    }
}

void QuestStepFinished(CQuest& quest, float dt) {
    quest.Fade -= 2.0f * dt;
    if (quest.Fade > 0.0f) return;
    quest.Fade = 0.0f;
    QuestDrop(quest);
    if (!quest.IsRepeatable) return;
    quest.Reset();
    // Set after Reset, so the quest ends up active again whatever Reset leaves in these flags.
    quest.IsRemoved = 0;
    quest.IsActive = 1;
}
}  // namespace

void CQuest::Update(float dt) {
    const float dx = IconTargetX - IconX, dy = IconTargetY - IconY;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Snaps to the target when this frame's step would reach or pass it, so the icon cannot swing
    // around it. At dt 0.02 the step is 10: an icon 8 away lands, one 30 away covers a third.
    if (distance <= 0.00001f || distance <= kQuestIconSpeed * dt) {
        IconX = IconTargetX;
        IconY = IconTargetY;
    } else {
        IconX += dx / distance * kQuestIconSpeed * dt;
        IconY += dy / distance * kQuestIconSpeed * dt;
    }
    IconPhase += 0.5f * dt;
    if (IconPhase >= 1.0f) IconPhase -= 1.0f;
    if (!IsStarted) {
        IconPulse = QuestPulseDecay(IconPulse, dt);
        StartedGlow = QuestFall(StartedGlow, 3.0f * dt);
        ReadyGlow = QuestFall(ReadyGlow, 3.0f * dt);
    }
    if (IsOffered)
        QuestStepOffered(*this, dt);
    else if (IsStarted)
        QuestStepStarted(*this, dt);
    else if (IsFinished)
        QuestStepFinished(*this, dt);
    else
        OfferDelayLeft = QuestFall(OfferDelayLeft, dt);
}

void CQuest::Offer() {
    if (IsOffered) return;
    if (GoalKind != 0 && GoalKind != 6 && GoalKind != 14 && GoalKind != 15 && IsGoalReached(1) && g_pMap)
        ++WorldStats().QuestsMetOnOfferCount;
    Fade = 0.0f;
    IsOffered = 1;
    BuildResourceGoals();
    // Modes other than 0 and 1 need a giver building. Without one the mode becomes 1, so later
    // frames treat the quest as a plain window offer.
    if (OfferMode != 0 && OfferMode != 1) {
        if (FindGiverBuilding()) {
            QuestGiverSound(*this);
            return;
        }
        OfferMode = 1;
    }
    QuestOpenWindow(*this, MENU_TYPE_QUEST_ANNOUNCE);
}

void CQuest::Activate() {
    if (!IsOffered || OfferMode != 2) return;
    // The mode is 1 just while the window opens. Putting 2 back keeps the quest waiting at its
    // giver if the window closes unanswered.
    OfferMode = 1;
    QuestOpenWindow(*this, MENU_TYPE_QUEST_ANNOUNCE);
    OfferMode = 2;
    if (Id == kQuestStonesId && g_pMap) g_pMap->SpawnObjectsAwayFromView(kQuestStonesCount);
}

void CQuest::OpenDoneDialog() {
    if (IsFinished) return;
    QuestOpenWindow(*this, MENU_TYPE_QUEST_DONE);
}

void CQuest::OpenEndTimeDialog() { QuestOpenWindow(*this, MENU_TYPE_QUEST_END_TIME); }
