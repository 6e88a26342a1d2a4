#include "game/scene/scene.h"

#include <algorithm>

#include "engine/files/file_object.h"
#include "engine/graphics/gr_device.h"
#include "engine/sound/sound.h"
#include "game/effects/effect.h"
#include "game/scene/progress_screen.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene_world.h"
#include "game/windows/menu.h"

CScene* g_pScene = nullptr;

namespace {
CSceneWorld* (*g_sceneWorldSource)() = nullptr;
}  // namespace

CSceneWorld* SceneWorld() { return g_sceneWorldSource ? g_sceneWorldSource() : nullptr; }
void SetSceneWorldSource(CSceneWorld* (*current)()) { g_sceneWorldSource = current; }

namespace {
// The scene is made once and never destroyed by the exit: what it holds gives its pictures and
// sounds back through subsystems whose own statics may be gone by then, in whatever order the exit
// runs destructors. An orderly shutdown clears it before the process ends.
CScene& g_scene = *new CScene;
}  // namespace

CScene::CScene() {
    files.Reserve(10);
    progressScreens.Reserve(10);
    menus.Reserve(10);
    masks.Reserve(200);
    maskIndex.Reserve(200);
    effects.Reserve(200);
    texts.Reserve(200);
    textIndex.Reserve(200);
    particleDescs.Reserve(50);
    particleIndex.Reserve(50);
    textures.Reserve(200);
    textureIndex.Reserve(200);
    fonts.Reserve(10);
    if (!g_pScene) g_pScene = this;
}

// At process exit only the lists' storage goes: the pictures' own list may already be gone, so
// the descriptors are deleted by Clear at shutdown, not here.
CScene::~CScene() {
    if (g_pScene == this) g_pScene = nullptr;
}

void CScene::Clear() {
    DeleteAllAndClear(progressScreens);
    undrawnTime = 0.0f;
    // A file open for writing is written out as it is deleted; the last one found goes with it.
    DeleteAllAndClear(files);
    lastFoundFile_ = nullptr;
    DeleteAllAndClear(menus);
    DeleteAllAndClear(effects);
    DeleteRegistries();
    // What the run knew of its saves goes with the rest.
    dataFault_ = lastSaveFailed_ = unsavedTold_ = lastWorldSaved_ = lastAchivSaved_ = false;
    earlierWorldSave_ = earlierAchivSave_ = false;
    dataFaultFiles_.clear();
    dataFaultTold_.clear();
    unsaved_ = Unsaved::None;
}

void CScene::DeleteRegistries() {
    DeleteAllAndClear(masks);
    maskIndex.Clear();
    DeleteAllAndClear(texts);
    textIndex.Clear();
    DeleteAllAndClear(textures);
    textureIndex.Clear();
    animations.Clear();
    DeleteAllAndClear(particleDescs);
    particleIndex.Clear();
    DeleteAllAndClear(fonts);
}

void CScene::ReleaseResources() {
    for (int32_t i = 0; i < textures.count; ++i)
        if (textures[i]) textures[i]->Unload();
    for (int32_t i = 0; i < masks.count; ++i)
        if (masks[i]) masks[i]->Unload();
    for (int32_t i = 0; i < fonts.count; ++i)
        if (fonts[i]) fonts[i]->Unload();
    for (int32_t i = 0; i < effects.count; ++i)
        if (effects[i]) effects[i]->OnRelease();
    for (int32_t i = 0; i < particleDescs.count; ++i)
        if (particleDescs[i]) particleDescs[i]->Unload();
}

int32_t CScene::GetScreenWidth() {
    int32_t w = 0, h = 0, bpp = 0, full = 0;
    grGetMode(&w, &h, &bpp, &full);
    return w;
}

int32_t CScene::GetScreenHeight() {
    int32_t w = 0, h = 0, bpp = 0, full = 0;
    grGetMode(&w, &h, &bpp, &full);
    return h;
}

int32_t CScene::IsFullScreen() {
    int32_t w = 0, h = 0, bpp = 0, full = 0;
    grGetMode(&w, &h, &bpp, &full);
    return full;
}

int32_t CScene::IsSoundPlaying(SoundObject* sound) { return sound ? sndIsPlaying(sound) : 0; }

SoundObject* CScene::PlaySound(const char* name) {
    if (!soundEnabled || !name) return nullptr;
    SoundObject* sound = sndLoad(name, 0);
    sndPlay(sound, -1);
    return sound;
}

void CScene::StopSound(SoundObject* sound) {
    sndStop(sound);
    sndRelease(sound);
}

void CScene::PlaySoundOnce(const char* name) {
    if (!soundEnabled || !name) return;
    sndPlayName(name, 0);
}

namespace {
// Pan of a screen x: -1 at the left edge, 1 at the right.
float ScenePanAt(int32_t x, int32_t screenWidth) {
    if (screenWidth <= 0) return 0.0f;
    const float half = static_cast<float>(screenWidth) / 2.0f;
    return std::clamp((static_cast<float>(x) - half) / half, -1.0f, 1.0f);
}
}  // namespace

SoundObject* CScene::PlaySoundAtX(const char* name, int32_t x, int32_t) {
    if (!soundEnabled || !name) return nullptr;
    SoundObject* sound = sndLoad(name, 0);
    sndSetPan(sound, ScenePanAt(x, GetScreenWidth()));
    sndPlay(sound, -1);
    return sound;
}

void CScene::PlaySoundOnceAtX(const char* name, int32_t x, int32_t) {
    if (!soundEnabled || !name) return;
    sndPlayNameEx(name, 0, -1.0f, ScenePanAt(x, GetScreenWidth()), -1.0f);
}

int32_t CScene::WriteDescriptionFile() { return SceneWorld() ? SceneWorld()->WriteDescriptionFile() : 0; }
