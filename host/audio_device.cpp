/*
 * Sets up the mixer core that a device and its buffers share, checks the formats and sizes callers
 * ask for, and picks the back end. The device and each buffer it makes hold the core through a
 * shared pointer, while sample bytes sit in a separate block that duplicates also share. An output
 * object, when present, is started with the device itself and pulls sound from it until the
 * destructor stops it.
 */
#include "host/audio_device.h"

#include "host/audio_mixer_core.h"

namespace host {
namespace {

AudioDeviceFactory g_audioFactory = nullptr;

bool AudioFormatUsable(const WaveFormat* f) {
    if (!f || f->formatTag != 1) return false;
    if (f->channels != 1 && f->channels != 2) return false;
    if (f->bitsPerSample != 8 && f->bitsPerSample != 16) return false;
    // The frame size must agree with the other fields: 16-bit stereo gives 2 * 16 / 8 = 4. The
    // mixer steps through the bytes on that assumption.
    if (f->blockAlign != f->channels * f->bitsPerSample / 8) return false;
    return f->samplesPerSec >= ds::kFrequencyMin && f->samplesPerSec <= ds::kFrequencyMax;
}

}  // namespace

AudioDevice::AudioDevice(std::unique_ptr<AudioOutput> output)
    : core_(std::make_shared<AudioMixerCore>()), output_(std::move(output)) {
    core_->accumulator.assign(2 * kMixChunkFrames, 0.0f);
}

AudioDevice::~AudioDevice() {
    // No callback runs past this point; buffers still held elsewhere keep the core alive.
    if (output_) output_->Stop();
}

bool AudioDevice::StartOutput() { return !output_ || output_->Start(this); }

int32_t AudioDevice::SetCooperativeLevel(void*, uint32_t level) {
    return level == ds::kCoopNormal || level == ds::kCoopPriority ? ds::kOk : ds::kErrInvalidParam;
}

int32_t AudioDevice::SetPrimaryFormat(const WaveFormat& format) {
    if (!AudioFormatUsable(&format)) return ds::kErrBadFormat;
    // Nothing is stored here: the mix format is fixed, so the call only accepts or refuses.
    if (format.samplesPerSec != kMixRate || format.channels != kMixChannels || format.bitsPerSample != 16)
        return ds::kErrBadFormat;
    return ds::kOk;
}

int32_t AudioDevice::CreateSoundBuffer(const AudioBufferDesc& desc, AudioBuffer** out) {
    if (!out) return ds::kErrInvalidParam;
    *out = nullptr;
    if (desc.size != 36 || (desc.flags & ds::kCapsPrimaryBuffer)) return ds::kErrInvalidParam;
    if (!AudioFormatUsable(desc.format)) return ds::kErrBadFormat;
    // The widest frame accepted is 4 bytes, so the lower limit guarantees at least one whole
    // frame.
    if (desc.bufferBytes < 4 || desc.bufferBytes > 0x0FFFFFFF) return ds::kErrInvalidParam;
    auto pcm = std::make_shared<AudioPcm>();
    // A copy, so the caller's format need not outlive the call.
    pcm->format = *desc.format;
    pcm->format.avgBytesPerSec = pcm->format.samplesPerSec * pcm->format.blockAlign;
    pcm->format.extraSize = 0;
    // 8-bit silence is the mid value. A part frame at the end is kept but never played.
    pcm->bytes.assign(desc.bufferBytes, pcm->format.bitsPerSample == 8 ? 0x80 : 0);
    // Rounds down: 10 bytes of 4-byte frames make 2 frames.
    pcm->frames = desc.bufferBytes / pcm->format.blockAlign;
    *out = new AudioBuffer(core_, std::move(pcm), desc.flags);
    return ds::kOk;
}

int32_t AudioDevice::DuplicateSoundBuffer(AudioBuffer* source, AudioBuffer** out) {
    if (!source || !out) return ds::kErrInvalidParam;
    // Volume, pan and frequency are carried over below, but not the source's play position or
    // lock.
    auto* copy = new AudioBuffer(core_, source->pcm_, source->flags_);
    copy->SetVolume(source->volume_);
    copy->SetPan(source->pan_);
    copy->SetFrequency(source->frequency_);
    *out = copy;
    return ds::kOk;
}

AudioDevice* CreateNullAudioDevice() { return new AudioDevice(nullptr); }

AudioDevice* CreateAudioDevice() { return g_audioFactory ? g_audioFactory() : CreateSdlAudioDevice(); }

void SetAudioDeviceFactory(AudioDeviceFactory factory) { g_audioFactory = factory; }

}  // namespace host
