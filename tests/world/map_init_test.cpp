// The world's start-up, its id table, the grid's resize and the level preparation, over the real
// scene and file layer in a fresh folder.
#include <iterator>
#include <string>

#include "engine/files/ini_cache.h"
#include "engine/graphics/gr_device.h"
#include "interaction/map_hud.h"
#include "tests/world/record_bytes.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/map.h"
#include "world/map_descriptions.h"
#include "world/map_ellement.h"
#include "world/map_hud_controls.h"
#include "world/map_setup.h"
#include "world/map_text_tables.h"
#include "world/records/achivment_desc.h"
#include "world/records/science.h"
#include "world/scenery/water.h"

// Each test starts in a folder that already holds the three ini files. The binary description and
// save files come from WriteDataFiles, which a test calls before map_.Init(). Tests that call
// PrepareLevel, Resize or SetHintArea directly need no binary files.
class MapInitTest : public SceneWorldTest {
protected:
    // Three by four gives the 12 cells the tests count. MapInnerEllementCount has to stay the last
    // key, because one case below cuts the file at 80 bytes, partway through that key's name.
    static constexpr const char* kMapIni =
        "[Main]\nMapWidth=3\nMapHeight=4\nMapEllementWidth=20\nMapEllementHeight=10\nMapInnerEllementCount=1\n";
    void SetUp() override {
        SceneWorldTest::SetUp();
        Write("data/map.ini", kMapIni);
        // The counts set how long the name lists are, not the keys present: three names are
        // expected although only the second has a text. There is no count for women's names, so
        // that list stays empty.
        Write("data/translation.ini", "[UnitName]\r\nMAN_NAME_COUNT=3\r\nSURNAME_COUNT=1\r\nMAN_NAME_02=Bo\r\n");
        Write("data/tips.ini", TutorialTips());
        // Parsed ini files are cached, so the cache has to be dropped after every rewrite or the
        // next read would see the old contents.
        iniFreeAll();
    }
    // The tutorial's chain of tips, each with its text and the tip after it.
    static std::string TutorialTips() {
        const char* chain[] = {"BUILD_MENU_1",  "BUILD_MENU_2",  "BUILD_MENU_3",  "BUILD_MENU_4",
                               "BUILD_MENU_5",  "HAND_OF_GOD_3", "HAND_OF_GOD_4", "JUNK_REMOVE_3",
                               "JUNK_REMOVE_4", "OBELISK_1",     "UPGRADE_1",     "UPGRADE_2",
                               "DAMAGE_1",      "DAMAGE_2",      "FIRE_1",        "FIRE_2"};
        std::string text = "[WELCOME_1]\nTextName=WELCOME_1\n";
        for (size_t k = 0; k < std::size(chain); ++k) {
            text += std::string("[") + chain[k] + "]\n";
            // The last tip ends the chain and so names no successor.
            if (k + 1 < std::size(chain)) text += std::string("NextTipName=") + chain[k + 1] + "\n";
            // TextName closes each section. The case of a file cut in its last tip relies on this:
            // cutting there leaves a bare [FIRE_2] header.
            text += std::string("TextName=") + chain[k] + "\n";
        }
        return text;
    }
    // Description and start-save files written by the world's own writers from a world with the
    // sciences 1, 2, 3, 4, 9 and 26 and one achievement, met in the save.
    void WriteDataFiles(bool startSave) {
        // A separate world does the writing, so map_ stays untouched until the test calls Init.
        // The global pointer follows it for as long as it is filled and saved.
        CMap source;
        g_pMap = &source;
        // Id 9 goes in first, so an item's position in the list differs from its place in id order
        // and lookups must go by id.
        for (int32_t id : {9, 1, 2, 3, 4, 26}) {
            auto* s = new CScience();
            s->Id = id;
            s->PointsCost = 10;
            source.Research.AddScience(s);
        }
        auto* a = new CAchivmentDesc();
        a->Id = 3;
        source.Records.AddAchivmentDesc(a);
        WriteWith("data/description.dat", [&](int32_t h) { SaveDescriptions(source, h); });
        if (startSave) {
            source.Grid.SetUpGrid();
            // The save deliberately holds the opposite of a new game: an achievement met, science
            // 9 finished at 10 of 10 points, and science 26 not begun. Init has to override all
            // three.
            source.Records.Achievements[0]->IsMet = 1;
            source.Research.FindScience(9)->Progress = 10;
            source.Research.FindScience(26)->Progress = 0;
            WriteWith("data/start_save.dat", [&](int32_t h) { source.SaveState(h); });
        }
        // The temporary world is emptied while the global still points at it. Only then does the
        // global go back to map_, before the local goes out of scope.
        source.Reset();
        source.Clear();
        g_pMap = &map_;
        scene_->Clear();
    }
    // The handle is closed before returning, so the file is complete by the time a test cuts it or
    // Init reads it.
    void WriteWith(const char* path, const std::function<void(int32_t)>& write) {
        const int32_t h = scene_->OpenFile(path, 2, 0);
        write(h);
        scene_->CloseFile(h);
    }
};

TEST_F(MapInitTest, InitReadsTheDataFilesAndStartsANewGame) {
    WritePicture("data/worker_m_idle1_ne.png", 8, 148);
    WriteDataFiles(true);
    // The picture is registered before Init, and the foot offset then comes out as 26. The test
    // without the picture gets 13.
    scene_->FindOrAddTexture("data\\worker_m_idle1_ne.png", 1);
    map_.Init();

    EXPECT_EQ(map_.Grid.InnerCount, 1);
    EXPECT_EQ(map_.Grid.Cells.count, 12);
    EXPECT_FLOAT_EQ(map_.UnitReg.UnitFootOffset, 26.0f);
    ASSERT_EQ(map_.UnitReg.ManNames.count, 3);
    // The keys count from 1 while the list counts from 0, so entry 0 belongs to MAN_NAME_01.
    for (int32_t k = 0; k < 3; ++k) {
        const std::string key = "MAN_NAME_0" + std::to_string(k + 1);
        EXPECT_EQ(map_.UnitReg.ManNames[k], scene_->FindText(key.c_str(), "UnitName", 0)) << key;
    }
    EXPECT_EQ(map_.UnitReg.WomanNames.count, 0);
    EXPECT_EQ(map_.UnitReg.Surnames.count, 1);
    EXPECT_EQ(map_.HintArea.HintAreaLeft, 90);
    EXPECT_EQ(map_.HintArea.HintAreaTop, 55);
    EXPECT_EQ(map_.HintArea.HintAreaRight, 1024);
    EXPECT_EQ(map_.HintArea.HintAreaBottom, 628);

    ASSERT_EQ(map_.Records.MapIdTable.count, 500);
    EXPECT_EQ(map_.Records.MapIdTable[239], scene_->FindText("DAY_BAR_HINT", "GlobalText", 0));
    // The equality above would also hold if both sides were -1, the value of an empty entry, so
    // the id is checked on its own as well.
    EXPECT_GE(map_.Records.MapIdTable[239], 0);
    for (int32_t empty : {68, 131, 214, 453, 499}) EXPECT_EQ(map_.Records.MapIdTable[empty], -1) << empty;
    // The entries past the fixed table: the temple quest's arrow and the giver's mark.
    EXPECT_EQ(map_.Records.MapIdTable[451], scene_->FindOrAddTexture("data\\quest\\interface\\flag_temple.png", 1));
    EXPECT_EQ(map_.Records.MapIdTable[452], scene_->FindOrAddTexture("data\\quest\\interface\\giver_mark.png", 1));
    EXPECT_EQ(map_.Records.MapIdTable[95],
              scene_->FindOrAddTexture("data\\quest\\interface\\small_round_yupiter.png", 1));
    EXPECT_EQ(map_.Records.MapIdTable[118],
              scene_->FindOrAddTexture("data\\quest\\interface\\round_jrecy_angry.png", 1));
    EXPECT_EQ(map_.Records.MapIdTable[213],
              scene_->FindOrAddTexture("data\\quest\\interface\\round_jrecy_norm.png", 1));
    EXPECT_EQ(map_.Records.MapIdTable[436],
              scene_->FindOrAddTexture("data\\quest\\interface\\small_round_vornak.png", 1));
    EXPECT_EQ(map_.Records.MapIdTable[362], scene_->FindText("PROGRESS_SUB_TEXT_02_11", "Progress", 0));
    EXPECT_EQ(map_.Records.MapIdTable[450], scene_->FindText("OBJECT_ADD_TEXT_2", "Object", 0));
    EXPECT_EQ(UnitActionTexts[40], scene_->FindText("UNIT_ACTION_40", "UnitAction", 0));
    // The key's number does not follow the table's position here: entry 5 takes the text ending in
    // 00, and from GlobalText.
    EXPECT_EQ(BuildingWorkerTexts[5], scene_->FindText("BUILDING_ASSIGN_UNIT_00", "GlobalText", 0));

    // Whatever the start save held: sciences 1, 2, 3, 4 and 26 researched, no achievement met.
    for (int32_t id : {1, 2, 3, 4, 26}) EXPECT_TRUE(map_.Research.FindScience(id)->IsResearched()) << id;
    // Science 9 was saved as finished, so a zero here shows that the new game cleared it.
    EXPECT_EQ(map_.Research.FindScience(9)->Progress, 0);
    EXPECT_EQ(map_.Records.Achievements[0]->IsMet, 0);
    EXPECT_EQ(FindMapHud(map_)->HudControls.count, 39);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);

    // Two more loads: one cloud layer, one caustic of 22 patches, the name lists as the ini says.
    const std::string save = RecordBytesWritten(scene_, [this](int32_t h) { map_.SaveState(h); });
    // The same bytes are loaded twice into a world that is already running. Anything a load
    // appended without emptying first would show up as a doubled count below.
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t h = RecordBytesOpen(scene_, save);
        map_.LoadState(h);
        scene_->CloseFile(h);
    }
    ASSERT_NE(map_.Scenery.WaterCaustic, nullptr);
    EXPECT_EQ(map_.Scenery.WaterCaustic->Positions.count, 22);
    EXPECT_NE(map_.Scenery.CloudLayer, nullptr);
    EXPECT_EQ(map_.UnitReg.ManNames.count, 3);
    EXPECT_EQ(FindMapHud(map_)->HudControls.count, 39);
    EXPECT_TRUE(map_.Research.FindScience(26)->IsResearched());
}

TEST_F(MapInitTest, WithoutStartSaveTheBlankGridIsPreparedWithOneHud) {
    WriteDataFiles(false);
    map_.Init();
    EXPECT_EQ(map_.Grid.Cells.count, 12);
    EXPECT_EQ(FindMapHud(map_)->HudControls.count, 39);
    EXPECT_EQ(FindMapHud(map_)->HintButtons.count, 9);
    // No worker picture was written for this test, so the offset keeps its other value.
    EXPECT_FLOAT_EQ(map_.UnitReg.UnitFootOffset, 13.0f);
    EXPECT_TRUE(map_.Research.FindScience(4)->IsResearched());

    // Nothing at all: empty lists, a blank grid, and the table still 500 entries.
    std::remove("data/description.dat");
    // Init runs a second time on the same world, so the sciences of the first run must be gone as
    // well. The grid still gets its 12 cells because map.ini is still there.
    map_.Init();
    EXPECT_EQ(map_.Research.Sciences.count, 0);
    EXPECT_EQ(map_.Grid.Cells.count, 12);
    EXPECT_EQ(map_.Records.MapIdTable.count, 500);
}

TEST_F(MapInitTest, DataThatDoesNotReadWholeIsTheGamesFault) {
    const struct {
        const char* what;
        // This is a plain function pointer, so the lambdas cannot capture anything and reach only
        // static helpers and constants of the fixture.
        void (*spoil)();
        bool fault;
        bool leavesNoGrid = false;  // no cells of any size: never to be saved, whatever the start save held
    } cases[] = {
        {"whole data", [] {}, false},
        {"no description file", [] { std::remove("data/description.dat"); }, true},
        {"a cut description file", [] { std::filesystem::resize_file("data/description.dat", 3); }, true},
        {"no start save", [] { std::remove("data/start_save.dat"); }, true},
        {"a cut start save", [] { std::filesystem::resize_file("data/start_save.dat", 20); }, true},
        // The grid's file: without it, or cut before its last key, the village would lose its cells'
        // trees and places.
        {"no map file", [] { std::remove("data/map.ini"); }, true, true},
        {"a map file cut before its sub-cells", [] { std::filesystem::resize_file("data/map.ini", 80); }, true},
        {"a map of no cells", [] { Write("data/map.ini", "[Main]\nMapWidth=0\nMapHeight=4\n"); }, true, true},
        {"a map too large to save",
         [] {
             // 200 by 4 makes 800 cells, which counts as a fault, yet the grid itself remains
             // usable. That is why this case leaves leavesNoGrid at false.
             Write("data/map.ini",
                   "[Main]\nMapWidth=200\nMapHeight=4\nMapEllementWidth=20\nMapEllementHeight=10\n"
                   "MapInnerEllementCount=1\n");
         },
         true},
        // The tutorial's tips, which a save in the middle of the tutorial goes on from.
        {"no tips file", [] { std::remove("data/tips.ini"); }, true},
        {"a tips file cut in its last tip",
         [] {
             const std::string tips = TutorialTips();
             // Everything from the last TextName on is dropped, so FIRE_2 keeps its section but
             // loses its text.
             Write("data/tips.ini", tips.substr(0, tips.rfind("TextName")));
         },
         true},
        {"a tutorial tip leading elsewhere",
         [] {
             std::string tips = TutorialTips();
             // The 25 characters are the exact length of the text being replaced. The new name
             // leads to a section the file does not have.
             tips.replace(tips.find("NextTipName=JUNK_REMOVE_4"), 25, "NextTipName=JUNK_REMOVE_5");
             Write("data/tips.ini", tips);
         },
         true},
        {"cells of no size",
         [] {
             // Three by four cells are still asked for, but at zero width the grid does not count
             // as usable.
             Write("data/map.ini",
                   "[Main]\nMapWidth=3\nMapHeight=4\nMapEllementWidth=0\nMapEllementHeight=10\n"
                   "MapInnerEllementCount=1\n");
         },
         true, true},
    };
    for (const auto& c : cases) {
        // The binary files are written afresh for every case, since the previous one may have
        // removed or cut them.
        WriteDataFiles(true);
        c.spoil();
        // Writing the files may already have read the inis, so the cache is dropped after the
        // spoiling and before Init.
        iniFreeAll();
        map_.Init();
        EXPECT_EQ(scene_->GameDataFault(), c.fault) << c.what;
        EXPECT_EQ(map_.HasUsableGrid(), c.leavesNoGrid ? 0 : 1) << c.what;
        // Both inis are restored here because SetUp does not run again between cases.
        Write("data/map.ini", kMapIni);
        Write("data/tips.ini", TutorialTips());
        iniFreeAll();
    }
}

TEST_F(MapInitTest, HintAreaFollowsTheWholeScreenRatios) {
    struct Case {
        int32_t w, h, left, top, right, bottom;
    };
    // The expected values fit margins of 90 left, 55 top and 140 bottom, multiplied by the
    // whole-number part of the screen's size over 1024 by 768. 800/1024 gives 0 and so the full
    // screen; 1280/1024 gives 1, and 1024 - 140 = 884.
    for (const Case& c :
         {Case{1024, 768, 90, 55, 1024, 628}, Case{800, 600, 0, 0, 800, 600}, Case{1280, 1024, 90, 55, 1280, 884}}) {
        map_.HintArea.SetHintArea(c.w, c.h);
        EXPECT_EQ(map_.HintArea.HintAreaLeft, c.left) << c.w;
        EXPECT_EQ(map_.HintArea.HintAreaTop, c.top) << c.w;
        EXPECT_EQ(map_.HintArea.HintAreaRight, c.right) << c.w;
        EXPECT_EQ(map_.HintArea.HintAreaBottom, c.bottom) << c.w;
    }
}

TEST_F(MapInitTest, ResizeKeepsTheCellsInsideTheNewSize) {
    LayOutBlankGrid(map_, 10, 10, 20, 10, 2);
    CMapEllement* kept = map_.Grid.GetEllement(9, 9);
    kept->TerrainType = Terrain::Shallows;
    map_.PassGrids.PassabilityDirty = 0;
    Resize(map_, 12, 11);
    ASSERT_EQ(map_.Grid.Cells.count, 132);
    // Comparing pointers shows that the cell object itself is carried over into the larger grid,
    // not rebuilt in its place.
    EXPECT_EQ(map_.Grid.GetEllement(9, 9), kept);
    EXPECT_EQ(map_.Grid.GetEllement(11, 10)->Col, 11);
    EXPECT_EQ(map_.PassGrids.PassabilityDirty, 1);
    Resize(map_, 8, 8);
    ASSERT_EQ(map_.Grid.Cells.count, 64);
    EXPECT_EQ(map_.Grid.GetEllement(7, 7)->Row, 7);
    // A size of zero is refused outright: both the cells and the stored width stay as they were.
    Resize(map_, 0, 5);
    EXPECT_EQ(map_.Grid.Cells.count, 64);
    EXPECT_EQ(map_.Grid.MapWidth, 8);
}

TEST_F(MapInitTest, CausticPatchesScaleToTheScreen) {
    grResetForTests();
    // Its address serves as the window handle. Being static, it stays valid after the test
    // returns.
    static int window;
    ASSERT_EQ(grInit(800, 600, 32, 0, 0, &window), 0);
    PrepareLevel(map_);
    ASSERT_NE(map_.Scenery.WaterCaustic, nullptr);
    ASSERT_EQ(map_.Scenery.WaterCaustic->Positions.count, 22);
    EXPECT_FLOAT_EQ(map_.Scenery.WaterCaustic->Positions[0].x, 0.0f);
    EXPECT_FLOAT_EQ(map_.Scenery.WaterCaustic->Positions[0].y, 370.3125f);
    // 800/1024 and 600/768 are both 0.78125, so 1400 is 1792 scaled down on either axis, and the
    // 370.3125 above is 474 scaled the same way.
    EXPECT_FLOAT_EQ(map_.Scenery.WaterCaustic->Positions[21].x, 1400.0f);
    EXPECT_FLOAT_EQ(map_.Scenery.WaterCaustic->Positions[21].y, 1400.0f);
    // An existing caustic keeps its patches.
    PrepareLevel(map_);
    EXPECT_EQ(map_.Scenery.WaterCaustic->Positions.count, 22);
}

// A world without the interaction layer (the tools, world-only runs) starts, steps and draws with
// no HUD and passes every input on.
TEST_F(MapInitTest, AWorldWithoutControlsHasNoHudAndTakesNoInput) {
    WriteDataFiles(false);
    // ControlsMaker returns a reference to a shared setting, so it is put back when the test
    // leaves. Declared ahead of the world, the guard clears the setting before the world is
    // constructed and restores it after the world is destroyed.
    struct MakerCleared {
        MapControlsMaker saved = CMap::ControlsMaker();
        MakerCleared() { CMap::ControlsMaker() = nullptr; }
        ~MakerCleared() { CMap::ControlsMaker() = saved; }
    } cleared;
    CMap world;
    g_pMap = &world;
    world.Init();
    EXPECT_EQ(world.Controls(), nullptr);
    EXPECT_EQ(MapHudControl(world, 0), nullptr);
    EXPECT_EQ(MapHintButton(world, 0), nullptr);
    world.Update(0.1f);
    world.Draw(1.0f);
    // Zero means the input was not taken, so the caller may pass it on.
    EXPECT_EQ(world.OnInput(1, 0), 0);
    EXPECT_EQ(world.OnMouseMove(0, 0), 0);
    // The global must leave the local world before that world is destroyed.
    g_pMap = &map_;
}
