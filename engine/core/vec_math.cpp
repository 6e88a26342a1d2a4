/*
 * Float and integer geometry helpers, a cubic equation solver and a few rounding rules, all free
 * functions that keep no state between calls. VecNormalize and VecAngle both start from VecLength
 * and treat a length of 0.00001 or less as having no direction, so neither divides by zero.
 */
#include "engine/core/vec_math.h"

#include <cmath>

float VecLength(float x, float y) { return std::sqrt(x * x + y * y); }

// Squares and sums in 64 bits, because a coordinate of 50000 already has a square beyond the
// int32_t range.
float VecLengthInt(int32_t x, int32_t y) {
    int64_t sq = static_cast<int64_t>(x) * x + static_cast<int64_t>(y) * y;
    return static_cast<float>(std::sqrt(static_cast<double>(sq)));
}

Vector2f& VecNormalize(Vector2f& out, float x, float y) {
    float len = VecLength(x, y);
    if (len > 0.00001f) return out = Vector2f(x / len, y / len);
    return out = Vector2f(x, y);
}

float VecAngle(float x, float y) {
    float len = VecLength(x, y);
    if (len <= 0.00001f) return 0.0f;
    float k = x / len;
    float a;
    // asin only gives angles of the right half-plane, so a negative x is mirrored through pi - a
    // and a negative result moves up by a full turn. For (0, -1), k is 0, s is -1 and a goes from
    // -pi/2 to 3 pi/2.
    if (std::fabs(k) < 0.707f) {
        float s = std::sqrt(1.0f - k * k);
        if (y < 0.0f) s = -s;
        a = std::asin(s);
        if (x < 0.0f) a = kPi - a;
        if (a < 0.0f) a = a + kTwoPi;
    } else {
        a = std::acos(k);
        if (y < 0.0f) a = kTwoPi - a;
    }
    return a;
}

int32_t IsPowerOfTwo(int32_t n) {
    uint32_t u = static_cast<uint32_t>(n);
    // For a power of two, u | (u - 1) sets every lower bit: 8 gives 15, and 15 + 1 equals 2 * 8.
    // For 6 it gives 7, and 8 is not 12. Zero passes because u - 1 wraps to all ones and the sum
    // wraps back to 0.
    return 2u * u == (u | (u - 1u)) + 1u ? 1 : 0;
}

int32_t SolveCubic(double* out, double a, double b, double c) {
    if (!out) return -1;
    const double q = (a * a - 3.0 * b) / 9.0;
    const double r = (2.0 * a * a * a - 9.0 * a * b + 27.0 * c) / 54.0;
    const double shift = a / 3.0;
    const double twoPi = 2.0 * 3.14159265358979323846;
    // This condition implies q > 0, so the square roots below are defined. For x^3 - x = 0, q is
    // 1/3, r is 0 and theta is pi/2, which gives -1, 1 and 0: the roots are not sorted.
    if (r * r < q * q * q) {
        const double theta = std::acos(r / std::sqrt(q * q * q));
        const double m = -2.0 * std::sqrt(q);
        out[0] = m * std::cos(theta / 3.0) - shift;
        out[1] = m * std::cos((theta + twoPi) / 3.0) - shift;
        out[2] = m * std::cos((theta - twoPi) / 3.0) - shift;
        return 3;
    }
    const double sign = r > 0.0 ? 1.0 : -1.0;
    const double big = -sign * std::pow(std::sqrt(r * r - q * q * q) + std::fabs(r), 1.0 / 3.0);
    // big is near 0 only when q and r are both near 0 (a triple root), where q / big would divide
    // by zero.
    const double small = std::fabs(big) > 0.00001 ? q / big : 0.0;
    out[0] = big + small - shift;
    out[1] = -0.5 * (big + small) - shift;
    out[2] = std::sqrt(3.0) * 0.5 * std::fabs(big - small);
    return out[2] < 0.00001 ? 2 : 1;
}

float RoundZoom(float zoom) {
    // The two bands come before the general rule, which would turn 1.12 into 1.1 instead of 1.
    if (zoom >= 1.0 && zoom < 1.15) return 1.0f;
    if (zoom >= 0.75 && zoom < 0.9) return 0.75f;
    float snapped = std::floor(zoom / 0.1f) * 0.1f;
    return snapped < 0.0f ? 0.0f : snapped;
}

float CeilToFloat(float x) { return std::ceil(x); }

int32_t ClampedTableValue(int32_t index) {
    static const int32_t kValues[3] = {50, 70, 100};
    if (index < 0) index = 0;
    if (index > 2) index = 2;
    return kValues[index];
}
