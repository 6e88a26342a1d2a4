// The building and villager kinds of the demo data, read by the game's description reader from a
// run folder: every index the rules name holds the kind they expect, and every picture exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/files/disk_files.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/buildings/building_types.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/missing.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/records/achivment_desc.h"

namespace {

class DemoKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (run_.Root().empty()) KH_MISSING("the demo data (build the demo_data target)");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(run_.RunDir());
        iniFreeAll();
        fileForgetListings();
        const int32_t handle = g_pScene->OpenFile("data\\description.dat", 1, 0);
        LoadDescriptions(*g_pMap, handle);
        if (handle > 0) g_pScene->CloseFile(handle);
    }
    void TearDown() override {
        g_pMap->Reset();
        g_pScene->Clear();
        iniFreeAll();
        fileForgetListings();
        if (!previous_.empty()) std::filesystem::current_path(previous_);
    }
    static bool Exists(const std::string& dataName) {
        std::string p = dataName;
        for (char& c : p)
            if (c == '\\') c = '/';
        return std::filesystem::exists(p);
    }
    int32_t Type(int32_t index) { return WorldBuildingReg().GetBuildingDesc(index)->TypeCode; }

    GameRun run_;
    std::filesystem::path previous_;
};

// The indexes, type codes and levels the rules need are the generator's own self-check; here every
// kind's texts resolve and every picture it names exists.
TEST_F(DemoKindsTest, EveryKindHasItsTextsAndPictures) {
    ASSERT_EQ(WorldBuildingReg().BuildingDescs.count, 140);
    for (int32_t k = 0; k < 140; ++k) {
        const CBuildingDesc* kind = WorldBuildingReg().GetBuildingDesc(k);
        ASSERT_NE(kind, nullptr) << k;
        ASSERT_GE(kind->Levels.count, 1) << k;
        EXPECT_GE(kind->NameTextId, 0) << k;
        EXPECT_NE(g_pScene->GetText(kind->DescTextId), nullptr) << k;
        EXPECT_NE(g_pScene->GetText(kind->TypeNameTextId), nullptr) << k;
        for (int32_t l = 0; l < kind->Levels.count; ++l) {
            const CBuildingLevelDesc* level = kind->Levels[l];
            for (const std::string* name :
                 {&level->SpriteName, &level->SiteSpriteName, &level->Stage1SpriteName, &level->Stage2SpriteName,
                  &level->Stage3SpriteName, &level->DamagedSpriteName})
                EXPECT_TRUE(Exists(*name)) << *name;
            for (int32_t a = 0; a < level->WorkerAnimations.count; ++a)
                EXPECT_TRUE(Exists(level->WorkerAnimations[a]->SpriteName));
            EXPECT_GT(level->Work, 0.0f);
            if (level->WorkerCapacity > 0) {
                EXPECT_GE(std::min(level->WorkCells.count, level->WorkSubCells.count), 1) << k;
            }
            EXPECT_GE(level->BuildCost.count, 1) << k;
        }
        EXPECT_TRUE(Exists(kind->CardPictureName)) << k;
    }
}

// What the shop, the panels and the found-object window show: every kind has a name of its own
// without a number (the level is shown beside it), and a sentence that is more than its name.
TEST_F(DemoKindsTest, EveryKindHasANameOfItsOwnAndASentence) {
    std::set<std::u16string> names;
    for (int32_t k = 0; k < WorldBuildingReg().BuildingDescs.count; ++k) {
        const CBuildingDesc* kind = WorldBuildingReg().GetBuildingDesc(k);
        ASSERT_NE(kind, nullptr) << k;
        const char16_t* name = g_pScene->GetText(kind->NameTextId);
        const char16_t* sentence = g_pScene->GetText(kind->DescTextId);
        ASSERT_NE(name, nullptr) << k;
        ASSERT_NE(sentence, nullptr) << k;
        const std::u16string n = name, d = sentence;
        EXPECT_TRUE(names.insert(n).second) << "kind " << k << " shares its name";
        EXPECT_EQ(n.find_first_of(u"0123456789"), std::u16string::npos) << "kind " << k;
        EXPECT_NE(d.rfind(n + u":", 0), 0u) << "kind " << k << " says only its name";
        EXPECT_GT(d.size(), n.size()) << k;
    }
}

// A junk pile gives its goods only when it is cleared: its standing level makes nothing, so the
// hand of god over a pile clears it (and the pile goes and counts) instead of gathering from it.
TEST_F(DemoKindsTest, AJunkPileGivesItsGoodsOnlyWhenCleared) {
    int32_t piles = 0;
    for (int32_t k = 0; k < WorldBuildingReg().BuildingDescs.count; ++k) {
        const CBuildingDesc* kind = WorldBuildingReg().GetBuildingDesc(k);
        if (!kind || kind->TypeCode != Code(BuildingType::Junk)) continue;
        ++piles;
        SCOPED_TRACE(k);
        ASSERT_GE(kind->Levels.count, 2);
        EXPECT_EQ(kind->Levels[0]->Production.count, 0) << "the standing pile makes goods the hand would gather";
        EXPECT_GT(kind->Levels[1]->Production.count, 0) << "clearing the pile gives nothing";
    }
    EXPECT_GT(piles, 0);
}

// The achievements screen says what earns each achievement: no two say the same, and none the
// old line every achievement had.
TEST_F(DemoKindsTest, EveryAchievementSaysWhatEarnsIt) {
    ASSERT_GE(WorldRecords().Achievements.count, 6);
    std::set<std::u16string> lines;
    for (int32_t k = 0; k < WorldRecords().Achievements.count; ++k) {
        CAchivmentDesc* a = WorldRecords().Achievements[k];
        ASSERT_NE(a, nullptr);
        a->ResolveTexts();
        const char16_t* line = g_pScene->GetText(a->DescTextId);
        ASSERT_NE(line, nullptr) << a->Id;
        EXPECT_TRUE(lines.insert(line).second) << "achievement " << a->Id << " repeats another's line";
        EXPECT_NE(std::u16string(line), u"An achievement of the tribe.") << a->Id;
    }
}

TEST_F(DemoKindsTest, EveryVillagerActionHasItsPictures) {
    for (int32_t k = 0; k < WorldUnitReg().UnitDescs.count; ++k) {
        const CUnitDesc* kind = WorldUnitReg().UnitDescs[k];
        ASSERT_EQ(kind->Actions.count, 18);
        EXPECT_GE(kind->IconId, 0);
        EXPECT_GE(kind->SmallIconId, 0);
        EXPECT_TRUE(Exists(kind->IconName));
        for (int32_t a = 0; a < 18; ++a) {
            const CUnitActionDesc* action = kind->Actions[a];
            EXPECT_GE(action->PictureId[action->GetDirection(0)], 0);
            for (int32_t d = 0; d < 8; ++d)
                if (!action->PictureName[d].empty()) {
                    EXPECT_TRUE(Exists(action->PictureName[d])) << action->PictureName[d];
                }
        }
    }
}

}  // namespace

namespace {

TEST_F(DemoKindsTest, VillagerFramesAre74PixelsHighAndTheFootOffsetMeasuresThirteen) {
    const CUnitActionDesc* walk = WorldUnitReg().UnitDescs[0]->Actions[2];
    const TextureRecord* frames = g_pScene->GetTextureImageByName(walk->PictureName[2].c_str());
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->height, 74);
    g_pScene->LoadFastLoad();  // the start-up list that registers the standing villager
    WorldUnitReg().SetUnitFootOffset();
    EXPECT_FLOAT_EQ(WorldUnitReg().UnitFootOffset, 13.0f);
    ASSERT_NE(g_pScene->GetTextureImageByName("data\\worker_m_idle1_ne.png"), nullptr);
    EXPECT_EQ(g_pScene->GetTextureImageByName("data\\worker_m_idle1_ne.png")->height, 74);
}

}  // namespace
