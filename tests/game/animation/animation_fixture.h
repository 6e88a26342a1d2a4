#pragma once
#include "tests/game/scene/registry_fixture.h"

#include <string>
#include <vector>

#include "engine/graphics/gr_batch.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_internal.h"
#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "host/audio_device.h"
#include "tests/game/animation/key_builders.h"

// Animations in a fresh folder, drawn on the recording graphics device and heard on the null
// audio device (nothing plays out; a sound started stays playing until stopped).
class AnimationTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        host::SetAudioDeviceFactory(host::CreateNullAudioDevice);
        sndSetThreadEnabled(false);
        sndResetForTests();
        sndInit(nullptr);
    }
    void TearDown() override {
        sndResetForTests();
        sndSetThreadEnabled(true);
        host::SetAudioDeviceFactory(nullptr);
        RegistryTest::TearDown();
    }

    // Starts a frame with an empty call log.
    static void Frame() {
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
    }
    // Vertices of every draw since Frame().
    static std::vector<host::RecordedVertex> Drawn() {
        grBatchFlush();
        std::vector<host::RecordedVertex> out;
        for (const auto& d : host::RecordingGfxDevice()->draws) {
            auto v = host::RecordingDevice::Vertices(d);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }

    // A short mono 16-bit WAV of silence.
    static void WriteWav(const std::string& path) {
        const uint32_t data = 4410 * 2;
        std::string b = "RIFF";
        const auto u32 = [&b](uint32_t v) {
            for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i));
        };
        const auto u16 = [&b](uint16_t v) {
            b += static_cast<char>(v);
            b += static_cast<char>(v >> 8);
        };
        u32(36 + data);
        b += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        u32(88200);
        u16(2);
        u16(16);
        b += "data";
        u32(data);
        b += std::string(data, '\0');
        Write(path, b);
    }
    // How many sounds of that name play now.
    static int32_t Playing(const std::string& name) {
        int32_t n = 0;
        SoundModule& m = Snd();
        for (int32_t i = 0; i < m.list.count; ++i) {
            SoundObject* s = m.list.items[i];
            if (s && SndNameEquals(s->name.c_str(), name.c_str()) && sndIsPlaying(s)) ++n;
        }
        return n;
    }

    static C_FloatKey* FloatKey(TArray<C_FloatKey*>& track, float time, float value) {
        return anm_test::FloatKey(track, time, value);
    }
    static C_VectorKey* VectorKey(TArray<C_VectorKey*>& track, float time, float x, float y) {
        return anm_test::VectorKey(track, time, x, y);
    }
    // A visible object: scale 1, opacity 1, at (x, y) with size w x h.
    static C_AnimationObject* Visible(float x, float y, float w, float h) {
        auto* o = new C_AnimationObject();
        VectorKey(o->positionKeys, 0.0f, x, y);
        VectorKey(o->sizeKeys, 0.0f, w, h);
        FloatKey(o->scaleKeys, 0.0f, 1.0f);
        FloatKey(o->opacityKeys, 0.0f, 1.0f);
        return o;
    }
};
