/*
 * Implements a sound buffer that acts as one voice of a shared mixer core. The constructor enters
 * the buffer into the core's voice list and the destructor takes it out, both under the core's
 * lock. Volume, pan and frequency are checked, stored and turned at once into linear gains and a
 * fixed-point step. Sample data is changed through Lock, which hands out a staging copy, and
 * Unlock, which writes it back to the PCM data. The core's mutex is not recursive, so a method
 * that holds it must not call another that takes it.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/audio_device.h"
#include "host/audio_mixer_core.h"

namespace host {

// Hundredths of a decibel divided by 100 and then by 20 give the exponent: 600 gives about 0.5 and
// 2000 gives 0.1. From 10000 on the result is exactly 0, so the quietest setting is true silence.
float AttenuationGain(int32_t hundredthsDb) {
    if (hundredthsDb <= 0) return 1.0f;
    if (hundredthsDb >= 10000) return 0.0f;
    return static_cast<float>(std::pow(10.0, -static_cast<double>(hundredthsDb) / 2000.0));
}

AudioBuffer::AudioBuffer(std::shared_ptr<AudioMixerCore> core, std::shared_ptr<AudioPcm> pcm, uint32_t flags)
    : core_(std::move(core)), pcm_(std::move(pcm)), flags_(flags), frequency_(pcm_->format.samplesPerSec) {
    // Step and gains are set before the buffer enters the voice list, so no one finds a
    // half-prepared voice there.
    std::lock_guard<std::mutex> hold(core_->lock);
    ApplyStepLocked();
    ApplyGainsLocked();
    core_->voices.push_back(this);
}

AudioBuffer::~AudioBuffer() {
    // Taking the lock means that nobody else holding it can be going through the list while this
    // voice leaves it.
    std::lock_guard<std::mutex> hold(core_->lock);
    auto& v = core_->voices;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The caller holds the core's lock. Volume is zero or negative, so it is negated into an
// attenuation. Pan only weakens the opposite side: a pan of 600 halves the left gain roughly and
// leaves the right one as it is.
void AudioBuffer::ApplyGainsLocked() {
    float base = AttenuationGain(-volume_);
    gainLeft_ = base * (pan_ > 0 ? AttenuationGain(pan_) : 1.0f);
    gainRight_ = base * (pan_ < 0 ? AttenuationGain(-pan_) : 1.0f);
}

// The step is 32.32 fixed point, in source frames per output frame: a frequency of half the mix
// rate gives 0x80000000. Widening to 64 bits before the shift keeps the upper bits.
void AudioBuffer::ApplyStepLocked() { step_ = (static_cast<uint64_t>(frequency_) << 32) / kMixRate; }

int32_t AudioBuffer::GetFormat(WaveFormat* format) const {
    if (!format) return ds::kErrInvalidParam;
    *format = pcm_->format;
    return ds::kOk;
}

uint32_t AudioBuffer::Bytes() const { return static_cast<uint32_t>(pcm_->bytes.size()); }

int32_t AudioBuffer::Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                          uint32_t* bytes2, uint32_t flags) {
    // A buffer can be locked once at a time; a second Lock before Unlock is refused as an invalid
    // call, whatever the pointers are.
    if (!part1 || !bytes1 || locked_) return locked_ ? ds::kErrInvalidCall : ds::kErrInvalidParam;
    const uint32_t size = Bytes();
    if (flags & ds::kLockEntireBuffer) bytes = size;
    if (flags & ds::kLockFromWriteCursor) {
        uint32_t play = 0;
        // Overrides the caller's offset. This takes the core's lock itself, so it has to happen
        // before the lock is taken below.
        GetCurrentPosition(&play, &offset);
    }
    if (bytes == 0 || bytes > size || offset >= size) return ds::kErrInvalidParam;
    // The range may wrap round the end: with 1000 bytes, offset 800 and length 300, the first part
    // has 200 bytes and the second the 100 from the start. A caller that gives no place for a
    // needed second part is refused.
    const uint32_t n1 = std::min(bytes, size - offset);
    const uint32_t n2 = bytes - n1;
    if (n2 > 0 && (!part2 || !bytes2)) return ds::kErrInvalidParam;
    staging_.resize(bytes);
    {
        std::lock_guard<std::mutex> hold(core_->lock);
        // The present samples are copied in, so bytes the caller leaves untouched go back
        // unchanged. Both parts lie one after the other in the staging memory.
        std::memcpy(staging_.data(), pcm_->bytes.data() + offset, n1);
        if (n2) std::memcpy(staging_.data() + n1, pcm_->bytes.data(), n2);
    }
    *part1 = staging_.data();
    *bytes1 = n1;
    if (part2) *part2 = n2 ? staging_.data() + n1 : nullptr;
    if (bytes2) *bytes2 = n2;
    lockOffset_ = offset;
    lockBytes_ = bytes;
    locked_ = true;
    return ds::kOk;
}

int32_t AudioBuffer::Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2) {
    if (!locked_ || part1 != staging_.data()) return ds::kErrInvalidParam;
    const uint32_t size = Bytes();
    // Splits the range again from the remembered offset and length, to check the caller's pointers
    // and sizes against what Lock gave out. Smaller sizes are accepted and only that many bytes
    // are written. After a refusal the buffer stays locked, so Unlock can be called again.
    const uint32_t n1 = std::min(lockBytes_, size - lockOffset_);
    const uint32_t n2 = lockBytes_ - n1;
    if (bytes1 > n1 || (part2 && part2 != staging_.data() + n1) || bytes2 > n2) return ds::kErrInvalidParam;
    {
        std::lock_guard<std::mutex> hold(core_->lock);
        std::memcpy(pcm_->bytes.data() + lockOffset_, staging_.data(), bytes1);
        if (part2 && bytes2) std::memcpy(pcm_->bytes.data(), staging_.data() + n1, bytes2);
    }
    locked_ = false;
    // A whole static buffer is written once: do not keep its copy.
    if (staging_.capacity() > 256 * 1024) std::vector<uint8_t>().swap(staging_);
    return ds::kOk;
}

// The position is not touched, so playing after Stop goes on where it was. The first two arguments
// are ignored.
int32_t AudioBuffer::Play(uint32_t, uint32_t, uint32_t flags) {
    std::lock_guard<std::mutex> hold(core_->lock);
    playing_ = true;
    looping_ = (flags & ds::kPlayLooping) != 0;
    return ds::kOk;
}

int32_t AudioBuffer::Stop() {
    std::lock_guard<std::mutex> hold(core_->lock);
    playing_ = false;
    return ds::kOk;
}

int32_t AudioBuffer::GetCurrentPosition(uint32_t* play, uint32_t* write) const {
    const uint32_t align = pcm_->format.blockAlign;
    const uint32_t size = Bytes();
    uint64_t frame = 0;
    bool playing = false;
    {
        std::lock_guard<std::mutex> hold(core_->lock);
        // The upper 32 bits of the position are the whole frame, the lower ones the fraction
        // between two frames.
        frame = position_ >> 32;
        playing = playing_;
    }
    const uint32_t p = static_cast<uint32_t>(frame * align);
    if (play) *play = p;
    // While playing, the write cursor runs a fixed lead ahead and wraps at the end of the buffer;
    // when stopped it equals the play cursor.
    if (write) *write = playing && size > 0 ? (p + kWriteLeadFrames * align) % size : p;
    return ds::kOk;
}

int32_t AudioBuffer::SetCurrentPosition(uint32_t position) {
    if (position > Bytes()) return ds::kErrInvalidParam;
    std::lock_guard<std::mutex> hold(core_->lock);
    // Rounds down to a whole frame: with 4 bytes per frame, byte 10 becomes frame 2. A position
    // exactly at the end is accepted and starts again from frame 0.
    uint64_t frame = position / pcm_->format.blockAlign;
    if (frame >= pcm_->frames) frame = 0;
    position_ = frame << 32;
    return ds::kOk;
}

int32_t AudioBuffer::GetStatus(uint32_t* status) const {
    if (!status) return ds::kErrInvalidParam;
    std::lock_guard<std::mutex> hold(core_->lock);
    *status = playing_ ? (ds::kStatusPlaying | (looping_ ? ds::kStatusLooping : 0)) : 0;
    return ds::kOk;
}

int32_t AudioBuffer::SetVolume(int32_t volume) {
    // A value out of range is refused and the old volume stays in force.
    if (volume < ds::kVolumeMin || volume > ds::kVolumeMax) return ds::kErrInvalidParam;
    std::lock_guard<std::mutex> hold(core_->lock);
    volume_ = volume;
    ApplyGainsLocked();
    return ds::kOk;
}

int32_t AudioBuffer::GetVolume(int32_t* volume) const {
    if (!volume) return ds::kErrInvalidParam;
    *volume = volume_;
    return ds::kOk;
}

int32_t AudioBuffer::SetPan(int32_t pan) {
    if (pan < ds::kPanLeft || pan > ds::kPanRight) return ds::kErrInvalidParam;
    std::lock_guard<std::mutex> hold(core_->lock);
    pan_ = pan;
    ApplyGainsLocked();
    return ds::kOk;
}

int32_t AudioBuffer::GetPan(int32_t* pan) const {
    if (!pan) return ds::kErrInvalidParam;
    *pan = pan_;
    return ds::kOk;
}

int32_t AudioBuffer::SetFrequency(uint32_t frequency) {
    // The special value is replaced by the sample data's own rate first, so that rate has to pass
    // the range check too.
    if (frequency == ds::kFrequencyOriginal) frequency = pcm_->format.samplesPerSec;
    if (frequency < ds::kFrequencyMin || frequency > ds::kFrequencyMax) return ds::kErrInvalidParam;
    std::lock_guard<std::mutex> hold(core_->lock);
    frequency_ = frequency;
    ApplyStepLocked();
    return ds::kOk;
}

int32_t AudioBuffer::GetFrequency(uint32_t* frequency) const {
    if (!frequency) return ds::kErrInvalidParam;
    *frequency = frequency_;
    return ds::kOk;
}

// Our buffers live in ordinary memory and are never lost.
int32_t AudioBuffer::Restore() { return ds::kOk; }

}  // namespace host
