/*
 * Holds the descriptors of a font, a translated text and a particle file, each keeping its names
 * so that what lies behind them can be loaded again. Every load first drops the old result, so an
 * empty name or a failed lookup leaves nothing stale.
 */
#include "engine/files/translation.h"
#include "engine/graphics/texture_library.h"
#include "engine/particles/pyro_adapter.h"
#include "game/scene/resource_descs.h"

CFont::CFont(const char* fontName, const char* alphaName, int32_t always)
    : name(fontName ? fontName : ""), alpha(alphaName ? alphaName : ""), alwaysLoad(always) {}

CFont::~CFont() { Unload(); }

void CFont::Load() {
    Unload();
    if (name.empty()) return;
    font = grLoadFont(name.c_str(), alpha.empty() ? nullptr : alpha.c_str());
}

void CFont::Unload() {
    grFreeTexture(font);
    // Load and the destructor both call Unload, so the pointer must not outlive the font.
    font = nullptr;
}

CGlobalText::CGlobalText(const char* textKey, const char* textSection)
    : key(textKey ? textKey : ""), section(textSection ? textSection : ""), hasSection(textSection != nullptr) {}

void CGlobalText::LoadText() {
    text.clear();
    hasText = false;
    if (key.empty()) return;
    // A null section and an empty one both leave section as "", so hasSection tells them apart
    // here.
    const char16_t* found = TranslateText(kTranslationFile, hasSection ? section.c_str() : nullptr, key.c_str());
    if (!found || !*found) return;
    text = found;
    hasText = true;
}

CParticleDesc::CParticleDesc(const char* fileName) : name(fileName ? fileName : "") {}

CParticleDesc::~CParticleDesc() { Unload(); }

void CParticleDesc::Load() {
    Unload();
    if (name.empty()) return;
    PyroParticles::IPyroParticleLibrary* library = pyroLibrary();
    if (!library) return;
    file = library->LoadPyroFile(name.c_str());
    if (file) file->CreateTextures();
}

void CParticleDesc::Unload() {
    if (!file) return;
    file->DestroyTextures();
    delete file;
    file = nullptr;
}
