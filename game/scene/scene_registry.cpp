/*
 * Registers fonts, texts, particle files and animations, and hands them out by their index in the
 * scene's lists. Texts and particle files are found through a name index that has to stay in step
 * with its list, while fonts are searched one by one. Asking for an unknown particle file by name
 * registers it, and so does asking for a text by key. Fonts and particle files are read from disk
 * only when their image or file is first asked for.
 */
#include <cstring>

#include "game/scene/name_index.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"

int32_t CScene::AddFont(const char* name, const char* alpha, int32_t alwaysLoad) {
    if (!name || !*name) return -1;
    // Nothing checks for a name that is already there: a second font of that name gets its own
    // index, but FindFont keeps returning the first. An empty alpha name is passed on as null.
    fonts.Add(new CFont(name, alpha && *alpha ? alpha : nullptr, alwaysLoad));
    return fonts.count - 1;
}

int32_t CScene::FindFont(const char* name) {
    if (!name || !*name) return -1;
    // Exactly the registered spelling: two fonts whose names differ in case are two fonts.
    for (int32_t i = 0; i < fonts.count; ++i)
        if (fonts[i] && fonts[i]->name == name) return i;
    return -1;
}

CFont* CScene::GetFontDesc(int32_t index) { return index >= 0 && index < fonts.count ? fonts[index] : nullptr; }

FontRecord* CScene::GetFontImage(int32_t index) {
    CFont* font = GetFontDesc(index);
    if (!font) return nullptr;
    // Loading waits for the first use. If it leaves no font behind, the next call tries again.
    if (!font->font) font->Load();
    return font->font;
}

FontRecord* CScene::GetFontByName(const char* name) { return GetFontImage(FindFont(name)); }

int32_t CScene::AddText(const char* key, const char* section) {
    if (!key || !*key) return -1;
    auto* text = new CGlobalText(key, section);
    text->LoadText();
    // The item number is the slot that Add fills below, and the key is passed along because
    // texts[item] does not exist yet. Nothing may be appended between these steps, or the index
    // would name the wrong text.
    const int32_t item = texts.count;
    NameIndexInsert(textIndex, item, key, [this](int32_t i) { return texts[i]->key.c_str(); });
    texts.Add(text);
    return item;
}

int32_t CScene::FindText(const char* key, const char* section, int32_t add) {
    // The section plays no part in the search: a key names one text.
    const int32_t found =
        NameIndexFind(textIndex, key, [this](int32_t i) { return texts[i] ? texts[i]->key.c_str() : nullptr; });
    if (found >= 0) return found;
    // Only the exact value 1 registers a missing key; any other value makes this a plain search.
    return add == 1 ? AddText(key, section) : -1;
}

const char16_t* CScene::GetText(int32_t index) {
    // Null covers both a bad index and a key whose text was not found. The pointer returned
    // otherwise belongs to the text object and must not be freed.
    if (index < 0 || index >= texts.count || !texts[index] || !texts[index]->hasText) return nullptr;
    return texts[index]->text.c_str();
}

const char16_t* CScene::GetTextByKey(const char* key, const char* section) {
    return GetText(FindText(key, section, 1));
}

int32_t CScene::AddParticleDesc(const char* name) {
    if (!name || !*name) return -1;
    auto* desc = new CParticleDesc(name);
    const int32_t item = particleDescs.count;
    NameIndexInsert(particleIndex, item, name, [this](int32_t i) { return particleDescs[i]->name.c_str(); });
    particleDescs.Add(desc);
    return item;
}

int32_t CScene::FindParticleDesc(const char* name) {
    const int32_t found = NameIndexFind(
        particleIndex, name, [this](int32_t i) { return particleDescs[i] ? particleDescs[i]->name.c_str() : nullptr; });
    // Unlike FindFont, a miss adds the name, so -1 comes back only when there is no name to
    // register.
    return found >= 0 ? found : AddParticleDesc(name);
}

CParticleDesc* CScene::GetParticleDesc(int32_t index) {
    return index >= 0 && index < particleDescs.count ? particleDescs[index] : nullptr;
}

PyroParticles::IPyroFile* CScene::GetParticle(int32_t index) {
    CParticleDesc* desc = GetParticleDesc(index);
    if (!desc) return nullptr;
    if (!desc->file) desc->Load();
    return desc->file;
}

PyroParticles::IPyroFile* CScene::GetParticleByName(const char* name) { return GetParticle(FindParticleDesc(name)); }

int32_t CScene::LoadAnimation(const char* file) {
    if (!file) return -1;
    // These load steps run on each call, even for a file loaded before. FindOrLoadAnimation avoids
    // that by searching first. The index is returned even when no animation stands behind it.
    const int32_t index = animations.Add(file);
    if (C_Animation* animation = animations.Get(index)) {
        animation->Load();
        animation->LoadResources();
        animation->CollectSoundKeys();
        animation->CollectStopKeys();
    }
    return index;
}

int32_t CScene::FindOrLoadAnimation(const char* file) {
    const int32_t found = animations.Find(file);
    return found >= 0 ? found : LoadAnimation(file);
}

C_Animation* CScene::GetAnimation(int32_t index) { return animations.Get(index); }

void CScene::RemoveAnimation(int32_t index) { animations.Remove(index); }
