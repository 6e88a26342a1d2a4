#pragma once
#include <cstdint>
#include <string>

#include "engine/core/tarray.h"
#include "engine/core/value_types.h"

// The binary record convention of the description file and the saved games, through the scene's
// file handles: little-endian numbers of 1, 2 or 4 bytes read sign-extended, f32 floats, and
// counted strings (a signed 16-bit length, then that many bytes without terminator; a length below
// 1 is no string). Every call does nothing for a handle below 1. A read never goes past the data:
// what is missing reads as 0 and marks the file as damaged.

int32_t DescReadInt(int32_t handle, int32_t width);
float DescReadFloat(int32_t handle);
// Empty for no string. A length beyond the bytes left keeps what is there and marks the damage.
std::string DescReadString(int32_t handle);
// One unsigned byte.
int32_t DescReadByte(int32_t handle);

// The low 1, 2 or 4 bytes of the value.
void DescWriteInt(int32_t handle, int32_t value, int32_t width);
void DescWriteFloat(int32_t handle, float value);
// Length 0 for an empty string.
void DescWriteString(int32_t handle, const std::string& text);

// A point list: its count in countWidth bytes, then each point's x and y as signed bytes; the
// points read are appended, and a list cut short keeps what was read.
void DescReadPoints(int32_t handle, int32_t countWidth, TArray<Point2i>& points);
void DescWritePoints(int32_t handle, int32_t countWidth, const TArray<Point2i>& points);

// A number read from a saved game, kept within the range its rule gives it: a value outside
// low .. high becomes the nearer bound, one that is not finite becomes `fallback` (the field's
// default; low when not given), each with a log line naming `what` (say "building 12 fire spread
// timer") and noted as mended (DescNoteMended). kDescSavedAny as a bound leaves that side open to
// every finite value.
inline constexpr float kDescSavedAny = 3.4028235e38f;
float DescClampSaved(float value, float low, float high, const char* what, float fallback);
inline float DescClampSaved(float value, float low, float high, const char* what) {
    return DescClampSaved(value, low, high, what, low);
}

// A value read from a saved game had to be mended: the scene hears of it, and the loader of a
// player's file keeps the file as it was before anything is saved over it.
void DescNoteMended();

// Bytes left to read; 0 for a handle the scene does not know.
int32_t DescBytesLeft(int32_t handle);
// A read has run out of data.
bool DescReadFailed(int32_t handle);
