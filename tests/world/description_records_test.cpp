// The description records and the description file, written and read through the scene's file
// handles in a fresh folder.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/diag/log.h"
#include "settlement/buildings/building_animation.h"
#include "settlement/buildings/building_desc.h"
#include "settlement/units/unit_action_desc.h"
#include "tests/game/scene/registry_fixture.h"
#include "tests/world/record_bytes.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/map_ellement.h"
#include "world/records/achivment_desc.h"
#include "world/records/condition_desc.h"
#include "world/records/desc_io.h"
#include "world/records/high_sel_object_desc.h"
#include "world/records/hit_test_desc.h"
#include "world/records/map_hit_test_desc.h"
#include "world/records/object_desc.h"
#include "world/records/quest.h"
#include "world/records/quest_dialog_desc.h"
#include "world/records/resource.h"
#include "world/records/science.h"
#include "world/scenery/tree.h"

// Writes single description records, and then whole description files, through the scene's file
// handles, reads them into fresh objects and compares fields, sizes and bytes. Written returns
// what a callback put into a file, and Open turns bytes into a handle for reading. The fixture
// makes its own map the global one for the length of a test and gathers warning lines, so damaged
// input can be checked by the message it leaves. Many tests also resolve texts and pictures after
// reading, since those indexes are not part of the saved record.
class DescriptionRecordsTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        // The global map is swapped for the fixture's own and put back in TearDown, so code that
        // reaches the map through g_pMap sees the one under test.
        previous_ = g_pMap;
        g_pMap = &map_;
        warnings().clear();
        // The lambda captures nothing, so it cannot reach the fixture object; the lines go to a
        // static list instead. That list outlives each test, which is why it is emptied just
        // before.
        diagSetWarningSink([](const char* line) { warnings().emplace_back(line); });
    }
    void TearDown() override {
        // The sink goes first, so that lines logged while the map is emptied are not collected.
        // The map is then cleared while g_pMap still points at it and before the base fixture is
        // taken down.
        diagSetWarningSink(nullptr);
        map_.Reset();
        map_.Clear();
        g_pMap = previous_;
        RegistryTest::TearDown();
    }
    static std::vector<std::string>& warnings() {
        static std::vector<std::string> lines;
        return lines;
    }
    bool Warned(const std::string& part) const {
        for (const std::string& l : warnings())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::string Written(const std::function<void(int32_t)>& write) { return RecordBytesWritten(scene_, write); }
    int32_t Open(const std::string& bytes) { return RecordBytesOpen(scene_, bytes); }
    CMap map_;
    CMap* previous_ = nullptr;
};

TEST_F(DescriptionRecordsTest, ResourceRecordsKeepTheirBytes) {
    // 40000 does not fit the record's signed 16-bit stock. It reads back as 40000 - 65536 =
    // -25536, and writing that again gives the same two bytes.
    CResource r(3, 40000);
    r.Reserved = 12;
    r.Value = 4;
    r.SalePrice = -2;
    r.Balance = 300;
    r.IconName = "data\\res.png";
    const std::string bytes = Written([&](int32_t h) { r.Write(h); });
    // Nine bytes of numbers, then each string as a two-byte length and its characters: 12 for the
    // icon name and none for the empty name key.
    ASSERT_EQ(bytes.size(), 9u + 2u + 12u + 2u);

    CResource back;
    // The icon index is not in the record, so Read must leave this 7 alone.
    back.IconId = 7;
    back.Read(Open(bytes));
    EXPECT_EQ(back.Kind, 3);
    EXPECT_EQ(back.Stock, -25536);
    EXPECT_EQ(back.Reserved, 12);
    EXPECT_EQ(back.Value, 4);
    EXPECT_EQ(back.SalePrice, -2);
    EXPECT_EQ(back.Balance, 300);
    EXPECT_EQ(back.IconName, "data\\res.png");
    EXPECT_TRUE(back.NameKey.empty());
    EXPECT_EQ(back.IconId, 7);
    EXPECT_EQ(Written([&](int32_t h) { back.Write(h); }), bytes);

    CResource untouched(2, 5);
    // Handle 0 stands for no file, and reading from it changes nothing.
    untouched.Read(0);
    EXPECT_EQ(untouched.Stock, 5);
}

TEST_F(DescriptionRecordsTest, ObjectKindsTextsAndArtifacts) {
    CObjectDesc ring("OBJECT_RING", "");
    EXPECT_TRUE(ring.IconName.empty());
    EXPECT_EQ(ring.IsArtifact(), 1);
    // The answer was stored by the first IsArtifact call, so a later change of key does not alter
    // it. Only Read puts it back to undecided, as the end of this test shows.
    ring.Key = "OBJECT_RINGS";
    EXPECT_EQ(ring.IsArtifact(), 1);  // decided once and kept
    // The key must match exactly: lower case, an extra letter at the end and an empty key all
    // fail.
    for (const char* key : {"object_ring", "OBJECT_RINGS", "OBJECT_GOLD_MINE", ""}) {
        CObjectDesc other(key, "x.png");
        EXPECT_EQ(other.IsArtifact(), 0) << key;
    }

    const std::string longKey = "OBJECT_" + std::string(120, 'Q');
    CObjectDesc found(longKey.c_str(), "data\\found.png");
    found.Count = 7;
    // The count is written by its own call after the record, so the reader has to call Read and
    // ReadCount in the same order on one handle.
    const std::string bytes = Written([&](int32_t h) {
        found.Write(h);
        found.WriteCount(h);
    });
    CObjectDesc back;
    const int32_t h = Open(bytes);
    // A stale answer is planted here; Read has to set it to -1, undecided, because the key it
    // belonged to has been replaced.
    back.ArtifactFlag = 1;
    back.Read(h);
    back.ReadCount(h);
    EXPECT_EQ(back.Key, longKey);
    EXPECT_EQ(back.Count, 7);
    EXPECT_EQ(back.ArtifactFlag, -1);
    // Resolving looks up two texts made from the key, with _NAME and _DESC added, and the artifact
    // question is settled by then: this key gives 0.
    back.ResolveTexts();
    EXPECT_EQ(back.NameTextId, scene_->FindText((longKey + "_NAME").c_str(), "Object", 0));
    EXPECT_EQ(back.DescTextId, scene_->FindText((longKey + "_DESC").c_str(), "Object", 0));
    EXPECT_GE(back.NameTextId, 0);
    EXPECT_NE(back.NameTextId, back.DescTextId);
    EXPECT_GE(back.IconId, 0);
    EXPECT_EQ(back.ArtifactFlag, 0);
}

TEST_F(DescriptionRecordsTest, MapObjectsHitOnSolidPixelsOnly) {
    WritePicture("data/obj.png", 20, 10);
    std::string mask;
    // One byte per pixel, row by row: the left ten columns are solid and the right ten are clear.
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x) mask += static_cast<char>(x < 10 ? 255 : 0);
    Write("data/obj.raw", mask);
    CMapHitTestDesc obj;
    obj.X = 100.0f;
    obj.Y = 50.0f;
    obj.PictureName = "data\\obj.png";
    obj.TextKey = "MAP_OBJECT_WELL";
    const std::string bytes = Written([&](int32_t h) { obj.Save(h); });
    // Two four-byte floats for the place, then the two strings, each behind a two-byte length: 12
    // characters for the picture and 15 for the text key.
    EXPECT_EQ(bytes.size(), 8u + 2u + 12u + 2u + 15u);
    CMapHitTestDesc back;
    back.Load(Open(bytes));
    EXPECT_EQ(back.X, 100.0f);
    EXPECT_EQ(back.TextKey, "MAP_OBJECT_WELL");
    CHitTestDesc hit(0, 42, nullptr);
    EXPECT_EQ(back.HitTest(100, 50, &hit), 0);  // not resolved: no picture
    back.ResolveTexts();
    EXPECT_GE(back.TextId, 0);
    // The top left pixel itself counts as inside. A hit fills in the kind and the object but
    // leaves the caller's id of 42 as it was.
    EXPECT_EQ(back.HitTest(100, 50, &hit), 1);
    EXPECT_EQ(hit.kind, 7);
    EXPECT_EQ(hit.object, &back);
    EXPECT_EQ(hit.id, 42);
    EXPECT_EQ(back.HitTest(120, 50, &hit), 0);  // x + width is outside
    // 115 - 100 = 15, which lies in the clear half of the mask, although the point is within the
    // picture.
    EXPECT_EQ(back.HitTest(115, 55, &hit), 0);  // a clear pixel
    EXPECT_EQ(back.HitTest(99, 55, &hit), 0);
    // Pixel 5, 5 is solid, so the refusal comes from the missing hit entry alone.
    EXPECT_EQ(back.HitTest(105, 55, nullptr), 0);
    EXPECT_EQ(back.DrawHighlight(1.0f), 1);
}

TEST_F(DescriptionRecordsTest, HitEntriesAndTreeHighlights) {
    // An entry is made either from a cell and sub-cell or from an id. The part that was not given
    // is set to -1, so the two sorts can be told apart.
    CHitTestDesc byCell(6, 1, 2, 3, 4, &map_);
    EXPECT_EQ(byCell.id, -1);
    EXPECT_EQ(byCell.subJ, 4);
    CHitTestDesc byId(5, 9, nullptr);
    EXPECT_EQ(byId.col, -1);
    EXPECT_EQ(byId.row, -1);
    EXPECT_EQ(byId.subI, -1);
    EXPECT_EQ(byId.subJ, -1);

    // The fixture's cells are dropped before the sizes change, and the new ones are made only once
    // the sizes are set. With a width of 2, k = 3 gives column 1, row 1, the cell used below.
    map_.Grid.DeleteCells();
    map_.Grid.MapWidth = 2;
    map_.Grid.MapHeight = 2;
    map_.Grid.InnerCount = 3;
    for (int32_t k = 0; k < 4; ++k) map_.Grid.Cells.Add(new CMapEllement(k % 2, k / 2));
    auto* tree = new CTree();
    map_.Grid.GetEllement(1, 1)->GetInnerEllement(2, 0)->Tree = tree;
    CMapHighSelObjectDesc highlight;
    // The highlight holds both the tree's place and a pointer to it. The pointer alone would not
    // do, since the tree can be removed while the highlight still exists.
    highlight.object = CHitTestDesc(6, 1, 1, 2, 0, tree);
    EXPECT_EQ(highlight.FindTree(), tree);
    map_.Grid.GetEllement(1, 1)->RemoveAllTrees();  // the tree is gone
    EXPECT_EQ(highlight.FindTree(), nullptr);
    // A failed search also clears the stored pointer, so later code cannot follow it to a tree
    // that has been removed.
    EXPECT_EQ(highlight.object.object, nullptr);
}

TEST_F(DescriptionRecordsTest, ConditionTreesKeepTheirBytesAndRefuseDeepOrShortData) {
    CConditionDesc root;
    root.NodeType = 3;
    root.Children.Add(new CConditionDesc());
    root.Children[0]->NodeType = 1;
    root.Children[0]->TypeCode = 12;
    root.Children[0]->MinLevel = 2;
    // 300 is too large for one byte and the column below is negative, so both the width and the
    // sign of the saved numbers are tested.
    root.Children[0]->MinCount = 300;
    root.Children[0]->QuestId = -1;
    root.Children[0]->StateName = "NO_JUNK_AT";
    root.Children[0]->Col = -4;
    root.Children.Add(new CConditionDesc());
    root.Children[1]->ScienceId = 26;
    root.Children[1]->ObjectName = "OBJECT_URN";
    root.Children[1]->Note2 = "n";
    const std::string bytes = Written([&](int32_t h) { root.Save(h); });
    CConditionDesc back;
    EXPECT_TRUE(back.Load(Open(bytes)));
    ASSERT_EQ(back.Children.count, 2);
    EXPECT_EQ(back.Children[0]->MinCount, 300);
    EXPECT_EQ(back.Children[0]->Col, -4);
    EXPECT_EQ(Written([&](int32_t h) { back.Save(h); }), bytes);

    // Clones must be deep. The copy's child is changed and cloned again, then both clones are
    // deleted while the loaded tree lives on; shared children would be freed more than once.
    CConditionDesc* copy = back.Clone();
    copy->Children[1]->ObjectName = "";
    CConditionDesc* second = copy->Clone();
    EXPECT_TRUE(second->Children[1]->ObjectName.empty());
    EXPECT_EQ(second->Children[0]->StateName, "NO_JUNK_AT");
    delete second;
    delete copy;

    // A chain of 33 nested nodes behind an owner's presence byte.
    CConditionDesc deep;
    CConditionDesc* at = &deep;
    // The loop runs for k = 1 to 32 and adds a child each time, which with the root makes 33
    // levels, one more than the loader accepts.
    for (int32_t k = 1; k < 33; ++k) {
        at->NodeType = 2;
        at->Children.Add(new CConditionDesc());
        at = at->Children[0];
    }
    const std::string deepBytes = Written([&](int32_t h) { SaveOptionalCondition(h, &deep); });
    EXPECT_EQ(LoadOptionalCondition(Open(deepBytes)), nullptr);
    EXPECT_TRUE(Warned("deeper than 32"));
    // 32 levels are fine.
    CConditionDesc* last = deep.Children[0];
    CConditionDesc* parent = &deep;
    // Walks down to the leaf while remembering its parent, because the leaf has to be taken out of
    // the parent's list.
    while (last->Children.count) {
        parent = last;
        last = last->Children[0];
    }
    // Clear only empties the list, so the leaf is deleted by hand first. Emptying the list
    // afterwards keeps the dead pointer from being saved or deleted again, and 32 levels remain.
    delete last;
    parent->Children.Clear();
    const std::string okBytes = Written([&](int32_t h) { SaveOptionalCondition(h, &deep); });
    CConditionDesc* loaded = LoadOptionalCondition(Open(okBytes));
    ASSERT_NE(loaded, nullptr);
    delete loaded;

    warnings().clear();
    // The tree was saved without an owner, so a presence byte of 1 is put in front. Three bytes
    // are missing at the end, and the loader must return null instead of a partly filled tree.
    EXPECT_EQ(LoadOptionalCondition(Open(bytes.substr(0, bytes.size() - 3).insert(0, 1, '\1'))), nullptr);
    EXPECT_FALSE(warnings().empty());
    // A child count far beyond the data is refused before anything is made.
    EXPECT_EQ(LoadOptionalCondition(Open(std::string("\1\3\xff\x7f", 4))), nullptr);
}

TEST_F(DescriptionRecordsTest, SciencesKeepTheirBytesAndResolveTheirTexts) {
    CScience s;
    s.Id = 100;
    s.Spare1 = -5;
    s.Spare2 = 9;
    s.PointsCost = 250;
    s.GoldCost = 40;
    s.MinPopulation = 30;
    // The same prerequisite is added twice, and both entries must survive the round trip: the list
    // is not a set.
    s.Prerequisites.Add(3);
    s.Prerequisites.Add(3);
    s.Dependents.Add(120);
    s.Condition = new CConditionDesc();
    s.Condition->ResourceKind = 9;
    s.Note = "note";
    s.IconName = "data\\sci.png";
    s.TitleKey = "SCI_T";
    s.DescKey = "SCI_D";
    const std::string bytes = Written([&](int32_t h) { s.Write(h); });
    CScience back;
    back.Load(Open(bytes));
    EXPECT_EQ(back.Id, 100);
    EXPECT_EQ(back.Spare1, -5);
    EXPECT_EQ(back.PointsCost, 250);
    EXPECT_EQ(back.Prerequisites.count, 2);
    EXPECT_EQ(back.Dependents[0], 120);
    ASSERT_NE(back.Condition, nullptr);
    EXPECT_EQ(back.Condition->ResourceKind, 9);
    EXPECT_EQ(Written([&](int32_t h) { back.Write(h); }), bytes);
    // With no file open, Write reports 0.
    EXPECT_EQ(back.Write(0), 0);

    // A clone owns its own condition and still writes the same bytes once the science it was made
    // from is deleted.
    auto* source = new CScience();
    source->Load(Open(bytes));
    CScience* copy = source->Clone();
    EXPECT_NE(copy->Condition, source->Condition);
    delete source;
    EXPECT_EQ(Written([&](int32_t h) { copy->Write(h); }), bytes);
    delete copy;

    back.InitTexts();
    EXPECT_GE(back.IconId, 0);
    EXPECT_EQ(back.TitleTextId, scene_->FindText("SCI_T", "Science", 0));
    EXPECT_GE(back.DescTextId, 0);
    EXPECT_EQ(back.DescScale, 0.8f);
    // The texts were already resolved once, so the second InitTexts has to drop the old
    // description: the index returns to -1 and the wrapped lines are emptied.
    back.DescKey.clear();
    back.InitTexts();
    EXPECT_EQ(back.DescTextId, -1);
    EXPECT_EQ(back.DescLines.count, 0);
}

TEST_F(DescriptionRecordsTest, BuildingAnimationsActionsAndFireSpots) {
    CBuildingAnimation a;
    a.HasWindow = 1;
    a.WindowEnd = 3.5f;
    a.FrameCount = 6;
    a.UseAlpha = 0;
    a.SpriteName = "data\\anim.png";
    a.SoundDelay = 0.25f;
    a.SoundName = "hammer";
    const std::string bytes = Written([&](int32_t h) { a.Save(h); });
    // 37 bytes of numbers, the sprite name as 2 + 13, four bytes for the sound delay, and the
    // sound name as 2 + 6.
    EXPECT_EQ(bytes.size(), 37u + 2u + 13u + 4u + 2u + 6u);
    CBuildingAnimation back;
    back.Load(Open(bytes));
    EXPECT_EQ(back.HasWindow, 1);
    EXPECT_EQ(back.WindowEnd, 3.5f);
    EXPECT_EQ(back.FrameCount, 6);
    EXPECT_EQ(back.SoundName, "hammer");
    EXPECT_EQ(Written([&](int32_t h) { back.Save(h); }), bytes);
    CBuildingAnimation* copy = back.Clone();
    copy->ResolveTexture();
    EXPECT_GE(copy->SpriteId, 0);
    delete copy;

    CUnitActionDesc act(4);
    act.Cycles = 3;
    act.Length = 0.5f;
    // Pictures are given for directions 0 to 4 only; the other three are made by mirroring.
    for (int32_t d : {0, 1, 2, 3, 4}) {
        act.PictureName[d] = "data\\walk_" + std::to_string(d) + ".png";
        act.FrameCount[d] = 8;
    }
    const std::string actBytes = Written([&](int32_t h) { act.Save(h); });
    CUnitActionDesc loaded;
    loaded.Load(Open(actBytes));
    EXPECT_EQ(loaded.Kind, 4);
    EXPECT_EQ(loaded.Cycles, 3);
    EXPECT_EQ(Written([&](int32_t h) { loaded.Save(h); }), actBytes);
    loaded.LoadSprites();
    // Direction d takes the picture of 8 - d and flips it: 5 uses 3, 6 uses 2 and 7 uses 1.
    for (int32_t d : {5, 6, 7}) {
        EXPECT_EQ(loaded.PictureId[d], loaded.PictureId[8 - d]) << d;
        EXPECT_EQ(loaded.Mirrored[d], 1) << d;
    }
    for (int32_t d : {1, 2, 3}) EXPECT_EQ(loaded.Mirrored[d], 0) << d;
    // Without picture names there is nothing to load or mirror, so all eight directions stay at
    // -1.
    CUnitActionDesc empty;
    empty.LoadSprites();
    for (int32_t d = 0; d < 8; ++d) EXPECT_EQ(empty.PictureId[d], -1);

    WritePicture("data/big.png", 100, 100);
    WritePicture("data/site.png", 40, 20);
    CBuildingLevelDesc level;
    // A level without pictures still gets 3 fire spots. Once the site and body pictures are set,
    // the same level gives 10.
    EXPECT_EQ(level.GetFireSpotCount(), 3);
    level.SiteSpriteId = scene_->FindOrAddTexture("data\\site.png", 1);
    level.SpriteId = scene_->FindOrAddTexture("data\\big.png", 1);
    EXPECT_EQ(level.GetFireSpotCount(), 10);
}

TEST_F(DescriptionRecordsTest, DescriptionFileRoundTripAndLevelPreparation) {
    for (int32_t k = 0; k < 17; ++k) {
        auto* r = new CResource(k, k * 3);
        r->NameKey = "RES_" + std::to_string(k);
        map_.Economy.Resources.Add(r);
    }
    map_.HitTesting.MapHitTestDescs.Add(new CMapHitTestDesc());
    // Loading prepares the level and marks 1, 2, 3, 4 and 26 as researched. Science 9 is the
    // control that must stay unresearched.
    for (int32_t id : {26, 1, 2, 3, 4, 9}) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = 50;
        map_.Research.AddScience(s);
    }
    map_.Records.ObjectDescs.Add(new CObjectDesc("OBJECT_RING", "ring.png"));
    auto* achievement = new CAchivmentDesc();
    achievement->Id = 11;
    achievement->TextKey = "ACH_PEACE";
    map_.Records.AddAchivmentDesc(achievement);
    map_.QuestLog.Quests.Add(new CQuest());
    map_.QuestLog.Quests[0]->Id = 104;
    map_.QuestLog.Quests[0]->TextKey = "QUEST_104";
    map_.QuestLog.Quests[0]->DoneDialogs.Add(new CQuestDialogDesc());
    const std::string bytes = Written([&](int32_t h) { SaveDescriptions(map_, h); });

    // The file is read into a second, empty map, and the global pointer is moved to it first so
    // that loading and its lookups work on the same map.
    CMap loaded;
    g_pMap = &loaded;
    // A missing file gives 0. The load after it still ends without a warning and with exact
    // counts, so nothing is left over from this call.
    EXPECT_EQ(LoadDescriptions(loaded, 0), 0);
    EXPECT_EQ(LoadDescriptions(loaded, Open(bytes)), 1);
    EXPECT_TRUE(warnings().empty()) << warnings().front();
    EXPECT_EQ(loaded.Economy.Resources.count, 17);
    EXPECT_EQ(loaded.Economy.Resources[16]->Stock, 48);
    EXPECT_GE(loaded.Economy.Resources[16]->NameTextId, 0);
    EXPECT_EQ(loaded.HitTesting.MapHitTestDescs.count, 1);
    EXPECT_EQ(loaded.Research.Sciences.count, 6);
    for (int32_t id : {1, 2, 3, 4, 26}) EXPECT_TRUE(loaded.Research.FindScience(id)->IsResearched()) << id;
    EXPECT_FALSE(loaded.Research.FindScience(9)->IsResearched());
    EXPECT_EQ(loaded.Records.ObjectDescs.count, 1);
    EXPECT_GE(loaded.Records.ObjectDescs[0]->NameTextId, 0);
    ASSERT_EQ(loaded.Records.Achievements.count, 1);
    EXPECT_EQ(loaded.Records.Achievements[0]->Id, 11);
    EXPECT_GE(loaded.Records.Achievements[0]->StatusTextId, 0);
    ASSERT_EQ(loaded.QuestLog.Quests.count, 1);
    EXPECT_EQ(loaded.QuestLog.Quests[0]->Id, 104);
    EXPECT_GE(loaded.QuestLog.Quests[0]->TextId, 0);
    EXPECT_EQ(loaded.QuestLog.Quests[0]->DoneDialogs.count, 1);
    // The second map is local to this test, so the global pointer must leave it before it is
    // destroyed; TearDown still runs with g_pMap set.
    g_pMap = &map_;
    loaded.Reset();
}

TEST_F(DescriptionRecordsTest, DamagedDescriptionFilesStopWithALogLine) {
    // Resources: one record whose name key claims more bytes than there are.
    std::string bytes("\1\0\5\0\0\0\1\1\0\0\0\0\x40\0RES", 17);
    // The key's length bytes say 64, but only the three letters RES follow. The unfinished record
    // is dropped, so the list ends up empty instead of holding one broken resource.
    LoadDescriptions(map_, Open(bytes));
    ASSERT_EQ(map_.Economy.Resources.count, 0);
    EXPECT_TRUE(Warned("resources"));

    // An empty resource list, then two building kinds this program cannot read yet.
    warnings().clear();
    // The first zero is the resource count and the 2 is the count of building kinds; the single
    // byte left is too little for two records.
    LoadDescriptions(map_, Open(std::string("\0\2\0", 3)));
    EXPECT_TRUE(Warned("building kinds"));

    // Sciences 5 and 2 with an index that does not order them: rebuilt.
    auto science = [this](int32_t id) {
        // Gives the bytes of a science that has nothing but its id set, to be pasted into a file
        // built by hand.
        CScience s;
        s.Id = id;
        return Written([&](int32_t h) { s.Write(h); });
    };
    warnings().clear();
    std::string file("\0\0\0\0\0\0\0\0\0", 9);  // resources, kinds, villagers, objects, waves, achievements
    // After the count of 2 and the two sciences comes the index: a count of 2, then positions 0
    // and 7. Position 7 does not exist, and id order would need 1, 0 because science 2 is stored
    // second.
    file += '\2' + science(5) + science(2) + std::string("\2\0\7\0\0\0\0", 7);
    LoadDescriptions(map_, Open(file));
    ASSERT_EQ(map_.Research.Sciences.count, 2);
    EXPECT_TRUE(Warned("science index"));
    // The lookup goes through the index, so finding both ids shows that it was rebuilt and not
    // just reported.
    ASSERT_NE(map_.Research.FindScience(2), nullptr);
    EXPECT_EQ(map_.Research.FindScience(2)->Id, 2);
    EXPECT_EQ(map_.Research.FindScience(5)->Id, 5);
}
