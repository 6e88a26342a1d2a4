#pragma once
#include <cstdint>
#include <memory>
#include <string>

// A whole file of bytes. Opened for reading, the file is loaded at once and read from memory;
// opened for writing, the bytes collect in a block (10000 bytes at first, doubling) and reach the
// disk when the object is closed, through a temporary file and a rename.
class c_File {
public:
    c_File();
    virtual ~c_File();
    c_File(const c_File&) = delete;
    c_File& operator=(const c_File&) = delete;

    // Reading with the user-folder flag takes the file from the user data folder, or from the
    // ordinary path when it is not there. Writing creates nothing until Close. 1 or 0.
    int32_t Open(const char* path, uint8_t readMode, uint8_t userFolder);
    // A write-mode file writes its collected bytes; 1 when written (or nothing to do), 0 with a
    // log line when the write failed. Runs once; the destructor calls it.
    int32_t Close();
    // Writes the file's bytes (read mode: the whole file; write mode: the bytes collected) to
    // another file. 1 when written.
    int32_t SaveAs(const char* path, uint8_t userFolder);

    // Reading past the end copies what is there, fills the rest with zeros and sets the error.
    void ReadBytes(void* destination, int32_t count);
    void WriteBytes(const void* source, int32_t count);
    void Grow();

    void WriteI8(int8_t v);
    void WriteU8(uint8_t v);
    void WriteI16(int16_t v);
    void WriteI32(int32_t v);
    void WritePoint16(int16_t x, int16_t y);
    void WritePoint32(int32_t x, int32_t y);
    void WriteVector(float x, float y);
    void WriteColor(uint32_t argb);
    void WriteString(const char* text);
    void WriteStringW(const char16_t* text);
    int8_t ReadI8();
    uint8_t ReadU8();
    uint16_t ReadU16();
    int32_t ReadI32();
    void ReadPoint16(int16_t* x, int16_t* y);
    void ReadPoint32(int32_t* x, int32_t* y);
    void ReadVector(float* x, float* y);
    uint32_t ReadColor();
    // Texts of 1 to 127 characters read back as written; the buffer is reused by the next read.
    const char* ReadString();
    const char16_t* ReadStringW();

    int32_t Handle() const { return handle_; }
    int32_t Position() const { return position_; }
    // Reading: the file's length; writing: the block's capacity.
    int32_t Size() const { return size_; }
    const uint8_t* Data() const { return data_.get(); }
    // Set by a read past the end of the data.
    bool HasError() const { return error_; }

private:
    // Typed writers grow the block once when the value would reach its end.
    void Reserve(int32_t width);
    void WriteLE(uint32_t value, int32_t width);

    int32_t handle_;
    std::string path_;
    std::unique_ptr<uint8_t[]> data_;
    char text_[256] = {};
    char16_t wideText_[256] = {};
    int32_t position_ = 0;
    int32_t size_ = 0;
    uint8_t readMode_ = 0;
    uint8_t userFolder_ = 0;
    bool open_ = false;
    bool error_ = false;
};
