#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The little-endian fields of an ".anm" file. The reader works on the whole file in memory and
// fails, once and for good, at the first field that would pass the end of the data or at a float
// that is not a finite number; every later read then gives zero. A text is an int32 byte length
// and that many bytes; a length of 0 or less is no text and nothing follows.
class AnmReader {
public:
    AnmReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    int32_t ReadI32();
    uint32_t ReadU32();
    float ReadF32();
    std::string ReadStr();

    bool Failed() const { return failed_; }
    // Marks the data as unusable (the caller found a value no file holds).
    void Fail() { failed_ = true; }
    size_t Left() const { return failed_ ? 0 : size_ - position_; }

private:
    bool Take(void* out, size_t count);

    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
    bool failed_ = false;
};

class AnmWriter {
public:
    void WriteI32(int32_t v);
    void WriteU32(uint32_t v);
    void WriteF32(float v);
    // The byte length (0 for an empty text) and the bytes.
    void WriteStr(const std::string& text);

    std::vector<uint8_t> bytes;
};
