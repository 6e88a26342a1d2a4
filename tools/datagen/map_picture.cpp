// The map picture "data\back.png", painted from the cells of the demo's start level, and the two
// sea strips the map view lays under it: "data\tile2.jpg" from the strips' top and "data\tile1.jpg"
// from their split down to the picture's bottom, both as wide as the camera's range.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/random.h"
#include "engine/files/disk_files.h"
#include "game/scene/scene.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/map_ground.h"
#include "world/map.h"
#include "world/map_descriptions.h"

namespace datagen {

namespace {
// The open sea from map row `top` on, `h` rows high: the same swells the map picture's sea shows.
Canvas MapPictureSeaStrip(int32_t top, int32_t h) {
    Canvas c(kMapPictureWidth, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const GroundRgba sea = SeaColourAt(x, top + y);
            c.Set(x, y, sea.r, sea.g, sea.b, 255);
        }
    return c;
}
}  // namespace

namespace {
std::filesystem::path g_demoWorldPreviousDir;
}  // namespace

bool BuildDemoWorld(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    // The records name their pictures from the run folder.
    std::error_code ec;
    g_demoWorldPreviousDir = std::filesystem::current_path(ec);
    std::filesystem::current_path(ctx.runDir, ec);
    fileForgetListings();
    const int32_t handle = ec ? 0 : g_pScene->OpenFile("data\\description.dat", 1, 0);
    if (handle <= 0) {
        std::fprintf(stderr, "cannot read %s/data/description.dat\n", ctx.runDir.c_str());
        std::filesystem::current_path(g_demoWorldPreviousDir, ec);
        return false;
    }
    g_pScene->ClearProgressScreens();
    g_pMap->Reset();
    LoadDescriptions(*g_pMap, handle);
    g_pScene->CloseFile(handle);
    // The level draws trees and names at random: the writers after this one see the seeds unchanged.
    const int32_t seeds[3] = {g_randomSeed, g_randomSeed2, g_randomSeed3};
    FillStartLevel(*g_pMap);
    g_randomSeed = seeds[0];
    g_randomSeed2 = seeds[1];
    g_randomSeed3 = seeds[2];
    return true;
}

void ClearDemoWorld() {
    g_pMap->Clear();
    g_pMap->Reset();
    g_pScene->ClearProgressScreens();
    g_pScene->Clear();
    std::error_code ec;
    std::filesystem::current_path(g_demoWorldPreviousDir, ec);
    fileForgetListings();
}

bool WriteMapPicture(const Context& ctx) {
    if (!BuildDemoWorld(ctx)) return false;
    const Canvas ground = PaintMapGround(*g_pMap);
    ClearDemoWorld();
    const std::string data = ctx.runDir + "/data/";
    bool ok = SavePng(data + "back.png", ground, true);
    ok = SaveJpeg(data + "tile2.jpg", MapPictureSeaStrip(kSeaStripTop, kSeaStripSplit - kSeaStripTop)) && ok;
    ok = SaveJpeg(data + "tile1.jpg", MapPictureSeaStrip(kSeaStripSplit, kMapPictureHeight - kSeaStripSplit)) && ok;
    return ok;
}

}  // namespace datagen
