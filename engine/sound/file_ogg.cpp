/*
 * Streams Ogg Vorbis data out of a C file as 16-bit PCM. Open gives the decoder the callbacks
 * below, checks the stream and fills in format and size. Read then pulls decoded bytes and counts
 * them in position, and Rewind sets both decoder and position back to the start. While file_ is
 * null, Read delivers only zero bytes and Close just returns its code.
 */
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "engine/files/disk_files.h"
#include "engine/sound/sound_file.h"

struct CFileOGGState {
    OggVorbis_File vf;
};

namespace {

size_t OggReadBytes(void* ptr, size_t size, size_t count, void* source) {
    return std::fread(ptr, size, count, static_cast<std::FILE*>(source));
}

int OggSeekBytes(void* source, ogg_int64_t offset, int whence) {
    return std::fseek(static_cast<std::FILE*>(source), static_cast<long>(offset), whence);
}

long OggTellBytes(void* source) { return std::ftell(static_cast<std::FILE*>(source)); }

// The file stays ours: the decoder never closes it.
const ov_callbacks kOggFileCallbacks = {OggReadBytes, OggSeekBytes, nullptr, OggTellBytes};

}  // namespace

CFileOGG* CFileOGG::Create() { return new CFileOGG(); }

CFileOGG::CFileOGG() : state_(new CFileOGGState()) {}

CFileOGG::~CFileOGG() {
    Close(0);
    delete state_;
}

// More than two channels cannot be played by a buffer: such a stream is refused (3).
int32_t CFileOGG::Open(const char* name) {
    Close(1);
    std::FILE* f = fileOpen(name, 1);
    if (!f) return 1;
    // When the decoder refuses the file, file_ is still null, so the file is closed here directly.
    // Setting file_ only afterwards means Close calls ov_clear on an opened decoder only.
    if (ov_open_callbacks(f, &state_->vf, nullptr, 0, kOggFileCallbacks) < 0) {
        fileClose(f);
        return 2;
    }
    file_ = f;
    const vorbis_info* info = ov_info(&state_->vf, 0);
    const ogg_int64_t samples = ov_pcm_total(&state_->vf, 0);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0 || samples < 0) return Close(3);
    sndMakeFormat(&format, static_cast<uint32_t>(info->rate), static_cast<uint16_t>(info->channels));
    // One second of stereo at 44100 Hz gives 44100 * 16 * 2 / 8 = 176400 bytes. The 64-bit result
    // is checked before it is narrowed to dataSize.
    const int64_t bytes = static_cast<int64_t>(samples) * 16 * info->channels / 8;
    if (bytes > 0x7FFFFFFF) return Close(3);
    dataSize = static_cast<uint32_t>(bytes);
    Rewind();
    return 0;
}

void CFileOGG::Rewind() {
    position = 0;
    if (file_) ov_pcm_seek(&state_->vf, 0);
}

int32_t CFileOGG::Read(void* buffer, int32_t n, int32_t loop) {
    auto* out = static_cast<char*>(buffer);
    int32_t done = 0;
    for (;;) {
        const bool fromStart = position == 0;
        int32_t pass = 0;
        while (file_ && done < n && position < dataSize) {
            int bitstream = 0;
            // A call may return fewer bytes than asked, hence the loop. Zero means the end of the
            // stream and a negative value an error; both end the pass.
            const long got = ov_read(&state_->vf, out + done, n - done, 0, 2, 1, &bitstream);
            if (got <= 0) break;
            position += static_cast<uint32_t>(got);
            done += static_cast<int32_t>(got);
            pass += static_cast<int32_t>(got);
        }
        if (done >= n) return n;
        // A pass from the start that delivers nothing would only start over again: silence.
        if (!loop || (pass == 0 && fromStart)) break;
        Rewind();
    }
    std::memset(out + done, 0, static_cast<size_t>(n - done));
    return n;
}

int32_t CFileOGG::Close(int32_t code) {
    if (file_) {
        ov_clear(&state_->vf);
        fileClose(file_);
        file_ = nullptr;
    }
    return code;
}
