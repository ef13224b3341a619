#include "engine/gfx/png_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/gfx/checksums.h"
#include "png_test_reader.h"
#include "temp_dir.h"

using namespace engine;

namespace {

std::span<const std::uint8_t> bytesOf(const char* s) {
    return {reinterpret_cast<const std::uint8_t*>(s), std::strlen(s)};
}

std::vector<std::uint8_t> pixelBytes(const Image& img) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(img.pixels().data());
    return {p, p + img.pixels().size() * 4};
}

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

TEST(Checksums, KnownValuesAndPieces) {
    EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32({}), 0u);
    EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(adler32({}), 1u);
    // Fed in pieces gives the same result as in one go.
    const auto all = bytesOf("123456789");
    EXPECT_EQ(crc32(all.subspan(4), crc32(all.first(4))), crc32(all));
    EXPECT_EQ(adler32(all.subspan(4), adler32(all.first(4))), adler32(all));
    // Long input crosses the Adler-32 modulo interval.
    std::vector<std::uint8_t> big(100000, 0xFF);
    std::uint32_t a = 1, b = 0;
    for (auto v : big) a = (a + v) % 65521, b = (b + a) % 65521;
    EXPECT_EQ(adler32(big), (b << 16) | a);
}

TEST(Deflate, RoundTripsInBothModes) {
    std::vector<std::vector<std::uint8_t>> inputs = {
        {},
        {42},
        {1, 2},
        std::vector<std::uint8_t>(1000, 7),        // one long run: overlapping matches
        std::vector<std::uint8_t>(65535, 3),       // exactly one full stored block
        std::vector<std::uint8_t>(65536 + 17, 9),  // spills into a second stored block
    };
    std::vector<std::uint8_t> text;
    for (int i = 0; i < 3000; ++i) text.push_back("hop the frog, hop! "[i % 19]);
    inputs.push_back(text);
    std::mt19937 rng(5);
    std::vector<std::uint8_t> random(200000);
    for (auto& v : random) v = static_cast<std::uint8_t>(rng() % 7);  // matches at many distances
    inputs.push_back(random);
    // Every byte value, so literals 144..255 (9-bit codes) are exercised.
    std::vector<std::uint8_t> all;
    for (int r = 0; r < 3; ++r) {
        for (int v = 0; v < 256; ++v) all.push_back(static_cast<std::uint8_t>(v));
    }
    inputs.push_back(all);

    for (const auto& in : inputs) {
        for (auto mode : {DeflateMode::Stored, DeflateMode::FixedHuffman}) {
            SCOPED_TRACE("size " + std::to_string(in.size()) + " mode " +
                         std::to_string(static_cast<int>(mode)));
            const auto z = zlibCompress(in, mode);
            EXPECT_EQ(gfx_test::inflateZlib(z), in);
        }
    }
    EXPECT_LT(zlibCompress(text).size(), text.size() / 10);
}

TEST(PngWriter, EncodedFilesAreValidAndHoldTheImage) {
    struct Case {
        const char* name;
        Image image;
    };
    Image threeByTwo(3, 2);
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
        {"300x300 noise", noise(300, 300, 3)},  // raw data needs several stored blocks
    };
    for (const auto& c : cases) {
        for (auto mode : {DeflateMode::Stored, DeflateMode::FixedHuffman}) {
            SCOPED_TRACE(std::string(c.name) +
                         (mode == DeflateMode::Stored ? " stored" : " fixed"));
            const auto file = encodePng(c.image, mode);
            const auto png = gfx_test::decodePng(file);
            EXPECT_EQ(png.width, c.image.width());
            EXPECT_EQ(png.height, c.image.height());
            EXPECT_EQ(png.chunkTypes, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
            EXPECT_EQ(png.rgba, pixelBytes(c.image));
        }
    }
}

TEST(PngWriter, FixedHuffmanShrinksFlatPictures) {
    const Image frame = pattern(540, 960);
    EXPECT_LT(encodePng(frame).size(), pixelBytes(frame).size() / 20);
}

TEST(PngWriter, EmptyImageIsRejected) {
    EXPECT_THROW(encodePng(Image()), std::invalid_argument);
    EXPECT_THROW(encodePng(Image(0, 5)), std::invalid_argument);
}

TEST(PngWriter, WritesTheEncodedBytesToAFile) {
    gfx_test::TempDir dir;
    const Image img = pattern(20, 10);
    const auto path = dir.path() / "shot.png";
    std::string error = "untouched";
    ASSERT_TRUE(writePng(img, path, &error));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> onDisk{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(onDisk, encodePng(img));
    // Overwrites an existing file.
    ASSERT_TRUE(writePng(Image(1, 1), path, nullptr));
    EXPECT_EQ(std::filesystem::file_size(path), encodePng(Image(1, 1)).size());
}

TEST(PngWriter, FailuresReportThePath) {
    gfx_test::TempDir dir;
    const auto badPath = dir.path() / "no_such_folder" / "shot.png";
    std::string error;
    EXPECT_FALSE(writePng(Image(2, 2), badPath, &error));
    EXPECT_NE(error.find(badPath.string()), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(writePng(Image(), dir.path() / "empty.png", &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "empty.png"));
}
