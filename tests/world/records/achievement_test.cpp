// Achievements against the real scene: watching their counters, holding, follow-ups and notices,
// the rewards they grant and their status lines.
#include <cstdlib>
#include <string>

#include "engine/core/text_utils.h"
#include "game/scene/progress_screen.h"
#include "settlement/buildings/building_desc.h"
#include "tests/world/scene_world_fixture.h"
#include "world/map_achievements.h"
#include "world/map_setup.h"
#include "world/records/achivment_desc.h"
#include "world/records/object_desc.h"

class AchievementTest : public SceneWorldTest {
protected:
    // Registers an achievement that is already active, because Update passes over inactive ones.
    // Tests that need a sleeping one clear IsActive afterwards.
    CAchivmentDesc* Add(int32_t id, int32_t kind, int32_t target, int32_t bonus = 0, float hold = 0.0f) {
        auto* a = new CAchivmentDesc();
        a->Id = id;
        a->Kind = kind;
        a->Target = target;
        a->PopulationBonus = bonus;
        a->HoldTime = hold;
        a->IsActive = 1;
        map_.Records.AddAchivmentDesc(a);
        return a;
    }
    // The status line as narrow text, "(null)" for none.
    static std::string Status(const CAchivmentDesc& a) {
        // The caller owns the returned buffer and releases it with free, so the text is copied
        // into a string first.
        char16_t* text = a.GetStatusText();
        if (!text) return "(null)";
        std::string out = NarrowText(text);
        std::free(text);
        return out;
    }
    // Pads the list with blank descriptions until the index exists, since rewards refer to fixed
    // positions in it. Asking for 124 and then 125 leaves 126 missing, which the rewards test
    // relies on.
    void AddRewardKind(int32_t index, const char* nameKey, bool withLevel) {
        while (map_.BuildingReg.BuildingDescs.count <= index) map_.BuildingReg.BuildingDescs.Add(new CBuildingDesc());
        CBuildingDesc* d = map_.BuildingReg.BuildingDescs[index];
        d->NameKey = nameKey;
        // A kind without levels has no sprite to serve as the icon of the found object.
        if (!withLevel) return;
        d->Levels.Add(new CBuildingLevelDesc());
        d->Levels[0]->SpriteName = "data\\building\\reward.png";
    }
};

TEST_F(AchievementTest, GoneKindsAreMetWhenTheirCounterReachesZeroWhateverTheTarget) {
    // Kind 9 watches the swamp cells. The target of 50 plays no part: one cell left is not enough,
    // none left is.
    CAchivmentDesc* swamp = Add(40, 9, 50);
    map_.Stats.SwampCellCount = 1;
    swamp->Update(0.1f);
    EXPECT_EQ(swamp->IsMet, 0);
    map_.Stats.SwampCellCount = 0;
    swamp->Update(0.1f);
    EXPECT_EQ(swamp->IsMet, 1);
    // Meeting an achievement also switches it off, so later updates pass it over.
    EXPECT_EQ(swamp->IsActive, 0);

    CAchivmentDesc* unknown = Add(41, 20, 0);  // an unknown kind reads 0 against its target
    unknown->Update(0.1f);
    EXPECT_EQ(unknown->IsMet, 1);
    CAchivmentDesc* idle = Add(42, 0, 1);
    idle->IsActive = 0;
    // The count of 5 is well past the target of 1, so only the cleared IsActive keeps this one
    // unmet.
    map_.Stats.TreesGrownCount = 5;
    idle->Update(0.1f);
    EXPECT_EQ(idle->IsMet, 0);
}

TEST_F(AchievementTest, AHoldBrokenBeforeItsEndStartsAgain) {
    CAchivmentDesc* trees = Add(40, 0, 3, 0, 60.0f);
    map_.Stats.TreesGrownCount = 3;
    // Four steps of 10 s give 40 of the 60 s needed.
    for (int32_t k = 0; k < 4; ++k) trees->Update(10.0f);
    EXPECT_EQ(trees->IsMet, 0);
    EXPECT_FLOAT_EQ(trees->HeldTime, 40.0f);
    // One tree below the target breaks the hold, and the time gathered so far is dropped rather
    // than paused.
    map_.Stats.TreesGrownCount = 2;
    trees->Update(10.0f);
    EXPECT_EQ(trees->HeldTime, 0.0f);
    map_.Stats.TreesGrownCount = 3;
    // If the earlier 40 s had been kept, this step would reach 90 and meet the achievement. From
    // zero it gives 50, and the next 10 s meet it at exactly 60.
    trees->Update(50.0f);
    EXPECT_EQ(trees->IsMet, 0);
    trees->Update(10.0f);
    EXPECT_EQ(trees->IsMet, 1);
}

TEST_F(AchievementTest, MeetingActivatesFollowUpsAndOnlyABonusQueuesTheGrantingNotice) {
    CAchivmentDesc* plain = Add(40, 0, 0);
    plain->FollowUpIds.Add(41);
    plain->FollowUpIds.Add(99);  // names nothing: skipped
    // The target of 100 keeps the follow-up unmet after it is activated, whether or not the same
    // pass still gets to it.
    CAchivmentDesc* next = Add(41, 0, 100, 7);
    next->IsActive = 0;
    UpdateAchievements(map_, 1.0f);
    EXPECT_EQ(plain->IsMet, 1);
    EXPECT_EQ(next->IsActive, 1);
    // The first achievement has no population bonus, so it is counted as done without a notice.
    EXPECT_EQ(scene_->ProgressScreenCount(), 0);
    EXPECT_EQ(map_.Stats.AchievementsDoneCount, 1);

    map_.Economy.Population = 20;
    // A target of 0 is met by a count of 0, so the follow-up completes in the next step. Its bonus
    // of 7 on a population of 20 gives the notice's range of 20 to 27.
    next->Target = 0;
    map_.Update(0.5f);  // the world's step runs the achievements
    EXPECT_EQ(map_.Stats.AchievementsDoneCount, 2);
    ASSERT_EQ(scene_->ProgressScreenCount(), 1);
    const CProgressScreen* notice = scene_->ProgressScreenAt(0);
    EXPECT_EQ(notice->FromPopulation, 20);
    EXPECT_EQ(notice->ToPopulation, 27);
    EXPECT_EQ(notice->Kind, 3);
    // Kind 3 marks an achievement's notice and Index carries the achievement's Id, through which
    // the notice grants it later.
    EXPECT_EQ(notice->Index, 41);
    EXPECT_EQ(plain->IsGranted, 0);
    EXPECT_EQ(next->IsGranted, 0);  // granted when the notice has appeared
}

TEST_F(AchievementTest, RewardsRaiseBonusesAndMakeKindsAvailableOnce) {
    CAchivmentDesc* fast = Add(11, 0, 0);
    fast->Grant();
    // A second grant must change nothing: the bonus stays at 1.1 and the object is found once.
    fast->Grant();
    EXPECT_FLOAT_EQ(map_.Economy.SpeedBonus, 1.1f);
    EXPECT_EQ(map_.Records.GetObjectCount("SPEED_UP_1"), 1);

    // The larger reward goes first on purpose. Reward 12 must then leave the bonus at 1.5 instead
    // of lowering it.
    ApplyAchievementReward(map_, 13);
    ApplyAchievementReward(map_, 12);  // smaller than the bonus held: kept, still announced
    EXPECT_FLOAT_EQ(map_.Economy.SpeedBonus, 1.5f);
    EXPECT_EQ(map_.Records.GetObjectCount("SPEED_UP_2"), 1);
    ASSERT_NE(map_.Records.FindObject("SPEED_UP_2"), nullptr);
    EXPECT_EQ(map_.Records.FindObject("SPEED_UP_2")->IconName, "data\\object\\speed_up.png");
    ApplyAchievementReward(map_, 23);
    ApplyAchievementReward(map_, 22);
    EXPECT_FLOAT_EQ(map_.Economy.StorageBonus, 60.0f);
    EXPECT_EQ(map_.Records.GetObjectCount("STORAGE_1"), 1);

    // Reward 3 leads to description 124 and reward 9 to 125. They differ in having a level, which
    // decides whether the reward is given.
    AddRewardKind(124, "REWARD_HALL", true);
    AddRewardKind(125, "REWARD_SHRINE", false);
    ApplyAchievementReward(map_, 3);
    // The kind becomes new and not yet seen, and the found object takes its icon from the sprite
    // of the first level.
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[124]->IsNew, 1);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[124]->NewSeen, 0);
    EXPECT_EQ(map_.Records.GetObjectCount("REWARD_HALL"), 1);
    EXPECT_EQ(map_.Records.FindObject("REWARD_HALL")->IconName, "data\\building\\reward.png");
    ApplyAchievementReward(map_, 9);  // a kind without levels gives nothing at all
    EXPECT_EQ(map_.BuildingReg.BuildingDescs[125]->IsNew, 0);
    EXPECT_EQ(map_.Records.FindObject("REWARD_SHRINE"), nullptr);
    // The count is taken beforehand to show that neither of the next two calls adds a found
    // object.
    const int32_t found = map_.Records.FoundObjects.count;
    ApplyAchievementReward(map_, 6);   // description 126 is missing
    ApplyAchievementReward(map_, 77);  // no reward
    EXPECT_EQ(map_.Records.FoundObjects.count, found);
    EXPECT_EQ(map_.ShowFoundObject("", "x.png"), 0);
}

TEST_F(AchievementTest, StatusLinesFillCountAndTimeInOrder) {
    // Status lines are looked up under the TextKey followed by _STATUS, and the four time formats
    // serve different lengths of remaining time.
    Write("data/translation.ini",
          "[Achiv]\r\nACHIV_TIME_TEXT_1=%dh%dm\r\nACHIV_TIME_TEXT_2=%dm\r\nACHIV_TIME_TEXT_3=%dm%ds\r\n"
          "ACHIV_TIME_TEXT_4=%ds\r\nCOUNT_STATUS=%d more, hold %s\r\nCALM_STATUS=hold %s\r\n"
          "PLAIN_STATUS=All calm 100%%\r\nODD_STATUS=%s first %d\r\n");
    CAchivmentDesc* count = Add(1, 0, 10, 0, 3725.0f);
    count->TextKey = "COUNT";
    CAchivmentDesc* calm = Add(2, 8, 0, 0, 299.0f);
    calm->TextKey = "CALM";
    CAchivmentDesc* plain = Add(3, 8, 0);
    plain->TextKey = "PLAIN";
    CAchivmentDesc* odd = Add(4, 0, 2);
    odd->TextKey = "ODD";
    CAchivmentDesc* none = Add(5, 0, 2);
    none->TextKey = "NONE";
    // The translation file and the text keys are set before the table is filled and the level
    // prepared; status lines are asked for only after that.
    map_.Records.FillMapIdTable();
    PrepareLevel(map_);
    map_.Stats.TreesGrownCount = 3;

    // 10 wanted less 3 grown leaves 7. The hold of 3725 s is 1 h 2 min 5 s, and the hour format
    // drops the seconds.
    EXPECT_EQ(Status(*count), "7 more, hold 1h2m");
    EXPECT_EQ(Status(*calm), "hold 4m59s");
    calm->HoldTime = 360.0f;
    EXPECT_EQ(Status(*calm), "hold 6m");
    // 360 less 300.5 leaves 59.5 s, which is cut down to 59 rather than rounded up.
    calm->HeldTime = 300.5f;
    EXPECT_EQ(Status(*calm), "hold 59s");
    // Held 40 s longer than needed: the remaining time stops at 0 and does not go negative.
    calm->HeldTime = 400.0f;
    EXPECT_EQ(Status(*calm), "hold 0s");
    // The remaining count stops at 0 in the same way when 30 trees stand against a target of 10.
    map_.Stats.TreesGrownCount = 30;
    EXPECT_EQ(Status(*count), "0 more, hold 1h2m");
    EXPECT_EQ(Status(*plain), "All calm 100%%");  // without arguments the text as it stands
    EXPECT_EQ(Status(*odd), "%s first 0");        // a directive that does not fit is left alone
    // The translation has no NONE_STATUS entry, so there is no line at all.
    EXPECT_EQ(Status(*none), "(null)");
    // A met achievement has no status line, even though its text exists.
    count->IsMet = 1;
    EXPECT_EQ(Status(*count), "(null)");

    // The clone carries the progress made as well as the settings, and the caller has to delete
    // it.
    CAchivmentDesc* copy = calm->Clone();
    EXPECT_EQ(copy->TextKey, "CALM");
    EXPECT_EQ(copy->StatusTextId, calm->StatusTextId);
    EXPECT_EQ(copy->HeldTime, 400.0f);
    EXPECT_EQ(copy->Kind, 8);
    delete copy;
}
