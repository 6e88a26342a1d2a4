// The scenery's drawing rules: highlight fades and labels, the bird's shadow, the caustic frame,
// the population notice's bar and reason, and the cloud strips over the recording device.
#include <string>
#include <vector>

#include "engine/graphics/gr_device.h"
#include "game/scene/progress_screen.h"
#include "tests/world/scene_world_fixture.h"
#include "tests/world/world_fixture.h"
#include "world/map_ellement.h"
#include "world/records/achivment_desc.h"
#include "world/records/high_sel_object_desc.h"
#include "world/scenery/bird.h"
#include "world/scenery/cloud.h"
#include "world/scenery/tree.h"
#include "world/scenery/water.h"

namespace {

TEST(HighlightFadeTest, ASelectionNeverFadesAHoverShowsAfterASecondAndFadesOutInAThird) {
    CMapHighSelObjectDesc selected;
    selected.selected = 1;
    for (int32_t k = 0; k < 100; ++k) selected.Update(0.05f);
    EXPECT_EQ(selected.strength, 0.0f);
    EXPECT_EQ(selected.finished, 0);

    CMapHighSelObjectDesc hovered;
    hovered.hovered = 1;
    hovered.anchorX = hovered.anchorY = 5;
    for (int32_t k = 0; k < 19; ++k) hovered.Update(0.05f);
    EXPECT_EQ(hovered.strength, 0.0f);                      // not yet a second of rest
    EXPECT_EQ(hovered.anchorX, -1);                         // nothing shown, so the label point goes
    for (int32_t k = 0; k < 3; ++k) hovered.Update(0.05f);  // the second is full on the first
    EXPECT_NEAR(hovered.strength, 0.6f, 1e-4f);             // a quarter of a second brings it up
    EXPECT_NEAR(hovered.hoverTime, 1.0f, 1e-6f);
    for (int32_t k = 0; k < 10; ++k) hovered.Update(0.05f);
    EXPECT_EQ(hovered.strength, 1.0f);
    hovered.hovered = 0;
    for (int32_t k = 0; k < 6; ++k) hovered.Update(0.05f);
    EXPECT_EQ(hovered.finished, 0);
    hovered.Update(0.05f);  // a third of a second has passed
    EXPECT_EQ(hovered.finished, 1);
    EXPECT_EQ(hovered.strength, 0.0f);
}

TEST(HighlightPanelTest, TheNameKeepsItsFontsSizeInAFrameFittedToIt) {
    SetScreenScaleSize(1024, 768);
    // "Water" in the bold tips font: its own size, 10 across and 5 up and down around it.
    const HighlightPanel water = MeasureHighlightPanel(60.0f, 26.0f, 0);
    EXPECT_EQ(water.scale, 1.0f);
    EXPECT_EQ(water.line, 26);
    EXPECT_EQ(water.width, 80);
    EXPECT_EQ(water.height, 36);
    // A clicked label keeps room for its close button at the right.
    EXPECT_EQ(MeasureHighlightPanel(60.0f, 26.0f, 30).width, 110);
    // Only a name wider than a label may be shrinks.
    const HighlightPanel wide = MeasureHighlightPanel(800.0f, 26.0f, 0);
    EXPECT_EQ(wide.scale, 0.5f);
    EXPECT_EQ(wide.width, 420);
    EXPECT_EQ(wide.height, 13 + 10);
}

class HighlightNameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LayOutGrid(10, 42);
        for (int32_t k = 0; k < 500; ++k) map_.Records.MapIdTable.Add(1000 + k);
    }
    int32_t NameOfCell(int32_t col, int32_t row, int32_t terrain) {
        Cell(col, row)->TerrainType = static_cast<Terrain>(terrain);
        CMapHighSelObjectDesc light;
        light.object = CHitTestDesc(7, col, row, 0, 0, nullptr);
        return light.GetNameText();
    }
};

TEST_F(HighlightNameTest, SwampIsBlackInTheSouthWestCornerButNotAtItsEntrance) {
    EXPECT_EQ(NameOfCell(5, 40, 4), 1298);
    EXPECT_EQ(NameOfCell(6, 37, 4), 1294);
    EXPECT_EQ(NameOfCell(7, 40, 4), 1294);
    EXPECT_EQ(NameOfCell(2, 2, 6), 1291);
    EXPECT_EQ(NameOfCell(2, 3, 18), 1406);
    EXPECT_EQ(NameOfCell(2, 4, 1), -1);
}

TEST_F(HighlightNameTest, ATreeIsFoundAgainByItsSubCellAndItsStumpNamedOnceFallen) {
    CMapInnerEllement* sub = Cell(3, 3)->GetInnerEllement(1, 2);
    sub->Tree = new CTree();
    CMapHighSelObjectDesc light;
    light.object = CHitTestDesc(6, 3, 3, 1, 2, nullptr);
    light.hovered = 1;
    EXPECT_EQ(light.GetNameText(), 1292);
    sub->Tree->Falling = 1;
    sub->Tree->FallProgress = 1.0f;
    EXPECT_EQ(light.GetNameText(), 1295);
    delete sub->Tree;
    sub->Tree = nullptr;
    light.Update(0.05f);
    EXPECT_EQ(light.hovered, 0);  // the tree is gone: the label fades out
    EXPECT_EQ(light.GetNameText(), -1);
}

TEST(SceneryDrawRulesTest, ShadowCausticAndBarValues) {
    EXPECT_EQ(BirdShadowAlpha(0.0f, 1.0f), 76u);
    EXPECT_EQ(BirdShadowAlpha(1.0f, 1.0f), 25u);
    EXPECT_EQ(CWaterCaustic::FrameTime(0.5f), 500);
    EXPECT_EQ(CWaterCaustic::FrameTime(0.999f), 999);
    EXPECT_EQ(CWaterCaustic::FrameTime(1.5f), 999);
    EXPECT_EQ(CProgressScreen::BarShare(1000.0f), 0.5f);
    EXPECT_EQ(CProgressScreen::BarShare(2500.0f), 1.0f);
    EXPECT_EQ(CProgressScreen::BarShare(-10.0f), 0.0f);
}

class NoticeTextTest : public SceneWorldTest {
protected:
    void SetUp() override {
        SceneWorldTest::SetUp();
        Write("data/translation.ini",
              "[Progress]\r\nPROGRESS_SUB_TEXT_01=general\r\nPROGRESS_SUB_TEXT_02_03=reason three\r\n"
              "[Achiv]\r\nWELL_DONE=a well dug\r\n");
        for (int32_t k = 0; k < 500; ++k) map_.Records.MapIdTable.Add(-1);
        map_.Records.MapIdTable[350] = scene_->FindText("PROGRESS_SUB_TEXT_01", "Progress", 1);
        map_.Records.MapIdTable[354] = scene_->FindText("PROGRESS_SUB_TEXT_02_03", "Progress", 1);
    }
    static std::u16string Sub(const CProgressScreen& notice) {
        const char16_t* text = notice.GetSubText();
        return text ? text : u"(none)";
    }
};

TEST_F(NoticeTextTest, AReasonPastTheTwelveShowsTheGeneralTextAndAnAchievementItsDoneText) {
    CProgressScreen notice;
    notice.Kind = 1;
    notice.Index = 3;
    EXPECT_EQ(Sub(notice), u"reason three");
    notice.Index = 12;  // a reward's giver number
    EXPECT_EQ(Sub(notice), u"general");
    notice.Index = -5;
    EXPECT_EQ(Sub(notice), u"general");
    auto* achievement = new CAchivmentDesc();
    achievement->Id = 7;
    achievement->DoneTextId = scene_->FindText("WELL_DONE", "Achiv", 1);
    map_.Records.AddAchivmentDesc(achievement);
    notice.Kind = 3;
    notice.Index = 7;
    EXPECT_EQ(Sub(notice), u"a well dug");
    notice.Index = 8;
    EXPECT_EQ(Sub(notice), u"(none)");
}

TEST_F(NoticeTextTest, TheCloudDrawsTheCoveredQuadsOfEachVisibleRowUnderTheCameraAndNothingWithoutRoom) {
    map_.Camera.CameraX = -200.0f;
    map_.Camera.CameraY = -100.0f;
    // Covered everywhere: one strip per visible row, every quad of it.
    CCloud cloud(104, 104, 20.0f, 20.0f);
    cloud.ApplyCover(1, 1000.0f, 1000.0f, 4000.0f, 4000.0f);
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
    cloud.Draw(1.0f);
    EXPECT_EQ(cloud.firstCol, 10);
    EXPECT_EQ(cloud.lastCol, 10 + 52 + 1);
    EXPECT_EQ(cloud.firstRow, 5);
    EXPECT_EQ(cloud.lastRow, 5 + 39 + 1);
    std::vector<host::RecordedVertex> v = DrawnVertices();
    EXPECT_EQ(v.size(), static_cast<size_t>(40 * (2 * 53 + 2)));
    // The strips keep map coordinates: the camera moves them through the world transform.
    ASSERT_FALSE(v.empty());
    EXPECT_FLOAT_EQ(v[0].x, 200.0f);
    EXPECT_FLOAT_EQ(v[0].y, 100.0f);
    // Covered in one small patch at the view's top left corner: only the quads with a covered
    // corner are drawn, in runs that start on a quad's first corner.
    CCloud patch(104, 104, 20.0f, 20.0f);
    patch.ApplyCover(1, 100.0f, 100.0f, 40.0f, 20.0f);
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
    patch.Draw(1.0f);
    v = DrawnVertices();
    ASSERT_FALSE(v.empty());
    EXPECT_LT(v.size(), static_cast<size_t>(2 * 53 + 2));
    EXPECT_EQ(v.size() % 2, 0u);
    EXPECT_FLOAT_EQ(v[0].x, 200.0f);
    bool covered = false;
    for (const host::RecordedVertex& p : v) covered = covered || (p.diffuse >> 24) != 0;
    EXPECT_TRUE(covered);
    // Clear everywhere, or no room: nothing.
    CCloud clear(104, 104, 20.0f, 20.0f);
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
    clear.Draw(1.0f);
    EXPECT_TRUE(DrawnVertices().empty());
    CCloud empty(1, 1, 20.0f, 20.0f);
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
    empty.Draw(1.0f);
    EXPECT_TRUE(DrawnVertices().empty());
}

}  // namespace
