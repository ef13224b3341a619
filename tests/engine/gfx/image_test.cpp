/*
 * Checks the pixel buffer and its colour arithmetic: bounds, conversion from float colours, and
 * blending with straight alpha. Blending is compared with the formula in doubles over pairs of
 * source and target alpha, while fully clear and fully opaque cases must match exactly.
 */
#include "engine/gfx/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace engine;

TEST(Image, SizePixelsAndBounds) {
    Image img(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(img.width(), 3);
    EXPECT_EQ(img.height(), 2);
    EXPECT_EQ(img.pixel(2, 1), (Rgba8{1, 2, 3, 4}));
    img.setPixel(2, 1, {9, 9, 9, 9});
    EXPECT_EQ(img.pixel(2, 1), (Rgba8{9, 9, 9, 9}));
    // Pixel (2, 1) in a 3-wide image is at index 1 * 3 + 2 = 5.
    EXPECT_EQ(img.pixels()[5], (Rgba8{9, 9, 9, 9}));  // row-major, top row first

    // Writes outside are clipped, reads outside are errors.
    const Image before = img;
    img.setPixel(-1, 0, {});
    img.setPixel(3, 0, {});
    img.blendPixel(0, 2, {255, 255, 255, 255});
    EXPECT_EQ(img, before);
    EXPECT_THROW(img.pixel(3, 0), std::out_of_range);
    EXPECT_THROW(img.pixel(0, -1), std::out_of_range);
    EXPECT_THROW(Image(-1, 4), std::invalid_argument);
    // A zero side is a valid empty image; a negative one throws.
    EXPECT_TRUE(Image(0, 4).empty());

    img.fill({5, 6, 7, 8});
    for (Rgba8 p : img.pixels()) EXPECT_EQ(p, (Rgba8{5, 6, 7, 8}));
}

TEST(Image, ToRgba8ClampsAndRounds) {
    EXPECT_EQ(toRgba8({0, 0.5f, 1, 1}), (Rgba8{0, 128, 255, 255}));
    // Values are clamped to 0..1 and NaN becomes 0; 0.2 * 255 gives 51.
    EXPECT_EQ(toRgba8({-1, 2, NAN, 0.2f}), (Rgba8{0, 255, 0, 51}));
}

TEST(Image, BlendOverMatchesStraightAlphaFormula) {
    const int alphas[] = {0, 1, 64, 128, 200, 254, 255};
    for (int sa : alphas) {
        for (int da : alphas) {
            const Rgba8 src{250, 10, 128, std::uint8_t(sa)}, dst{5, 240, 60, std::uint8_t(da)};
            const Rgba8 out = blendOver(dst, src);
            const double s = sa / 255.0, d = da / 255.0, a = s + d * (1 - s);
            SCOPED_TRACE("sa " + std::to_string(sa) + " da " + std::to_string(da));
            EXPECT_NEAR(out.a, a * 255, 1.0);
            // Two clear pixels have no defined colour, and the formula below would divide by zero.
            if (a == 0) continue;
            auto ch = [&](int sc, int dc) { return (sc * s + dc * d * (1 - s)) / a; };
            EXPECT_NEAR(out.r, ch(250, 5), 1.0);
            EXPECT_NEAR(out.g, ch(10, 240), 1.0);
            EXPECT_NEAR(out.b, ch(128, 60), 1.0);
        }
    }
    // The ends are exact.
    const Rgba8 dst{1, 2, 3, 77}, src{200, 100, 50, 255};
    EXPECT_EQ(blendOver(dst, Rgba8{9, 9, 9, 0}), dst);
    EXPECT_EQ(blendOver(dst, src), src);
    // Over a clear pixel the source bytes must survive unchanged, even at low alpha.
    EXPECT_EQ(blendOver(Rgba8{}, Rgba8{9, 8, 7, 6}), (Rgba8{9, 8, 7, 6}));
}
