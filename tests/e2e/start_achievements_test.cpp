// The demo's achievements as a new village meets them: none is met by what the village lands with
// or by what it does by itself in its first minutes, and each one's line on the achievements screen
// names its target and, where the village counts something towards it from the start, the count
// still to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/scene/scene.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/e2e_input.h"
#include "world/map.h"
#include "world/records/achivment_desc.h"

namespace {
constexpr int32_t kAchievementsStepMs = 25;
// The kinds met when their counter falls to 0 (no revolt, no swamp, no lava, no science left);
// the others count up to their target.
constexpr int32_t kNoRevolt = 8, kNoSwamp = 9, kNoLava = 10, kNothingLeftToLearn = 13;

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
    }
}

}  // namespace
