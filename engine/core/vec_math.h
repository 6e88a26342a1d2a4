#pragma once
#include <cstdint>

#include "engine/core/value_types.h"

// Single-precision pi and 2 pi, the values every angle computation uses.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 6.2831855f;

float VecLength(float x, float y);
float VecLengthInt(int32_t x, int32_t y);
// The unit vector, or (x, y) unchanged when the length is not above 0.00001.
Vector2f& VecNormalize(Vector2f& out, float x, float y);
// Angle in [0, 2 pi) with cosine x / length and sine y / length; 0 for a vector of no length.
// Screen y grows downward, so the angle grows clockwise on screen.
float VecAngle(float x, float y);
// 1 for powers of two and for 0.
int32_t IsPowerOfTwo(int32_t n);
// Real roots of x^3 + a x^2 + b x + c = 0. Result 3: three roots in out. Result 2 or 1: out[0] the
// real root, out[1] the real part of the other two and out[2] the magnitude of their imaginary
// part (2 when that is below 0.00001, a double root). -1 for a null array.
int32_t SolveCubic(double* out, double a, double b, double c);
// Snaps a zoom factor: 1 for [1, 1.15), 0.75 for [0.75, 0.9), else down to a tenth (never below 0).
float RoundZoom(float zoom);
float CeilToFloat(float x);
// One of 50, 70, 100; indexes outside 0..2 give the nearest end.
int32_t ClampedTableValue(int32_t index);
