/*
 * Compares rendered pictures with stored PNG files and keeps copies of test output, using libpng's
 * simplified interface. A comparison first keeps a copy if an output folder is set, then either
 * rewrites the golden or reads it and checks size before pixels. Each failed comparison also
 * writes the actual picture to the build folder, so it can be viewed beside the golden. Pixels are
 * packed RGB bytes without row padding throughout, which the index arithmetic relies on.
 */
#include "tests/engine/graphics/golden_image.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace golden {
namespace {

bool ReadPng(const std::string& path, Image* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set between the two read calls: it makes libpng convert whatever the file holds to RGB, and
    // PNG_IMAGE_SIZE depends on it. A 160 x 120 picture needs 160 x 120 x 3 = 57600 bytes.
    image.format = PNG_FORMAT_RGB;
    out->width = image.width;
    out->height = image.height;
    out->rgb.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, out->rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

bool WritePng(const std::string& path, const Image& picture) {
    // This overload throws if the folders cannot be made, unlike the one in OutputPath, which
    // takes an error code.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 means tightly packed rows, so the picture must hold width x height x 3
    // bytes.
    return png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

}  // namespace

namespace {
// The path of a kept output file, empty without KH_OUTPUT_DIR; the folder is made.
std::string OutputPath(const std::string& fileName) {
    const char* dir = std::getenv("KH_OUTPUT_DIR");
    if (!dir || !*dir) return {};
    // A failure to make the folder is not reported here; the path is returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return (std::filesystem::path(dir) / fileName).string();
}
}  // namespace

void KeepOutput(const std::string& fileName, const std::string& bytes) {
    const std::string path = OutputPath(fileName);
    if (path.empty()) return;
    // Binary mode keeps the bytes unchanged for a file by file comparison, and truncating replaces
    // what an earlier run left.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

::testing::AssertionResult MatchesGolden(const Image& actual, const std::string& name, int tolerance,
                                         uint32_t strayPixels) {
    // Done before any comparison, so passing, failing and updating runs all try to keep a copy.
    if (const std::string kept = OutputPath(name + ".png"); !kept.empty()) WritePng(kept, actual);
    const std::string goldenPath = std::string(KH_SOURCE_DIR) + "/tests/golden/" + name + ".png";
    const std::string actualPath = std::string(KH_BINARY_DIR) + "/golden-actual/" + name + ".png";
    const char* update = std::getenv("KH_UPDATE_GOLDEN");
    // Only the exact value 1 updates; any other value goes on to the comparison.
    if (update && std::string(update) == "1") {
        if (!WritePng(goldenPath, actual)) return ::testing::AssertionFailure() << "cannot write " << goldenPath;
        return ::testing::AssertionSuccess() << "golden written";
    }
    Image expected;
    if (!ReadPng(goldenPath, &expected)) {
        WritePng(actualPath, actual);
        return ::testing::AssertionFailure() << "no golden " << goldenPath << "; actual written to " << actualPath
                                             << " (KH_UPDATE_GOLDEN=1 makes it the golden)";
    }
    // Must come before the pixel loop, which uses one index for both pictures.
    if (expected.width != actual.width || expected.height != actual.height) {
        WritePng(actualPath, actual);
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << " against "
                                             << expected.width << "x" << expected.height << "; see " << actualPath;
    }
    uint32_t stray = 0, firstX = 0, firstY = 0;
    for (uint32_t i = 0; i < actual.width * actual.height; ++i) {
        for (int c = 0; c < 3; ++c) {
            // The tolerance is inclusive: at 10, a channel of 100 against 110 passes and 111 does
            // not.
            if (std::abs(int(actual.rgb[i * 3 + c]) - int(expected.rgb[i * 3 + c])) > tolerance) {
                if (stray++ == 0) {
                    // Rows follow one another, so at a width of 160 index 325 is x = 5, y = 2.
                    firstX = i % actual.width;
                    firstY = i / actual.width;
                }
                // A pixel counts once, however many of its channels are off.
                break;
            }
        }
    }
    if (stray > strayPixels) {
        WritePng(actualPath, actual);
        return ::testing::AssertionFailure() << stray << " pixels differ from " << goldenPath << ", the first at ("
                                             << firstX << ", " << firstY << "); actual written to " << actualPath;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace golden
