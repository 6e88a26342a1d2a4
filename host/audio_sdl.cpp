/*
 * Connects the mixer to the sound card through SDL. Creating the device builds an output, opens
 * the card and unpauses it; from then on SDL calls back on its own thread for each period, and the
 * callback passes the request to the device's mix.
 */
#include <SDL.h>

#include <cstdio>

#include "host/audio_device.h"

namespace host {
namespace {

void SdlAudioCallback(void* user, Uint8* stream, int len) {
    // The length is in bytes and a stereo 16-bit frame takes 4, so 4096 bytes ask for 1024 frames.
    static_cast<AudioDevice*>(user)->Mix(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(len) / 4);
}

class SdlAudioOutput : public AudioOutput {
public:
    bool Start(AudioDevice* device) override {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "audio start-up failed: %s\n", SDL_GetError());
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = static_cast<int>(kMixRate);
        want.format = AUDIO_S16SYS;
        want.channels = static_cast<Uint8>(kMixChannels);
        want.samples = 1024;
        want.callback = SdlAudioCallback;
        want.userdata = device;
        SDL_AudioSpec have{};
        // SDL converts when the card wants another format: the mixer always makes 44100 Hz stereo.
        id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (id_ == 0) {
            std::fprintf(stderr, "no audio device: %s\n", SDL_GetError());
            // Balances the start-up above, since Stop does nothing while the id is 0.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        std::fprintf(stderr, "audio device (%s): %d Hz, %d channels, format 0x%04X, %d frames a period\n",
                     SDL_GetCurrentAudioDriver(), have.freq, have.channels, have.format, have.samples);
        // SDL opens devices paused; the callbacks begin here.
        SDL_PauseAudioDevice(id_, 0);
        return true;
    }

    void Stop() override {
        if (id_ == 0) return;
        // Closing waits for a running callback, so none uses the device afterwards.
        SDL_CloseAudioDevice(id_);
        id_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace

AudioDevice* CreateSdlAudioDevice() {
    auto* device = new AudioDevice(std::make_unique<SdlAudioOutput>());
    if (!device->StartOutput()) {
        delete device;
        return nullptr;
    }
    return device;
}

}  // namespace host
