/*
 * Encodes images and reads them back through libpng, so a separate implementation judges the
 * files. Small edge shapes, noise and a frame-like pattern go through encodePng, decodePng and
 * pixelBytes and must come back byte for byte. The file tests then compare what writePng leaves on
 * disk with encodePng's bytes, and check that failures return false with a message.
 */
#include "engine/gfx/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/support/temp_folder.h"

using namespace engine;

namespace {

struct DecodedPng {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Reads a PNG back through libpng, as RGBA8 whatever it holds.
DecodedPng decodePng(const std::vector<std::uint8_t>& file) {
    // libpng's simplified reader wants the struct zeroed and the version set before the first
    // call.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        throw std::runtime_error(png.message);
    // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from the format. The row
    // stride of 0 below means tightly packed rows, the layout pixelBytes gives.
    png.format = PNG_FORMAT_RGBA;
    DecodedPng out{int(png.width), int(png.height), std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    return out;
}

// Relies on a pixel being four bytes in the order r, g, b, a.
std::vector<std::uint8_t> pixelBytes(const Image& img) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(img.pixels().data());
    return {p, p + img.pixels().size() * 4};
}

// A fixed seed gives the same picture on each run. At 300x300 it is 360000 bytes, more than one
// stored deflate block (65535) can hold.
Image noise(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto v = rng();
            img.setPixel(x, y,
                         {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                          std::uint8_t(v >> 24)});
        }
    }
    return img;
}

// Flat areas, gradients and repeats: the kind of picture a game frame is.
Image pattern(int w, int h) {
    Image img(w, h, {20, 40, 60, 255});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((x / 8 + y / 8) % 3 == 0)
                img.setPixel(x, y, {std::uint8_t(x), std::uint8_t(y), 90, 200});
        }
    }
    return img;
}

}  // namespace

TEST(PngWriter, EncodedFilesAreValidAndHoldTheImage) {
    struct Case {
        const char* name;
        Image image;
    };
    Image threeByTwo(3, 2);
    // Full colour under alpha 128 and 1 would come back changed if the encoder premultiplied it.
    threeByTwo.setPixel(0, 0, {255, 0, 0, 255});
    threeByTwo.setPixel(1, 0, {0, 255, 0, 128});
    threeByTwo.setPixel(2, 1, {0, 0, 255, 1});
    const Case cases[] = {
        {"1x1 transparent", Image(1, 1)},
        {"1x1 opaque", Image(1, 1, {12, 34, 56, 255})},
        {"3x2 mixed", threeByTwo},
        {"1x9 column", noise(1, 9, 1)},
        {"7x5 noise", noise(7, 5, 2)},
        {"64x48 pattern", pattern(64, 48)},
        {"300x300 noise", noise(300, 300, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto png = decodePng(encodePng(c.image));
        EXPECT_EQ(png.width, c.image.width());
        EXPECT_EQ(png.height, c.image.height());
        EXPECT_EQ(png.rgba, pixelBytes(c.image));
    }
}

TEST(PngWriter, FlatPicturesCompress) {
    // 540 * 960 * 4 is 2073600 bytes, so the file must stay under 103680.
    const Image frame = pattern(540, 960);
    EXPECT_LT(encodePng(frame).size(), pixelBytes(frame).size() / 20);
}

TEST(PngWriter, EmptyImageIsRejected) {
    EXPECT_THROW(encodePng(Image()), std::invalid_argument);
    EXPECT_THROW(encodePng(Image(0, 5)), std::invalid_argument);
}

TEST(PngWriter, WritesTheEncodedBytesToAFile) {
    test_support::TempFolder dir;
    const Image img = pattern(20, 10);
    const auto path = dir.path() / "shot.png";
    std::string error = "untouched";
    ASSERT_TRUE(writePng(img, path, &error));
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator reads raw bytes; istream_iterator would skip those that look like white
    // space.
    const std::vector<std::uint8_t> onDisk{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(onDisk, encodePng(img));
    // Overwrites an existing file.
    ASSERT_TRUE(writePng(Image(1, 1), path, nullptr));
    // The new file is smaller than the old one, so an equal size shows that nothing of the old one
    // is left at the end.
    EXPECT_EQ(std::filesystem::file_size(path), encodePng(Image(1, 1)).size());
}

TEST(PngWriter, FailuresReportThePath) {
    test_support::TempFolder dir;
    const auto badPath = dir.path() / "no_such_folder" / "shot.png";
    std::string error;
    EXPECT_FALSE(writePng(Image(2, 2), badPath, &error));
    EXPECT_NE(error.find(badPath.string()), std::string::npos) << error;
    // Cleared so that the first failure's text cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(writePng(Image(), dir.path() / "empty.png", &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "empty.png"));
}
