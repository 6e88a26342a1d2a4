/*
 * Turns numbers and texts into little-endian bytes and back, whatever the byte order of the
 * machine. Every read of the reader ends in a bounds check against the bytes left, and floats
 * travel as the bits of a uint32 in both directions.
 */
#include "game/animation/anm_stream.h"

#include <cmath>
#include <cstring>

bool AnmReader::Take(void* out, size_t count) {
    // Comparing with the bytes left, rather than adding count to position_, cannot overflow,
    // because position_ never passes size_.
    if (failed_ || count > size_ - position_) {
        failed_ = true;
        std::memset(out, 0, count);
        return false;
    }
    std::memcpy(out, data_ + position_, count);
    position_ += count;
    return true;
}

uint32_t AnmReader::ReadU32() {
    uint8_t b[4];
    if (!Take(b, 4)) return 0;
    // The first byte is the lowest: 01 02 00 00 gives 1 + 2 * 256 = 513.
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

int32_t AnmReader::ReadI32() { return static_cast<int32_t>(ReadU32()); }

float AnmReader::ReadF32() {
    const uint32_t bits = ReadU32();
    float v = 0.0f;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v)) {
        failed_ = true;
        return 0.0f;
    }
    return v;
}

std::string AnmReader::ReadStr() {
    const int32_t length = ReadI32();
    if (failed_ || length <= 0) return std::string();
    // The length is known to be positive here, so the cast to size_t cannot turn a negative value
    // into a huge one.
    if (static_cast<size_t>(length) > size_ - position_) {
        failed_ = true;
        return std::string();
    }
    std::string text(reinterpret_cast<const char*>(data_ + position_), static_cast<size_t>(length));
    position_ += static_cast<size_t>(length);
    return text;
}

void AnmWriter::WriteU32(uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    bytes.insert(bytes.end(), b, b + 4);
}

void AnmWriter::WriteI32(int32_t v) { WriteU32(static_cast<uint32_t>(v)); }

void AnmWriter::WriteF32(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    WriteU32(bits);
}

void AnmWriter::WriteStr(const std::string& text) {
    WriteI32(static_cast<int32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}
