/*
 * Keeps an animation mask as raw bytes, one per pixel with the frames stacked below each other,
 * and tells whether a point or a rectangle hits it at a given time. The hit tests load the bytes
 * on first use, let FrameAt pick the frame and read from that frame's first row on. The phase
 * variants turn a phase into a time and then do the same. After Unload the next test loads the
 * bytes again.
 */
#include <cstdlib>
#include <cstring>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "game/scene/resource_descs.h"

namespace {
// The largest mask the scene reads: a 16384 x 16384 picture.
constexpr int64_t kMaskMaxBytes = int64_t{1} << 28;
constexpr uint8_t kMaskSolidAbove = 10;
}  // namespace

CAnimationMaskDesc::CAnimationMaskDesc(const char* maskName, int32_t w, int32_t h, int32_t always, int32_t frames,
                                       int32_t periodMs)
    : name(maskName ? maskName : ""),
      width(w),
      height(h),
      rows(static_cast<int32_t>(static_cast<int64_t>(h) * frames)),
      period(periodMs),
      frameCount(frames),
      alwaysLoad(always) {}

void CAnimationMaskDesc::LoadData() {
    if (bytes) return;
    const int64_t size = static_cast<int64_t>(width) * height * frameCount;
    if (width <= 0 || height <= 0 || frameCount <= 0 || size > kMaskMaxBytes) {
        filesLog("%s: a mask of %d x %d in %d frames is not read", name.c_str(), width, height, frameCount);
        return;
    }
    bytes = std::make_unique<uint8_t[]>(static_cast<size_t>(size));
    // The buffer is already zero-filled and stays in place if the file does not open, so the mask
    // then reads as empty and the file is not tried again until Unload.
    std::FILE* f = fileOpen(name.c_str(), 1);
    if (!f) return;
    fileRead(f, bytes.get(), static_cast<int32_t>(size));
    fileClose(f);
}

void CAnimationMaskDesc::Unload() { bytes.reset(); }

// With a period of 1000 and 4 frames each frame lasts 250, so time 1300 gives 5 % 4 = frame 1.
// Negative times count by their size, so -1300 gives frame 1 too.
int32_t CAnimationMaskDesc::FrameAt(int32_t timeMs) const {
    if (frameCount < 2) return 0;
    const int32_t perFrame = period / frameCount;
    // A period shorter than the frame count divides down to 0, which must not reach the division
    // below.
    if (perFrame <= 0) return 0;
    // Widened first, because the lowest 32-bit value has no positive counterpart in 32 bits.
    const int64_t t = std::llabs(static_cast<int64_t>(timeMs));
    return static_cast<int32_t>((t / perFrame) % frameCount);
}

int32_t CAnimationMaskDesc::TimeAtPhase(float phase) const {
    const float t = static_cast<float>(period) * phase;
    // A phase beyond any real time (or not a number) tests frame 0's time.
    if (!(t > -2147483520.0f && t < 2147483520.0f)) return 0;
    return static_cast<int32_t>(t);
}

int32_t CAnimationMaskDesc::HitTest(int32_t x, int32_t y, int32_t timeMs) {
    LoadData();
    if (!bytes || x < 0 || y < 0 || x >= width || y >= height) return 0;
    // In a mask 32 high, y 5 in frame 2 is row 5 + 2 * 32 = 69.
    const int64_t row = y + static_cast<int64_t>(FrameAt(timeMs)) * height;
    if (row >= rows) return 0;
    return bytes[static_cast<size_t>(row * width + x)] > kMaskSolidAbove ? 1 : 0;
}

// The rectangle must lie wholly inside the mask, and a single byte below the threshold makes it a
// miss. The sums are made in 64 bits so that a large w or h cannot wrap past the bounds test.
int32_t CAnimationMaskDesc::HitTestRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t timeMs) {
    LoadData();
    if (!bytes || x < 0 || y < 0 || static_cast<int64_t>(x) + w > width || static_cast<int64_t>(y) + h > height)
        return 0;
    const int64_t top = static_cast<int64_t>(FrameAt(timeMs)) * height;
    // The rectangle test accepts a byte of exactly 10, which the point test does not count.
    for (int64_t row = top + y; row < top + y + h; ++row)
        for (int64_t col = x; col < static_cast<int64_t>(x) + w; ++col)
            if (bytes[static_cast<size_t>(row * width + col)] < kMaskSolidAbove) return 0;
    return 1;
}

int32_t CAnimationMaskDesc::HitTestAtPhase(int32_t x, int32_t y, float phase) {
    return HitTest(x, y, TimeAtPhase(phase));
}

int32_t CAnimationMaskDesc::HitTestRectAtPhase(int32_t x, int32_t y, int32_t w, int32_t h, float phase) {
    return HitTestRect(x, y, w, h, TimeAtPhase(phase));
}
