// A tree's growth frames, chopping and fall, and its hit test against a real picture.
#include "world/scenery/tree.h"
#include "engine/graphics/texture_record.h"
#include "game/scene/scene.h"
#include "tests/world/scene_world_fixture.h"
#include "world/records/hit_test_desc.h"
#include "world/records/tree_desc.h"

// Checks a tree's life through numbers worked out by hand. Growth is tested as a plain function
// from age to two picture times and their fades. The other tests need the scene world: strokes and
// time steps drive a tree through shaking, falling and lying until it is dead, with the fall
// counted in the map's statistics. Hit testing and drawing run on small pictures written first,
// because kinds resolve their pictures by name before a tree borrows the handles. The kind record
// is also saved and loaded back.
TEST(TreeGrowthTest, FourFramesChangeAt40And80AndCrossFadeIntoTheLastAt119) {
    struct Case {
        float age;
        int32_t first;
        // The incoming frame's fade is the age past the change, while the outgoing one stays full
        // until halfway and then drops twice as fast: at 40.75 they are 0.75 and 2 x (1 - 0.75) =
        // 0.5.
        float firstFade;
        int32_t second;
        float secondFade;
    } cases[] = {
        {0.5f, 1, 0.5f, -333, 1.0f},  // a new tree fades in; frame -1 is never drawn
        {20.0f, 1, 1.0f, -1, 0.0f},     {40.5f, 334, 0.5f, 1, 1.0f},     {40.75f, 334, 0.75f, 1, 0.5f},
        {60.0f, 334, 1.0f, -1, 0.0f},   {80.25f, 667, 0.25f, 334, 1.0f}, {118.9f, 667, 1.0f, -1, 0.0f},
        {119.5f, 999, 0.5f, 667, 1.0f},
    };
    for (const Case& c : cases) {
        const TreeGrowthFrames f = ChooseTreeGrowthFrames(c.age, 4);
        EXPECT_EQ(f.firstTime, c.first) << c.age;
        EXPECT_NEAR(f.firstFade, c.firstFade, 1e-3f) << c.age;
        EXPECT_EQ(f.secondTime, c.second) << c.age;
        // A second time of -1 means there is no frame to blend with, so its fade is not compared.
        if (c.second != -1) {
            EXPECT_NEAR(f.secondFade, c.secondFade, 1e-3f) << c.age;
        }
    }
}

// The world must be reachable through g_pMap, since a tree's fall is counted in map_.Stats.
class TreeTest : public SceneWorldTest {};

TEST_F(TreeTest, FallsWhenTheFifthShakeEndsCountsOnceAndGoesAfterTheStump) {
    CTree tree;
    tree.Age = 120.0f;
    for (int32_t k = 0; k < 5; ++k) {
        tree.Chop(-1);
        // Seven steps make 0.35 s, just short of the shake's end, so even the fifth stroke leaves
        // the tree standing here.
        for (int32_t s = 0; s < 7; ++s) tree.Update(0.05f);  // a stroke shakes for 0.4 s
        EXPECT_EQ(tree.Falling, 0) << k;
    }
    EXPECT_EQ(tree.ChopsLeft, 0);
    EXPECT_EQ(tree.ShakeSign, -1);
    int32_t steps = 0;
    // One more step brings the last shake to 0.4 s; the second step allowed leaves room for
    // rounding.
    for (; !tree.Falling && steps < 10; ++steps) tree.Update(0.05f);
    EXPECT_LE(steps, 2);  // the fifth stroke's shake runs out
    // The step that set Falling already moved the trunk, so these 27 make 28 steps: 28 x 0.035 =
    // 0.98, not yet down and not yet counted.
    for (int32_t s = 0; s < 27; ++s) tree.Update(0.05f);
    EXPECT_EQ(map_.Stats.TreesGrownCount, 0);
    tree.Update(0.05f);  // 29 steps at 0.7 per second reach the ground
    EXPECT_EQ(tree.FallProgress, 1.0f);
    EXPECT_EQ(map_.Stats.TreesGrownCount, 1);
    // 398 steps are 19.9 s on the ground: the tree is neither counted again nor dead yet.
    for (int32_t s = 0; s < 398; ++s) tree.Update(0.05f);
    EXPECT_EQ(map_.Stats.TreesGrownCount, 1);
    EXPECT_EQ(tree.Dead, 0);
    for (int32_t s = 0; s < 4 && !tree.Dead; ++s) tree.Update(0.05f);
    EXPECT_EQ(tree.Dead, 1);  // about 20 s after the fall
}

TEST_F(TreeTest, HitTestMapsBackThroughTheScaleAndMissesTransparentPixelsAndEdges) {
    // Four frames of 20 x 10; the hit mask is solid on the left half of each.
    WritePicture("tree.png", 20, 40);
    // One byte per pixel, row by row, under the picture's own name with the ending raw.
    std::string mask;
    for (int32_t row = 0; row < 40; ++row)
        for (int32_t x = 0; x < 20; ++x) mask += static_cast<char>(x < 10 ? 200 : 0);
    Write("tree.raw", mask);
    CTreeDesc kind;
    kind.StandingName = "tree.png";
    kind.FellingName = "felled.png";
    kind.ResolvePictures();
    kind.PreloadSprites();
    const TextureRecord* picture = scene_->GetTextureImage(kind.StandingPicture);
    ASSERT_NE(picture, nullptr);
    const float h = static_cast<float>(picture->height) * 0.8f;
    CTree tree;
    tree.StandingPicture = kind.StandingPicture;
    tree.Age = 120.0f;
    tree.Scale = 0.8f;
    tree.X = 100.0f;
    tree.Y = 200.0f;  // 16 wide: x 92..108
    CHitTestDesc hit;
    EXPECT_EQ(tree.HitTest(95, 199, &hit), 1);
    EXPECT_EQ(hit.kind, 6);
    EXPECT_EQ(hit.object, &tree);
    CHitTestDesc miss;
    EXPECT_EQ(tree.HitTest(105, 199, &miss), 0);  // transparent half
    EXPECT_EQ(tree.HitTest(99, 199, &miss), 1);   // 7 / 0.8: picture column 8
    EXPECT_EQ(tree.HitTest(100, 199, &miss), 0);  // 8 / 0.8: picture column 10, transparent
    // The hit at column 99 filled this record; emptied here, it shows at the end that none of the
    // later misses wrote to it.
    miss = CHitTestDesc{};
    EXPECT_EQ(tree.HitTest(95, 200, &miss), 0);                                   // the bottom edge
    EXPECT_EQ(tree.HitTest(95, static_cast<int32_t>(200.0f - h) - 1, &miss), 0);  // above the top
    EXPECT_EQ(tree.HitTest(91, 199, &miss), 0);
    // The same point hits when a record is given, so the null record alone makes this 0.
    EXPECT_EQ(tree.HitTest(95, 199, nullptr), 0);
    tree.Falling = 1;
    EXPECT_EQ(tree.HitTest(95, 199, &miss), 0);
    EXPECT_EQ(miss.kind, 0);
}

TEST_F(TreeTest, KindRecordRoundTrips) {
    CTreeDesc kind;
    kind.Kind = -2;
    kind.StandingName = "data\\tree\\oak.png";
    kind.FellingName = "data\\tree\\oak_fall.png";
    kind.PivotOffsetX = 1.5f;
    kind.AnchorY = -3.0f;
    kind.ReferenceHeight = 128.0f;
    const int32_t handle = scene_->OpenFile("tree.dat", 0, 0);
    kind.Save(handle);
    scene_->CloseFile(handle);
    // 25 fixed bytes, then 17 and 22 characters of names with two extra bytes for each name.
    EXPECT_EQ(Read("tree.dat").size(), 25u + 2 + 17 + 2 + 22);
    CTreeDesc back;
    // A stale handle, to show that loading resets it to -1 until the pictures are resolved again.
    back.StandingPicture = 4;
    const int32_t read = scene_->OpenFile("tree.dat", 1, 0);
    back.Load(read);
    scene_->CloseFile(read);
    EXPECT_EQ(back.Kind, -2);
    EXPECT_EQ(back.StandingName, kind.StandingName);
    EXPECT_EQ(back.FellingName, kind.FellingName);
    EXPECT_EQ(back.PivotOffsetX, 1.5f);
    EXPECT_EQ(back.AnchorY, -3.0f);
    EXPECT_EQ(back.ReferenceHeight, 128.0f);
    EXPECT_EQ(back.StandingPicture, -1);
    // The clone is a separate heap object that the caller must delete.
    CTreeDesc* copy = back.Clone();
    EXPECT_EQ(copy->FellingName, kind.FellingName);
    delete copy;
}

TEST_F(TreeTest, DrawsTheTintedTreeWithAGlowAndTurnsTheFallingTrunkAboutItsPivot) {
    WritePicture("tree.png", 20, 40);
    WritePicture("fall.png", 20, 20);
    CTreeDesc kind;
    kind.StandingName = "tree.png";
    kind.FellingName = "fall.png";
    kind.ResolvePictures();
    CTree tree;
    tree.StandingPicture = kind.StandingPicture;
    tree.FellingPicture = kind.FellingPicture;
    tree.Age = 120.0f;
    tree.TintRed = 1.0f;
    tree.TintGreen = 0.5f;
    tree.TintBlue = 0.0f;
    tree.X = 100.0f;
    tree.Y = 200.0f;
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
    tree.Draw(1.0f, 1);
    auto v = DrawnVertices();
    ASSERT_EQ(v.size(), 8u);  // the picture and its glow
    // Half of 255 is cut down to 7F, and the glow has a fifth of each colour: 33 and 19 in hex.
    EXPECT_EQ(v[0].diffuse, 0xFFFF7F00u);
    EXPECT_EQ(v[4].diffuse, 0xFF331900u);
    EXPECT_FLOAT_EQ(v[0].x, 90.0f);
    EXPECT_FLOAT_EQ(v[0].y, 190.0f);

    tree.Falling = 1;
    tree.FallProgress = 0.5f;
    tree.PivotX = 100.0f;
    tree.PivotY = 200.0f;
    // DrawnVertices ended the scene but left the log filled, so a new frame and an empty log are
    // needed before counting again.
    grBeginFrame();
    host::RecordingGfxDevice()->ClearLog();
    tree.Draw(1.0f, 0);
    v = DrawnVertices();
    ASSERT_EQ(v.size(), 8u);  // the stump and the trunk
    // The trunk's bottom-left corner keeps its distance of 10 from the pivot and turns right.
    const float dx = v[7].x - 100.0f, dy = v[7].y - 200.0f;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 10.0f, 1e-3f);
    // An unturned trunk would pass the distance check too; the corner's changed height proves the
    // turn.
    EXPECT_GT(std::fabs(v[5].y - v[1].y), 0.5f);
}
