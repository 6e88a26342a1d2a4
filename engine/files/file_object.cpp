/*
 * Keeps a file's bytes in one memory block and moves a single position through it, with typed
 * little-endian values layered over raw byte copies. Open fills the block from the user folder or
 * the disk, or makes a zeroed one for writing; the writers push the position forward and Close
 * stores the bytes before it. In read mode size_ is the end of the data, in write mode the
 * capacity, so code that uses it must know the mode. Typed and text readers go through ReadBytes,
 * where the end of the data is checked.
 */
#include "engine/files/file_object.h"

#include <cstring>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/profiles.h"

namespace {
// Handles count up from 1 in order of construction and are not handed back when an object dies.
int32_t g_nextHandle = 1;
constexpr int32_t kFirstBlock = 10000;
}  // namespace

c_File::c_File() : handle_(g_nextHandle++) {}

c_File::~c_File() { Close(); }

int32_t c_File::Open(const char* path, uint8_t readMode, uint8_t userFolder) {
    readMode_ = readMode;
    userFolder_ = userFolder;
    path_.clear();
    if (!path || !*path) return 0;
    path_ = path;
    data_.reset();
    position_ = size_ = 0;
    error_ = false;
    if (readMode_) {
        if (userFolder_) {
            int32_t n = profFileSize(path);
            if (n > 0) {
                data_.reset(new uint8_t[static_cast<size_t>(n)]);
                if (profReadFile(data_.get(), n, path) != n) {
                    filesLog("%s: cannot read the user data file", path);
                    data_.reset();
                    return 0;
                }
                size_ = n;
                open_ = true;
                return 1;
            }
            // A size of zero or less means there is nothing to take from the user folder: the flag
            // is cleared and the ordinary path is tried.
            userFolder_ = 0;
        }
        if (!fileExists(path)) return 0;
        // The disk only: a name the pack archive alone holds is not opened here.
        std::FILE* f = fileOpen(path, 1);
        if (!f) return 0;
        int32_t n = fileSize(f);
        // An empty file counts as a failed open, so a successful read-mode open holds at least one
        // byte.
        if (n <= 0) {
            fileClose(f);
            return 0;
        }
        data_.reset(new uint8_t[static_cast<size_t>(n)]);
        int32_t got = fileRead(f, data_.get(), n);
        fileClose(f);
        // A partial load is thrown away: the caller gets the whole file or a failure.
        if (got != n) {
            filesLog("%s: read %d of %d bytes", path, got, n);
            data_.reset();
            return 0;
        }
        size_ = n;
        open_ = true;
        return 1;
    }
    // The trailing () zeroes the block. Its size must start above zero, because growth works by
    // doubling.
    data_.reset(new uint8_t[kFirstBlock]());
    size_ = kFirstBlock;
    open_ = true;
    return 1;
}

int32_t c_File::Close() {
    if (!open_) return 1;
    // Cleared before the write, so a failed save is not tried again by the destructor.
    open_ = false;
    if (readMode_ || !data_) return 1;
    // The bytes before position_ are saved, not the block's whole capacity. In the user folder a
    // length of zero passes whatever profWriteFile returns.
    bool ok = userFolder_ ? profWriteFile(data_.get(), position_, path_.c_str()) != 0 || position_ == 0
                          : fileReplace(path_.c_str(), data_.get(), position_);
    if (!ok) filesLog("%s: the file was not saved", path_.c_str());
    return ok ? 1 : 0;
}

int32_t c_File::SaveAs(const char* path, uint8_t userFolder) {
    if (!data_ || !path || !*path) return 0;
    int32_t n = readMode_ ? size_ : position_;
    if (userFolder) return profWriteFile(data_.get(), n, path);
    return fileReplace(path, data_.get(), n) ? 1 : 0;
}

void c_File::ReadBytes(void* destination, int32_t count) {
    if (!destination || count <= 0) return;
    int32_t left = data_ && position_ < size_ ? size_ - position_ : 0;
    int32_t n = count < left ? count : left;
    if (n > 0) std::memcpy(destination, data_.get() + position_, static_cast<size_t>(n));
    // Asking for 4 bytes at position 8 of 10 copies 2, zeroes 2 and leaves the position at 10.
    // Later overruns stay silent, since error_ remains set until the next Open.
    if (n < count) {
        std::memset(static_cast<uint8_t*>(destination) + n, 0, static_cast<size_t>(count - n));
        if (!error_) filesLog("%s: read past the end (%d bytes at %d of %d)", path_.c_str(), count, position_, size_);
        error_ = true;
        position_ = size_;
        return;
    }
    position_ += n;
}

// Doubles the block once, carrying over the bytes before the position and zeroing the rest.
void c_File::Grow() {
    if (!data_) return;
    int32_t capacity = size_ * 2;
    std::unique_ptr<uint8_t[]> block(new uint8_t[static_cast<size_t>(capacity)]());
    std::memcpy(block.get(), data_.get(), static_cast<size_t>(position_));
    data_ = std::move(block);
    size_ = capacity;
}

void c_File::WriteBytes(const void* source, int32_t count) {
    if (!source || !data_ || count <= 0 || readMode_) return;
    // Landing exactly on the end also grows: 10 bytes at position 9990 of 10000 move to a block of
    // 20000.
    if (position_ + count >= size_) {
        // Doubling until the bytes fit with room to spare: the block is never exactly full.
        int32_t capacity = size_;
        while (position_ + count >= capacity) capacity *= 2;
        std::unique_ptr<uint8_t[]> block(new uint8_t[static_cast<size_t>(capacity)]());
        std::memcpy(block.get(), data_.get(), static_cast<size_t>(position_));
        data_ = std::move(block);
        size_ = capacity;
    }
    std::memcpy(data_.get() + position_, source, static_cast<size_t>(count));
    position_ += count;
}

// One doubling is enough, because the block starts at 10000 bytes and typed values are at most 4
// bytes wide.
void c_File::Reserve(int32_t width) {
    if (position_ + width >= size_) Grow();
}

namespace {
// Shifts fix the byte order whatever the machine's own is: 0x1234 at width 2 gives 34 12.
void PutLE(uint8_t* out, uint32_t v, int width) {
    for (int i = 0; i < width; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetLE(const uint8_t* in, int width) {
    uint32_t v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<uint32_t>(in[i]) << (8 * i);
    return v;
}
}  // namespace

void c_File::WriteLE(uint32_t value, int32_t width) {
    if (!data_ || readMode_) return;
    Reserve(width);
    PutLE(data_.get() + position_, value, width);
    position_ += width;
}

void c_File::WriteI8(int8_t v) { WriteLE(static_cast<uint8_t>(v), 1); }
void c_File::WriteU8(uint8_t v) { WriteLE(v, 1); }
void c_File::WriteI16(int16_t v) { WriteLE(static_cast<uint16_t>(v), 2); }
void c_File::WriteI32(int32_t v) { WriteLE(static_cast<uint32_t>(v), 4); }
void c_File::WritePoint16(int16_t x, int16_t y) {
    WriteI16(x);
    WriteI16(y);
}
void c_File::WritePoint32(int32_t x, int32_t y) {
    WriteI32(x);
    WriteI32(y);
}
// The bit patterns are stored, so the floats come back exactly, x before y.
void c_File::WriteVector(float x, float y) {
    uint32_t bx, by;
    std::memcpy(&bx, &x, 4);
    std::memcpy(&by, &y, 4);
    WriteI32(static_cast<int32_t>(bx));
    WriteI32(static_cast<int32_t>(by));
}
// The order is red, green, blue, alpha, not the little-endian order of the value: 0x80112233 gives
// 11 22 33 80.
void c_File::WriteColor(uint32_t argb) {
    WriteU8(static_cast<uint8_t>(argb >> 16));
    WriteU8(static_cast<uint8_t>(argb >> 8));
    WriteU8(static_cast<uint8_t>(argb));
    WriteU8(static_cast<uint8_t>(argb >> 24));
}
// The layout is a length byte, the bytes and a zero; empty or null text is the length byte alone.
// "ab" gives 02 61 62 00. Text is cut at 255 bytes because the length has to fit one byte.
void c_File::WriteString(const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    if (n > 255) n = 255;
    WriteU8(static_cast<uint8_t>(n));
    if (n == 0) return;
    WriteBytes(text, static_cast<int32_t>(n));
    WriteU8(0);
}
// The length counts UTF-16 units, and the closing zero is one byte, not two: "ab" gives 02 61 00
// 62 00 00.
void c_File::WriteStringW(const char16_t* text) {
    size_t n = 0;
    while (text && text[n] && n < 255) ++n;
    WriteU8(static_cast<uint8_t>(n));
    if (n == 0) return;
    for (size_t i = 0; i < n; ++i) WriteI16(static_cast<int16_t>(text[i]));
    WriteU8(0);
}

namespace {
template <int W>
uint32_t ReadLE(c_File* f) {
    uint8_t b[W];
    f->ReadBytes(b, W);
    return GetLE(b, W);
}
}  // namespace

int8_t c_File::ReadI8() { return static_cast<int8_t>(ReadLE<1>(this)); }
uint8_t c_File::ReadU8() { return static_cast<uint8_t>(ReadLE<1>(this)); }
uint16_t c_File::ReadU16() { return static_cast<uint16_t>(ReadLE<2>(this)); }
int32_t c_File::ReadI32() { return static_cast<int32_t>(ReadLE<4>(this)); }
void c_File::ReadPoint16(int16_t* x, int16_t* y) {
    *x = static_cast<int16_t>(ReadU16());
    *y = static_cast<int16_t>(ReadU16());
}
void c_File::ReadPoint32(int32_t* x, int32_t* y) {
    *x = ReadI32();
    *y = ReadI32();
}
void c_File::ReadVector(float* x, float* y) {
    uint32_t bx = ReadLE<4>(this), by = ReadLE<4>(this);
    std::memcpy(x, &bx, 4);
    std::memcpy(y, &by, 4);
}
uint32_t c_File::ReadColor() {
    // The declarators run from left to right and each moves the position, so their order must
    // match WriteColor.
    uint32_t r = ReadU8(), g = ReadU8(), b = ReadU8(), a = ReadU8();
    return a << 24 | r << 16 | g << 8 | b;
}
const char* c_File::ReadString() {
    // The length byte is signed: 128 and more read as an empty text (and only the byte is used).
    int8_t n = ReadI8();
    if (n < 1) {
        text_[0] = 0;
        return text_;
    }
    ReadBytes(text_, n);
    text_[n] = 0;
    // Steps over the closing zero that follows non-empty text; without this the next value would
    // be read one byte early.
    ReadU8();
    return text_;
}
const char16_t* c_File::ReadStringW() {
    uint8_t n = ReadU8();
    for (uint8_t i = 0; i < n; ++i) wideText_[i] = static_cast<char16_t>(ReadU16());
    // The largest length, 255, puts this zero in the last of the buffer's 256 units.
    wideText_[n] = 0;
    if (n > 0) ReadU8();
    return wideText_;
}
