/*
 * Holds what the audio readers share: a base reader whose Open reports failure and whose Read
 * delivers nothing, the choice of a reader by file extension, and the 16-bit PCM format record.
 */
#include "engine/sound/sound_file.h"

#include <cstring>

#include "engine/core/text_utils.h"

int32_t CFileSND::Open(const char*) { return 1; }
void CFileSND::Rewind() {}
int32_t CFileSND::Read(void*, int32_t, int32_t) { return 0; }
int32_t CFileSND::Close(int32_t code) { return code; }

bool sndHasExtension(const char* name, const char* ext) {
    if (!name) return false;
    const char* dot = std::strrchr(name, '.');
    return dot && CompareNoCase(dot + 1, ext) == 0;
}

CFileSND* sndOpenFile(const char* name) {
    if (sndHasExtension(name, "wav")) return CFileWAV::Create();
    if (sndHasExtension(name, "ogg")) return CFileOGG::Create();
    return nullptr;
}

void sndMakeFormat(host::WaveFormat* format, uint32_t rate, uint16_t channels) {
    format->formatTag = 1;
    format->channels = channels;
    format->samplesPerSec = rate;
    // One 2-byte sample per channel: stereo gives 4, and at 44100 Hz that makes 176400 bytes a
    // second.
    format->blockAlign = static_cast<uint16_t>(2 * channels);
    format->bitsPerSample = 16;
    format->avgBytesPerSec = rate * format->blockAlign;
    format->extraSize = 0;
}
