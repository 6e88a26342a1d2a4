/*
 * Checks the WAV and Ogg readers behind sndOpenFile: which reader a name gets, which files open,
 * and what a read delivers at the end of the data with and without looping. Tests write small
 * files into the fixture's folder, open them with a reader and compare bytes, return values and
 * position. Choosing a reader and opening the file are separate steps, so Open has to succeed
 * before format, dataSize or Read mean anything. The WavChunk, WavFmt and Riff helpers build
 * headers by hand, for files that should be refused as well as ones that should open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/sound/sound_file.h"
#include "tests/engine/sound/sound_fixture.h"

namespace {

using AudioReaders = SoundTest;

// Checks from the given index on; a start at or past the end of the buffer counts as zero.
bool AllZero(const std::vector<uint8_t>& b, size_t from) {
    for (size_t i = from; i < b.size(); ++i)
        if (b[i] != 0) return false;
    return true;
}

TEST_F(AudioReaders, ReaderChosenByExtension) {
    struct Case {
        const char* name;
        const char* kind;
    } cases[] = {{"a.wav", "wav"},   {"data\\B.WAV", "wav"}, {"m.OGG", "ogg"},  {"x.mp3", nullptr},
                 {"noext", nullptr}, {"wav", nullptr},       {nullptr, nullptr}};
    for (const Case& c : cases) {
        // None of these files is written first: the name alone decides the reader, and a missing
        // file shows up later, in Open. The caller owns the returned reader.
        std::unique_ptr<CFileSND> r(sndOpenFile(c.name));
        if (!c.kind) {
            EXPECT_EQ(r, nullptr) << (c.name ? c.name : "null");
        } else if (std::strcmp(c.kind, "wav") == 0) {
            EXPECT_NE(dynamic_cast<CFileWAV*>(r.get()), nullptr) << c.name;
        } else {
            EXPECT_NE(dynamic_cast<CFileOGG*>(r.get()), nullptr) << c.name;
        }
    }
}

TEST_F(AudioReaders, ShortReadAtTheEndFillsZeros) {
    WriteCountingWav("t.wav", 2000);
    WriteToneOgg("t.ogg", 0.2);
    std::unique_ptr<CFileSND> wav(sndOpenFile("t.wav"));
    std::unique_ptr<CFileSND> ogg(sndOpenFile("t.ogg"));
    ASSERT_EQ(wav->Open("t.wav"), 0);
    ASSERT_EQ(ogg->Open("t.ogg"), 0);
    EXPECT_EQ(ogg->format.samplesPerSec, 44100u);
    EXPECT_EQ(ogg->format.bitsPerSample, 16);
    EXPECT_EQ(ogg->dataSize % 2, 0u);
    for (CFileSND* r : {wav.get(), ogg.get()}) {
        // Reads up to 300 bytes before the end, so the next request for 1000 bytes runs 700 past
        // it.
        std::vector<uint8_t> skip(r->dataSize - 300);
        ASSERT_EQ(r->Read(skip.data(), static_cast<int32_t>(skip.size()), 0), static_cast<int32_t>(skip.size()));
        // Filled with 0xAB so that the zeros found later must have been written by the reader.
        std::vector<uint8_t> b(1000, 0xAB);
        const int32_t got = r->Read(b.data(), 1000, 0);
        // The WAV reader counts the file's bytes, the Ogg reader every byte of the buffer.
        EXPECT_EQ(got, r == wav.get() ? 300 : 1000);
        EXPECT_TRUE(AllZero(b, 300));
    }
}

TEST_F(AudioReaders, WavLoopWrapsToTheStart) {
    WriteCountingWav("loop.wav", 1000);
    CFileWAV wav;
    ASSERT_EQ(wav.Open("loop.wav"), 0);
    std::vector<uint8_t> b(900);
    ASSERT_EQ(wav.Read(b.data(), 900, 1), 900);
    std::vector<uint8_t> c(300);
    ASSERT_EQ(wav.Read(c.data(), 300, 1), 300);
    // The first read took bytes 0 to 899. This one takes the last 100 bytes, 900 to 999, then 200
    // from the start, which leaves the position at 200. Byte 900 holds 900 % 251 = 147.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(c[i], (900 + i) % 251) << i;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(c[100 + i], i % 251) << i;
    EXPECT_EQ(wav.position, 200u);
}

TEST_F(AudioReaders, LoopingReadOfAFileWithoutDataFillsSilence) {
    WriteBytes("empty.wav", audio_encode::EncodeWav({}, 1, 44100, 16));
    CFileWAV wav;
    ASSERT_EQ(wav.Open("empty.wav"), 0);
    EXPECT_EQ(wav.dataSize, 0u);
    std::vector<uint8_t> b(64, 0xAB);
    // Wrapping round cannot yield any bytes here, so a looping read has to give up instead of
    // going round for ever. It returns 0 but still clears the buffer.
    EXPECT_EQ(wav.Read(b.data(), 64, 1), 0);
    EXPECT_TRUE(AllZero(b, 0));
}

TEST_F(AudioReaders, OggLoopStartsOver) {
    WriteToneOgg("t.ogg", 0.1, 2);
    CFileOGG ogg;
    ASSERT_EQ(ogg.Open("t.ogg"), 0);
    EXPECT_EQ(ogg.format.channels, 2);
    const int32_t size = static_cast<int32_t>(ogg.dataSize);
    std::vector<uint8_t> first(400);
    ASSERT_EQ(ogg.Read(first.data(), 400, 0), 400);
    // Back to the start, so that the long read below covers the data exactly once before it wraps.
    ogg.Rewind();
    std::vector<uint8_t> all(static_cast<size_t>(size) + 400);
    EXPECT_EQ(ogg.Read(all.data(), static_cast<int32_t>(all.size()), 1), static_cast<int32_t>(all.size()));
    // The 400 bytes after the first full pass must equal the file's opening 400 bytes.
    EXPECT_EQ(std::memcmp(all.data() + size, first.data(), 400), 0);
    EXPECT_EQ(ogg.position, 400u);
}

TEST_F(AudioReaders, OggFailures) {
    Write("not.ogg", std::string(500, 'x'));
    CFileOGG ogg;
    EXPECT_EQ(ogg.Open("missing.ogg"), 1);
    EXPECT_EQ(ogg.Open("not.ogg"), 2);
    // Three interleaved channels of 4410 samples, a tenth of a second. The Ogg data itself is
    // valid; it is the channel count that gets refused, with its own code 3.
    std::vector<int16_t> three(3 * 4410, 100);
    WriteBytes("three.ogg", audio_encode::EncodeOgg(three, 3, 44100));
    EXPECT_EQ(ogg.Open("three.ogg"), 3);
    // Reopening closes the file before: the second file's format stands.
    WriteToneOgg("mono.ogg", 0.1, 1);
    WriteToneOgg("stereo.ogg", 0.1, 2);
    ASSERT_EQ(ogg.Open("mono.ogg"), 0);
    ASSERT_EQ(ogg.Open("stereo.ogg"), 0);
    EXPECT_EQ(ogg.format.channels, 2);
}

// Builds one chunk: a four-character tag, the body's length as 32 bits with the low byte first,
// then the body. The length leaves out the padding byte: a body of 3 bytes stores 3 but takes 4,
// making 12 bytes with the header. The tag needs four characters, hence the trailing space in "fmt
// ".
std::vector<uint8_t> WavChunk(const char* tag, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> out(tag, tag + 4);
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    if (n & 1) out.push_back(0);  // chunks keep an even length
    return out;
}

// Builds the body of a format chunk. Only the low byte of tag, channels, align and bits is stored,
// so these have to stay below 256. Bytes 8 to 11, the average byte rate, stay zero, and the cases
// expected to open do so regardless.
std::vector<uint8_t> WavFmt(uint16_t tag, uint16_t channels, uint16_t bits, uint32_t size = 16) {
    std::vector<uint8_t> f(size, 0);
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    const uint32_t rate = 22050;
    f[0] = static_cast<uint8_t>(tag);
    f[2] = static_cast<uint8_t>(channels);
    for (int i = 0; i < 4; ++i) f[4 + i] = static_cast<uint8_t>(rate >> (8 * i));
    // A shorter body, such as the 14 bytes of the "short fmt" case, has no room for the bits field
    // at offset 14, and writing it would run past the vector.
    if (size >= 16) {
        f[12] = static_cast<uint8_t>(align);
        f[14] = static_cast<uint8_t>(bits);
    }
    return f;
}

// Wraps the chunks in an outer RIFF chunk whose body starts with the form tag, so the outer length
// follows from the contents.
std::vector<uint8_t> Riff(const char* form, std::vector<std::vector<uint8_t>> chunks) {
    std::vector<uint8_t> body(form, form + 4);
    for (auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
    return WavChunk("RIFF", body);
}

TEST_F(AudioReaders, WavWithoutItsChunksIsRefused) {
    const std::vector<uint8_t> data = WavChunk("data", std::vector<uint8_t>(8, 1));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool opens;
    } cases[] = {
        {"good", Riff("WAVE", {WavChunk("fmt ", WavFmt(1, 1, 16)), data}), true},
        {"chunks after a list", Riff("WAVE", {WavChunk("LIST", {1, 2, 3}), WavChunk("fmt ", WavFmt(1, 2, 8)), data}),
         true},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {"not WAVE", Riff("AVI ", {WavChunk("fmt ", WavFmt(1, 1, 16)), data}), false},
        {"short fmt", Riff("WAVE", {WavChunk("fmt ", WavFmt(1, 1, 16, 14)), data}), false},
        {"float samples", Riff("WAVE", {WavChunk("fmt ", WavFmt(3, 1, 32)), data}), false},
        {"24 bits", Riff("WAVE", {WavChunk("fmt ", WavFmt(1, 1, 24)), data}), false},
        {"six channels", Riff("WAVE", {WavChunk("fmt ", WavFmt(1, 6, 16)), data}), false},
        {"no data", Riff("WAVE", {WavChunk("fmt ", WavFmt(1, 1, 16))}), false},
        {"no fmt", Riff("WAVE", {data}), false},
        {"truncated", {'R', 'I', 'F', 'F', 9}, false},
    };
    for (const Case& c : cases) {
        WriteBytes("case.wav", c.bytes);
        CFileWAV wav;
        // Compares success alone; which non-zero code a refusal gives is not checked.
        EXPECT_EQ(wav.Open("case.wav") == 0, c.opens) << c.what;
    }
}

TEST_F(AudioReaders, WavDataPastTheEndIsCut) {
    // The encoder's header is 44 bytes long, with the data length in bytes 40 to 43. Overwriting
    // the two low bytes turns 100 into 65535, while 100 bytes actually follow.
    std::vector<uint8_t> bytes = audio_encode::EncodeWav(std::vector<uint8_t>(100, 7), 1, 44100, 16);
    bytes[40] = 0xFF;  // the data chunk claims far more than the file holds
    bytes[41] = 0xFF;
    WriteBytes("long.wav", bytes);
    CFileWAV wav;
    ASSERT_EQ(wav.Open("long.wav"), 0);
    EXPECT_EQ(wav.dataSize, 100u);
    EXPECT_EQ(wav.format.channels, 1);
    EXPECT_EQ(wav.format.avgBytesPerSec, 88200u);
}

}  // namespace
