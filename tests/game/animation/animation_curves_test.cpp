/*
 * Checks how an animation object turns its keyed tracks into values at a given time, and how keys
 * are found, added, changed and removed. Tracks are filled through the key builders or by hand and
 * then read back through the object's evaluators, with no graphics or sound needed. The curve
 * between two keys is also tested alone, with its tangents. The editing tests rely on tracks
 * staying sorted by time and on a track's first key never being removed.
 */
#include <gtest/gtest.h>

#include "game/animation/animation_object.h"
#include "tests/game/animation/key_builders.h"

namespace {

using anm_test::FloatKey;
using anm_test::VectorKey;

// The mode of the later key shapes the stretch that leads to it. Mode 0 is linear: 0.5 of 2
// seconds is a quarter, giving 2.5. Mode 1 holds the earlier value until the later key's time.
// Mode 2 eases: at a quarter, 3 x 0.0625 - 2 x 0.015625 = 0.15625, giving 1.5625. Outside the keys
// the nearest key's value holds.
TEST(AnimationCurvesTest, ATrackFromZeroToTenOverTwoSeconds) {
    struct Case {
        int32_t mode;
        float t;
        float expected;
    };
    const Case cases[] = {
        {0, 0.5f, 2.5f},   {0, 2.0f, 10.0f}, {0, 5.0f, 10.0f}, {0, -1.0f, 0.0f},   {0, 0.0f, 0.0f},
        {1, 1.999f, 0.0f}, {1, 2.0f, 10.0f}, {2, 1.0f, 5.0f},  {2, 0.5f, 1.5625f},
    };
    for (const Case& c : cases) {
        C_AnimationObject o;
        FloatKey(o.rotationKeys, 0.0f, 0.0f);
        FloatKey(o.rotationKeys, 2.0f, 10.0f, c.mode);
        EXPECT_FLOAT_EQ(o.EvalRotation(c.t), c.expected) << "mode " << c.mode << " at " << c.t;
    }
}

TEST(AnimationCurvesTest, TangentsBendTheCurve) {
    C_FilterDesc curve;
    curve.mode = 2;
    // A position before the start gives the start value exactly, and the end position gives the
    // end value exactly.
    EXPECT_EQ(curve.Evaluate(3.0f, 7.0f, -0.5f), 3.0f);
    EXPECT_EQ(curve.Evaluate(3.0f, 7.0f, 1.0f), 7.0f);
    // Value tangents are added as they stand: s = 0.5 adds 0.125 of the start one.
    curve.startValueTangent = 8.0f;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f, 0.0f, 0.5f), 1.0f);
    // Time tangents other than 1 solve the time cubic: x(s) = s^3 - 1.5 s^2 + 1.5 s for m0 = 1.5,
    // m1 = 1.5 is 0.5 at s = 0.5, so the middle still gives the middle value.
    curve.startValueTangent = 0.0f;
    curve.startTimeTangent = curve.endTimeTangent = 1.5f;
    EXPECT_NEAR(curve.Evaluate(0.0f, 10.0f, 0.5f), 5.0f, 1e-5f);
    // and a quarter of the time lies at s where x(s) = 0.25.
    const float s = 0.20196418f;
    // The value follows the same easing at that s: 0.12237 - 0.01648 = 0.10589, so about 1.059,
    // where time tangents of 1 would give 1.5625.
    EXPECT_NEAR(curve.Evaluate(0.0f, 10.0f, 0.25f), 10.0f * (3 * s * s - 2 * s * s * s), 1e-4f);
}

TEST(AnimationCurvesTest, TracksClampTheirValues) {
    C_AnimationObject o;
    FloatKey(o.opacityKeys, 0.0f, 1.7f);
    VectorKey(o.sizeKeys, 0.0f, -3.0f, 4.0f);
    FloatKey(o.framePhaseKeys, 0.0f, -2.5f);
    // Opacity is cut to at most 1 and a negative size to 0 for each axis separately, but the frame
    // phase passes unchanged, since negative phases are meaningful. A lone key counts for all
    // times, here also at 1.
    EXPECT_EQ(o.EvalOpacity(0.0f), 1.0f);
    EXPECT_EQ(o.EvalSize(1.0f).x, 0.0f);
    EXPECT_EQ(o.EvalSize(1.0f).y, 4.0f);
    EXPECT_EQ(o.EvalFramePhase(0.0f), -2.5f);
    // Empty tracks: invisible and unscaled, white, at the parent's origin.
    EXPECT_EQ(o.EvalScale(1.0f), 0.0f);
    EXPECT_EQ(o.EvalColor(1.0f), 0x00FFFFFFu);
    EXPECT_EQ(o.EvalPosition(1.0f).x, 0.0f);

    auto* from = new C_ColorKey();
    from->color = 0x000000FFu;
    auto* to = new C_ColorKey();
    to->color = 0xEE00FF00u;
    to->time = 1.0f;
    o.colorKeys.Add(from);
    o.colorKeys.Add(to);
    // Halfway, 127.5 is cut down to 0x7F in both changing channels. The top byte comes out as 0
    // although the later key has 0xEE there.
    EXPECT_EQ(o.EvalColor(0.5f), 0x00007F7Fu);
    // On a key, the whole stored word.
    EXPECT_EQ(o.EvalColor(1.0f), 0xEE00FF00u);
}

TEST(AnimationCurvesTest, KeysAreFoundAroundATime) {
    C_AnimationObject o;
    EXPECT_EQ(o.FindKeyIndex(kAnimTrackScale, 1.0f), -1);
    for (float t : {0.5f, 1.0f, 2.0f, 4.0f, 8.0f}) FloatKey(o.scaleKeys, t, t);
    // The index is that of the last key at or before the time: 3.9 lies after the key at 2 and
    // before the one at 4, so it gives 2. Before the first key, or in an empty track, it is -1.
    const std::pair<float, int32_t> cases[] = {{0.0f, -1}, {0.5f, 0}, {0.7f, 0}, {1.0f, 1},  {3.9f, 2},
                                               {4.0f, 3},  {7.0f, 3}, {8.0f, 4}, {100.0f, 4}};
    for (const auto& [t, index] : cases) EXPECT_EQ(o.FindKeyIndex(kAnimTrackScale, t), index) << t;
}

TEST(AnimationCurvesTest, KeysAreAddedAndRemovedByTime) {
    C_AnimationObject o;
    FloatKey(o.scaleKeys, 1.0f, 3.0f);
    FloatKey(o.scaleKeys, 3.0f, 3.0f);
    // The result is the index the new key takes in time order, or -1 when the time is negative or
    // already has a key. The new key gets the track's starting value 1, not the 3 that its
    // neighbours would give.
    EXPECT_EQ(o.AddKeyAt(kAnimTrackScale, 2.0f), 1);
    ASSERT_EQ(o.scaleKeys.count, 3);
    EXPECT_EQ(o.scaleKeys[1]->time, 2.0f);
    EXPECT_EQ(o.scaleKeys[1]->value, 1.0f);
    EXPECT_EQ(o.AddKeyAt(kAnimTrackScale, 3.0f), -1);
    EXPECT_EQ(o.AddKeyAt(kAnimTrackScale, 0.5f), 0);
    EXPECT_EQ(o.AddKeyAt(kAnimTrackScale, -0.5f), -1);
    EXPECT_EQ(o.scaleKeys.count, 4);

    // The first key of a track stays.
    EXPECT_NE(o.RemoveKey(kAnimTrackScale, 0), 0);
    EXPECT_NE(o.RemoveKey(kAnimTrackScale, 4), 0);
    EXPECT_EQ(o.scaleKeys.count, 4);
    // Removing by time needs a key at that time: 2.5 lies between keys and matches none. Keys at
    // 0.5, 1 and 3 remain.
    EXPECT_EQ(o.RemoveKeyAt(kAnimTrackScale, 2.0f), 0);
    EXPECT_NE(o.RemoveKeyAt(kAnimTrackScale, 2.5f), 0);
    EXPECT_EQ(o.scaleKeys.count, 3);

    // New keys of every track, with each kind's starting value.
    o.AddKeysAt(6.0f);
    EXPECT_EQ(o.positionKeys.count, 1);
    EXPECT_EQ(o.opacityKeys[0]->value, 1.0f);
    EXPECT_EQ(o.rotationKeys[0]->value, 0.0f);
    EXPECT_EQ(o.colorKeys[0]->color, 0x00FFFFFFu);
    EXPECT_EQ(o.SetKeyValue(kAnimTrackPosition, 0, Vector2f(4.0f, 5.0f)), 0);
    EXPECT_EQ(o.positionKeys[0]->y, 5.0f);
    EXPECT_EQ(o.SetKeyValue(kAnimTrackOpacity, 0, 0.25f), 0);
    EXPECT_EQ(o.SetKeyValue(kAnimTrackColor, 0, 0x00123456u), 0);
    EXPECT_EQ(o.colorKeys[0]->color, 0x00123456u);
    // Fails because the track has one key, so index 1 is outside it; the next call fails because a
    // scale key holds a single number, not a vector.
    EXPECT_NE(o.SetKeyValue(kAnimTrackColor, 1, 0x00123456u), 0);
    EXPECT_NE(o.SetKeyValue(kAnimTrackScale, 0, Vector2f(1.0f, 1.0f)), 0);
    EXPECT_EQ(o.GetKey(kAnimTrackColor, 0), o.colorKeys[0]);
    EXPECT_EQ(o.GetKey(kAnimTrackColor, 1), nullptr);
    // The scale track gained a fourth key at 6 and loses it again, back to three.
    o.RemoveKeysAt(6.0f);
    EXPECT_EQ(o.positionKeys.count, 1);  // a track's only key stays
    EXPECT_EQ(o.scaleKeys.count, 3);
}

TEST(AnimationCurvesTest, EndTimeIsTheLatestKeyOfTheObjectAndItsChildren) {
    C_AnimationObject o;
    EXPECT_EQ(o.GetEndTime(), 0.0f);
    auto* c = new C_ColorKey();
    c->time = 4.0f;
    o.colorKeys.Add(c);
    EXPECT_EQ(o.GetEndTime(), 4.0f);
    auto* child = new C_AnimationObject();
    FloatKey(child->framePhaseKeys, 6.5f, 0.0f);
    o.AddChild(child);
    // The child's key at 6.5 lies later than the parent's own last key at 4, and it sits in a
    // different kind of track, so every level and track has to be looked at.
    EXPECT_EQ(o.GetEndTime(), 6.5f);
}

}  // namespace
