// The demo's achievements as a new village meets them: none is met by what the village lands with
// or by what it does by itself in its first minutes, and each one's line on the achievements screen
// names its target and, where the village counts something towards it from the start, the count
// still to do. Their texts tell the player the truth: a status says what is left, a greyed one's
// line says which achievement opens it, and a reward's card names the achievement that earned it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "world/effects/card_effects.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"

namespace {
constexpr int32_t kAchievementsStepMs = 25;
// The kinds met when their counter falls to 0 (no revolt, no swamp, no lava, no science left);
// the others count up to their target.
constexpr int32_t kNoRevolt = 8, kNoSwamp = 9, kNoLava = 10, kNothingLeftToLearn = 13;
// The counts of buildings standing and of road cells, which the village lands with some of.
constexpr int32_t kBuildingsStanding = 1, kRoadCells = 2;

class StartAchievementsTest : public DemoLevelTest {
protected:
    StartAchievementsTest() : DemoLevelTest(u"start achievements") {}
    void SetUp() override {
        DemoLevelTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A new player's game: no saved game, the start save.
        g_pScene->LoadGameSave("", 1);
    }
    void TearDown() override {
        if (g_pScene) g_pScene->Clear();
        DemoLevelTest::TearDown();
    }
    // The world left to itself: every window and tip it opens is put away unread.
    static void Seconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds * 1000 / kAchievementsStepMs; ++i) {
            e2e::FadeOutEveryWindow();
            e2e::LeaveActiveTip();
            e2e::StepGameScreen(1, kAchievementsStepMs);
            AdvanceClock(kAchievementsStepMs);
        }
    }
};

// Every number the line names.
std::vector<int32_t> Numbers(const std::u16string& line) {
    std::vector<int32_t> numbers;
    int32_t n = -1;
    for (const char16_t c : line + u" ") {
        if (c >= u'0' && c <= u'9') {
            n = (n < 0 ? 0 : n * 10) + (c - u'0');
        } else if (n >= 0) {
            numbers.push_back(n);
            n = -1;
        }
    }
    return numbers;
}

bool Names(const std::vector<int32_t>& numbers, int32_t n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// Two seconds into a new game, with what the village stands with counted: no achievement is met,
// a counting one's line names its target and what is left of it, and one met when its counter
// falls to 0 finds something left to do. Then, every achievement watched, the village left to itself
// for two minutes (its builders, woodcutters and firefighters at work) meets none of them.
TEST_F(StartAchievementsTest, EachAchievementAsksForWhatItsLineNames) {
    Seconds(2);
    CMap& map = *g_pMap;
    ASSERT_GT(map.Records.Achievements.count, 0);
    for (int32_t k = 0; k < map.Records.Achievements.count; ++k) {
        CAchivmentDesc* a = map.Records.Achievements[k];
        ASSERT_NE(a, nullptr);
        a->ResolveTexts();
        const char16_t* text = g_pScene->GetText(a->DescTextId);
        ASSERT_NE(text, nullptr) << a->Id;
        const std::u16string line = text;
        SCOPED_TRACE("achievement " + std::to_string(a->Id) + ": " + Narrow(line));
        EXPECT_EQ(a->IsMet, 0) << "met at the start of a new village";
        const int32_t counter = a->GetCounter();
        switch (a->Kind) {
            case kNoRevolt:
                EXPECT_GT(a->HoldTime, 2.0f) << "met without the player keeping the peace";
                break;
            case kNoSwamp:
            case kNoLava:
            case kNothingLeftToLearn:
                EXPECT_GT(counter, 0) << "nothing is left to do for it";
                break;
            default: {
                const std::vector<int32_t> numbers = Numbers(line);
                EXPECT_LT(counter, a->Target) << "the village lands with its target";
                EXPECT_TRUE(Names(numbers, a->Target)) << "its line does not name its target " << a->Target;
                // The buildings it counts are the number the Village tab shows: its line names it.
                if (a->Kind == kBuildingsStanding) {
                    EXPECT_EQ(counter, map.Stats.BuiltBuildingCount);
                    EXPECT_TRUE(Names(numbers, counter))
                        << "its line does not name the " << counter << " buildings the Village tab shows";
                }
                if (counter > 0) {
                    EXPECT_TRUE(Names(numbers, a->Target - counter))
                        << "the village counts " << counter << " towards it from the start, and its line does not "
                        << "name the " << a->Target - counter << " left to do";
                }
                break;
            }
        }
    }
    for (int32_t k = 0; k < map.Records.Achievements.count; ++k) map.Records.Achievements[k]->IsActive = 1;
    Seconds(120);
    for (int32_t k = 0; k < map.Records.Achievements.count; ++k) {
        const CAchivmentDesc* a = map.Records.Achievements[k];
        if (a->Kind == kNoRevolt) continue;
        EXPECT_EQ(a->IsMet, 0) << "achievement " << a->Id << " met by the village left to itself, counting "
                               << a->GetCounter() << " of " << a->Target;
        // The buildings and road cells it stands with, its own sites finished: its line names what
        // is left for the player to add (the two sites the village lands with finish by themselves).
        if (a->Kind == kBuildingsStanding || a->Kind == kRoadCells) {
            const std::u16string line = g_pScene->GetText(a->DescTextId);
            EXPECT_TRUE(Names(Numbers(line), a->Target - a->GetCounter()))
                << "achievement " << a->Id << ": the village's own work brings it to " << a->GetCounter() << " of "
                << a->Target << ", and its line does not name the " << a->Target - a->GetCounter()
                << " left for the player: " << Narrow(line);
        }
    }
}

std::u16string Text(int32_t id) {
    const char16_t* text = g_pScene->GetText(id);
    return text ? text : u"";
}

bool Holds(const std::u16string& line, const std::u16string& part) { return line.find(part) != std::u16string::npos; }

// While an achievement is watched the screen shows its status: for one that counts up, the count
// still to do ("to" something, or "more"), never a count that reads as done. One not watched from
// the start is greyed with no status: its line names the achievement whose earning opens it.
TEST_F(StartAchievementsTest, StatusSaysWhatIsLeftAndAGreyedLineSaysWhatOpensIt) {
    CMap& map = *g_pMap;
    for (int32_t k = 0; k < map.Records.Achievements.count; ++k) {
        CAchivmentDesc* a = map.Records.Achievements[k];
        a->ResolveTexts();
        const std::u16string status = Text(a->StatusTextId);
        SCOPED_TRACE("achievement " + std::to_string(a->Id) + ": " + Narrow(status));
        switch (a->Kind) {
            case kNoRevolt:
            case kNoSwamp:
            case kNoLava:
            case kNothingLeftToLearn:
                break;
            default: {
                EXPECT_TRUE(Holds(status, u" to ") || Holds(status, u"more")) << "its status reads as done";
                // With one left, the line reads as well as with many: no plural word after the "1".
                const int32_t target = a->Target;
                a->Target = a->GetCounter() + 1;
                char16_t* shown = a->GetStatusText();
                a->Target = target;
                ASSERT_NE(shown, nullptr);
                const std::u16string one = shown;
                std::free(shown);
                const size_t at = one.find(u"1 ");
                if (at != std::u16string::npos) {
                    const size_t end = one.find_first_of(u" ,.", at + 2);
                    const std::u16string word = one.substr(at + 2, end == std::u16string::npos ? end : end - at - 2);
                    EXPECT_FALSE(!word.empty() && word.back() == u's') << "with one left it reads " << Narrow(one);
                }
                break;
            }
        }
        if (a->InitiallyActive) continue;
        const CAchivmentDesc* lead = nullptr;
        for (int32_t j = 0; j < map.Records.Achievements.count && !lead; ++j)
            for (int32_t f = 0; f < map.Records.Achievements[j]->FollowUpIds.count; ++f)
                if (map.Records.Achievements[j]->FollowUpIds[f] == a->Id) lead = map.Records.Achievements[j];
        ASSERT_NE(lead, nullptr) << "nothing opens it";
        const std::u16string leadTitle = Text(lead->TitleTextId);
        ASSERT_FALSE(leadTitle.empty());
        EXPECT_TRUE(Holds(Text(a->DescTextId), leadTitle))
            << "its greyed line does not say that " << Narrow(leadTitle) << " opens it";
    }
}

// Each reward, as the game hands it out once its notice has come: the notice's line and the card
// that shows what is given both name the achievement earned.
TEST_F(StartAchievementsTest, ARewardsNoticeAndCardNameTheAchievementEarned) {
    CMap& map = *g_pMap;
    int32_t cards = 0;
    for (int32_t k = 0; k < map.Records.Achievements.count; ++k) {
        CAchivmentDesc* a = map.Records.Achievements[k];
        a->ResolveTexts();
        const std::u16string title = Text(a->TitleTextId);
        SCOPED_TRACE("achievement " + std::to_string(a->Id) + ": " + Narrow(title));
        ASSERT_FALSE(title.empty());
        EXPECT_TRUE(Holds(Text(a->DoneTextId), title)) << "its notice does not name it";
        const int32_t before = map.EffectLists.ScreenEffects.count;
        a->Grant();
        if (map.EffectLists.ScreenEffects.count == before) continue;  // no reward
        const auto* card =
            dynamic_cast<const CObjectEffect*>(map.EffectLists.ScreenEffects[map.EffectLists.ScreenEffects.count - 1]);
        ASSERT_NE(card, nullptr);
        ++cards;
        EXPECT_TRUE(Holds(card->detail, title)) << "its card says only " << Narrow(card->detail);
    }
    EXPECT_GE(cards, 18) << "the rewards of the twelve trophies and the six bonuses";
}

}  // namespace
