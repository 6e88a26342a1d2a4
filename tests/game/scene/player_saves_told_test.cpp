// What the player is told about their saves: a damaged saved village and where its copy went, a
// save that wrote one of its two files, and a grid that is never saved over a village.
#include "tests/game/scene/player_saves_fixture.h"

#include "engine/core/text_utils.h"
#include "game/effects/text_effects.h"

namespace {

using namespace player_saves_test;

// What a call writes on stderr, where a message box of a run without a display stands as
// "[caption] text".
template <typename Call>
std::string StderrOf(Call call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

TEST_F(PlayerSaves, ADamagedVillageIsToldInTheGameWithWhereItsCopyIsKept) {
    const std::string damaged = SaveBytes(444, 2, 0).substr(0, 6);
    const struct {
        const char* what;
        std::string earlierCopy;  // what "bob_save.dat.bad" holds before ("-" for nothing)
        const char* keptAs;
    } cases[] = {
        {"a first damaged save", "-", "bob_save.dat.bad"},
        {"an earlier copy of other bytes", "older", "bob_save.dat.bad2"},
    };
    for (const auto& c : cases) {
        for (const char* aside : {"bob_save.dat.bad", "bob_save.dat.bad2"}) std::filesystem::remove(User(aside));
        ForgetShownMessages();
        Write(User("bob_save.dat"), damaged);
        if (c.earlierCopy != "-") Write(User("bob_save.dat.bad"), c.earlierCopy);
        const int32_t effects = scene_->EffectCount();
        const std::string box = StderrOf([this] { scene_->LoadGameSave("bob", 1); });
        EXPECT_EQ(map_.worldMarker, 111) << c.what;
        ASSERT_EQ(scene_->EffectCount(), effects + 1) << c.what << ": the notice in the game";
        const auto* notice = dynamic_cast<const CTextEffect*>(scene_->EffectAt(effects));
        ASSERT_NE(notice, nullptr) << c.what;
        EXPECT_EQ(std::u16string(notice->Text()),
                  u"Your saved village could not be read: it is kept as " + WidenText(c.keptAs))
            << c.what;
        EXPECT_NE(box.find("[Saved game damaged]"), std::string::npos) << c.what << box;
        EXPECT_NE(box.find("could not be read"), std::string::npos) << c.what << box;
        EXPECT_NE(box.find(UserDataFolder() + "/" + c.keptAs), std::string::npos) << c.what << box;
        EXPECT_EQ(Read(User(c.keptAs)), damaged) << c.what;
    }
    // A sound save is loaded without a word.
    Write(User("bob_save.dat"), SaveBytes(555, 0, 0));
    const int32_t effects = scene_->EffectCount();
    EXPECT_EQ(StderrOf([this] { scene_->LoadGameSave("bob", 1); }).find("[Saved game damaged]"), std::string::npos);
    EXPECT_EQ(scene_->EffectCount(), effects);
}

TEST_F(PlayerSaves, DamagedAchievementsAreToldInTheGameWithWhereTheirCopyIsKept) {
    for (const std::string& damaged : {std::string("\x01\x02"), std::string()}) {
        std::filesystem::remove(User("bob_save_achiv.dat.bad"));
        Write(User("bob_save_achiv.dat"), damaged);
        const int32_t effects = scene_->EffectCount();
        LoadAchievements("bob");
        ASSERT_EQ(scene_->EffectCount(), effects + 1) << damaged.size() << " bytes: the notice in the game";
        const auto* notice = dynamic_cast<const CTextEffect*>(scene_->EffectAt(effects));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(std::u16string(notice->Text()),
                  u"Your achievements could not be read: they are kept as bob_save_achiv.dat.bad");
        EXPECT_EQ(Read(User("bob_save_achiv.dat.bad")), damaged);
    }
    // A sound file is read without a word.
    Write(User("bob_save_achiv.dat"), SaveBytes(777, 0, 0).substr(0, 4));
    const int32_t effects = scene_->EffectCount();
    LoadAchievements("bob");
    EXPECT_EQ(scene_->EffectCount(), effects);
    EXPECT_EQ(map_.achivMarker, 777);
}

TEST_F(PlayerSaves, ASaveThatWroteOneOfItsFilesSaysWhichOne) {
    // The player has a saved village and no achievement file yet: a file a folder stands in the
    // place of was never saved, and no box speaks of its last save.
    const struct {
        const char* what;
        bool blockWorld, blockAchiv;  // a folder stands in the place of the world save, the achievement file
        bool unholdable;              // the village is one its save cannot hold
        const char16_t* notice;       // in the game
        const char* caption;          // of the box at leaving
        const char* says;             // in that box
        bool lastSave;                // the box speaks of a last save left as it was
    } cases[] = {
        {"the achievement file", false, true, false, u"Your village was saved, your achievements were not",
         "[Achievements not saved]", "Your village was saved in", false},
        {"the world save", true, false, false, u"Your village could not be saved, your achievements were",
         "[Village not saved]", "Your village could not be saved in", false},
        {"both files", true, true, false, u"Your game could not be saved", "[Game not saved]",
         "Your game could not be saved in", false},
        {"a village the save cannot hold", false, false, true,
         u"Your village could not be saved, your achievements were", "[Village not saved]",
         "Its last save there was left as it is;\nyour achievements were saved", true},
        {"that village and the achievement file", false, true, true, u"Your game could not be saved",
         "[Game not saved]", "Your village's last save there was left as it is", true},
    };
    for (const auto& c : cases) {
        scene_->Clear();
        ForgetShownMessages();
        std::filesystem::remove_all(User("bob_save.dat"));
        std::filesystem::remove_all(User("bob_save_achiv.dat"));
        Write(User("bob_save.dat"), SaveBytes(7, 0, 0));
        scene_->LoadGameSave("bob", 0);
        for (const char* blocked : {c.blockWorld ? "bob_save.dat" : "", c.blockAchiv ? "bob_save_achiv.dat" : ""}) {
            if (!*blocked) continue;
            std::filesystem::remove_all(User(blocked));
            std::filesystem::create_directories(User(blocked) + "/kept");
        }
        map_.saveable = c.unholdable ? 0 : 1;
        map_.worldMarker = 9;
        map_.achivMarker = 6;
        const int32_t effects = scene_->EffectCount();
        EXPECT_EQ(scene_->SaveGameFiles("bob"), 0) << c.what;
        map_.saveable = 1;
        ASSERT_EQ(scene_->EffectCount(), effects + 1) << c.what << ": the notice in the game";
        const auto* notice = dynamic_cast<const CTextEffect*>(scene_->EffectAt(effects));
        ASSERT_NE(notice, nullptr) << c.what;
        EXPECT_EQ(std::u16string(notice->Text()), c.notice) << c.what;
        const std::string box = BoxAtLeaving(scene_);
        EXPECT_NE(box.find(c.caption), std::string::npos) << c.what << box;
        EXPECT_NE(box.find(c.says), std::string::npos) << c.what << box;
        EXPECT_EQ(box.find("last save") != std::string::npos, c.lastSave) << c.what << box;
        EXPECT_NE(box.find(UserDataFolder()), std::string::npos) << c.what << box;
        if (!c.blockWorld) {
            EXPECT_EQ(Read(User("bob_save.dat")).substr(0, 4), SaveBytes(c.unholdable ? 7 : 9, 0, 0).substr(0, 4))
                << c.what;
        }
        if (!c.blockAchiv) {
            EXPECT_EQ(Read(User("bob_save_achiv.dat")), SaveBytes(6, 0, 0).substr(0, 4)) << c.what;
        }
        std::filesystem::remove_all(User("bob_save.dat"));
        std::filesystem::remove_all(User("bob_save_achiv.dat"));
    }
}

TEST_F(PlayerSaves, AStartAchievementFileThatDoesNotReadWholeIsTheGamesFault) {
    for (const bool missing : {false, true}) {
        scene_->Clear();
        ForgetShownMessages();
        std::filesystem::remove(User("bob_save_achiv.dat"));
        if (missing)
            std::filesystem::remove("data/start_save_achiv.dat");
        else
            Write("data/start_save_achiv.dat", "\x01\x02");
        // A player without an achievement file of their own starts from the start file, read
        // after the level's files were told of: its fault is told as theirs are, once.
        const std::string box = StderrOf([] { LoadAchievements("bob"); });
        EXPECT_NE(box.find("[Game data damaged]"), std::string::npos) << missing << box;
        EXPECT_NE(box.find("data\\start_save_achiv.dat"), std::string::npos) << missing << box;
        EXPECT_EQ(StderrOf([] { LoadAchievements("bob"); }).find("[Game data damaged]"), std::string::npos) << missing;
        EXPECT_TRUE(scene_->GameDataFault()) << missing;
        EXPECT_EQ(scene_->GameDataFaultFiles(), "data\\start_save_achiv.dat") << missing;
        Write(User("bob_save.dat"), SaveBytes(888, 0, 0));
        scene_->LoadGameSave("bob", 1);
        EXPECT_EQ(scene_->gameLoaded, 0) << missing;
        // A player whose own file reads does not read the start file.
        scene_->Clear();
        Write(User("bob_save_achiv.dat"), SaveBytes(999, 0, 0).substr(0, 4));
        LoadAchievements("bob");
        EXPECT_FALSE(scene_->GameDataFault()) << missing;
    }
}

TEST_F(PlayerSaves, AGridTheMapDataDidNotGiveIsNeverSavedOverTheVillage) {
    ForgetShownMessages();
    const std::string world = SaveBytes(888, 0, 0), achievements = SaveBytes(999, 0, 0).substr(0, 4);
    Write(User("bob_save.dat"), world);
    Write(User("bob_save_achiv.dat"), achievements);
    scene_->LoadGameSave("bob", 1);
    ASSERT_EQ(scene_->gameLoaded, 1);
    map_.gridUsable = 0;
    map_.worldMarker = 5;
    const int32_t effects = scene_->EffectCount();
    EXPECT_EQ(scene_->SaveGameFiles("bob"), 1);
    EXPECT_EQ(scene_->SaveGameFiles("bob"), 1);
    EXPECT_EQ(scene_->EffectCount(), effects + 1) << "one notice in the game";
    EXPECT_EQ(Read(User("bob_save.dat")), world);
    EXPECT_EQ(Read(User("bob_save_achiv.dat")), achievements);
    EXPECT_TRUE(scene_->GameDataFault());
    EXPECT_NE(BoxAtLeaving(scene_).find("map.ini"), std::string::npos);
}

}  // namespace
