/*
 * Turns strings, floats and integers of a given width into c_File calls and back. Each read
 * function mirrors its write function, so a change to one side needs the same change on the other.
 */
#include "world/records/record_io.h"

#include <bit>
#include <cstdint>

#include "engine/files/file_object.h"

std::string ReadCountedString(c_File* file) {
    // The signed cast makes a stored 0xFFFF a length of -1, which gives an empty string instead of
    // a 65535-byte read.
    const int16_t n = static_cast<int16_t>(file->ReadU16());
    if (n < 1) return std::string();
    std::string text(static_cast<size_t>(n), '\0');
    file->ReadBytes(text.data(), n);
    return text;
}

void WriteCountedString(c_File* file, const std::string& text) {
    const int16_t n = static_cast<int16_t>(text.size() > 32767 ? 32767 : text.size());
    file->WriteI16(n);
    if (n > 0) file->WriteBytes(text.data(), n);
}

float ReadRecordFloat(c_File* file) { return std::bit_cast<float>(static_cast<uint32_t>(file->ReadI32())); }

void WriteRecordFloat(c_File* file, float value) {
    file->WriteI32(static_cast<int32_t>(std::bit_cast<uint32_t>(value)));
}

void RecordFieldReader::Int(int32_t& value, int32_t width) {
    if (width == 1)
        value = file->ReadI8();
    else if (width == 2)
        value = static_cast<int16_t>(file->ReadU16());
    else
        value = file->ReadI32();
}

// The narrowing cast keeps the low bits: 200 written with width 1 reads back as -56.
void RecordFieldWriter::Int(int32_t value, int32_t width) {
    if (width == 1)
        file->WriteI8(static_cast<int8_t>(value));
    else if (width == 2)
        file->WriteI16(static_cast<int16_t>(value));
    else
        file->WriteI32(value);
}
