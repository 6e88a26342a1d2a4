// The player following a quest from the journal to its reward, and reading the tips that come
// on the way.
#include <gtest/gtest.h>

#include <vector>

#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"
#include "tests/e2e/story_player.h"
#include "world/map.h"
#include "world/records/quest.h"
#include "world/records/resource.h"

namespace {
// Compares addresses, not ids: the journal must hold this very quest object. GetQuestByRef takes a
// journal position here.
bool QuestInJournal(CMap& map, const CQuest& quest) {
    for (int32_t k = 0; k < map.QuestLog.GetJournalCount(); ++k)
        if (map.QuestLog.GetQuestByRef(k) == &quest) return true;
    return false;
}

// A kind the economy has no record of counts as a stock of zero.
int32_t StockOf(CMap& map, int32_t kind) {
    const CResource* held = map.Economy.GetResource(kind);
    return held ? held->GetStock() : 0;
}
}  // namespace

bool StoryPlayer::WaitForQuestInJournal(int32_t id, int32_t frames) {
    CQuest* quest = Quest(id);
    if (!quest) {
        ADD_FAILURE() << "no quest " << id;
        return false;
    }
    CMap& map = *g_pMap;
    // A started quest is not enough: the wait also holds until no window stands on top.
    if (!PlayUntil([&] { return !TopMenu() && quest->IsStarted && QuestInJournal(map, *quest); }, frames)) {
        ADD_FAILURE() << "quest " << id << " never stood in the journal: active " << quest->IsActive << ", offered "
                      << quest->IsOffered << ", started " << quest->IsStarted << ", finished " << quest->IsFinished;
        return false;
    }
    return true;
}

bool StoryPlayer::PlayUntilQuestRewarded(int32_t id, int32_t frames) {
    CQuest* quest = Quest(id);
    if (!quest) {
        ADD_FAILURE() << "no quest " << id;
        return false;
    }
    CMap& map = *g_pMap;
    std::vector<int32_t> before;
    // The check has a side effect: while the quest is unfinished, each call takes the stocks anew.
    // Once it finishes, before keeps the stocks of the last look ahead of the reward. A missing
    // reward stores 0 so that positions still match Rewards.
    const auto finished = [&] {
        if (quest->IsFinished) return true;
        before.clear();
        for (int32_t k = 0; k < quest->Rewards.count; ++k)
            before.push_back(quest->Rewards[k] ? StockOf(map, quest->Rewards[k]->Kind) : 0);
        return false;
    };
    // Fills before ahead of the wait. If the quest is already finished, before stays empty and the
    // loop below compares nothing.
    finished();
    if (!PlayUntil(finished, frames)) {
        ADD_FAILURE() << "quest " << id << " did not complete: progress " << quest->Progress << ", goal done "
                      << quest->IsGoalDone;
        return false;
    }
    bool ok = true;
    for (int32_t k = 0; k < quest->Rewards.count && k < static_cast<int32_t>(before.size()); ++k) {
        const CResource* gift = quest->Rewards[k];
        if (!gift || gift->Kind == kResourceMana) continue;
        const int32_t now = StockOf(map, gift->Kind);
        // Tests a lower bound, so other income does no harm: with 120 before and a gift of 50, 170
        // or more passes and 169 fails.
        if (now < before[static_cast<size_t>(k)] + gift->Stock) {
            ADD_FAILURE() << "quest " << id << "'s reward of " << gift->Stock << " of kind " << gift->Kind
                          << " did not reach the stocks: " << before[static_cast<size_t>(k)] << " before, " << now
                          << " after";
            ok = false;
        }
    }
    return ok;
}

bool StoryPlayer::ReadTipsAway() {
    for (int32_t i = 0; i < 5 && g_pTips->GetActiveTip(); ++i) {
        // Copied as text, since the tip may no longer be active when the failure message is
        // written.
        const std::string name = g_pTips->GetActiveTip()->name;
        // The order matters: the tip must be on show before it can be clicked through, and only
        // then is its end awaited.
        if (!FramesUntil([] { return g_pTips->GetShownTip() != nullptr; }, 200) || !ClickThroughShownTip() ||
            !FramesUntil([] { return g_pTips->GetActiveTip() == nullptr; }, 200)) {
            ADD_FAILURE() << "the tip '" << name << "' never went";
            return false;
        }
    }
    return true;
}
