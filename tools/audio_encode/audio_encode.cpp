/*
 * Builds WAV and Ogg Vorbis files as byte vectors and makes simple tones to fill them, all without
 * touching the disk. Tone and Melody give mono 16-bit samples, ToStereo interleaves them into two
 * channels, and the encoders take that interleaved layout. EncodeWav16 only turns samples into
 * bytes and leaves the header to EncodeWav, while EncodeOgg drives the Vorbis encoder and gathers
 * its pages. No state is kept between calls.
 */
#include "tools/audio_encode/audio_encode.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <utility>

namespace audio_encode {
namespace {

// Shifting puts the low byte first whatever the byte order of the machine: 16 becomes 10 00 00 00
// in hex.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The page only points into buffers of the stream, so both parts are copied before the next call
// on it.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<uint8_t>& pcm, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. Three PCM bytes give 36 + 3 + 1 = 40.
    PutU32(out, static_cast<uint32_t>(36 + pcm.size() + (pcm.size() & 1)));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * align);
    PutU16(out, align);
    PutU16(out, bits);
    PutTag(out, "data");
    // The data size is the true length; the pad byte for odd data counts only in the RIFF size.
    PutU32(out, static_cast<uint32_t>(pcm.size()));
    out.insert(out.end(), pcm.begin(), pcm.end());
    if (pcm.size() & 1) out.push_back(0);
    return out;
}

std::vector<uint8_t> EncodeWav16(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate) {
    std::vector<uint8_t> pcm;
    pcm.reserve(samples.size() * 2);
    for (int16_t s : samples) PutU16(pcm, static_cast<uint16_t>(s));
    return EncodeWav(pcm, channels, rate, 16);
}

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& samples, uint16_t channels, uint32_t rate, float quality) {
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On refused settings the result is empty, and only vi has been set up, so only vi is cleared.
    if (vorbis_encode_init_vbr(&vi, channels, static_cast<long>(rate), quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);  // a fixed serial number keeps the files the same from run to run
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing here closes the header pages, so that audio starts on a fresh page as Ogg Vorbis
    // requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

    // An incomplete last frame is dropped: 5 samples in 2 channels make 2 frames.
    const size_t frames = samples.size() / channels;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        const size_t n = std::min<size_t>(4096, frames - done);
        if (n == 0) {
            // Writing zero frames tells the encoder that the input has ended, so it can mark the
            // last packet.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (uint16_t c = 0; c < channels; ++c)
                    buffer[c][i] = static_cast<float>(samples[(done + i) * channels + c]) / 32768.0f;
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // If the final round brought no end page, what is left is forced out and the loop still
        // ends.
        if (n == 0 && !eos) {
            while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);
            eos = true;
        }
    }
    // The block and the encoder state go before vi, which the state refers to.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<int16_t> Tone(double hz, double seconds, uint32_t rate, double amplitude) {
    const size_t n = static_cast<size_t>(seconds * rate);
    // The fade lasts 10 ms, or half the tone if that is shorter, so the two ramps never overlap.
    // Both end samples are zero, which avoids clicks.
    const size_t edge = std::min<size_t>(n / 2, rate / 100);
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        double env = 1.0;
        if (edge > 0 && i < edge) env = static_cast<double>(i) / edge;
        if (edge > 0 && n - 1 - i < edge) env = static_cast<double>(n - 1 - i) / edge;
        const double v = std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate) * amplitude * env;
        out[i] = static_cast<int16_t>(std::lrint(v * 32767.0));
    }
    return out;
}

std::vector<int16_t> Melody(const std::vector<std::pair<double, double>>& notes, uint32_t rate, double amplitude) {
    std::vector<int16_t> out;
    for (const auto& [hz, seconds] : notes) {
        std::vector<int16_t> part = hz > 0.0 ? Tone(hz, seconds, rate, amplitude)
                                             : std::vector<int16_t>(static_cast<size_t>(seconds * rate), 0);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<int16_t> ToStereo(const std::vector<int16_t>& mono, uint32_t delayFrames) {
    std::vector<int16_t> out(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        out[2 * i] = mono[i];
        // The right channel starts with silence, and its last delayFrames samples are cut: 1, 2, 3
        // delayed by 1 gives 0, 1, 2.
        out[2 * i + 1] = i >= delayFrames ? mono[i - delayFrames] : 0;
    }
    return out;
}

}  // namespace audio_encode
