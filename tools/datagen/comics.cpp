/*
 * Draws the comics' pictures and builds their animation pages in memory, then writes both below
 * the run folder. WriteComics first has the shared pictures made, then goes through a table with
 * one row per page, saving that page's panel picture and an animation that refers to it by file
 * name. The key helpers append timed keys to an object's tracks, and ComicsPage uses them to
 * assemble one tree of objects per page. Failures are gathered in a flag instead of ending the
 * run, so one call attempts every file.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/animation/animation.h"
#include "game/animation/animation_object.h"
#include "tools/datagen/art_comics.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"

namespace datagen {

namespace {

// A small star, drawn added to what lies below it.
Canvas ComicsStar() {
    Canvas c(32, 32);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            // The centre lies between pixels 15 and 16, so the four quarters mirror each other
            // exactly.
            const double dx = std::fabs(x - 15.5), dy = std::fabs(y - 15.5);
            // The product term cuts the diagonals short while the axes stay long, which gives four
            // points. At dx 0.5, dy 15.5 v is about 0.14, so a point reaches the edge; on the
            // diagonal 4.5, 4.5 still gives 0.12 but 5.5, 5.5 is below zero.
            const double v = 1.0 - (dx * dy) / 40.0 - (dx + dy) / 24.0;
            // The fade is in the colour, not the alpha: when added, a darker pixel simply
            // contributes less.
            if (v > 0) c.Set(x, y, ClampByte(255 * v), ClampByte(230 * v), ClampByte(120 * v), 255);
        }
    return c;
}

// Appends a key and returns it, so that the caller can still hang a sound or a stop on it. Both
// axes get the same curve mode. Nothing is sorted here; the calls below add each track's keys in
// rising time.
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

// A page of a comic: a panel with the page's scene fading in, a turning sun that grows and crosses
// the scene's sky, a caption in two paragraphs with a star beside it. It waits at 2 s for the player; a click before
// that jumps to 1 s. A short cue sounds at 1 s, a long one at 0.5 s and another at 3 s.
C_Animation* ComicsPage(const std::string& path, const std::string& panelFile, const char* captionKey) {
    // The caller owns the returned page and must delete it.
    auto* page = new C_Animation(path.c_str());
    C_AnimationObject* panel = page->CreateObject();
    panel->name = "panel";
    panel->pictureFile = "data\\comics\\" + panelFile;
    VectorKey(panel->positionKeys, 0.0f, 0.0f, 0.0f);
    VectorKey(panel->sizeKeys, 0.0f, 600.0f, 400.0f);
    FloatKey(panel->scaleKeys, 0.0f, 1.0f);
    // The scale stays at 1; this key exists to carry the sound. The opacity keys at 2 and 3 s
    // likewise repeat their value to hold the stop and the second cue.
    FloatKey(panel->scaleKeys, 0.5f, 1.0f)->sound = "comics_long_theme";
    FloatKey(panel->opacityKeys, 0.0f, 0.0f);
    FloatKey(panel->opacityKeys, 0.5f, 1.0f);
    FloatKey(panel->opacityKeys, 2.0f, 1.0f)->stopKind = kAnimStopWait;
    FloatKey(panel->opacityKeys, 3.0f, 1.0f)->sound = "comics_long_theme";
    FloatKey(panel->opacityKeys, 4.0f, 1.0f);

    C_AnimationObject* sun = page->CreateObject();
    sun->name = "sun";
    sun->pictureFile = "data\\comics\\sun.png";
    sun->maskFile = "data\\comics\\sun.raw";
    // Must match the frame count given to ComicsSunFrames, as the size key of 64 matches its frame
    // size.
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
    // The phase climbs by the frame count over the page's 4 s, one pass through the four frames.
    FloatKey(sun->framePhaseKeys, 4.0f, 4.0f);
    panel->AddChild(sun);

    C_AnimationObject* caption = page->CreateObject();
    caption->name = "caption";
    caption->textKey = captionKey;
    caption->fontFile = "data\\font\\font_dairy.png";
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
    // Two pi, a whole turn in radians, so the star ends at the angle it started from.
    FloatKey(star->rotationKeys, 4.0f, 6.2831855f);
    caption->AddChild(star);

    // Only the root is added to the page; the sun and caption hang from the panel and the star
    // from the caption.
    page->AddObject(panel);
    return page;
}

// The comics' own pictures, the victory page's pictures and the big three-part button.
bool WriteComicsPictures(const std::string& data) {
    bool ok = MakeFolders(data + "comics/");
    // The save stands left of && so that it runs even when an earlier step failed; ok keeps any
    // failure.
    ok = SavePng(data + "comics/sun.png", ComicsSunFrames(64, 4), true) && ok;
    ok = SavePng(data + "comics/star.png", ComicsStar(), true) && ok;
    ok = MakeFolders(data + "menu_win/") && ok;
    ok = SaveJpeg(data + "menu_win/List_pobedi.jpg", ComicsVictorySheet(1024, 768)) && ok;
    ok = SavePng(data + "menu_win/menu_win.png", ComicsVictoryScroll(780, 200), true) && ok;
    const Canvas button = DrawPlate(128, 77, {120, 40, 32}, {230, 190, 90}, 24, 4);
    // The three slices cover the plate without gap or overlap: 0 to 48, 48 to 80 and 80 to 128.
    ok = SavePng(data + "menu_all/button_big_left_n.png", SliceCanvas(button, 0, 48), true) && ok;
    ok = SavePng(data + "menu_all/button_big_middle_n.png", SliceCanvas(button, 48, 32), true) && ok;
    return SavePng(data + "menu_all/button_big_right_n.png", SliceCanvas(button, 80, 48), true) && ok;
}

}  // namespace

bool WriteComics(const Context& ctx) {
    const std::string data = ctx.runDir + "/data/";
    // Runs before the loop because it makes the comics folder the panels and pages go into.
    bool ok = WriteComicsPictures(data);
    // The opening comics, the three told by the tips (the last one the victory comics) and the
    // child's comics.
    // Each page's panel shows the scene its caption tells.
    const struct {
        const char* file;
        const char* panel;
        ComicsScene scene;
        const char* caption;
    } kComicsFiles[] = {{"1.anm", "panel_1.png", ComicsScene::NewSun, "PAGE1_CAPTION"},
                        {"2.anm", "panel_2.png", ComicsScene::Strangers, "PAGE2_CAPTION"},
                        {"3.anm", "panel_3.png", ComicsScene::AtTheGate, "PAGE3_CAPTION"},
                        {"4.anm", "panel_4.png", ComicsScene::LastStone, "PAGE4_CAPTION"},
                        {"child.anm", "panel_child.png", ComicsScene::LostChild, "PAGE_CHILD_CAPTION"}};
    for (const auto& f : kComicsFiles) {
        // 600 by 400 is also the panel's size key in ComicsPage; change both together.
        ok = SavePng(data + "comics/" + f.panel, ComicsPanelPicture(f.scene, 600, 400), false) && ok;
        const std::string path = data + "comics/" + f.file;
        C_Animation* page = ComicsPage(path, f.panel, f.caption);
        page->Save();
        delete page;
        std::error_code ec;
        // Save's success is judged by the file being there afterwards. With the error code, exists
        // reports a failed lookup as false instead of throwing, and the loop goes on to the next
        // page.
        if (!std::filesystem::exists(path, ec)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace datagen
