#pragma once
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
