#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// The sound device the engine plays through. It keeps the behaviour of a DirectSound device and
// its secondary buffers: the same calls and the same numbers (result codes, capability and play
// flags, volume in hundredths of a decibel with -10000 silent, pan from -10000 left to 10000
// right, frequencies 100 ... 200000 Hz). Every playing buffer is resampled and mixed by our own
// mixer into 16-bit stereo at 44100 Hz. The SDL back end runs the mixer from the audio callback;
// the null back end runs it only when asked (tests), so its play cursors move by hand.
namespace host {

namespace ds {
constexpr int32_t kOk = 0;
constexpr int32_t kErrInvalidParam = static_cast<int32_t>(0x80070057u);
constexpr int32_t kErrOutOfMemory = static_cast<int32_t>(0x8007000Eu);
constexpr int32_t kErrInvalidCall = static_cast<int32_t>(0x88780032u);
constexpr int32_t kErrBadFormat = static_cast<int32_t>(0x88780064u);
constexpr int32_t kErrBufferLost = static_cast<int32_t>(0x88780096u);

// Buffer capabilities.
constexpr uint32_t kCapsPrimaryBuffer = 0x1;
constexpr uint32_t kCapsStatic = 0x2;
constexpr uint32_t kCapsLocSoftware = 0x8;
constexpr uint32_t kCapsCtrlFrequency = 0x20;
constexpr uint32_t kCapsCtrlPan = 0x40;
constexpr uint32_t kCapsCtrlVolume = 0x80;
constexpr uint32_t kCapsGlobalFocus = 0x8000;
constexpr uint32_t kCapsGetCurrentPosition2 = 0x10000;

constexpr uint32_t kPlayLooping = 0x1;
constexpr uint32_t kStatusPlaying = 0x1;
constexpr uint32_t kStatusBufferLost = 0x2;
constexpr uint32_t kStatusLooping = 0x4;
constexpr uint32_t kLockFromWriteCursor = 0x1;
constexpr uint32_t kLockEntireBuffer = 0x2;

constexpr uint32_t kCoopNormal = 1;
constexpr uint32_t kCoopPriority = 2;

constexpr int32_t kVolumeMin = -10000;
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;
constexpr uint32_t kFrequencyMin = 100;
constexpr uint32_t kFrequencyMax = 200000;
constexpr uint32_t kFrequencyOriginal = 0;
}  // namespace ds

// WAVEFORMATEX: the PCM format of a buffer.
struct WaveFormat {
    uint16_t formatTag = 0;  // 1 PCM
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

// DSBUFFERDESC (36 bytes in the Windows structure).
struct AudioBufferDesc {
    uint32_t size = 36;
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;
    uint32_t reserved = 0;
    const WaveFormat* format = nullptr;
};

// The rate, channel count and sample size the mixer produces.
constexpr uint32_t kMixRate = 44100;
constexpr uint32_t kMixChannels = 2;

class AudioDevice;
struct AudioMixerCore;
struct AudioPcm;

// A secondary buffer. Released with delete; a duplicate shares the PCM bytes of its source.
class AudioBuffer {
public:
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    int32_t GetFormat(WaveFormat* format) const;
    uint32_t Bytes() const;
    uint32_t Flags() const { return flags_; }
    // Up to two regions: from offset to the end of the buffer, then from its start.
    int32_t Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2, uint32_t* bytes2,
                 uint32_t flags);
    int32_t Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2);
    int32_t Play(uint32_t reserved1, uint32_t priority, uint32_t flags);
    int32_t Stop();
    int32_t GetCurrentPosition(uint32_t* play, uint32_t* write) const;
    int32_t SetCurrentPosition(uint32_t position);
    int32_t GetStatus(uint32_t* status) const;
    int32_t SetVolume(int32_t volume);
    int32_t GetVolume(int32_t* volume) const;
    int32_t SetPan(int32_t pan);
    int32_t GetPan(int32_t* pan) const;
    int32_t SetFrequency(uint32_t frequency);
    int32_t GetFrequency(uint32_t* frequency) const;
    int32_t Restore();

private:
    friend class AudioDevice;
    friend struct AudioMixerAccess;
    AudioBuffer(std::shared_ptr<AudioMixerCore> core, std::shared_ptr<AudioPcm> pcm, uint32_t flags);
    // Under the mixer's lock.
    void ApplyGainsLocked();
    void ApplyStepLocked();

    std::shared_ptr<AudioMixerCore> core_;
    std::shared_ptr<AudioPcm> pcm_;
    uint32_t flags_;
    int32_t volume_ = 0;
    int32_t pan_ = 0;
    uint32_t frequency_ = 0;
    // Mixer state, guarded by the mixer's lock.
    bool playing_ = false;
    bool looping_ = false;
    uint64_t position_ = 0;  // frames, 32.32 fixed point
    uint64_t step_ = 0;      // frames per output frame, 32.32 fixed point
    float gainLeft_ = 1.0f;
    float gainRight_ = 1.0f;
    // What a lock hands out: a copy of the locked bytes, written back by Unlock.
    std::vector<uint8_t> staging_;
    uint32_t lockOffset_ = 0;
    uint32_t lockBytes_ = 0;
    bool locked_ = false;
};

class AudioOutput;

// The device (the DirectSound object with its mixer).
class AudioDevice {
public:
    // output null: the null back end.
    explicit AudioDevice(std::unique_ptr<AudioOutput> output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int32_t SetCooperativeLevel(void* window, uint32_t level);
    // The primary buffer's format: only 16-bit PCM at 44100 Hz in two channels is taken.
    int32_t SetPrimaryFormat(const WaveFormat& format);
    int32_t CreateSoundBuffer(const AudioBufferDesc& desc, AudioBuffer** out);
    int32_t DuplicateSoundBuffer(AudioBuffer* source, AudioBuffer** out);

    // Mixes frames of interleaved 16-bit stereo. The audio callback's whole work: it takes only
    // the mixer's lock, reads no file and allocates nothing. Tests call it on the null back end.
    void Mix(int16_t* out, uint32_t frames);
    // Buffers playing now (tests and the benchmark).
    int32_t PlayingCount() const;
    bool HasOutput() const { return output_ != nullptr; }
    // Starts the output (the SDL back end); true without one.
    bool StartOutput();

private:
    std::shared_ptr<AudioMixerCore> core_;
    std::unique_ptr<AudioOutput> output_;
};

// What drives the mixer: the sound card through SDL.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts calling device->Mix; false when no device opens.
    virtual bool Start(AudioDevice* device) = 0;
    virtual void Stop() = 0;
};

// The device of the selected back end (SDL unless a factory was set); null when none opens.
AudioDevice* CreateAudioDevice();
AudioDevice* CreateNullAudioDevice();
AudioDevice* CreateSdlAudioDevice();
using AudioDeviceFactory = AudioDevice* (*)();
// Selects the back end CreateAudioDevice makes; null selects SDL again.
void SetAudioDeviceFactory(AudioDeviceFactory factory);

// Lowers the volume of a channel by hundredths of a decibel: 10^(-att / 2000).
float AttenuationGain(int32_t hundredthsDb);

}  // namespace host
