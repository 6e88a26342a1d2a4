#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/music_manager.h"
#include "game/music_sound_layer.h"
#include "game/tips/tip_desc.h"
#include "game/tips/tips.h"

// The names of the one-shot sounds the music manager was asked to play, in order.
inline std::vector<std::string>& BuildingSoundsPlayed() {
    static std::vector<std::string> names;
    return names;
}

inline const MusicSoundLayer& BuildingSoundLayer() {
    static const MusicSoundLayer layer = {
        [] { return 0; },
        [](const char*, int32_t, int32_t, SoundFadeCallback) {},
        [](int32_t) {},
        [](const char*, int32_t) -> SoundObject* { return nullptr; },
        [](SoundObject*, int32_t) { return 0; },
        [](SoundObject*) {},
        [](SoundObject*) { return 0; },
        [](SoundObject*) {},
        [](SoundObject*) { return 0.0f; },
        [](SoundObject*, float) {},
        [](SoundObject*, float) {},
        [](const char* name, int32_t) -> SoundObject* {
            BuildingSoundsPlayed().emplace_back(name);
            return nullptr;
        },
        [](const char* name, int32_t, float, float, float) -> SoundObject* {
            BuildingSoundsPlayed().emplace_back(name);
            return nullptr;
        },
    };
    return layer;
}

// A music manager whose sounds are only noted, in place of the game's while it lives.
class BuildingSoundLog {
public:
    BuildingSoundLog() : previous_(g_pMusicManager) {
        BuildingSoundsPlayed().clear();
        SetMusicSoundLayer(&BuildingSoundLayer());
        g_pMusicManager = &music_;
    }
    ~BuildingSoundLog() {
        g_pMusicManager = previous_;
        SetMusicSoundLayer(nullptr);
    }
    BuildingSoundLog(const BuildingSoundLog&) = delete;
    BuildingSoundLog& operator=(const BuildingSoundLog&) = delete;
    const std::vector<std::string>& played() const { return BuildingSoundsPlayed(); }

private:
    CMusicManager music_;
    CMusicManager* previous_;
};

// Tips that answer a chosen active tip and note the tips shown, in place of the game's while
// they live.
class BuildingTipLog : public cTips {
public:
    BuildingTipLog() : previous_(g_pTips) { g_pTips = this; }
    ~BuildingTipLog() override {
        g_pTips = previous_;
        delete active_;
    }
    BuildingTipLog(const BuildingTipLog&) = delete;
    BuildingTipLog& operator=(const BuildingTipLog&) = delete;
    void SetActive(const char* name) {
        delete active_;
        active_ = nullptr;
        if (!name) return;
        active_ = new CTipDesc(nullptr);
        active_->name = name;
    }
    CTipDesc* GetActiveTip() override { return active_; }
    void ShowTip(const char* tipName, float delaySeconds) override { shown.emplace_back(tipName, delaySeconds); }
    std::vector<std::pair<std::string, float>> shown;

private:
    CTipDesc* active_ = nullptr;
    cTips* previous_;
};
