#pragma once
#include "tests/game/scene/registry_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/screen_scale.h"
#include "engine/graphics/font.h"
#include "engine/graphics/texture_record.h"
#include "game/controls/control.h"
#include "game/music_sound_layer.h"
#include "host/gfx_numbers.h"
#include "tests/engine/graphics/gfx_test_support.h"
#include "world/map.h"
#include "world/records/resource.h"
#include "world/records/science.h"

namespace hud_test {

// One drawn quad: its texture, rectangle, colour, blending and, for a font, its character.
struct Quad {
    const host::GfxTexture* texture = nullptr;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t colour = 0;
    bool additive = false;
    char glyph = 0;        // 0 for a picture
    float u1 = 0, v1 = 0;  // the smallest texture coordinates
    uint32_t added = 0;    // the added colour (the specular colour of the first corner)
    float w() const { return x2 - x1; }
    float h() const { return y2 - y1; }
};

// The sounds the music manager played by name.
inline std::vector<std::string>& PlayedSounds() {
    static std::vector<std::string> played;
    return played;
}

inline const MusicSoundLayer& RecordingSoundLayer() {
    static MusicSoundLayer layer = MusicSoundLayerDefault();
    layer.playNameEx = [](const char* name, int32_t, float, float, float) -> SoundObject* {
        PlayedSounds().push_back(name);
        return nullptr;
    };
    return layer;
}

// The glyphs of the fake fonts, each 10 pixels wide and 20 high, in this order.
inline const std::string& FontGlyphs() {
    static const std::string glyphs = " +-/%0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return glyphs;
}

// The world on the scene and the recording device: the five world fonts registered under their
// file names (so fonts 0 and 1 are the first two), the hint-button frame pictures on the disk, an
// interface table of -1, and the sounds recorded instead of played.
class HudTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        SetScreenScaleSize(1024, 768);
        previous_ = g_pMap;
        g_pMap = &map_;
        const char* fonts[5] = {"data\\font\\font_dairy.png", "data\\hint\\font_tips.png", "data\\font\\font_shop.png",
                                "data\\font\\font_menu.png", "data\\hint\\font_tips_big.png"};
        for (int32_t k = 0; k < 5; ++k) fontIndex_[k] = MakeFont(fonts[k]);
        map_.Fonts.DiaryFont = fontIndex_[0];
        map_.Fonts.TipsFont = fontIndex_[1];
        map_.Fonts.ShopFont = fontIndex_[2];
        map_.Fonts.MenuFont = fontIndex_[3];
        map_.Fonts.TipsBigFont = fontIndex_[4];
        const char* pieces[] = {"tile_left_top",    "tile_middle_top",    "tile_right_top",
                                "tile_left_middle", "tile_center",        "tile_right_middle",
                                "tile_left_bottom", "tile_middle_bottom", "tile_right_bottom"};
        for (const char* p : pieces) WritePicture(std::string("data/hint/hint_btn/") + p + ".png", 8, 8);
        for (const char* p : {"separator_left", "separator_tile", "separator_right"})
            WritePicture(std::string("data/hint/") + p + ".png", 8, 2);
        map_.HintPictures.Register();
        for (int32_t i = 0; i < 500; ++i) map_.Records.MapIdTable.Add(-1);
        PlayedSounds().clear();
        SetMusicSoundLayer(&RecordingSoundLayer());
        Frame();
    }
    void TearDown() override {
        grEndScene();
        SetMusicSoundLayer(nullptr);
        map_.Reset();
        map_.Clear();
        g_pMap = previous_;
        SetScreenScaleSize(1024, 768);
        RegistryTest::TearDown();
    }

    int32_t MakeFont(const char* name) {
        auto* record = new FontRecord();
        const int32_t n = static_cast<int32_t>(FontGlyphs().size());
        gfx_test::MakePicture(static_cast<int16_t>(10 * n), 20, record);
        std::string metrics = "0 20 " + std::to_string(n) + "\n";
        for (int32_t k = 0; k < n; ++k)
            metrics +=
                std::to_string(static_cast<unsigned char>(FontGlyphs()[k])) + " " + std::to_string(10 * k) + " 0 10\n";
        fontParseMetrics(record, reinterpret_cast<const uint8_t*>(metrics.data()),
                         static_cast<int32_t>(metrics.size()));
        const int32_t index = scene_->AddFont(name, nullptr, 0);
        scene_->GetFontDesc(index)->font = record;
        fontTextures_.push_back(gfx_test::ObjectOf(record));
        return index;
    }
    // A picture on the disk registered with the scene; its mask is solid where `solid` says so
    // (everywhere by default), or absent when `withMask` is false.
    int32_t Picture(const std::string& name, int32_t w, int32_t h, bool withMask = true,
                    const std::function<bool(int32_t, int32_t)>& solid = nullptr) {
        std::string path = "data/" + name;
        WritePicture(path, w, h);
        if (withMask) {
            std::string mask;
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) mask += static_cast<char>(!solid || solid(x, y) ? 200 : 10);
            Write(path.substr(0, path.rfind('.')) + ".raw", mask);
        }
        std::string registered = "data\\" + name;
        std::replace(registered.begin(), registered.end(), '/', '\\');
        return scene_->FindOrAddTexture(registered.c_str(), 1);
    }
    // A text of section "GlobalText" in the interface table at a position; its index.
    int32_t Text(int32_t position, const char* key) {
        const int32_t index = scene_->AddText(key, "GlobalText");
        if (position >= 0) map_.Records.MapIdTable[position] = index;
        return index;
    }
    void WriteTexts(const std::string& globalLines, const std::string& more = "") {
        Write("data/translation.ini", "[GlobalText]\r\n" + globalLines + more);
    }
    // Pictures share device textures: a quad is of a picture when it samples the picture's place
    // in its texture (a cropped draw starts lower in it).
    bool Is(const Quad& q, int32_t picture) {
        TextureRecord* r = scene_->GetTextureImage(picture);
        if (!r || r->frames.empty() || r->frames[0].empty()) return false;
        const TexturePiece& p = r->frames[0][0];
        if (!p.texture || q.texture != p.texture->object) return false;
        const float w = p.texture->texWidth, h = p.texture->texHeight;
        return std::fabs(q.u1 - p.texLeft / w) < 0.5f / w && q.v1 >= p.texTop / h - 0.5f / h && q.v1 < p.texBottom / h;
    }
    std::vector<Quad> OfPicture(const std::vector<Quad>& quads, int32_t picture) {
        std::vector<Quad> out;
        for (const Quad& q : quads)
            if (Is(q, picture)) out.push_back(q);
        return out;
    }
    void Frame() {
        grBeginFrame();
        host::RecordingGfxDevice()->ClearLog();
        destBlend_ = host::RecordingGfxDevice()->renderStates[d3d::kRsDestBlend];
    }
    // The quads drawn since the last frame began, in order; a new frame begins.
    std::vector<Quad> Quads() {
        grEndScene();
        host::RecordingDevice* dev = host::RecordingGfxDevice();
        std::vector<Quad> out;
        uint32_t dest = destBlend_;
        size_t draw = 0;
        for (const host::GfxCallRecord& call : dev->calls) {
            if (call.call == host::GfxCall::SetRenderState && call.a == d3d::kRsDestBlend) dest = call.b;
            if (call.call != host::GfxCall::DrawPrimitive && call.call != host::GfxCall::DrawIndexedPrimitive) continue;
            if (draw >= dev->draws.size()) break;
            const host::RecordedDraw& d = dev->draws[draw++];
            const auto v = host::RecordingDevice::Vertices(d);
            for (size_t i = 0; i + 3 < v.size(); i += 4) {
                Quad q{d.textures[0], v[i].x, v[i].y, v[i].x, v[i].y, v[i].diffuse, dest == 2, 0, v[i].u, v[i].v};
                q.added = v[i].specular;
                for (size_t k = i + 1; k < i + 4; ++k) {
                    q.x1 = std::min(q.x1, v[k].x);
                    q.y1 = std::min(q.y1, v[k].y);
                    q.x2 = std::max(q.x2, v[k].x);
                    q.y2 = std::max(q.y2, v[k].y);
                    q.u1 = std::min(q.u1, v[k].u);
                    q.v1 = std::min(q.v1, v[k].v);
                }
                if (std::find(fontTextures_.begin(), fontTextures_.end(), q.texture) != fontTextures_.end()) {
                    const auto n = static_cast<float>(FontGlyphs().size());
                    const auto g = static_cast<size_t>(std::lround(q.u1 * n));
                    q.glyph = g < FontGlyphs().size() ? FontGlyphs()[g] : '?';
                }
                out.push_back(q);
            }
        }
        Frame();
        return out;
    }
    // The characters of the text quads, in drawing order.
    static std::string TextOf(const std::vector<Quad>& quads) {
        std::string s;
        for (const Quad& q : quads)
            if (q.glyph) s += q.glyph;
        return s;
    }
    // A science of 10 points, researched or not, in the world.
    void AddScience(int32_t id, bool researched) {
        auto* s = new CScience();
        s->Id = id;
        s->PointsCost = 10;
        s->Progress = researched ? 10 : 0;
        map_.Research.AddScience(s);
    }
    static void PointerAt(int32_t x, int32_t y) {
        g_pScene->mouseX = x;
        g_pScene->mouseY = y;
    }

    CMap map_;
    CMap* previous_ = nullptr;
    int32_t fontIndex_[5] = {};
    std::vector<const host::GfxTexture*> fontTextures_;
    uint32_t destBlend_ = 0;
};

}  // namespace hud_test
