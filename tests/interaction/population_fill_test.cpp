// The population bars of the demo data as the game draws them: the statistics page's bar and the
// population notice's bar each lay their fill inside the trough of the picture behind it, at
// every window size.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/scene/progress_screen.h"
#include "interaction/map_hud.h"
#include "tests/interaction/hud_fixture.h"
#include "tests/support/png_pixels.h"

namespace {

using hud_test::Quad;

using Pixels = PngPixels;

// The trough under a point of a backdrop picture: the solid region of even shade around it (each
// pixel within 12 of its neighbour in every channel), which a darker or lighter rim closes. Its
// bounding box in picture pixels, x1 y1 inclusive, x2 y2 exclusive; empty when the point is clear.
struct Box {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Box TroughAround(const Pixels& p, int32_t sx, int32_t sy) {
    Box b{sx, sy, sx, sy};
    if (sx < 0 || sy < 0 || sx >= p.w || sy >= p.h || p.At(sx, sy)[3] < 255) return b;
    std::vector<uint8_t> seen(static_cast<size_t>(p.w * p.h));
    std::vector<std::pair<int32_t, int32_t>> open{{sx, sy}};
    seen[static_cast<size_t>(sy * p.w + sx)] = 1;
    b = {sx, sy, sx + 1, sy + 1};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x + 1), std::max(b.y2, y + 1)};
        const int32_t steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            const int32_t nx = x + s[0], ny = y + s[1];
            if (nx < 0 || ny < 0 || nx >= p.w || ny >= p.h || seen[static_cast<size_t>(ny * p.w + nx)]) continue;
            const uint8_t *a = p.At(x, y), *n = p.At(nx, ny);
            bool even = n[3] == 255;
            for (int32_t c = 0; c < 3; ++c) even = even && std::abs(a[c] - n[c]) <= 12;
            if (!even) continue;
            seen[static_cast<size_t>(ny * p.w + nx)] = 1;
            open.emplace_back(nx, ny);
        }
    }
    return b;
}

class PopulationFillTest : public hud_test::HudTest {
protected:
    // The rectangle a picture was drawn over (a wide picture is drawn as several pieces), its
    // additive glow left out; an empty rectangle when it was not drawn.
    Quad Drawn(const std::vector<Quad>& q, int32_t picture) {
        Quad all;
        bool first = true;
        for (const Quad& piece : q)
            if (!piece.additive && SamplesPicture(piece, picture)) {
                if (first) all = piece;
                all.x1 = std::min(all.x1, piece.x1);
                all.y1 = std::min(all.y1, piece.y1);
                all.x2 = std::max(all.x2, piece.x2);
                all.y2 = std::max(all.y2, piece.y2);
                first = false;
            }
        return all;
    }
    // Whether a quad draws a piece of the picture: it samples one of the picture's places in the
    // shared textures.
    bool SamplesPicture(const Quad& q, int32_t picture) {
        TextureRecord* r = scene_->GetTextureImage(picture);
        if (!r || r->frames.empty()) return false;
        for (const TexturePiece& p : r->frames[0]) {
            if (!p.texture || q.texture != p.texture->object) continue;
            const float w = p.texture->texWidth, h = p.texture->texHeight;
            if (q.u1 >= p.texLeft / w - 0.5f / w && q.u1 < p.texRight / w && q.v1 >= p.texTop / h - 0.5f / h &&
                q.v1 < p.texBottom / h)
                return true;
        }
        return false;
    }
    // One of the demo data's pictures, copied into the test's folder and registered.
    int32_t DemoPicture(const std::string& name) {
        const std::filesystem::path from = std::filesystem::path(KH_BINARY_DIR) / "run/data" / name;
        std::filesystem::create_directories((std::filesystem::path("data") / name).parent_path());
        std::filesystem::copy_file(from, std::filesystem::path("data") / name,
                                   std::filesystem::copy_options::overwrite_existing);
        std::string registered = "data\\" + name;
        std::replace(registered.begin(), registered.end(), '/', '\\');
        return scene_->FindOrAddTexture(registered.c_str(), 1);
    }

    // The fill's drawn rectangle lies inside the trough of the backdrop drawn under it, and the
    // trough is no more than a rim wider than the fill.
    void ExpectFillInTrough(const std::string& backdropName, const Quad& backdrop, const Quad& fill,
                            const std::string& where) {
        const Pixels p = ReadPngPixels(std::string(KH_BINARY_DIR) + "/run/data/" + backdropName);
        ASSERT_GT(p.w, 0) << backdropName;
        const float sx = static_cast<float>(p.w) / backdrop.w(), sy = static_cast<float>(p.h) / backdrop.h();
        const float fx1 = (fill.x1 - backdrop.x1) * sx, fx2 = (fill.x2 - backdrop.x1) * sx;
        const float fy1 = (fill.y1 - backdrop.y1) * sy, fy2 = (fill.y2 - backdrop.y1) * sy;
        const Box t = TroughAround(p, static_cast<int32_t>((fx1 + fx2) / 2), static_cast<int32_t>((fy1 + fy2) / 2));
        SCOPED_TRACE(where + ": fill " + std::to_string(fx1) + ".." + std::to_string(fx2) + " x " +
                     std::to_string(fy1) + ".." + std::to_string(fy2) + ", trough " + std::to_string(t.x1) + ".." +
                     std::to_string(t.x2) + " x " + std::to_string(t.y1) + ".." + std::to_string(t.y2) +
                     " in the backdrop's pixels");
        EXPECT_LE(static_cast<float>(t.x1), fx1);
        EXPECT_GE(static_cast<float>(t.x2), fx2);
        EXPECT_LE(static_cast<float>(t.y1), fy1);
        EXPECT_GE(static_cast<float>(t.y2), fy2);
        EXPECT_LE(fx1 - static_cast<float>(t.x1) + static_cast<float>(t.x2) - fx2, 12.0f);
        EXPECT_LE(fy1 - static_cast<float>(t.y1) + static_cast<float>(t.y2) - fy2, 12.0f);
    }
};

TEST_F(PopulationFillTest, TheFullFillLiesInsideItsTroughAtEveryWindowSize) {
    const int32_t empty = DemoPicture("menu_artifact/bar_empty.png");
    const int32_t full = DemoPicture("menu_artifact/bar_full.png");
    const int32_t banner = DemoPicture("menu_artifact/bar_empty_1.png");
    ASSERT_GE(empty, 0);
    ASSERT_GE(full, 0);
    ASSERT_GE(banner, 0);
    map_.Records.MapIdTable[347] = empty;
    map_.Records.MapIdTable[348] = full;
    map_.Records.MapIdTable[370] = banner;
    map_.Economy.ShownPopulation = 2000.0f;  // the goal: the whole fill
    const struct { int32_t w, h; } sizes[] = {{1024, 768}, {1280, 1024}, {1600, 900}, {2048, 1536}, {800, 600}};
    for (const auto& size : sizes) {
        SetScreenScaleSize(size.w, size.h);
        const std::string where = std::to_string(size.w) + " x " + std::to_string(size.h);
        // The statistics page (the village tab), drawn while the stores tab is not chosen.
        FindMapHud(map_)->DrawInterface(1.0f);
        std::vector<Quad> q = Quads();
        ASSERT_GT(Drawn(q, empty).w(), 0.0f) << where;
        ASSERT_GT(Drawn(q, full).w(), 0.0f) << where;
        ExpectFillInTrough("menu_artifact/bar_empty.png", Drawn(q, empty), Drawn(q, full), "village tab at " + where);
        if (size.w == 1024) {
            EXPECT_EQ(Drawn(q, full).x1, 559);
            EXPECT_EQ(Drawn(q, full).y1, 730);
        }
        // The population notice, fully shown.
        CProgressScreen notice;
        notice.Alpha = 1.0f;
        notice.Draw(1.0f);
        q = Quads();
        ASSERT_GT(Drawn(q, banner).w(), 0.0f) << where;
        ASSERT_GT(Drawn(q, full).w(), 0.0f) << where;
        ExpectFillInTrough("menu_artifact/bar_empty_1.png", Drawn(q, banner), Drawn(q, full), "notice at " + where);
        if (size.w == 1024) {
            EXPECT_EQ(Drawn(q, full).x1, 404);  // the banner below the HUD's top row, at 0.58 of its size
            EXPECT_EQ(Drawn(q, full).y1, 97);
        }
    }
}

}  // namespace
