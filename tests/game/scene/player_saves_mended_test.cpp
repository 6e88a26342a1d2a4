// A player file whose load had to mend values (a number that was none): the file as it was is
// kept aside before a save writes over it, and the player is told in the game.
#include "engine/core/text_utils.h"
#include "game/effects/text_effects.h"
#include "tests/game/scene/player_saves_fixture.h"

namespace {

using namespace player_saves_test;

// What a call writes on stderr, where a message box of a run without a display stands as
// "[caption] text".
template <typename Call>
std::string MendedStderrOf(Call call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

// The text of the notice a call added to the game; empty for none.
template <typename Call>
std::u16string MendedNoticeOf(CScene* scene, Call call) {
    const int32_t effects = scene->EffectCount();
    call();
    if (scene->EffectCount() != effects + 1) return u"";
    const auto* notice = dynamic_cast<const CTextEffect*>(scene->EffectAt(effects));
    return notice ? std::u16string(notice->Text()) : u"";
}

TEST_F(PlayerSaves, AMendedVillageIsKeptAsItWasBeforeASaveWritesOverIt) {
    const std::string mended = SaveBytes(kMendedMarker, 0, 0);
    const struct {
        const char* what;
        std::string earlierCopy;  // what "bob_save.dat.bad" holds before ("-" for nothing)
        const char* keptAs;
    } cases[] = {
        {"a first mended save", "-", "bob_save.dat.bad"},
        {"an earlier copy of other bytes", "older", "bob_save.dat.bad2"},
        {"an earlier copy of the same bytes", mended, "bob_save.dat.bad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* aside : {"bob_save.dat.bad", "bob_save.dat.bad2"}) std::filesystem::remove(User(aside));
        ForgetShownMessages();
        Write(User("bob_save.dat"), mended);
        if (c.earlierCopy != "-") Write(User("bob_save.dat.bad"), c.earlierCopy);
        std::string box;
        const std::u16string notice =
            MendedNoticeOf(scene_, [&] { box = MendedStderrOf([this] { scene_->LoadGameSave("bob", 1); }); });
        // The village plays on as the load mended it, and is saved.
        EXPECT_EQ(map_.worldMarker, kMendedMarker);
        EXPECT_EQ(scene_->gameLoaded, 1);
        EXPECT_EQ(notice,
                  u"Your saved village was mended as it loaded: the file as it was is kept as " + WidenText(c.keptAs));
        EXPECT_NE(box.find("[Saved game mended]"), std::string::npos) << box;
        EXPECT_NE(box.find(UserDataFolder() + "/" + c.keptAs), std::string::npos) << box;
        map_.worldMarker = 5;
        EXPECT_EQ(scene_->SaveGameFiles("bob"), 1);
        EXPECT_EQ(Read(User("bob_save.dat")).substr(0, 4), SaveBytes(5, 0, 0).substr(0, 4));
        EXPECT_EQ(Read(User(c.keptAs)), mended);
        if (c.earlierCopy != "-") {
            EXPECT_EQ(Read(User("bob_save.dat.bad")), c.earlierCopy);
        }
    }
    // A save the load did not mend is loaded without a word and without a copy.
    std::filesystem::remove(User("bob_save.dat.bad"));
    std::filesystem::remove(User("bob_save.dat.bad2"));
    Write(User("bob_save.dat"), SaveBytes(555, 0, 0));
    std::string box;
    EXPECT_EQ(MendedNoticeOf(scene_, [&] { box = MendedStderrOf([this] { scene_->LoadGameSave("bob", 1); }); }), u"");
    EXPECT_EQ(box.find("[Saved game mended]"), std::string::npos);
    EXPECT_FALSE(UserHas("bob_save.dat.bad"));
}

TEST_F(PlayerSaves, AMendedVillageWithNoRoomForItsCopyIsNotSavedOver) {
    const std::string mended = SaveBytes(kMendedMarker, 0, 0);
    Write(User("bob_save.dat"), mended);
    // Every name a copy may take holds another file.
    Write(User("bob_save.dat.bad"), "other");
    for (int32_t k = 2; k <= 20; ++k) Write(User("bob_save.dat.bad" + std::to_string(k)), "other");
    ForgetShownMessages();
    EXPECT_EQ(MendedNoticeOf(scene_, [this] { scene_->LoadGameSave("bob", 1); }), u"Your game could not be saved");
    map_.worldMarker = 5;
    scene_->SaveGameFiles("bob");
    EXPECT_EQ(Read(User("bob_save.dat")), mended);
    EXPECT_NE(BoxAtLeaving(scene_).find("Your village's last save there was left as it is"), std::string::npos);
}

TEST_F(PlayerSaves, MendedAchievementsAreKeptAsTheyWereAndTold) {
    const std::string mended = SaveBytes(kMendedMarker, 0, 0).substr(0, 4);
    Write(User("bob_save_achiv.dat"), mended);
    EXPECT_EQ(MendedNoticeOf(scene_, [] { LoadAchievements("bob"); }),
              u"Your achievements were mended as they loaded: the file as they were is kept as bob_save_achiv.dat.bad");
    EXPECT_EQ(map_.achivMarker, kMendedMarker);
    EXPECT_EQ(Read(User("bob_save_achiv.dat.bad")), mended);
}

}  // namespace
