// Quest dialog page timing and the quest's event counting and start.
#include <gtest/gtest.h>

#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"

namespace {
// A page with a chosen loop length and no text yet. TextId stays unset, so a test that wants the
// page visible has to give it one.
class TimedPage : public CQuestDialogDesc {
public:
    explicit TimedPage(float length) : length_(length) {}

protected:
    float AnimationLength() const override { return length_; }

private:
    float length_;
};
}  // namespace

TEST(QuestPageTest, DurationSnapsToWholePlaysOnceAndFadesFromItsEnd) {
    TimedPage page(2.0f);
    // 3.0 s at 2 s a play is one and a half plays, rounded up to two: 4.0. That value is written
    // back to Duration, while the two leads of 0.6 s are added to the result alone, so asking
    // again does not lengthen the page.
    page.Duration = 3.0f;
    page.FadeIn = page.FadeOut = 1;
    page.TextId = 5;
    EXPECT_FLOAT_EQ(page.GetDuration(), 5.2f);
    EXPECT_EQ(page.Duration, 4.0f);
    EXPECT_FLOAT_EQ(page.GetDuration(), 5.2f);

    page.Update(0.1f, 0.3f);  // inside the lead-in: no change
    // The fade is judged by the time held before the call. That was 0.3, still in the lead-in, so
    // jumping to 4.19 changes nothing yet.
    page.Update(0.1f, 4.19f);
    EXPECT_EQ(page.Alpha, 0.0f);
    // The held time is now 4.19, before the turn at 5.2 - 1.0 = 4.2, so alpha rises by 2.5 per
    // second: 0.1 s gives 0.25. The next call starts from 4.21 and takes the same amount off.
    page.Update(0.1f, 4.21f);  // rising just before 4.2
    EXPECT_FLOAT_EQ(page.Alpha, 0.25f);
    page.Update(0.1f, -1.0f);  // falling from 4.2 on
    EXPECT_FLOAT_EQ(page.Alpha, 0.0f);
    page.Update(10.0f, -1.0f);
    EXPECT_EQ(page.Time, page.GetDuration());  // never past the end

    page.Rewind();
    EXPECT_EQ(page.Time, 0.0f);
    page.TextId = -1;
    page.Update(0.1f, 1.0f);
    EXPECT_EQ(page.Alpha, 0.0f);  // no text, no page
}

// 15.83 / 6.4255 is about 2.46, so the page gets three plays. Dividing that product by the length
// again may land a hair above 3 in single precision, and plain rounding up would then add a fourth
// play.
TEST(QuestPageTest, ASnappedDurationStaysPutInSinglePrecision) {
    struct Case {
        float duration, length, expected;
    } cases[] = {{15.828615f, 6.4255228f, 6.4255228f * 3.0f},
                 {3.0f, 2.0f, 4.0f},
                 {4.0f, 2.0f, 4.0f},
                 {3.0f, 0.0f, 3.0f},
                 {-1.0f, 2.0f, -1.0f}};
    for (const Case& c : cases) {
        TimedPage page(c.length);
        page.Duration = c.duration;
        // The first call snaps; the five after it must leave the stored value equal to the last
        // bit, hence EXPECT_EQ. A loop length of 0 or a negative duration is left as it is.
        page.GetDuration();
        const float once = page.Duration;
        for (int32_t k = 0; k < 5; ++k) page.GetDuration();
        EXPECT_FLOAT_EQ(once, c.expected) << c.duration;
        EXPECT_EQ(page.Duration, once) << c.duration;
    }
    TimedPage free(2.0f);
    free.Duration = 3.0f;
    // With the flag off, 3.0 stays although it is no whole number of plays.
    free.SnapToAnimation = 0;
    EXPECT_EQ(free.GetDuration(), 3.0f);
}

TEST(QuestEventTest, EventsCountTowardTheGoalsTheyServe) {
    struct Case {
        int32_t started, id, finished, goal, target, event, counted;
    } cases[] = {
        {1, 1, 0, 2, 39, 3, 1}, {1, 1, 0, 2, 39, 2, 0}, {1, 1, 0, 2, 38, 2, 1}, {1, 1, 0, 4, -1, 0, 1},
        {1, 1, 0, 5, -1, 1, 1}, {1, 1, 0, 5, -1, 0, 0}, {0, 1, 0, 2, 38, 2, 0}, {0, 7, 0, 2, 38, 2, 1},
        {0, 7, 1, 2, 38, 2, 0}, {0, 7, 0, 2, 39, 3, 0},
    };
    // Goal 2 pairs event 3 with target 39 and event 2 with target 38; goal 4 counts event 0 and
    // goal 5 event 1. A quest not started counts nothing, except quest 7 for event 2 on target 38
    // while unfinished. Its exception does not extend to target 39.
    for (const Case& c : cases) {
        CQuest quest;
        quest.IsStarted = c.started;
        quest.Id = c.id;
        quest.IsFinished = c.finished;
        quest.GoalKind = c.goal;
        quest.TargetTypeCode = c.target;
        quest.OnEvent(c.event);
        EXPECT_EQ(quest.Progress, c.counted) << c.id << " goal " << c.goal << "/" << c.target << " event " << c.event;
    }
}

TEST(QuestEventTest, SetStartedChangesOnlyAQuestNotYetStarted) {
    CQuest quest;
    quest.IsOffered = 1;
    quest.SetStarted();
    EXPECT_EQ(quest.IsOffered, 0);
    EXPECT_EQ(quest.Fade, 1.0f);
    EXPECT_EQ(quest.IsStarted, 1);
    // Values the first call would have overwritten: the second must return before touching them,
    // or a running quest would lose its fade.
    quest.Fade = 0.3f;
    quest.IsOffered = 1;
    quest.SetStarted();
    EXPECT_EQ(quest.Fade, 0.3f);
    EXPECT_EQ(quest.IsOffered, 1);
    EXPECT_EQ(quest.AlwaysTrue(0), 1);
}
