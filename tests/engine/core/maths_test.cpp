/*
 * Checks vectors, points, colours, matrices and small number helpers against values worked out by
 * hand. Comparisons are exact where the expected value goes through the same rounding, and have a
 * tolerance where angles, roots or inverses come in. Many vector and point operations write to a
 * target passed in and also return the result, while the static matrix functions take pointers and
 * report bad input by a null or a result code. Points are multiplied as rows, so in a matrix
 * product the left factor acts first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/colour_space.h"
#include "engine/core/matrix3.h"
#include "engine/core/matrix4.h"
#include "engine/core/value_types.h"
#include "engine/core/vec_math.h"

namespace {

TEST(ValueTypesTest, VectorOperationsAndZeroDivisor) {
    Vector2f a(3.0f, -4.0f), out;
    // A zero divisor turns into a factor of 0.0001 instead of giving infinity. The expected values
    // are written as products so that they round the same way.
    EXPECT_EQ(a.Div(out, 0.0f), Vector2f(3.0f * 0.0001f, -4.0f * 0.0001f));
    EXPECT_EQ(a.Div(out, 2.0f), Vector2f(1.5f, -2.0f));
    EXPECT_EQ(a.Add(out, Vector2f(1.0f, 1.0f)), Vector2f(4.0f, -3.0f));
    EXPECT_EQ(a.Sub(out, Vector2f(1.0f, 1.0f)), Vector2f(2.0f, -5.0f));
    EXPECT_EQ(a.Neg(out), Vector2f(-3.0f, 4.0f));
    EXPECT_EQ(a.Scale(out, 0.5f), Vector2f(1.5f, -2.0f));
    Vector2f b(1.0f, 2.0f);
    b.Add(Vector2f(1.0f, 1.0f)).Div(2.0f);  // in-place forms chain
    EXPECT_EQ(b, Vector2f(1.0f, 1.5f));
}

TEST(ValueTypesTest, RoundingGoesToEvenAndPointRules) {
    // 2.5 and 3.5 are ties and go to the even neighbours 2 and 4, where rounding half up would
    // give 3 and 4. -0.6 is no tie and simply goes to the nearest number.
    EXPECT_EQ(Vector2f(2.5f, 3.5f).Round(), Point2i(2, 4));
    EXPECT_EQ(Vector2f(-2.5f, -0.6f).Round(), Point2i(-2, -1));
    EXPECT_EQ(Point2i::FromFloats(0.5f, 1.5f), Point2i(0, 2));
    EXPECT_EQ(RoundToInt(1.4999f), 1);

    Point2i p(7, -9), out;
    // Division by zero leaves an integer point as it was, unlike Vector2f with its factor of
    // 0.0001.
    EXPECT_EQ(p.Div(out, 0), Point2i(7, -9));
    EXPECT_EQ(p.Div(out, 2), Point2i(3, -4));  // truncation toward zero
    EXPECT_EQ(p.Mul(out, 3), Point2i(21, -27));
    EXPECT_EQ(p.Sub(out, Point2i(1, 1)), Point2i(6, -10));
    EXPECT_EQ(Point2i(5), Point2i(5, 0));
    EXPECT_EQ(p.Equals(Point2i(7, -9)), 1);
    EXPECT_EQ(p.NotEquals(Point2i(7, -9)), 0);
    EXPECT_EQ(p.ToVector2f(), Vector2f(7.0f, -9.0f));
}

TEST(ValueTypesTest, ColourChannelsClampHighAndKeepLowByte) {
    ColorARGB c;
    // 300 is clamped to 255, but -1 is not clamped to 0: its low byte 0xFF is kept, which is 255
    // as well. Value packs alpha, red, green and blue from the top byte down, hence 80 FF FF 00.
    c.Set(300, -1, 0, 128);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(c.Value(), 0x80FFFF00u);
    EXPECT_EQ(ColorFromChannels(1, 2, 3, 256), 0xFF010203u);
    // The low byte of -2 is 0xFE, so a slightly negative channel comes out almost full.
    EXPECT_EQ(ColorFromChannels(-2, 0, 0, 0), 0x00FE0000u);
    EXPECT_EQ(ColorARGB(0x11223344u).b, 0x44);

    Point16 p;
    p.Set(-3, 4);
    EXPECT_EQ(p.x, -3);
    Fixed12 f;
    f.SetFloat(1.5f);
    // One unit is 1/4096: 1.5 * 4096 = 6144.
    EXPECT_EQ(f.value, 6144);
    f.SetFloat(-0.00049f);  // -2.007 truncates toward zero
    EXPECT_EQ(f.value, -2);
    f.SetZero();
    EXPECT_EQ(f.value, 0);
}

TEST(VecMathTest, LengthsNormaliseAndAngles) {
    EXPECT_FLOAT_EQ(VecLength(3.0f, 4.0f), 5.0f);
    EXPECT_FLOAT_EQ(VecLengthInt(-6, 8), 10.0f);
    Vector2f n;
    EXPECT_EQ(VecNormalize(n, 0.0f, -2.0f), Vector2f(0.0f, -1.0f));
    // A vector this close to zero is returned as it is, not stretched to length 1.
    EXPECT_EQ(VecNormalize(n, 0.000001f, 0.0f), Vector2f(0.000001f, 0.0f));

    struct Case {
        float x, y, angle;
    };
    // Angles start at the positive x axis, turn towards positive y and stay between 0 and a full
    // turn, so (0, -1) gives 3 pi / 2 and not -pi / 2. The zero vector has no direction and gives
    // 0.
    const Case cases[] = {
        {0, 1, kPi / 2},
        {0, -1, 3 * kPi / 2},
        {-1, 0, kPi},
        {0, 0, 0},
        {1, 0, 0},
        {1, 1, kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {1, -1, 7 * kPi / 4},
        {-1, 0.2f, kPi - std::atan(0.2f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(VecAngle(c.x, c.y), c.angle, 1e-5f) << c.x << "," << c.y;
}

TEST(VecMathTest, SmallHelpers) {
    // Zero counts as a power of two here, so a caller that cannot use 0 has to test for it
    // separately.
    for (int32_t n : {0, 1, 2, 64, 1 << 30}) EXPECT_EQ(IsPowerOfTwo(n), 1) << n;
    for (int32_t n : {3, 6, 100, -4}) EXPECT_EQ(IsPowerOfTwo(n), 0) << n;

    // The steps are uneven: 1.1 falls to 1.0 and 0.8 to 0.75, while 0.95 and 1.37 fall to the
    // tenth below. A negative zoom ends at 0.
    EXPECT_EQ(RoundZoom(1.1f), 1.0f);
    EXPECT_EQ(RoundZoom(0.8f), 0.75f);
    EXPECT_NEAR(RoundZoom(0.95f), 0.9f, 1e-6f);
    EXPECT_NEAR(RoundZoom(1.37f), 1.3f, 1e-6f);
    EXPECT_EQ(RoundZoom(-0.3f), 0.0f);

    EXPECT_EQ(CeilToFloat(1.2f), 2.0f);
    EXPECT_EQ(CeilToFloat(-1.2f), -1.0f);
    // Arguments beyond the table take the value at its nearer end, 50 or 100.
    EXPECT_EQ(ClampedTableValue(-5), 50);
    EXPECT_EQ(ClampedTableValue(1), 70);
    EXPECT_EQ(ClampedTableValue(9), 100);
}

TEST(VecMathTest, SolveCubic) {
    double r[3];
    EXPECT_EQ(SolveCubic(nullptr, 0, 0, 0), -1);
    // The arguments are the factors of x^2 and x and the constant, with x^3 taken once: this is (x
    // - 1)(x - 2)(x - 3). The return value counts distinct real roots. They are sorted below so
    // that the check does not depend on their order.
    ASSERT_EQ(SolveCubic(r, -6, 11, -6), 3);
    std::sort(r, r + 3);
    EXPECT_NEAR(r[0], 1.0, 1e-9);
    EXPECT_NEAR(r[1], 2.0, 1e-9);
    EXPECT_NEAR(r[2], 3.0, 1e-9);

    ASSERT_EQ(SolveCubic(r, 0, -3, 2), 2);  // (x - 1)^2 (x + 2)
    // The single root comes first and the double root second; the third place is not looked at.
    EXPECT_NEAR(r[0], -2.0, 1e-9);
    EXPECT_NEAR(r[1], 1.0, 1e-9);

    ASSERT_EQ(SolveCubic(r, 0, 0, -8), 1);  // x^3 = 8: one real root and a complex pair
    // Only the real root is counted, yet all three places are filled: r[1] and r[2] hold the real
    // and imaginary part of the pair -1 ± i sqrt(3). The array therefore needs room for three
    // numbers whatever the return value.
    EXPECT_NEAR(r[0], 2.0, 1e-9);
    EXPECT_NEAR(r[1], -1.0, 1e-9);
    EXPECT_NEAR(r[2], std::sqrt(3.0), 1e-9);
}

TEST(Matrix3Test, BuildersTransformAndInverse) {
    Matrix3f m;
    Vector2f out(-1, -1), p(2, 3);
    Matrix3f::SetTranslation(&m, 10, 20);
    ASSERT_EQ(Matrix3f::TransformPoint(&out, &p, &m), kResultOk);
    EXPECT_EQ(out, Vector2f(12, 23));

    Matrix3f::SetRotation(&m, kPi / 2);  // x axis turns onto y (clockwise on screen)
    Matrix3f::TransformPoint(&out, &p, &m);
    EXPECT_NEAR(out.x, -3.0f, 1e-5f);
    EXPECT_NEAR(out.y, 2.0f, 1e-5f);
    EXPECT_EQ(Matrix3f::SetRotation(nullptr, 1.0f), nullptr);

    Matrix3f scale, move;
    Matrix3f::SetScale(&scale, 2, 3);
    Matrix3f::SetTranslation(&move, 5, 7);
    // (2, 3) is scaled to (4, 9) and moved to (9, 16). The other order would give (7, 10) and then
    // (14, 30).
    Matrix3f both = scale.Multiply(move);  // scale first, then move
    Matrix3f::TransformPoint(&out, &p, &both);
    EXPECT_EQ(out, Vector2f(9, 16));

    Matrix3f inv;
    Matrix3f::SetIdentity(&inv);
    ASSERT_EQ(Matrix3f::Inverse(&inv, &both), &inv);
    Vector2f back;
    Matrix3f::TransformPoint(&back, &out, &inv);
    EXPECT_NEAR(back.x, 2.0f, 1e-5f);
    EXPECT_NEAR(back.y, 3.0f, 1e-5f);

    // With m22 = 2 no inverse is delivered. dst is set to the identity first and must still read
    // so, where a computed inverse would have 0.5 in m00.
    Matrix3f notAffine = both;
    notAffine.m22 = 2;
    Matrix3f dst;
    Matrix3f::SetIdentity(&dst);
    Matrix3f::Inverse(&dst, &notAffine);
    EXPECT_EQ(dst.m00, 1.0f);
    EXPECT_EQ(dst.m20, 0.0f);
    EXPECT_EQ(Matrix3f::Inverse(nullptr, &both), nullptr);

    Matrix3f flat;
    Matrix3f::SetIdentity(&flat);
    // The point's divisor becomes 0, so there is no result and out keeps its old value.
    flat.m22 = 0;
    out = Vector2f(-1, -1);
    EXPECT_EQ(Matrix3f::TransformPoint(&out, &p, &flat), kResultInvalidArg);
    EXPECT_EQ(out, Vector2f(-1, -1));
    // The matrix is still the flat one, so a null target takes precedence over it and has its own
    // code.
    EXPECT_EQ(Matrix3f::TransformPoint(nullptr, &p, &flat), kResultFail);

    Matrix3f acc = scale;
    acc.MultiplyInPlace(move);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(acc.At(i, j), both.At(i, j));

    Matrix4f d;
    d.SetIdentity();
    EXPECT_EQ(d.m[0], 1.0f);
    EXPECT_EQ(d.m[1], 0.0f);
    EXPECT_EQ(d.m[15], 1.0f);
}

TEST(ColourSpaceTest, RgbToHslAndBack) {
    struct Case {
        uint8_t r, g, b, h, s, l;
    };
    // Hue, saturation and lightness each span 0 to 255, so green, a third of a turn, is 85 and
    // blue is 170. Grey has no hue and is given as 255 with saturation 0. The lightness of a pure
    // colour, 127.5, is cut to 127.
    const Case cases[] = {
        {255, 0, 0, 0, 255, 127},   {128, 128, 128, 255, 0, 128}, {0, 255, 0, 85, 255, 127},
        {0, 0, 255, 170, 255, 127}, {255, 0, 128, 233, 255, 127},  // floor(-21.3) = -22 wraps by 255
    };
    for (const Case& c : cases) {
        uint8_t h, s, l;
        RGBToHSL(c.r, c.g, c.b, h, s, l);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(s, c.s);
        EXPECT_EQ(l, c.l);
    }
    uint8_t r, g, b;
    HSLToRGB(0, 0, 77, r, g, b);
    EXPECT_EQ(r, 77);
    EXPECT_EQ(b, 77);
    // The way back is not exact: lightness 127 gives a full channel of 2 * 127 = 254, not the
    // original 255.
    HSLToRGB(0, 255, 127, r, g, b);
    EXPECT_EQ(r, 254);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    HSLToRGB(85, 255, 127, r, g, b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 254);
}

}  // namespace
