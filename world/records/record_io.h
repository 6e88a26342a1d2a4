#pragma once
#include <cstdint>
#include <string>

class c_File;

// Little-endian record fields shared by the world's files.

// Strings: a signed 16-bit byte length, then the bytes with no terminator; a length below
// 1 is no string and has no bytes. Texts longer than 32767 bytes are cut.
std::string ReadCountedString(c_File* file);
void WriteCountedString(c_File* file, const std::string& text);

// A float32 as its four bytes.
float ReadRecordFloat(c_File* file);
void WriteRecordFloat(c_File* file, float value);

// The two directions of a record's field list in this convention, as in desc_fields.h: a record
// names its fields once in a template `VisitFields(self, io)` run with a reader by Load and with a
// writer by Save. Integers are 1, 2 or 4 bytes, read sign-extended.
class RecordFieldReader {
public:
    static constexpr bool kReading = true;
    explicit RecordFieldReader(c_File* f) : file(f) {}
    void Int(int32_t& value, int32_t width);
    void Float(float& value) { value = ReadRecordFloat(file); }
    void String(std::string& text) { text = ReadCountedString(file); }

    c_File* file;
};

class RecordFieldWriter {
public:
    static constexpr bool kReading = false;
    explicit RecordFieldWriter(c_File* f) : file(f) {}
    void Int(int32_t value, int32_t width);
    void Float(float value) { WriteRecordFloat(file, value); }
    void String(const std::string& text) { WriteCountedString(file, text); }

    c_File* file;
};
