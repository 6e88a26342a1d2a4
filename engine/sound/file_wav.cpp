/*
 * Reads PCM bytes straight from a RIFF WAVE file. Open walks the chunks until it knows both the
 * format and the place of the data, then Rewind puts the file at the first data byte. Read copies
 * from there and counts position up to dataSize, so chunks behind the data are not delivered as
 * sound. With loop set it calls Rewind at the end and goes on.
 */
#include <algorithm>
#include <cstring>

#include "engine/files/disk_files.h"
#include "engine/sound/sound_file.h"

namespace {

// Puts the bytes together lowest first, so the result depends neither on the machine's byte order
// nor on the alignment of p: 44 AC 00 00 gives 0xAC44, which is 44100.
uint32_t WavU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t WavU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

bool WavFormatUsable(const host::WaveFormat& f) {
    if (f.formatTag != 1 || (f.channels != 1 && f.channels != 2)) return false;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
    // blockAlign has to equal the bytes of one sample in all channels: 16-bit stereo needs 2 * 16
    // / 8 = 4.
    return f.blockAlign == f.channels * f.bitsPerSample / 8 && f.samplesPerSec > 0;
}

}  // namespace

CFileWAV* CFileWAV::Create() { return new CFileWAV(); }

CFileWAV::~CFileWAV() { Close(0); }

// A file is taken only with "RIFF" and "WAVE", a "fmt " chunk of at least 16 bytes describing
// PCM, and a "data" chunk; a data chunk running past the end of the file is cut there.
int32_t CFileWAV::Open(const char* name) {
    Close(1);
    file_ = fileOpen(name, 1);
    if (!file_) return 1;
    const int64_t total = fileSize(file_);
    uint8_t head[12];
    if (total < 12 || fileRead(file_, head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return Close(2);
    bool haveFormat = false, haveData = false;
    int64_t pos = 12;
    // Goes on only while a whole 8-byte chunk header fits in the file. The two chunks may come in
    // either order, and others are skipped.
    while (pos + 8 <= total && !(haveFormat && haveData)) {
        uint8_t chunk[8];
        if (fileSeek(file_, static_cast<int32_t>(pos)) != 0 || fileRead(file_, chunk, 8) != 8) break;
        const uint32_t size = WavU32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            uint8_t f[16];
            if (size < 16 || fileRead(file_, f, 16) != 16) return Close(3);
            format.formatTag = WavU16(f);
            format.channels = WavU16(f + 2);
            format.samplesPerSec = WavU32(f + 4);
            format.blockAlign = WavU16(f + 12);
            format.bitsPerSample = WavU16(f + 14);
            format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
            format.extraSize = 0;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            dataOffset_ = static_cast<uint32_t>(pos + 8);
            dataChunkSize_ = static_cast<uint32_t>(std::min<int64_t>(size, total - (pos + 8)));
            haveData = true;
        }
        // Chunks are padded to an even length and size leaves out the pad byte: a 5-byte chunk at
        // 12 puts the next one at 12 + 8 + 5 + 1 = 26. The 64-bit sum keeps a huge size from
        // wrapping round.
        pos += 8 + static_cast<int64_t>(size) + (size & 1);
    }
    if (!haveFormat || !haveData || !WavFormatUsable(format)) return Close(3);
    Rewind();
    return 0;
}

void CFileWAV::Rewind() {
    if (file_) fileSeek(file_, static_cast<int32_t>(dataOffset_));
    dataSize = dataChunkSize_;
    position = 0;
}

int32_t CFileWAV::Read(void* buffer, int32_t n, int32_t loop) {
    auto* out = static_cast<uint8_t*>(buffer);
    int32_t done = 0;
    while (done < n) {
        if (position >= dataSize) {
            // Starting over only helps a file with data: an empty one fills silence.
            if (loop && dataSize > 0 && file_) {
                Rewind();
                continue;
            }
            break;
        }
        const int32_t want =
            static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(n - done), dataSize - position));
        const int32_t got = file_ ? fileRead(file_, out + done, want) : 0;
        if (got > 0) {
            position += static_cast<uint32_t>(got);
            done += got;
        }
        // A short read although data should remain ends the loop, even with loop set; the rest of
        // the buffer becomes silence.
        if (got < want) break;
    }
    if (done < n) std::memset(out + done, 0, static_cast<size_t>(n - done));
    return done;
}

int32_t CFileWAV::Close(int32_t code) {
    if (file_) {
        fileClose(file_);
        file_ = nullptr;
    }
    return code;
}
