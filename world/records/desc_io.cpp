/*
 * Turns record fields into bytes and back through the scene's file handles. Floats, string
 * lengths, counts and points all pass through DescReadInt and DescWriteInt, which settle byte
 * order and sign in one place. The readers return plain values and no error code: a short read is
 * remembered by the file itself, and loops ask DescReadFailed before going on.
 */
#include "world/records/desc_io.h"

#include <cmath>
#include <cstring>

#include "engine/diag/log.h"
#include "engine/files/file_object.h"
#include "game/scene/scene.h"

namespace {
c_File* DescIoFile(int32_t handle) { return handle >= 1 && g_pScene ? g_pScene->FindFile(handle) : nullptr; }
}  // namespace

int32_t DescReadInt(int32_t handle, int32_t width) {
    c_File* file = DescIoFile(handle);
    if (!file || width < 1 || width > 4) return 0;
    uint8_t b[4] = {};
    file->ReadBytes(b, width);
    uint32_t v = 0;
    // The lowest byte comes first in the file, so the loop starts at the last one: bytes 34 12
    // give 0x12, then 0x1234.
    for (int32_t k = width - 1; k >= 0; --k) v = v << 8 | b[k];
    // The narrowing cast restores the sign: a single byte FF reads as -1, and FE FF as -2.
    if (width == 1) return static_cast<int8_t>(v);
    if (width == 2) return static_cast<int16_t>(v);
    return static_cast<int32_t>(v);
}

// The mask undoes the sign extension, so FF comes back as 255 and not -1.
int32_t DescReadByte(int32_t handle) { return DescReadInt(handle, 1) & 0xFF; }

float DescReadFloat(int32_t handle) {
    const uint32_t bits = static_cast<uint32_t>(DescReadInt(handle, 4));
    float f;
    // The bits are copied unchanged, so a stored NaN or infinity comes through as it is;
    // DescClampSaved is the call that replaces those.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string DescReadString(int32_t handle) {
    c_File* file = DescIoFile(handle);
    if (!file) return {};
    const int32_t length = DescReadInt(handle, 2);
    if (length < 1) return {};
    const int32_t left = DescBytesLeft(handle);
    // The bytes left bound the buffer, whatever length a damaged file claims: a length of 10 with
    // 4 bytes left makes 5 bytes, cut back to 4 after the read.
    std::string text(static_cast<size_t>(length <= left ? length : left + 1), '\0');
    // One byte more than is left makes the file report the short read.
    file->ReadBytes(text.data(), static_cast<int32_t>(text.size()));
    if (length > left) text.resize(static_cast<size_t>(left));
    // The text ends at its first zero byte. The file has already moved past all the counted bytes,
    // so the next field still starts in the right place.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

void DescWriteInt(int32_t handle, int32_t value, int32_t width) {
    c_File* file = DescIoFile(handle);
    if (!file || width < 1 || width > 4) return;
    uint8_t b[4];
    const uint32_t v = static_cast<uint32_t>(value);
    for (int32_t k = 0; k < width; ++k) b[k] = static_cast<uint8_t>(v >> (8 * k));
    file->WriteBytes(b, width);
}

void DescWriteFloat(int32_t handle, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    DescWriteInt(handle, static_cast<int32_t>(bits), 4);
}

void DescWriteString(int32_t handle, const std::string& text) {
    c_File* file = DescIoFile(handle);
    if (!file) return;
    const int32_t length = static_cast<int32_t>(text.size() & 0xFFFF);
    DescWriteInt(handle, length, 2);
    // The bytes follow only when DescReadString will see a positive length. A length of 40000
    // reads back as negative, that is as no string, and bytes written after it would be taken for
    // the next fields.
    if (static_cast<int16_t>(length) > 0) file->WriteBytes(text.data(), length);
}

int32_t DescBytesLeft(int32_t handle) {
    c_File* file = DescIoFile(handle);
    if (!file) return 0;
    const int32_t left = file->Size() - file->Position();
    return left > 0 ? left : 0;
}

bool DescReadFailed(int32_t handle) {
    c_File* file = DescIoFile(handle);
    return file && file->HasError();
}

void DescReadPoints(int32_t handle, int32_t countWidth, TArray<Point2i>& points) {
    const int32_t n = DescReadInt(handle, countWidth);
    // The error is asked for before each point, so a count that promises too much ends the loop
    // after at most one point whose missing coordinates read as 0.
    for (int32_t k = 0; k < n && !DescReadFailed(handle); ++k) {
        const int32_t x = DescReadInt(handle, 1);
        const int32_t y = DescReadInt(handle, 1);
        points.Add(Point2i(x, y));
    }
}

void DescWritePoints(int32_t handle, int32_t countWidth, const TArray<Point2i>& points) {
    DescWriteInt(handle, points.count, countWidth);
    for (int32_t k = 0; k < points.count; ++k) {
        DescWriteInt(handle, points[k].x, 1);
        DescWriteInt(handle, points[k].y, 1);
    }
}

void DescNoteMended() {
    if (g_pScene) g_pScene->MarkReadMended();
}

float DescClampSaved(float value, float low, float high, const char* what, float fallback) {
    if (std::isfinite(value) && value >= low && value <= high) return value;
    // NaN compares false with everything, so without the finite test it would end up as low
    // instead of the fallback. In a range of 0 to 10, 12 becomes 10 and -3 becomes 0.
    const float kept = !std::isfinite(value) ? fallback : value > high ? high : low;
    DescNoteMended();
    diagWarning("saved game: %s %g lies outside %g .. %g; it reads as %g", what, static_cast<double>(value),
                static_cast<double>(low), static_cast<double>(high), static_cast<double>(kept));
    return kept;
}
