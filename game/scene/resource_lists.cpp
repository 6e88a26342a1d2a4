/*
 * Fills the scene's registries from the CSV lists and from fixed file names. One shared CSV
 * manager serves the lists in turn: it is cleared, loaded and read out into descriptors before the
 * next list takes its place. Fonts, pictures and masks marked alwaysLoad are then loaded, and the
 * indexes of the fixed pictures and particle files go into globals. Texts have a separate pass
 * that can run by itself.
 */
#include <cstdio>

#include "game/scene/csv_manager.h"
#include "game/scene/resource_descs.h"
#include "game/scene/scene.h"
#include "game/scene/well_known_resources.h"

namespace {
constexpr const char* kFontListFile = "data\\font_list.csv";
constexpr const char* kMaskListFile = "data\\mask_list.csv";
constexpr const char* kTextListFile = "data\\text_list.csv";
}  // namespace

void CScene::LoadResourceLists() {
    cCSVManager* csv = GetCSVManager();
    csv->Clear();
    csv->LoadCSV(kFontListFile);
    DeleteAllAndClear(fonts);
    // Room for every row; skipped rows leave some of it unused.
    fonts.Reserve(csv->FontCount());
    for (int32_t i = 0; i < csv->FontCount(); ++i) {
        const char* name = csv->FontName(i);
        // The first row of a name wins.
        if (name && FindFont(name) < 0) AddFont(name, csv->FontAlpha(i), csv->FontAlwaysLoad(i));
    }

    animations.Clear();

    csv->Clear();
    csv->LoadCSV(kMaskListFile);
    DeleteAllAndClear(masks);
    maskIndex.Clear();
    masks.Reserve(csv->MaskCount());
    for (int32_t k = 0; k < csv->MaskCount(); ++k) {
        const char* name = csv->MaskFile(k);
        if (name && FindMask(name) < 0)
            AddMask(name, csv->MaskWidth(k), csv->MaskHeight(k), csv->MaskAlwaysLoad(k), csv->MaskFrameCount(k),
                    csv->MaskTime(k));
    }

    // No picture list is read here, so this pass covers the textures the scene already holds.
    for (int32_t i = 0; i < fonts.count; ++i)
        if (fonts[i] && fonts[i]->alwaysLoad) fonts[i]->Load();
    for (int32_t i = 0; i < textures.count; ++i)
        if (textures[i] && textures[i]->alwaysLoad) textures[i]->Load();
    for (int32_t i = 0; i < masks.count; ++i)
        if (masks[i] && masks[i]->alwaysLoad) masks[i]->LoadData();

    for (int32_t i = 0; i < kBubblePictureCount; ++i) {
        char name[32];
        // File numbers start at 1: i = 0 gives bubble01.png.
        std::snprintf(name, sizeof name, "data\\bubble%02d.png", i + 1);
        g_bubblePictures[i] = FindOrAddTexture(name, 0);
    }
    g_whitePicture = FindOrAddTexture("data\\white.jpg", 1);
    g_backPicture = FindOrAddTexture("data\\back.png", 0);
    g_tilePicture = FindOrAddTexture("data\\tile.png", 0);

    DeleteAllAndClear(particleDescs);
    particleIndex.Clear();
    int32_t slot = 0;
    for (const char* file : kParticleFiles) {
        g_particleSlots[slot++] = AddParticleDesc(file);
        // Storing a file in slot kPyroNoFile1 - 1 brings slot here. Both fileless numbers get -1
        // and the next file goes to kPyroNoFile2 + 1, so kParticleFiles must have no entries for
        // them.
        if (slot == kPyroNoFile1) {
            g_particleSlots[kPyroNoFile1] = -1;
            g_particleSlots[kPyroNoFile2] = -1;
            slot = kPyroNoFile2 + 1;
        }
    }
    // Particle files have no alwaysLoad flag: each is tried now.
    for (int32_t i = 0; i < particleDescs.count; ++i)
        if (particleDescs[i]) particleDescs[i]->Load();
}

void CScene::LoadTextList() {
    cCSVManager* csv = GetCSVManager();
    csv->Clear();
    csv->LoadCSV(kTextListFile);
    DeleteAllAndClear(texts);
    textIndex.Clear();
    // ShowUnsavedNotice looks its texts up under this same section name, so the two must agree.
    for (int32_t i = 0; i < csv->TextCount(); ++i) AddText(csv->TextName(i), "GlobalText");
}
