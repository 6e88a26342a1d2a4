#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"
#include "engine/files/ini_cache.h"
#include "engine/graphics/font.h"
#include "engine/platform/key_state.h"
#include "engine/platform/window.h"
#include "engine/ui/ui_wnd.h"
#include "tests/engine/graphics/gfx_test_support.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace ui_test {

// A window that counts what reaches it and answers with fixed results.
class ProbeWnd : public UIWnd {
public:
    int32_t OnKeyDown(int32_t, int32_t) override {
        ++keys;
        return keyResult;
    }
    int32_t OnChar(int32_t, int32_t) override {
        ++chars;
        return 1;
    }
    // Records the call and does not pass it on to children, so nested windows under a probe never
    // appear in the list.
    int32_t Draw() override {
        drawOrder().push_back(this);
        return drawResult;
    }
    void Refresh() override { ++refreshes; }
    // One list serves all probes, so the order across siblings can be compared. It holds bare
    // pointers that may outlive their windows: compare them, but do not follow them after a window
    // is destroyed.
    static std::vector<UIWnd*>& drawOrder() {
        static std::vector<UIWnd*> order;
        return order;
    }
    int32_t keys = 0, chars = 0, refreshes = 0;
    // By default a key is taken (1) and a draw does not cover the frame (0), so the siblings
    // behind it are drawn too.
    int32_t keyResult = 1, drawResult = 0;
};

// A parent that keeps the windows reporting themselves.
class CommandSink : public UIWnd {
public:
    int32_t OnCommand(UIWnd* sender) override {
        reports.push_back(sender);
        return 1;
    }
    // The senders are not owned, and repeated reports stay as separate entries in order of
    // arrival.
    std::vector<UIWnd*> reports;
};

// Each test runs in a fresh current folder with the recording graphics device, its log lines
// caught. Layouts and pictures are written into the folder.
class UiTest : public gfx_test::RecordingGraphics {
protected:
    void SetUp() override {
        RecordingGraphics::SetUp();
        ASSERT_EQ(Init(), 0);
        dir_ = fixtures::MakeTempFolder();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        // Tests reuse names such as ui.ini in different folders. Without emptying the ini cache
        // and the folder listings, a test could read the text of an earlier one.
        iniFreeAll();
        fileForgetListings();
        Logs().clear();
        // The lambda captures nothing, so it converts to a plain function pointer; this is why
        // Logs is static.
        filesSetLogSink([](const char* line) { Logs().emplace_back(line); });
        SetShiftHeldForTests(0);
        ProbeWnd::drawOrder().clear();
    }
    void TearDown() override {
        SetShiftHeldForTests(-1);
        filesSetLogSink(nullptr);
        iniFreeAll();
        fileForgetListings();
        // The process has to leave the folder before it is deleted, as Windows refuses to remove a
        // current directory. The error_code form keeps a failed removal from throwing out of
        // TearDown.
        std::filesystem::current_path(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        RecordingGraphics::TearDown();
    }
    static std::vector<std::string>& Logs() {
        static std::vector<std::string> lines;
        return lines;
    }
    static bool Logged(const std::string& part) {
        for (const std::string& l : Logs())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    static void WriteText(const std::string& path, const std::string& text) {
        // Binary mode keeps the \r\n in the layouts as written; text mode on Windows would turn it
        // into \r\r\n.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // An opaque w x h PNG in the current folder.
    static void WritePicture(const std::string& path, int32_t w, int32_t h) {
        // PNG colour type 6 at depth 8 uses four bytes per pixel, so a 48 x 16 picture needs 3072
        // bytes.
        std::vector<uint8_t> rows(static_cast<size_t>(w * h * 4), 200);
        fixtures::WriteFile((std::filesystem::current_path() / path).string(), fixtures::EncodePng(w, h, 6, 8, rows));
    }
    // A font whose glyphs a-z, A-Z and the space are `advance` wide, in a picture of two bands.
    static FontRecord* MakeFont(int32_t advance = 10, int32_t lineHeight = 20) {
        auto* font = new FontRecord();
        gfx_test::MakePicture(static_cast<int16_t>(advance * 60), static_cast<int16_t>(2 * lineHeight), font);
        // The header announces 53 glyphs: the space and 26 letters in two cases. Each glyph line
        // gives the character code, x, y and width. With an advance of 10 the space sits at 0, 'a'
        // at 10, 'A' at 270 and 'Z' at 520. The count has to match the lines appended below.
        std::string fh = "0 " + std::to_string(lineHeight) + " 53\n32 0 0 " + std::to_string(advance) + "\n";
        for (int32_t i = 0; i < 26; ++i) {
            fh += std::to_string('a' + i) + " " + std::to_string((i + 1) * advance) + " 0 " + std::to_string(advance) +
                  "\n";
            fh += std::to_string('A' + i) + " " + std::to_string((i + 27) * advance) + " 0 " + std::to_string(advance) +
                  "\n";
        }
        fontParseMetrics(font, reinterpret_cast<const uint8_t*>(fh.data()), static_cast<int32_t>(fh.size()));
        return font;
    }
    std::string dir_;
    std::filesystem::path previous_;
};

// Puts y in the upper 16 bits and x in the lower, as mouse messages do. The mask keeps the sign
// bits of a negative x from overwriting y. For example, Packed(160, 5) is 5 * 65536 + 160 =
// 327840.
inline int32_t Packed(int32_t x, int32_t y) { return y << 16 | (x & 0xFFFF); }

}  // namespace ui_test
