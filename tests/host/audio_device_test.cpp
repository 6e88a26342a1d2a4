/*
 * Exercises host::AudioDevice and its buffers: parameter ranges, locking, cursors, resampling,
 * gain, clipping and shared sample data. Most tests use the null device, which has no thread of
 * its own here: a buffer is locked and filled, started with Play, and advances when the test calls
 * Mix, so positions and samples can be computed exactly. The last test opens the SDL device
 * instead, where mixing runs beside the test, and checks that buffers and device can be released
 * in either order. Buffers come back as raw pointers that the caller owns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/audio_device.h"

namespace {

using host::AudioBuffer;
using host::AudioDevice;
namespace ds = host::ds;

// GoogleTest builds a new fixture for each test, so no buffer or cursor carries over. The device
// is a member and thus outlives the buffers a test holds as locals.
struct AudioDeviceTest : ::testing::Test {
    std::unique_ptr<AudioDevice> device{host::CreateNullAudioDevice()};

    // Builds a PCM buffer with volume, pan and frequency control. The derived fields must agree
    // with the others: the defaults give 1 * 16 / 8 = 2 bytes a frame and 44100 * 2 = 88200 bytes
    // a second. The returned pointer owns the buffer.
    std::unique_ptr<AudioBuffer> Make(uint32_t bytes, uint16_t channels = 1, uint16_t bits = 16,
                                      uint32_t rate = 44100) {
        host::WaveFormat f;
        f.formatTag = 1;
        f.channels = channels;
        f.bitsPerSample = bits;
        f.samplesPerSec = rate;
        f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
        f.avgBytesPerSec = rate * f.blockAlign;
        host::AudioBufferDesc desc;
        desc.flags = ds::kCapsCtrlVolume | ds::kCapsCtrlPan | ds::kCapsCtrlFrequency;
        desc.bufferBytes = bytes;
        desc.format = &f;
        AudioBuffer* b = nullptr;
        EXPECT_EQ(device->CreateSoundBuffer(desc, &b), ds::kOk);
        return std::unique_ptr<AudioBuffer>(b);
    }
    // Every 16-bit sample of the buffer set to value.
    static void Fill16(AudioBuffer* b, int16_t value) {
        void* p1 = nullptr;
        void* p2 = nullptr;
        uint32_t n1 = 0, n2 = 0;
        // With the entire-buffer flag the 0, 0 range is not used: the first region covers the
        // whole buffer, so filling p1 is enough.
        ASSERT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, ds::kLockEntireBuffer), ds::kOk);
        auto* s = static_cast<int16_t*>(p1);
        for (uint32_t i = 0; i < n1 / 2; ++i) s[i] = value;
        ASSERT_EQ(b->Unlock(p1, n1, p2, n2), ds::kOk);
    }
    // The output is interleaved stereo, two samples a frame, even for a mono buffer: out[2] and
    // out[3] are the left and right of the second frame.
    std::vector<int16_t> Mix(uint32_t frames) {
        std::vector<int16_t> out(frames * 2);
        device->Mix(out.data(), frames);
        return out;
    }
};

TEST_F(AudioDeviceTest, ValuesReadBackAsSetAndRangesHold) {
    auto b = Make(4000);
    int32_t v = 1;
    uint32_t f = 0;
    EXPECT_EQ(b->SetVolume(-2500), ds::kOk);
    EXPECT_EQ(b->SetPan(1234), ds::kOk);
    EXPECT_EQ(b->SetFrequency(22050), ds::kOk);
    b->GetVolume(&v);
    EXPECT_EQ(v, -2500);
    b->GetPan(&v);
    EXPECT_EQ(v, 1234);
    b->GetFrequency(&f);
    EXPECT_EQ(f, 22050u);
    // One step outside each limit is refused: volume runs from -10000 to 0, pan stops at 10000 and
    // frequency runs from 100 to 200000.
    EXPECT_EQ(b->SetVolume(-10001), ds::kErrInvalidParam);
    EXPECT_EQ(b->SetVolume(1), ds::kErrInvalidParam);
    EXPECT_EQ(b->SetPan(10001), ds::kErrInvalidParam);
    EXPECT_EQ(b->SetFrequency(99), ds::kErrInvalidParam);
    EXPECT_EQ(b->SetFrequency(200001), ds::kErrInvalidParam);
    EXPECT_EQ(b->SetFrequency(200000), ds::kOk);
    // This special value returns the buffer to the rate of its format, 44100, not to the rate set
    // before it.
    EXPECT_EQ(b->SetFrequency(ds::kFrequencyOriginal), ds::kOk);
    b->GetFrequency(&f);
    EXPECT_EQ(f, 44100u);
    // Still the first value: the refused calls left the volume alone.
    b->GetVolume(&v);
    EXPECT_EQ(v, -2500);
}

TEST_F(AudioDeviceTest, FormatsAndSizesRefused) {
    // Three channels, with a block size (3 * 2 = 6) and byte rate that agree, so the channel count
    // is what gets refused.
    host::WaveFormat f{1, 3, 44100, 44100 * 6, 6, 16, 0};
    host::AudioBufferDesc desc;
    desc.bufferBytes = 1000;
    desc.format = &f;
    AudioBuffer* b = nullptr;
    EXPECT_EQ(device->CreateSoundBuffer(desc, &b), ds::kErrBadFormat);
    // A consistent stereo format again, but at a rate of only 50 Hz.
    f = {1, 2, 50, 200, 4, 16, 0};
    EXPECT_EQ(device->CreateSoundBuffer(desc, &b), ds::kErrBadFormat);
    // A format that is accepted, so the next refusal is about the size: 2 bytes are less than one
    // 4-byte frame.
    f = {1, 2, 44100, 176400, 4, 16, 0};
    desc.bufferBytes = 2;
    EXPECT_EQ(device->CreateSoundBuffer(desc, &b), ds::kErrInvalidParam);
    desc.flags = ds::kCapsPrimaryBuffer;
    desc.bufferBytes = 0;
    EXPECT_EQ(device->CreateSoundBuffer(desc, &b), ds::kErrInvalidParam);
    // None of the refused calls handed out a buffer.
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(device->SetPrimaryFormat(f), ds::kOk);
    f.samplesPerSec = 22050;
    EXPECT_EQ(device->SetPrimaryFormat(f), ds::kErrBadFormat);
}

TEST_F(AudioDeviceTest, LockAcrossTheEndGivesTwoRegions) {
    auto b = Make(16);
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    // 8 bytes from offset 12 of 16 run past the end: 16 - 12 = 4 bytes come first, and the other 4
    // wrap to offset 0.
    ASSERT_EQ(b->Lock(12, 8, &p1, &n1, &p2, &n2, 0), ds::kOk);
    EXPECT_EQ(n1, 4u);
    EXPECT_EQ(n2, 4u);
    std::memset(p1, 0x11, n1);
    std::memset(p2, 0x22, n2);
    // One lock at a time.
    void* q = nullptr;
    uint32_t m = 0;
    EXPECT_NE(b->Lock(0, 4, &q, &m, nullptr, nullptr, 0), ds::kOk);
    ASSERT_EQ(b->Unlock(p1, n1, p2, n2), ds::kOk);
    ASSERT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, ds::kLockEntireBuffer), ds::kOk);
    ASSERT_EQ(n1, 16u);
    const auto* bytes = static_cast<const uint8_t*>(p1);
    EXPECT_EQ(bytes[0], 0x22);
    EXPECT_EQ(bytes[3], 0x22);
    // Bytes 4 to 11 lay outside both regions and keep the zeros of a new buffer.
    EXPECT_EQ(bytes[4], 0x00);
    EXPECT_EQ(bytes[12], 0x11);
    EXPECT_EQ(bytes[15], 0x11);
    // Reporting 0 written bytes still releases the lock, so the two refusals below come from their
    // ranges.
    b->Unlock(p1, 0, nullptr, 0);
    // An offset equal to the size is already outside, and a length of 17 is more than the 16 bytes
    // there are.
    EXPECT_EQ(b->Lock(16, 4, &p1, &n1, &p2, &n2, 0), ds::kErrInvalidParam);
    EXPECT_EQ(b->Lock(0, 17, &p1, &n1, &p2, &n2, 0), ds::kErrInvalidParam);
}

TEST_F(AudioDeviceTest, CursorsAndStatusFollowTheMix) {
    auto b = Make(400);  // 200 mono frames
    uint32_t play = 0, write = 0, status = 0;
    ASSERT_EQ(b->Play(0, 0, 0), ds::kOk);
    EXPECT_EQ(device->PlayingCount(), 1);
    // Cursors count bytes: 50 frames of 2 bytes put the play cursor at 100.
    Mix(50);
    b->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 100u);
    EXPECT_NE(write, play);  // the write cursor runs ahead while playing
    b->GetStatus(&status);
    EXPECT_EQ(status, ds::kStatusPlaying);
    Mix(200);  // past the end of a buffer played once: stopped, back at the start
    b->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    b->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 0u);
    EXPECT_EQ(write, 0u);

    ASSERT_EQ(b->Play(0, 0, ds::kPlayLooping), ds::kOk);
    // 250 frames in a loop of 200 leave 50, so the cursor is at byte 100 again.
    Mix(250);
    b->GetStatus(&status);
    EXPECT_EQ(status, ds::kStatusPlaying | ds::kStatusLooping);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 100u);
    b->Stop();
    Mix(10);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 100u);  // a stopped buffer keeps its position
    // 398 is the start of the last 2-byte frame, and a stopped buffer can be moved there; 401 lies
    // beyond the 400 bytes.
    EXPECT_EQ(b->SetCurrentPosition(398), ds::kOk);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 398u);
    EXPECT_EQ(b->SetCurrentPosition(401), ds::kErrInvalidParam);
}

TEST_F(AudioDeviceTest, FrequencyResamples) {
    auto b = Make(4000);
    b->SetFrequency(22050);
    b->Play(0, 0, ds::kPlayLooping);
    Mix(100);
    uint32_t play = 0;
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 100u);  // 50 frames of 2 bytes at half speed
    // Double speed: 100 mixed frames use up 200 source frames, or 400 bytes, which takes the
    // cursor from 100 to 500.
    b->SetFrequency(88200);
    Mix(100);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 500u);
}

TEST_F(AudioDeviceTest, VolumeAndPanScaleTheChannels) {
    auto b = Make(2000);
    // With every sample equal, the output does not depend on the cursor, so later mixes can be
    // compared with the same 10000.
    Fill16(b.get(), 10000);
    b->Play(0, 0, ds::kPlayLooping);
    std::vector<int16_t> out = Mix(4);
    EXPECT_EQ(out[2], 10000);
    EXPECT_EQ(out[3], 10000);
    // Volume is in hundredths of a decibel, so the factor is 10^(-600 / 2000), about 0.501, and
    // 10000 becomes about 5012.
    b->SetVolume(-600);  // 6 dB down: about half
    out = Mix(4);
    EXPECT_NEAR(out[2], 10000 * std::pow(10.0, -0.3), 1.0);
    b->SetVolume(0);
    b->SetPan(10000);  // full right: the left side is silent
    out = Mix(4);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 10000);
    // A negative pan lowers only the right side: 10^(-2000 / 2000) = 0.1 turns 10000 into 1000
    // while the left stays full.
    b->SetPan(-2000);  // 20 dB off the right side
    out = Mix(4);
    EXPECT_EQ(out[2], 10000);
    EXPECT_EQ(out[3], 1000);
    // The pan still leaves the left side at full level, so its silence comes from the volume
    // alone.
    b->SetVolume(ds::kVolumeMin);
    out = Mix(4);
    EXPECT_EQ(out[2], 0);
}

TEST_F(AudioDeviceTest, EightBitStereoAndClipping) {
    auto a = Make(400, 2, 8);
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    ASSERT_EQ(a->Lock(0, 0, &p1, &n1, &p2, &n2, ds::kLockEntireBuffer), ds::kOk);
    auto* s = static_cast<uint8_t*>(p1);
    // 8-bit samples are unsigned with silence at 128: 255 becomes (255 - 128) * 256 = 32512 and 0
    // becomes -128 * 256 = -32768.
    for (uint32_t i = 0; i < n1; i += 2) {
        s[i] = 255;    // left near full scale
        s[i + 1] = 0;  // right at the bottom
    }
    a->Unlock(p1, n1, p2, n2);
    auto b = Make(400, 2, 16);
    Fill16(b.get(), 20000);
    a->Play(0, 0, ds::kPlayLooping);
    b->Play(0, 0, ds::kPlayLooping);
    std::vector<int16_t> out = Mix(8);
    EXPECT_EQ(out[4], 32767);   // 32512 + 20000 clips
    EXPECT_EQ(out[5], -12768);  // -32768 + 20000
}

TEST_F(AudioDeviceTest, DuplicateSharesThePcm) {
    auto b = Make(800);
    AudioBuffer* raw = nullptr;
    // Set before duplicating, because the duplicate starts with the volume its source has at that
    // moment.
    b->SetVolume(-100);
    ASSERT_EQ(device->DuplicateSoundBuffer(b.get(), &raw), ds::kOk);
    std::unique_ptr<AudioBuffer> copy(raw);
    int32_t v = 0;
    copy->GetVolume(&v);
    EXPECT_EQ(v, -100);
    copy->SetVolume(0);
    // Written through the original after the copy was made. Only the copy plays, so hearing 1234
    // proves that both use the same bytes.
    Fill16(b.get(), 1234);
    copy->Play(0, 0, 0);
    std::vector<int16_t> out = Mix(4);
    EXPECT_EQ(out[2], 1234);
    b.reset();  // the duplicate keeps the bytes
    out = Mix(4);
    EXPECT_EQ(out[0], 1234);
}

}  // namespace

namespace {

// SDL's dummy driver runs the mixer from its own audio thread, as a sound card would.
TEST(AudioSdlDevice, OpensOnTheDummyDriverAndClosesWithBuffersPlaying) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the string getenv returned; afterwards previous serves
    // only as a null test.
    const std::string keep = previous ? previous : "";
    // Has to be set before the device is created, since SDL picks its driver when audio is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioDevice> device(host::CreateSdlAudioDevice());
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->HasOutput());
    host::WaveFormat f{1, 2, 44100, 176400, 4, 16, 0};
    host::AudioBufferDesc desc;
    desc.bufferBytes = 64 * 1024;
    desc.format = &f;
    std::vector<std::unique_ptr<AudioBuffer>> buffers;
    for (int i = 0; i < 8; ++i) {
        AudioBuffer* b = nullptr;
        ASSERT_EQ(device->CreateSoundBuffer(desc, &b), ds::kOk);
        // Rates from 22050 to 57050, so the eight looping buffers are resampled at different
        // speeds at once.
        b->SetFrequency(22050 + 5000 * i);
        b->Play(0, 0, ds::kPlayLooping);
        buffers.emplace_back(b);
    }
    buffers.resize(4);  // released while the callback may be mixing them
    device.reset();     // the device closes first; the remaining buffers outlive it
    buffers.clear();
    // A driver name SDL does not know makes the open fail, and the factory reports that with null.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(host::CreateSdlAudioDevice(), nullptr);
    if (previous)
        setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
