// The cell's save record, the gold-source hit test and the grid set-up, against the real scene
// and file layer in a fresh folder.
#include <string>

#include "engine/core/random.h"
#include "engine/diag/log.h"
#include "tests/world/scene_world_fixture.h"
#include "world/map_ellement.h"
#include "world/records/hit_test_desc.h"
#include "world/records/tree_desc.h"
#include "world/scenery/tree.h"

class MapFilesTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        // Set after the base set-up, so random choices such as MaxTrees and the road tile start
        // from the same seed in each run.
        g_randomSeed = 99;
    }
};

TEST_F(MapFilesTest, GridSetUpReadsTheMapIni) {
    Write("data/map.ini",
          "[Main]\r\nMapWidth=4\r\nMapHeight=6\r\nMapEllementWidth=64\r\nMapEllementHeight=32\r\n"
          "MapInnerEllementCount=3\r\n");
    map_.Grid.SetUpGrid();
    EXPECT_EQ(map_.Grid.Cells.count, 24);
    EXPECT_EQ(map_.Grid.InnerCount, 3);
    EXPECT_EQ(map_.Grid.InnerOrder.count, 9);
    // Column and row limits are exclusive: valid cells end at (3, 5).
    EXPECT_EQ(map_.Grid.CellRange[2], 4);
    EXPECT_EQ(map_.Grid.CellRange[3], 6);
    ASSERT_NE(map_.Grid.GetEllement(3, 5), nullptr);
    EXPECT_EQ(map_.Grid.GetEllement(3, 5)->X, 224.0f);
    EXPECT_EQ(map_.Grid.GetEllement(3, 5)->InnerCells.count, 9);
}

TEST_F(MapFilesTest, GridSetUpWithoutFileOrTooLargeForTheSaveRecord) {
    // With no map.ini there are no cells and no cell size, so a screen lookup has nothing to
    // answer but (-1, -1).
    map_.Grid.SetUpGrid();
    EXPECT_EQ(map_.Grid.Cells.count, 0);
    EXPECT_EQ(map_.Grid.InnerCount, 1);
    EXPECT_EQ(map_.Grid.ScreenToCell(5, 5), Point2i(-1, -1));

    // Static, because a lambda passed as a plain function pointer cannot capture; it outlives a
    // run of the test, hence the clear.
    static std::string warning;
    warning.clear();
    diagSetWarningSink([](const char* line) { warning = line; });
    Write("data/map.ini", "[Main]\nMapWidth=128\nMapHeight=2\nMapEllementWidth=8\nMapEllementHeight=8\n");
    FilesTest::Reset();
    map_.Grid.SetUpGrid();
    diagSetWarningSink(nullptr);
    // The size draws a warning but is not refused: 128 * 2 = 256 cells are built.
    EXPECT_EQ(map_.Grid.Cells.count, 256);
    EXPECT_NE(warning.find("128 x 2"), std::string::npos) << warning;
}

TEST_F(MapFilesTest, CellSaveRecordBytes) {
    // Set before the cells are constructed, as the constructor lays out the sub-cells by
    // InnerCount.
    map_.Grid.MapWidth = 8;
    map_.Grid.MapHeight = 8;
    map_.Grid.InnerCount = 3;
    CMapEllement cell(5, 7);
    cell.RoadWood = 1;
    cell.ZoneTag = 2;
    cell.Blocked = 1;
    cell.TerrainType = Terrain::WonderGround;
    cell.SavedByte = -3;
    cell.MaxTrees = 2;
    auto* tree = new CTree;
    cell.GetInnerEllement(2, 1)->Tree = tree;
    cell.RebuildTreeList();
    CMapEllement bare(1, 2);
    // Construction picks 1 or 2 at random, so the byte is fixed by hand.
    bare.MaxTrees = 1;

    const int32_t handle = scene_->OpenFile("cells.dat", 0, 0);
    ASSERT_GT(handle, 0);
    cell.Save(handle);
    bare.Save(handle);
    bare.Save(0);  // no handle: nothing
    // Closed before reading back, so that the written bytes have reached the file.
    scene_->CloseFile(handle);

    const std::string bytes = Read("cells.dat");
    // Eleven fixed bytes, the tree count, then two bytes per tree: 14 with one tree, 12 with none.
    // 0x13 is 19 for WonderGround, 0xFD is -3 and FF FF is BuildingId -1. The lengths are spelled
    // out because the zero bytes would otherwise end the string early.
    const std::string expected = std::string("\x01\x00\x02\x01\x13\xFD\x05\x07\x02\xFF\xFF\x01\x02\x01", 14) +
                                 std::string("\x00\x00\x00\x00\x01\x00\x01\x02\x01\xFF\xFF\x00", 12);
    EXPECT_EQ(bytes, expected);
}

TEST_F(MapFilesTest, GoldSourceIsClickableOnlyWhileOnAndOnItsPicture) {
    WritePicture("data/gold.png", 8, 8);
    Write("data/gold.raw", std::string(64, static_cast<char>(255)));
    map_.Grid.MapWidth = 4;
    map_.Grid.MapHeight = 4;
    map_.Grid.CellWidth = 64;
    map_.Grid.CellHeight = 32;
    CMapEllement cell(1, 0);  // centre (64, 0), bottom corner y 16
    cell.TerrainType = Terrain::GoldSource;
    cell.OverlayPicture = scene_->AddTexture("data\\gold.png", nullptr, 0, 1, 1000);
    ASSERT_GE(cell.OverlayPicture, 0);
    CHitTestDesc hit;
    // The picture spans x 60..67 and y 8..15.
    EXPECT_FALSE(cell.HitTestGoldSource(61, 10, &hit));  // the source is off
    map_.GoldSource.GoldSourceOn = 1;
    EXPECT_TRUE(cell.HitTestGoldSource(61, 10, &hit));
    EXPECT_EQ(hit.kind, 7);
    EXPECT_EQ(hit.col, 1);
    EXPECT_EQ(hit.row, 0);
    EXPECT_FALSE(cell.HitTestGoldSource(59, 10, &hit));
    EXPECT_FALSE(cell.HitTestGoldSource(61, 16, &hit));
    cell.TerrainType = Terrain::Closed;
    EXPECT_FALSE(cell.HitTestGoldSource(61, 10, &hit));
}

TEST_F(MapFilesTest, CellLoadPlantsGrownTreesAndSkipsBadOrTakenSubCells) {
    map_.Grid.MapWidth = 8;
    map_.Grid.MapHeight = 8;
    map_.Grid.CellWidth = 64;
    map_.Grid.CellHeight = 32;
    map_.Grid.InnerCount = 3;
    // The table turns entries 75 to 80 into 575 to 580, the range checked at the end.
    for (int32_t k = 0; k < 300; ++k) map_.Records.MapIdTable.Add(500 + k);
    auto* kind = new CTreeDesc();
    map_.TreeKinds.TreeDescs.Add(kind);
    // Wood road, zone 2, blocked, terrain 13, saved byte -3, cell (5, 7), 2 trees a cell, building
    // -1, four trees: (2, 1), (2, 1) again, (3, 0) outside, (0, 2).
    Write("cell.dat",
          std::string("\x01\x00\x02\x01\x0D\xFD\x05\x07\x02\xFF\xFF\x04\x02\x01\x02\x01\x03\x00\x00\x02", 20));
    const int32_t handle = scene_->OpenFile("cell.dat", 1, 0);
    ASSERT_GT(handle, 0);
    // Built as (0, 0) on purpose: Load must move the cell, its centre and the sub-cells' own
    // copies of the column.
    CMapEllement cell(0, 0);
    cell.Load(0);  // no handle: nothing
    EXPECT_EQ(cell.Col, 0);
    cell.Load(handle);
    scene_->CloseFile(handle);
    EXPECT_EQ(cell.RoadWood, 1);
    EXPECT_EQ(cell.ZoneTag, 2);
    EXPECT_EQ(cell.Blocked, 1);
    EXPECT_EQ(cell.TerrainType, Terrain::IrrigatedSwamp);
    EXPECT_EQ(cell.SavedByte, -3);
    EXPECT_EQ(cell.Col, 5);
    EXPECT_EQ(cell.Row, 7);
    EXPECT_EQ(cell.MaxTrees, 2);
    EXPECT_EQ(cell.BuildingId, -1);
    // 5 * 64 + 32 = 352 for the odd row, and 7 * 16 = 112.
    EXPECT_EQ(cell.X, 352.0f);
    EXPECT_EQ(cell.Y, 112.0f);
    EXPECT_EQ(cell.InnerCells[4]->CellCol, 5);
    // Four trees are recorded, but the second (2, 1) finds its place taken and (3, 0) lies
    // outside, so two remain. They are listed by sub-cell, not in file order.
    ASSERT_EQ(cell.TreeCells.count, 2);
    EXPECT_EQ(cell.TreeCells[0], Point2i(0, 2));
    EXPECT_EQ(cell.TreeCells[1], Point2i(2, 1));
    // The record holds no age, so a loaded tree starts grown.
    EXPECT_EQ(cell.GetInnerEllement(2, 1)->Tree->Age, 120.0f);
    EXPECT_EQ(cell.GetInnerEllement(2, 1)->Tree->Dead, 0);
    EXPECT_GE(cell.OverlayPicture, 575);  // a wood-road tile over the reeds
    EXPECT_LE(cell.OverlayPicture, 580);
}
