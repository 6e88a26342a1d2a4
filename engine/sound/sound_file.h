#pragma once
#include <cstdint>
#include <cstdio>

#include "host/audio_device.h"

// Audio readers: a file opened by name from disk (never from the pack archive) that reports its
// PCM format and data size and delivers its PCM bytes in order, optionally starting over at the
// end or filling the rest with silence.
class CFileSND {
public:
    virtual ~CFileSND() = default;
    // 0 on success, a non-zero code on failure (the caller deletes a reader that failed).
    virtual int32_t Open(const char* name);
    virtual void Rewind();
    // Delivers n bytes into buffer (see each reader for the count returned).
    virtual int32_t Read(void* buffer, int32_t n, int32_t loop);
    virtual int32_t Close(int32_t code);

    host::WaveFormat format;
    uint32_t dataSize = 0;  // bytes of PCM data in the file
    uint32_t position = 0;  // bytes delivered since the last rewind
};

// RIFF WAVE, 8- or 16-bit PCM in one or two channels.
class CFileWAV : public CFileSND {
public:
    static CFileWAV* Create();
    ~CFileWAV() override;
    int32_t Open(const char* name) override;
    void Rewind() override;
    // Counts the file bytes delivered, those of a loop included, not the zero bytes of the fill.
    int32_t Read(void* buffer, int32_t n, int32_t loop) override;
    int32_t Close(int32_t code) override;

private:
    std::FILE* file_ = nullptr;
    uint32_t dataOffset_ = 0;  // file offset of the first byte of the "data" chunk
    uint32_t dataChunkSize_ = 0;
};

struct CFileOGGState;

// Ogg Vorbis through vorbisfile, delivered as 16-bit signed little-endian samples.
class CFileOGG : public CFileSND {
public:
    static CFileOGG* Create();
    CFileOGG();
    ~CFileOGG() override;
    int32_t Open(const char* name) override;
    void Rewind() override;
    // Counts every byte of the buffer, the zero bytes of the fill included.
    int32_t Read(void* buffer, int32_t n, int32_t loop) override;
    int32_t Close(int32_t code) override;

private:
    std::FILE* file_ = nullptr;
    CFileOGGState* state_ = nullptr;
};

// A reader for the name's extension ("wav" or "ogg", any case), not opened yet; null otherwise.
CFileSND* sndOpenFile(const char* name);
// 16-bit PCM of the rate and channel count.
void sndMakeFormat(host::WaveFormat* format, uint32_t rate, uint16_t channels);
// Whether the text after the name's last "." equals ext, ignoring case.
bool sndHasExtension(const char* name, const char* ext);
