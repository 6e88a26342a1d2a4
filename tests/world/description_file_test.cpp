// The description file as a whole: its eleven lists written, read and written again, its count
// limits and what a cut or disordered file leaves.
#include <string>
#include <vector>

#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_action_desc.h"
#include "settlement/units/unit_desc.h"
#include "tests/settlement/settlement_fixture.h"
#include "tests/world/record_bytes.h"
#include "world/map_descriptions.h"
#include "world/map_setup.h"
#include "world/records/achivment_desc.h"
#include "world/records/desc_io.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/records/tree_desc.h"
#include "world/scenery/cloud.h"
#include "world/scenery/water.h"

// Fills the description lists of a map, saves them to bytes through a file handle, and loads those
// bytes back to compare lists, warnings and a second save. FillEveryList, Written and Load all
// work on the same map_, so a test calls map_.Reset() before Load; what it then finds came from
// the bytes. The return value of a save or a load tells whether the whole file went through, and
// Warned looks for the reason among the log lines the fixture collects.
class DescriptionFileTest : public SettlementTest {
protected:
    static bool Warned(const std::string& part) {
        for (const std::string& l : warnings())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // One record of every list, some strings left null, the map objects' list empty; prepared as
    // a read would leave it.
    void FillEveryList() {
        // Record 1 gets kind 9, so its place in the list and its kind differ; the round trip uses
        // that to tell a lookup by position from one by kind. Record 2 has an empty name key.
        for (int32_t k = 0; k < 3; ++k) {
            map_.Economy.Resources.Add(new CResource(k == 1 ? 9 : k, 10 * k));
            map_.Economy.Resources[k]->NameKey = k == 2 ? "" : "RES_" + std::to_string(k);
        }
        auto* kind = new CBuildingDesc();
        kind->TypeCode = 7;
        kind->Levels.Add(new CBuildingLevelDesc());
        map_.BuildingReg.BuildingDescs.Add(kind);
        auto* villager = new CUnitDesc();
        villager->IconName = "data\\unit\\icon.png";
        villager->Actions.Add(new CUnitActionDesc());
        map_.UnitReg.UnitDescs.Add(villager);
        auto* wave = new CWaterWave();
        wave->minPause = wave->maxPause = 3.0f;
        wave->animationName = "data\\wave.anm";
        map_.Scenery.WaterWaves.Add(wave);
        auto* achievement = new CAchivmentDesc();
        achievement->Id = 5;
        map_.Records.AddAchivmentDesc(achievement);
        // The ids are added out of order on purpose. Sorted, they are 1, 2, 3, 4, 26, 40, which
        // stand at positions 1, 2, 3, 4, 0, 5, so an index that merely counted upward would be
        // wrong.
        for (int32_t id : {26, 1, 2, 3, 4, 40}) {
            auto* s = new CScience();
            s->Id = id;
            s->PointsCost = 20;
            map_.Research.AddScience(s);
        }
        auto* tree = new CTreeDesc();
        tree->StandingName = "data\\tree.png";
        tree->ReferenceWidth = 48.0f;
        map_.TreeKinds.TreeDescs.Add(tree);
        map_.QuestLog.Quests.Add(new CQuest());
        map_.QuestLog.Quests[0]->Id = 0;
        map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_RING", ""));
        // Loading prepares the level too, so preparing here lets the first save and the save after
        // a load start from the same state and be compared byte for byte.
        PrepareLevel(map_);
    }
    std::string Written() {
        // The save must report 1 here; a test that expects a refusal calls RecordBytesWritten
        // itself.
        return RecordBytesWritten(scene_, [this](int32_t h) { EXPECT_EQ(SaveDescriptions(map_, h), 1); });
    }
    int32_t Load(const std::string& bytes) {
        const int32_t h = RecordBytesOpen(scene_, bytes);
        const int32_t result = LoadDescriptions(map_, h);
        scene_->CloseFile(h);
        return result;
    }
};

TEST_F(DescriptionFileTest, EveryListReadsBackAndWritesTheSameBytes) {
    FillEveryList();
    const std::string bytes = Written();
    map_.Reset();
    ASSERT_EQ(Load(bytes), 1);
    EXPECT_TRUE(warnings().empty()) << warnings().front();
    EXPECT_EQ(map_.Economy.Resources.count, 3);
    EXPECT_TRUE(map_.Economy.Resources[2]->NameKey.empty());
    // An empty name key has no text to find, and -1 marks that. It must not raise a warning, as
    // the check above shows.
    EXPECT_EQ(map_.Economy.Resources[2]->NameTextId, -1);
    EXPECT_EQ(map_.HitTesting.MapHitTestDescs.count, 0);
    ASSERT_EQ(map_.Scenery.WaterWaves.count, 1);
    EXPECT_FLOAT_EQ(map_.Scenery.WaterWaves[0]->pause, 3.0f);  // the minimum when both pauses agree
    ASSERT_EQ(map_.TreeKinds.TreeDescs.count, 1);
    // FillEveryList gives only the picture's name; after the reset, the index can only come from
    // loading.
    EXPECT_GE(map_.TreeKinds.TreeDescs[0]->StandingPicture, 0);
    EXPECT_TRUE(map_.TreeKinds.TreeDescs[0]->FellingName.empty());
    EXPECT_EQ(map_.UnitReg.UnitDescs.count, 1);
    EXPECT_EQ(map_.BuildingReg.BuildingDescs.count, 1);
    EXPECT_EQ(map_.QuestLog.Quests.count, 1);
    EXPECT_EQ(map_.Records.ObjectDescs.count, 1);
    EXPECT_NE(map_.Scenery.CloudLayer, nullptr);
    // Record n is kind n, whatever kind byte it carries.
    EXPECT_EQ(map_.Economy.Resources[1]->Kind, 9);
    EXPECT_EQ(map_.Economy.GetResourceStock(1), 10);
    EXPECT_EQ(Written(), bytes);
}

TEST_F(DescriptionFileTest, AListLongerThanItsCountRefusesTheWholeWrite) {
    // 127 records are the most the list may hold when saved. This save passes, and the one added
    // below makes 128.
    for (int32_t k = 0; k < 127; ++k) map_.Economy.Resources.Add(new CResource(k, 0));
    EXPECT_GT(Written().size(), 127u);
    map_.Economy.Resources.Add(new CResource(127, 0));
    // The refusal comes before any byte is written: the result is 0 and the file stays empty, so
    // no half-written file is left behind.
    const std::string refused =
        RecordBytesWritten(scene_, [this](int32_t h) { EXPECT_EQ(SaveDescriptions(map_, h), 0); });
    EXPECT_TRUE(refused.empty());
    EXPECT_TRUE(Warned("128 resources"));
    EXPECT_EQ(SaveDescriptions(map_, 0), 0);
}

TEST_F(DescriptionFileTest, IndexBytesAreUnsignedAndABadIndexIsRebuilt) {
    // Byte C8 must read as 200. Taken as a signed byte it would be -56, and a position above 127
    // would turn negative.
    EXPECT_EQ(DescReadByte(RecordBytesOpen(scene_, std::string(1, '\xC8'))), 200);
    FillEveryList();
    std::string bytes = Written();
    // The index follows the six sciences: its count, then six positions. Make one 200.
    const std::string index = std::string(1, '\6') + std::string(1, '\1');
    // The pair 6, 1 is the index's count followed by the position of the lowest id, since id 1
    // stands second in the list. The same two bytes might occur earlier in the file, so the search
    // begins 200 bytes before the end.
    const size_t at = bytes.find(index, bytes.size() - 200);
    ASSERT_NE(at, std::string::npos);
    // Only positions 0 to 5 exist, so 200 points past the six sciences.
    bytes[at + 1] = '\xC8';
    map_.Reset();
    Load(bytes);
    EXPECT_TRUE(Warned("science index"));
    ASSERT_EQ(map_.Research.ScienceIndex.count, 6);
    // Finding each id again shows that the new index is in id order, not merely within range.
    for (int32_t id : {1, 2, 3, 4, 26, 40}) EXPECT_EQ(map_.Research.FindScience(id)->Id, id);
}

TEST_F(DescriptionFileTest, CutFilesKeepTheListsReadSoFarAndStillPrepare) {
    FillEveryList();
    const std::string bytes = Written();
    // The step grows with the length: cuts 1 to 8 are each tried, then 10, 12, 14, 16, 19 and so
    // on. Short prefixes are covered closely without trying every length of the file.
    for (size_t cut = 1; cut < bytes.size(); cut += 1 + cut / 8) {
        map_.Reset();
        warnings().clear();
        EXPECT_EQ(Load(bytes.substr(0, cut)), 0) << cut;
        EXPECT_FALSE(warnings().empty()) << cut;
        // The caustic exists even when the load returned 0, so the level is prepared after a
        // failed read as well.
        EXPECT_NE(map_.Scenery.WaterCaustic, nullptr) << cut;
    }
    map_.Reset();
    // The found-object kinds come last in the file, so one missing byte spoils that list alone,
    // and its half-read record is not kept.
    Load(bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(map_.Economy.Resources.count, 3);  // every list before the last stays
    EXPECT_EQ(map_.QuestLog.Quests.count, 1);
    EXPECT_EQ(map_.Records.ObjectDescs.count, 0);
    EXPECT_TRUE(Warned("found-object kinds"));
}
