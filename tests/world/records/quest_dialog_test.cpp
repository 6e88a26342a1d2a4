// Quest dialog pages: their reading time from the text, the snap to the animation, and the
// quest's walk over a list of pages.
#include <string>

#include "tests/world/scene_world_fixture.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"

namespace {
// Stands in for a page with a real animation: the override hands back a fixed loop length, and
// TextId 1 makes the page count as having text without a call to InitTexts().
class LoopPage : public CQuestDialogDesc {
public:
    explicit LoopPage(float length, float duration) : length_(length) {
        Duration = duration;
        TextId = 1;
    }

protected:
    float AnimationLength() const override { return length_; }

private:
    float length_;
};
}  // namespace

class QuestDialogTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        Write("data/translation.ini",
              "[QuestText]\r\nT10=abcdefghij\r\nT100=" + std::string(100, 'x') + "\r\nQUEST=Bring wood\r\n");
    }
};

TEST_F(QuestDialogTest, ReadingTimeGrowsWithTheTextAndEachFadeAddsItsLead) {
    struct Case {
        const char* key;
        float fileDuration;
        int32_t fades;
        float expected;
    };
    // Ten characters read for 4 s and a hundred for 10 s, and each fade adds 0.6 s: 4 + 2 x 0.6 =
    // 5.2. A duration of 6 from the file replaces the 4 s of the text. Without a key the file's 7
    // s are dropped and just the two leads remain, 1.2.
    const Case cases[] = {
        {"T10", 0.0f, 0, 4.0f},   {"T10", 0.0f, 2, 5.2f}, {"T100", 0.0f, 0, 10.0f},
        {"T100", 0.0f, 1, 10.6f}, {"T10", 6.0f, 0, 6.0f}, {"", 7.0f, 2, 1.2f},
    };
    for (const Case& c : cases) {
        CQuestDialogDesc page;
        page.TextKey = c.key;
        page.Duration = c.fileDuration;
        page.FadeIn = c.fades >= 1;
        page.FadeOut = c.fades >= 2;
        page.InitTexts();
        EXPECT_FLOAT_EQ(page.GetDuration(), c.expected) << c.key << " " << c.fades;
        EXPECT_EQ(page.TextId >= 0, *c.key != 0);
        // A negative second argument lets the page advance its own Time by the first one;
        // otherwise it gives the time to jump to.
        page.Update(1.0f, -1.0f);
        if (!*c.key) {
            EXPECT_EQ(page.Alpha, 0.0f);  // a page without text never shows
        }
    }
    // A play lasts 1 s, so 2.5 s is rounded up to three whole plays.
    LoopPage snapped(1.0f, 2.5f);
    EXPECT_FLOAT_EQ(snapped.GetDuration(), 3.0f);

    CQuestDialogDesc page;
    page.TextKey = "T10";
    page.AnimationName = "data\\missing.anm";
    page.InitTexts();
    page.Time = 1.0f;
    page.Alpha = 0.5f;
    // The copy takes over the text id, the time and the 4 s that InitTexts() worked out, but
    // starts invisible. It is a separate object that the caller deletes.
    CQuestDialogDesc* copy = page.Clone();
    EXPECT_EQ(copy->TextId, page.TextId);
    EXPECT_EQ(copy->Time, 1.0f);
    EXPECT_EQ(copy->Alpha, 0.0f);
    EXPECT_EQ(copy->Duration, 4.0f);
    delete copy;
    page.Clear();
    EXPECT_EQ(page.TextId, -1);
    EXPECT_TRUE(page.TextKey.empty());

    CQuest quest;
    quest.TextKey = "QUEST";
    quest.StartDialogs.Add(new CQuestDialogDesc());
    quest.StartDialogs[0]->TextKey = "T100";
    // The quest resolves its own key and those of its pages in one call, so the start list (index
    // 0) already lasts the 10 s of its hundred characters.
    quest.InitTexts();
    EXPECT_GE(quest.TextId, 0);
    EXPECT_FLOAT_EQ(quest.GetDialogDuration(0), 10.0f);
}

TEST_F(QuestDialogTest, TheDialogWalkFindsThePageShownAtATime) {
    CQuest quest;
    // A loop length of 0 switches the snap off, so the pages last exactly 2 and 3 s.
    auto* first = new LoopPage(0.0f, 2.0f);
    auto* second = new LoopPage(0.0f, 3.0f);
    quest.DoneDialogs.Add(first);
    quest.DoneDialogs.Add(second);
    EXPECT_FLOAT_EQ(quest.GetDialogDuration(2), 5.0f);
    // Index 0 is the start list, empty here, and 3 has no pages to sum either.
    EXPECT_EQ(quest.GetDialogDuration(0), 0.0f);
    EXPECT_EQ(quest.GetDialogDuration(3), 0.0f);

    first->Alpha = 0.5f;
    EXPECT_FLOAT_EQ(quest.GetDialogPageEnd(2, 1.0f), 1.0f);  // half faded in: stays
    first->Alpha = 1.0f;
    EXPECT_FLOAT_EQ(quest.GetDialogPageEnd(2, 1.0f), 2.0f);  // fully shown: its end
    second->Alpha = 1.0f;
    // Time 2.0 already belongs to the second page, which ends at 2 + 3 = 5. A time past the list
    // gives the same end.
    EXPECT_FLOAT_EQ(quest.GetDialogPageEnd(2, 2.0f), 5.0f);
    EXPECT_FLOAT_EQ(quest.GetDialogPageEnd(2, 9.0f), 5.0f);
    EXPECT_EQ(quest.GetDialogPageEnd(3, 1.0f), 0.0f);

    // The page receives its local time: 2.5 less the first page's 2 s is 0.5.
    quest.UpdateDialog(2, 0.1f, 2.5f);
    EXPECT_FLOAT_EQ(second->Time, 0.5f);
    EXPECT_EQ(first->Time, 0.0f);
    quest.UpdateDialog(2, 0.1f, 7.0f);  // past every page: nothing moves
    EXPECT_FLOAT_EQ(second->Time, 0.5f);
    quest.UpdateDialog(7, 0.1f, 0.0f);
    quest.DrawDialog(2, 1.0f, 1.0f);
}
