// The start-up resource lists: "data\font_list.csv" and the texture and text snapshot
// "data\tex_fast_load.dat", written by the scene's own snapshot code.
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/scene/scene.h"
#include "tools/datagen/datagen.h"
#include "world/drawing/hint_pictures.h"
#include "world/map_access.h"

namespace datagen {

namespace {

const char* const kListedFonts[] = {"data\\font\\font_dairy.png",    "data\\hint\\font_tips.png",
                                    "data\\font\\font_shop.png",     "data\\font\\font_menu.png",
                                    "data\\hint\\font_tips_big.png", "data\\font\\font_menu_big.png",
                                    "data\\hint\\font_tips_text.png"};

// The texts the game names by key, in the section that holds them.
const char* const kGlobalTextKeys[] = {"ok", "cancel", "yes", "no", "back"};

bool WriteFastLoadSnapshot(const Context& ctx) {
    if (!g_pScene || !g_pMap) return false;
    std::error_code ec;
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    std::filesystem::current_path(ctx.runDir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot enter %s\n", ctx.runDir.c_str());
        return false;
    }
    g_pScene->Clear();
    for (int32_t i = 1; i <= 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "data\\bubble%02d.png", i);
        g_pScene->AddTexture(name, nullptr, 0, 1, 1000);
    }
    g_pScene->AddTexture("data\\white.jpg", nullptr, 0, 1, 1000);
    g_pScene->AddTexture("data\\back.png", nullptr, 0, 1, 1000);
    g_pScene->AddTexture("data\\tile.png", nullptr, 0, 1, 1000);
    // The in-game windows' darkening and default background, which they only look up.
    g_pScene->AddTexture("data\\black01.jpg", nullptr, 0, 1, 1000);
    g_pScene->AddTexture("data\\text_bubble01.jpg", nullptr, 0, 1, 1000);
    g_pScene->AddTexture("data\\interface\\anim_arrow.png", nullptr, 0, 8, 800);
    // The standing villager the world measures the foot offset on.
    g_pScene->AddTexture("data\\worker_m_idle1_ne.png", nullptr, 0, 1, 1000);
    WorldHintPictures().Register();
    for (const char* key : kGlobalTextKeys) g_pScene->AddText(key, "GlobalText");
    g_pScene->SaveFastLoad();
    const bool ok = std::filesystem::exists("data/tex_fast_load.dat");
    g_pScene->Clear();
    WorldHintPictures() = HintPictureSlots();
    std::filesystem::current_path(previous, ec);
    if (!ok) std::fprintf(stderr, "cannot write %s/data/tex_fast_load.dat\n", ctx.runDir.c_str());
    return ok;
}

}  // namespace

bool WriteResourceLists(const Context& ctx) {
    std::string fonts = "Font name,Font alpha,Font always load\r\n";
    for (const char* f : kListedFonts) fonts += std::string(f) + ",,0\r\n";
    bool ok = WriteTextFile(ctx.runDir + "/data/font_list.csv", fonts);
    return WriteFastLoadSnapshot(ctx) && ok;
}

}  // namespace datagen
