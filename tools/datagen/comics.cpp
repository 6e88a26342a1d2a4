#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// A parchment panel with a darker border.
Canvas ComicsPanel() {
    Canvas c(300, 200);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const bool border = x < 6 || y < 6 || x >= c.w - 6 || y >= c.h - 6;
            const double grain = 8.0 * std::sin(x * 0.21 + y * 0.07);
            if (border)
                c.Set(x, y, 110, 72, 40, 255);
            else
                c.Set(x, y, ClampByte(232 + grain), ClampByte(214 + grain), ClampByte(170 + grain), 255);
        }
    return c;
}

// A sun in four frames stacked top to bottom, its rays turning; the mask beside it keeps the
// disc and the rays solid.
Canvas ComicsSun() {
    const int32_t size = 64, frames = 4;
    Canvas c(size, size * frames);
    for (int32_t f = 0; f < frames; ++f)
        for (int32_t y = 0; y < size; ++y)
            for (int32_t x = 0; x < size; ++x) {
                const double dx = x - 31.5, dy = y - 31.5, r = std::sqrt(dx * dx + dy * dy);
                const double angle = std::atan2(dy, dx) + f * 0.2;
                const bool ray = r < 31.0 && std::cos(angle * 8.0) > 0.6;
                if (r < 18.0)
                    c.Set(x, f * size + y, 255, ClampByte(200 + r * 2), 40, 255);
                else if (ray)
                    c.Set(x, f * size + y, 255, 150, 20, 255);
            }
    return c;
}

// A small star, drawn added to what lies below it.
Canvas ComicsStar() {
    Canvas c(32, 32);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double dx = std::fabs(x - 15.5), dy = std::fabs(y - 15.5);
            const double v = 1.0 - (dx * dy) / 40.0 - (dx + dy) / 24.0;
            if (v > 0) c.Set(x, y, ClampByte(255 * v), ClampByte(230 * v), ClampByte(120 * v), 255);
        }
    return c;
}

C_VectorKey* VectorKey(TArray<C_VectorKey*>& track, float time, float x, float y, int32_t mode = 0) {
    auto* k = new C_VectorKey();
    k->time = time;
    k->x = x;
    k->y = y;
    k->curveX.mode = k->curveY.mode = mode;
    track.Add(k);
    return k;
}

C_FloatKey* FloatKey(TArray<C_FloatKey*>& track, float time, float value, int32_t mode = 0) {
    auto* k = new C_FloatKey();
    k->time = time;
    k->value = value;
    k->curve.mode = mode;
    track.Add(k);
    return k;
}

C_ColorKey* ColorKey(TArray<C_ColorKey*>& track, float time, uint32_t color) {
    auto* k = new C_ColorKey();
    k->time = time;
    k->color = color;
    track.Add(k);
    return k;
}

// A page of a comic: a panel fading in, a turning sun that grows and crosses the sky, a caption
// in two paragraphs with a star beside it. It waits at 2 s for the player; a click before that
// jumps to 1 s. A short cue sounds at 1 s, a long one at 0.5 s and another at 3 s.
C_Animation* ComicsPage(const std::string& path) {
    auto* page = new C_Animation(path.c_str());
    C_AnimationObject* panel = page->CreateObject();
    panel->name = "panel";
    panel->pictureFile = "data\\comics\\panel.png";
    VectorKey(panel->positionKeys, 0.0f, 0.0f, 0.0f);
    VectorKey(panel->sizeKeys, 0.0f, 600.0f, 400.0f);
    FloatKey(panel->scaleKeys, 0.0f, 1.0f);
    FloatKey(panel->scaleKeys, 0.5f, 1.0f)->sound = "comics_long_theme";
    FloatKey(panel->opacityKeys, 0.0f, 0.0f);
    FloatKey(panel->opacityKeys, 0.5f, 1.0f);
    FloatKey(panel->opacityKeys, 2.0f, 1.0f)->stopKind = kAnimStopWait;
    FloatKey(panel->opacityKeys, 3.0f, 1.0f)->sound = "comics_long_theme";
    FloatKey(panel->opacityKeys, 4.0f, 1.0f);

    C_AnimationObject* sun = page->CreateObject();
    sun->name = "sun";
    sun->pictureFile = "\\data\\comics\\sun.png";
    sun->maskFile = "\\data\\comics\\sun.raw";
    sun->frameCount = 4;
    sun->hitTestable = 1;
    VectorKey(sun->positionKeys, 0.0f, -200.0f, -100.0f);
    C_VectorKey* jump = VectorKey(sun->positionKeys, 1.0f, -120.0f, -120.0f, 2);
    jump->stopKind = kAnimStopJump;
    jump->sound = "comics_tap";
    VectorKey(sun->positionKeys, 4.0f, 200.0f, -100.0f, 2);
    VectorKey(sun->sizeKeys, 0.0f, 64.0f, 64.0f);
    FloatKey(sun->scaleKeys, 0.0f, 1.0f);
    FloatKey(sun->scaleKeys, 2.0f, 1.5f, 2);
    FloatKey(sun->opacityKeys, 0.0f, 1.0f);
    FloatKey(sun->rotationKeys, 0.0f, 0.0f);
    FloatKey(sun->rotationKeys, 2.0f, 0.5f);
    FloatKey(sun->framePhaseKeys, 0.0f, 0.0f);
    FloatKey(sun->framePhaseKeys, 4.0f, 4.0f);
    panel->AddChild(sun);

    C_AnimationObject* caption = page->CreateObject();
    caption->name = "caption";
    caption->textKey = "PAGE1_CAPTION";
    caption->fontFile = "\\data\\font\\font_dairy.png";
    caption->boxWidth = 420.0f;
    caption->boxHeight = 90.0f;
    caption->alignX = -1;
    VectorKey(caption->positionKeys, 0.0f, 0.0f, 130.0f);
    VectorKey(caption->sizeKeys, 0.0f, 420.0f, 90.0f);
    FloatKey(caption->scaleKeys, 0.0f, 1.0f);
    FloatKey(caption->opacityKeys, 0.0f, 0.0f);
    FloatKey(caption->opacityKeys, 1.0f, 1.0f);
    ColorKey(caption->colorKeys, 0.0f, 0x00102050u);
    ColorKey(caption->colorKeys, 2.0f, 0x00103080u);
    panel->AddChild(caption);

    C_AnimationObject* star = page->CreateObject();
    star->name = "star";
    star->pictureFile = "data\\comics\\star.png";
    star->pictureBlend = 0;
    VectorKey(star->positionKeys, 0.0f, 230.0f, 0.0f);
    VectorKey(star->sizeKeys, 0.0f, 32.0f, 32.0f);
    FloatKey(star->scaleKeys, 0.0f, 1.0f);
    FloatKey(star->opacityKeys, 0.0f, 0.8f);
    FloatKey(star->rotationKeys, 0.0f, 0.0f);
    FloatKey(star->rotationKeys, 4.0f, 6.2831855f);
    caption->AddChild(star);

    page->AddObject(panel);
    return page;
}

}  // namespace

bool WriteComics(const Context& ctx) {
    const std::string folder = ctx.runDir + "/data/comics/";
    bool ok = MakeFolders(folder);
    ok = SavePng(folder + "panel.png", ComicsPanel(), true) && ok;
    ok = SavePng(folder + "sun.png", ComicsSun(), true) && ok;
    ok = SavePng(folder + "star.png", ComicsStar(), true) && ok;
    C_Animation* page = ComicsPage(folder + "1.anm");
    page->Save();
    std::error_code ec;
    const bool written = std::filesystem::exists(folder + "1.anm", ec);
    if (!written) std::fprintf(stderr, "cannot write %s1.anm\n", folder.c_str());
    delete page;
    return ok && written;
}

}  // namespace datagen
