#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/picture_encode/picture_encode.h"

#include "engine/graphics/file_image.h"
#include "engine/graphics/png_image.h"
#include "engine/graphics/tga_image.h"
#include "tools/datagen/art_palette_ui.h"
#include "tools/datagen/canvas.h"
#include "tools/datagen/datagen.h"
#include "tools/datagen/vector_paint.h"

namespace datagen {

bool SaveJpeg(const std::string& path, const Canvas& c) {
    std::vector<uint8_t> rgb;
    for (size_t i = 0; i < c.px.size(); i += 4) rgb.insert(rgb.end(), {c.px[i + 2], c.px[i + 1], c.px[i]});
    const std::vector<uint8_t> jpeg = picture_encode::EncodeJpeg(c.w, c.h, 3, rgb, 90);
    return WriteFileBytes(path.c_str(), jpeg.data(), jpeg.size()) == 0;
}

namespace {

// 8-bit grey TGA of the canvas's alpha, the form separate alpha pictures take.
bool SaveAlphaTga(const std::string& path, const Canvas& c) {
    std::vector<uint8_t> file(18, 0);
    file[2] = 3;
    file[12] = static_cast<uint8_t>(c.w);
    file[13] = static_cast<uint8_t>(c.w >> 8);
    file[14] = static_cast<uint8_t>(c.h);
    file[15] = static_cast<uint8_t>(c.h >> 8);
    file[16] = 8;
    file[17] = 0x20;
    for (size_t i = 3; i < c.px.size(); i += 4) file.push_back(c.px[i]);
    return WriteFileBytes(path.c_str(), file.data(), file.size()) == 0;
}

bool SaveColourTga(const std::string& path, const Canvas& c) {
    // Rows bottom first, as most TGA files store them.
    std::vector<uint8_t> rows;
    for (int32_t y = c.h - 1; y >= 0; --y)
        for (int32_t x = 0; x < c.w; ++x)
            rows.insert(rows.end(), c.px.begin() + (y * c.w + x) * 4, c.px.begin() + (y * c.w + x) * 4 + 3);
    cTGAImage tga;
    return tga.Save(path.c_str(), rows.data(), 24, c.w, c.h) == 0;
}

// The letterbox frame: a dark carved band, a gold rule along the edge that meets the game, and
// an alpha that fades out toward the screen's edge.
Canvas FramePicture() {
    Canvas c(128, 768);
    for (int32_t y = 0; y < c.h; ++y) {
        for (int32_t x = 0; x < c.w; ++x) {
            const double wave = 0.5 + 0.5 * std::sin(y * 0.049 + std::sin(x * 0.07) * 1.3);
            double r = 40 + 30 * wave, g = 28 + 20 * wave, b = 22 + 12 * wave;
            const int32_t fromEdge = c.w - 1 - x;
            if (fromEdge >= 4 && fromEdge < 8) r = 212, g = 170, b = 64;
            if (fromEdge < 4) r *= 0.6, g *= 0.6, b *= 0.6;
            if ((y / 96) % 2 == 0 && fromEdge > 20 && fromEdge < 26) r = 180, g = 140, b = 60;
            c.Set(x, y, ClampByte(r), ClampByte(g), ClampByte(b), ClampByte(x * 4.0 + 40));
        }
    }
    return c;
}

// A leaf with soft edges: its own alpha in a 32-bit PNG.
Canvas Leaf() {
    Canvas c(64, 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            const double dx = (x - 31.5) / 30.0, dy = (y - 31.5) / 18.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            c.Set(x, y, ClampByte(40 + 60 * dy), ClampByte(150 - 40 * d), 40, ClampByte((1.0 - d) * 600));
        }
    return c;
}

// A stone with a rounded outline: colour in a JPEG, the outline in its separate alpha TGA.
Canvas Stone() {
    Canvas c(96, 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 96; ++x) {
            const double dx = (x - 47.5) / 46.0, dy = (y - 31.5) / 30.0;
            const double d = dx * dx + dy * dy;
            const double shade = 110 + 50 * std::sin(x * 0.3) * std::cos(y * 0.25) - 40 * dy;
            c.Set(x, y, ClampByte(shade), ClampByte(shade * 0.95), ClampByte(shade * 0.9), d < 1.0 ? 255 : 0);
        }
    return c;
}

Canvas Crate() {
    Canvas c(32, 32);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x) {
            const bool rim = x < 3 || y < 3 || x > 28 || y > 28 || std::abs(x - y) < 2;
            c.Set(x, y, rim ? 120 : 170, rim ? 80 : 120, rim ? 40 : 70, 255);
        }
    return c;
}

// Flames in `frames` frames of size x size, side by side in one picture.
Canvas Flames(int32_t frames, int32_t size) {
    Canvas c(size * frames, size);
    for (int32_t f = 0; f < frames; ++f)
        for (int32_t y = 0; y < size; ++y)
            for (int32_t x = 0; x < size; ++x) {
                const double u = (x - size / 2.0) / (size / 2.0), v = 1.0 - static_cast<double>(y) / size;
                const double flicker = 0.25 * std::sin(f * 1.7 + y * 0.4);
                const double body = 1.0 - std::abs(u + flicker * v) / (v + 0.05) - v * 0.3;
                c.Set(f * size + x, y, 255, ClampByte(80 + 170 * body), ClampByte(40 * body), ClampByte(body * 400));
            }
    return c;
}

// A villager's talk bubble: a white cloud with a tail down to the speaker and a small picture of
// what the talk is about (a catch of fish, bread, timber, stone, gold, a house, the neighbours, a
// fire, the scholars' flask, the market).
Canvas Bubble(int32_t index) {
    VectorPicture pic(48, 40);
    cairo_t* cr = pic.Cr();
    // The path filled white in a dark rim.
    const auto fillInRim = [cr] {
        SetRgb(cr, 252, 250, 242);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.6);
        SetRgb(cr, 70, 60, 60);
        cairo_stroke(cr);
    };
    // The tail, then the cloud over it, each with a dark rim.
    cairo_move_to(cr, 15.0, 26.0);
    cairo_line_to(cr, 13.0, 39.0);
    cairo_line_to(cr, 25.0, 28.0);
    cairo_close_path(cr);
    fillInRim();
    cairo_save(cr);
    cairo_translate(cr, 24.0, 15.5);
    cairo_scale(cr, 22.5, 14.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 6.283185307179586);
    cairo_restore(cr);
    fillInRim();
    // The tail's root over the cloud's rim, so the two make one outline.
    cairo_move_to(cr, 16.0, 26.5);
    cairo_line_to(cr, 14.3, 36.8);
    cairo_line_to(cr, 23.6, 28.2);
    cairo_close_path(cr);
    SetRgb(cr, 252, 250, 242);
    cairo_fill(cr);
    // The topic, 22 pixels across in the cloud's middle.
    constexpr double kSide = 22.0, kX = 24.0 - kSide / 2.0, kY = 15.5 - kSide / 2.0;
    struct Topic {
        int32_t resourceKind;  // -1: a pictogram
        Pictogram mark;
    };
    static const Topic kTopics[10] = {{0, Pictogram::House},   {3, Pictogram::House},  {9, Pictogram::House},
                                      {11, Pictogram::House},  {13, Pictogram::House}, {-1, Pictogram::House},
                                      {-1, Pictogram::People}, {-1, Pictogram::Fire},  {16, Pictogram::House},
                                      {-1, Pictogram::Market}};
    const Topic& topic = kTopics[index % 10];
    if (topic.resourceKind >= 0)
        PaintResourceIcon(cr, topic.resourceKind, kX, kY, kSide);
    else
        PaintPictogram(cr, topic.mark, kX, kY, kSide);
    return pic.ToCanvas();
}

// Plain white, tinted and faded by whoever draws it (darkening, flashes).
Canvas White() {
    Canvas c(32, 32);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) c.Set(x, y, 255, 255, 255, 255);
    return c;
}

// The diamond of one cell: a faint rim, transparent outside.
Canvas CellTile() {
    Canvas c(64, 32);
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double d = std::abs(x - 31.5) / 32.0 + std::abs(y - 15.5) / 16.0;
            if (d <= 1.0) c.Set(x, y, 255, 255, 220, d > 0.9 ? 110 : 24);
        }
    return c;
}

// A cell's mark on the ground (a road quest's missing pieces): a filled diamond of the cell's size,
// a little inside its edges so that marked neighbours stay apart, with a bright rim; white, tinted
// by whoever draws it.
Canvas CellMark() {
    Canvas c(kDemoCellWidth, kDemoCellHeight);
    const double cx = (c.w - 1) / 2.0, cy = (c.h - 1) / 2.0;
    for (int32_t y = 0; y < c.h; ++y)
        for (int32_t x = 0; x < c.w; ++x) {
            const double d = std::abs(x - cx) / (c.w / 2.0) + std::abs(y - cy) / (c.h / 2.0);
            if (d <= 0.86) c.Set(x, y, 255, 255, 255, d > 0.72 ? 255 : 165);
        }
    return c;
}

// A frame description: one frame per entry, each one piece of size x size taken at column
// `columns[i]` of part picture `parts[i]`.
std::string FrameXml(const char* name, int32_t size, int32_t msPerFrame, const std::vector<int32_t>& columns,
                     const std::vector<int32_t>& parts) {
    std::string s = "<?xml version=\"1.0\"?>\r\n";
    s += "<animation name=\"" + std::string(name) + "\" frames=\"" + std::to_string(columns.size()) + "\" ms=\"" +
         std::to_string(msPerFrame) + "\">\r\n";
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string n = std::to_string(size);
        s += "  <frame>\r\n    <piece x=\"" + std::to_string(columns[i]) + "\" y=\"0\" w=\"" + n + "\" h=\"" + n +
             "\" r=\"0\" fx=\"0\" fy=\"0\" fw=\"" + n + "\" fh=\"" + n + "\" part=\"" + std::to_string(parts[i]) +
             "\"/>\r\n  </frame>\r\n";
    }
    return s + "</animation>\r\n";
}

}  // namespace

bool WritePictures(const Context& ctx) {
    const std::string data = ctx.runDir + "/data/";
    const std::string sample = data + "sample/";
    bool ok = SavePng(data + "board_outborder.png", FramePicture(), true);
    for (int32_t i = 0; i < 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "bubble%02d.png", i + 1);
        ok = SavePng(data + name, Bubble(i), true) && ok;
    }
    ok = SaveJpeg(data + "white.jpg", White()) && ok;
    ok = SavePng(data + "tile.png", CellTile(), true) && ok;
    ok = SavePng(data + "road_mark.png", CellMark(), true) && ok;
    ok = SavePng(sample + "leaf.png", Leaf(), true) && ok;
    const Canvas stone = Stone();
    ok = SaveJpeg(sample + "stone.jpg", stone) && ok;
    ok = SaveAlphaTga(sample + "_stone.tga", stone) && ok;
    ok = SaveColourTga(sample + "crate.tga", Crate()) && ok;

    // One picture cut into four frames by its description.
    const Canvas flames = Flames(4, 32);
    ok = SavePng(sample + "flame.png", flames, true) && ok;
    ok = WriteTextFile(sample + "flame.xml", FrameXml("flame", 32, 100, {0, 32, 64, 96}, {0, 0, 0, 0})) && ok;

    // No spark.png: each frame is a part picture of its own, spark_00.png to spark_02.png.
    const Canvas sparks = Flames(3, 16);
    for (int32_t i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "spark_%02d.png", i);
        ok = SavePng(sample + name, SliceCanvas(sparks, i * 16, 16), true) && ok;
    }
    ok = WriteTextFile(sample + "spark.xml", FrameXml("spark", 16, 80, {0, 0, 0}, {0, 1, 2})) && ok;
    return ok;
}

}  // namespace datagen
