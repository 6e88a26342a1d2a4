/*
 * Writes raw mask files of one byte per pixel, registers them with the scene and asks the
 * resulting descriptions whether a point or a rectangle hits. The frames of an animated mask lie
 * one after another in the file, and a time or a phase picks the frame that is tested. The cases
 * cover the two thresholds, the edges of the mask, frame selection, and sizes or files that give
 * no usable bytes.
 */
#include "tests/game/scene/registry_fixture.h"

namespace {

// A mask file of w x (h x frames) bytes, all `fill`, with the given bytes set.
std::string MaskBytes(int32_t w, int32_t rows, uint8_t fill, const std::vector<std::pair<int32_t, uint8_t>>& set) {
    // Pixel (x, y) of frame f is byte (f * h + y) * w + x.
    std::string bytes(static_cast<size_t>(w * rows), static_cast<char>(fill));
    for (const auto& [at, value] : set) bytes[static_cast<size_t>(at)] = static_cast<char>(value);
    return bytes;
}

// A point needs a byte above 10, while a rectangle needs each of its bytes to be at least 10. So
// (1, 0), which holds 10, misses as a point, but the 2 x 2 rectangle over 11 10 10 10 hits.
TEST_F(RegistryTest, ThePointTestCountsBytesAboveTenAndTheRectangleTestAcceptsTen) {
    // 4 x 2, one frame: row 0 = 11 10 255 0, row 1 = 10 10 10 10.
    Write("m.raw", MaskBytes(4, 2, 10, {{0, 11}, {2, 255}, {3, 0}}));
    const int32_t i = scene_->AddMask("m.raw", 4, 2, 0, 1, 1000);
    CAnimationMaskDesc* m = scene_->GetMask(i);
    ASSERT_NE(m, nullptr);
    const struct {
        int32_t x, y, expected;
    } points[] = {{0, 0, 1}, {1, 0, 0}, {2, 0, 1}, {3, 0, 0}, {-1, 0, 0}, {4, 0, 0}, {0, 2, 0}, {0, -1, 0}};
    for (const auto& p : points) EXPECT_EQ(m->HitTest(p.x, p.y, 0), p.expected) << p.x << "," << p.y;
    // The second case fails on the 0 at x = 3. The last three reach past the right, bottom and
    // left edges, and a rectangle that is partly outside never hits.
    const struct {
        int32_t x, y, w, h, expected;
    } rects[] = {{0, 0, 2, 2, 1}, {0, 0, 4, 2, 0}, {1, 1, 3, 1, 1}, {2, 0, 3, 1, 0}, {0, 1, 1, 2, 0}, {-1, 0, 1, 1, 0}};
    for (const auto& r : rects) EXPECT_EQ(m->HitTestRect(r.x, r.y, r.w, r.h, 0), r.expected) << r.x << "," << r.w;
    EXPECT_EQ(scene_->FindMask("m.raw"), i);
    // Names are matched with their letter case, so "M.raw" is unknown.
    EXPECT_EQ(scene_->GetMaskByName("M.raw"), nullptr);
    EXPECT_EQ(scene_->AddMask(nullptr, 1, 1, 0, 1, 1), -1);
}

TEST_F(RegistryTest, TheFrameComesFromTheTimeAndNegativeTimesCountAsPositive) {
    // 2 x 1 frames, four of them; only frame 2 is solid.
    Write("anim.raw", MaskBytes(2, 4, 0, {{4, 200}, {5, 200}}));
    // Four frames in 1000 ms give 250 ms each: 600 / 250 is frame 2, and 1600 wraps round to the
    // same. INT32_MIN has no positive counterpart in 32 bits, so its size must be taken in a wider
    // type.
    CAnimationMaskDesc* m = scene_->GetMask(scene_->AddMask("anim.raw", 2, 1, 0, 4, 1000));
    const struct {
        int32_t time;
        int32_t frame;
    } times[] = {{0, 0},    {249, 0},  {250, 1},  {600, 2}, {999, 3},
                 {1000, 0}, {1600, 2}, {-600, 2}, {-1, 0},  {INT32_MIN, 2}};  // 2147483648 / 250 mod 4
    for (const auto& t : times) {
        EXPECT_EQ(m->FrameAt(t.time), t.frame) << t.time;
        EXPECT_EQ(m->HitTest(0, 0, t.time), t.frame == 2 ? 1 : 0) << t.time;
        EXPECT_EQ(m->HitTestRect(0, 0, 2, 1, t.time), t.frame == 2 ? 1 : 0) << t.time;
    }
    // The phase counts whole cycles: 0.6 of four frames is 2.4, so frame 2. The sign is dropped,
    // and -2.6 keeps only its 0.6.
    EXPECT_EQ(m->HitTestAtPhase(1, 0, 0.6f), 1);
    EXPECT_EQ(m->HitTestAtPhase(1, 0, -0.6f), 1);
    EXPECT_EQ(m->HitTestRectAtPhase(0, 0, 1, 1, -2.6f), 1);
    // A float this large has no fraction and does not fit an integer; the answer must still be a
    // plain miss.
    EXPECT_EQ(m->HitTestAtPhase(1, 0, 1e30f), 0);
    // A period shorter than its frames: every time is frame 0.
    CAnimationMaskDesc* quick = scene_->GetMask(scene_->AddMask("anim.raw", 2, 1, 0, 4, 3));
    EXPECT_EQ(quick->FrameAt(600), 0);
}

TEST_F(RegistryTest, ABadMaskHasNoBytesAndNeverHits) {
    Write("bad.raw", std::string(64, static_cast<char>(255)));
    // 65536 * 65536 is 2 to the 32nd, which wraps to 0 in 32 bits, so the size has to be checked
    // in a wider type. The file is all 255, so bytes loaded by mistake would show up as hits.
    const struct {
        int32_t w, h, frames;
    } cases[] = {{0, 4, 1}, {4, -1, 1}, {4, 4, 0}, {4, 4, -3}, {65536, 65536, 1}, {2147483647, 2, 2}};
    for (const auto& c : cases) {
        Logs().clear();
        CAnimationMaskDesc* m = scene_->GetMask(scene_->AddMask("bad.raw", c.w, c.h, 0, c.frames, 1000));
        EXPECT_EQ(m->HitTest(0, 0, 0), 0);
        EXPECT_EQ(m->HitTestRect(0, 0, 1, 1, 0), 0);
        EXPECT_EQ(m->bytes, nullptr);
        EXPECT_TRUE(Logged("bad.raw")) << c.w << " " << c.h << " " << c.frames;
    }
}

TEST_F(RegistryTest, AShortOrMissingMaskFileLeavesZeros) {
    Write("short.raw", std::string(3, static_cast<char>(255)));
    CAnimationMaskDesc* m = scene_->GetMask(scene_->AddMask("short.raw", 2, 2, 0, 1, 1000));
    EXPECT_EQ(m->HitTest(0, 0, 0), 1);
    EXPECT_EQ(m->HitTest(0, 1, 0), 1);
    // Byte 3 lies past the file's three bytes and stays zero.
    EXPECT_EQ(m->HitTest(1, 1, 0), 0);
    CAnimationMaskDesc* missing = scene_->GetMask(scene_->AddMask("missing.raw", 2, 2, 0, 1, 1000));
    EXPECT_EQ(missing->HitTest(0, 0, 0), 0);
    // Unlike a bad size, a missing file still leaves a buffer, filled with zeros, until Unload
    // drops it.
    ASSERT_NE(missing->bytes, nullptr);
    missing->Unload();
    EXPECT_EQ(missing->bytes, nullptr);
}

}  // namespace
