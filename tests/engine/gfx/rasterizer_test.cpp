/*
 * Checks sprite drawing, rectangle filling and blending on small images. The first tests compare
 * exact pixels and bounding boxes worked out by hand, many of them in a shared 18x32 frame. The
 * later ones use random input and compare the result with slow, direct versions of the same rules:
 * referenceDraw for sprite transforms and blendOver for runs of pixels. One rule explains the
 * expected boxes throughout: a target pixel is covered when its centre lies inside the shape.
 */
#include "engine/gfx/rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace engine;

namespace {

// Opaque, so blended results keep alpha 255 and can be compared directly.
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kR{255, 0, 0, 255}, kG{0, 255, 0, 255}, kB{0, 0, 255, 255}, kW{255, 255, 255, 255};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
    friend bool operator==(const Box&, const Box&) = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.x0 << "," << b.x1 << ")x[" << b.y0 << "," << b.y1 << ")";
}

// Bounding box and count of pixels that differ from the background.
Box inkBox(const Image& img, Rgba8 background, int* count = nullptr) {
    // Starts inside out so that the first differing pixel sets all sides. Ink of the same colour
    // as the background goes unnoticed, so tests must pick colours that differ.
    Box b{img.width(), img.height(), 0, 0};
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == background) continue;
            ++n;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1),
                 std::max(b.y1, y + 1)};
        }
    }
    // Comparing the count with the area of the box reveals holes that the box alone would hide.
    if (count) *count = n;
    return n ? b : Box{};
}

// A 2x2 sprite, one unit per pixel: red green on top, blue white below.
Sprite quad() {
    Sprite s;
    s.name = "quad";
    s.image = Image(2, 2);
    s.image.setPixel(0, 0, kR);
    s.image.setPixel(1, 0, kG);
    s.image.setPixel(0, 1, kB);
    s.image.setPixel(1, 1, kW);
    // With the frame's 2 pixels per unit, the sprite covers 4x4 target pixels.
    s.pixelsPerUnit = 1;
    return s;
}

// An 18x32 frame at 2 pixels per world unit; world (0, 0) is pixel corner (9, 16).
struct SmallFrame : ::testing::Test {
    // gtest builds a new fixture for each test, so the frame starts out black. Within one test,
    // earlier ink stays until fill is called.
    Image target{18, 32, kBlack};
    CameraView view{OrthoCamera{{0, 0}, 8}, 18, 32};
};

}  // namespace

TEST_F(SmallFrame, SpriteLandsOnExpectedPixels) {
    drawSprite(target, view, quad(), {});
    int count = 0;
    // The default pivot is the sprite's centre, so the 4x4 block extends 2 pixels to each side of
    // (9, 16).
    EXPECT_EQ(inkBox(target, kBlack, &count), (Box{7, 14, 11, 18}));
    EXPECT_EQ(count, 16);
    // Each sprite pixel is a crisp 2x2 block.
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            EXPECT_EQ(target.pixel(7 + dx, 14 + dy), kR);
            EXPECT_EQ(target.pixel(9 + dx, 14 + dy), kG);
            EXPECT_EQ(target.pixel(7 + dx, 16 + dy), kB);
            EXPECT_EQ(target.pixel(9 + dx, 16 + dy), kW);
        }
    }
}

TEST_F(SmallFrame, FlipsRotationsAndMirrorsMoveThePixels) {
    struct Case {
        const char* what;
        SpriteDrawParams params;
        Rgba8 topLeft, topRight, bottomLeft, bottomRight;
    };
    SpriteDrawParams flipX, flipY, rot90, rotMinus90, rot180, rot450, mirror, both;
    flipX.flipX = true;
    flipY.flipY = true;
    rot90.rotationDeg = 90;
    rotMinus90.rotationDeg = -90;
    rot180.rotationDeg = 180;
    rot450.rotationDeg = 450;
    mirror.scale = {-1, 1};
    both.flipX = true;
    both.rotationDeg = 90;
    // The last case fixes the order of the steps. Flipping first gives green red over white blue,
    // and the turn then puts red at the top left and green at the bottom left. Turning before
    // flipping would put white at the top left.
    const Case cases[] = {
        {"none", {}, kR, kG, kB, kW},
        {"flipX", flipX, kG, kR, kW, kB},
        {"flipY", flipY, kB, kW, kR, kG},
        {"rotate 90 ccw", rot90, kG, kW, kR, kB},
        {"rotate 90 cw", rotMinus90, kB, kR, kW, kG},
        {"rotate 180", rot180, kW, kB, kG, kR},
        {"rotate 450", rot450, kG, kW, kR, kB},
        {"scale -1", mirror, kG, kR, kW, kB},
        {"flipX then rotate 90", both, kR, kB, kG, kW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target.fill(kBlack);
        drawSprite(target, view, quad(), c.params);
        int count = 0;
        EXPECT_EQ(inkBox(target, kBlack, &count), (Box{7, 14, 11, 18}));
        EXPECT_EQ(count, 16);
        // The four outer corners each lie in a different sprite pixel's 2x2 block, so together
        // they show the whole arrangement.
        EXPECT_EQ(target.pixel(7, 14), c.topLeft);
        EXPECT_EQ(target.pixel(10, 14), c.topRight);
        EXPECT_EQ(target.pixel(7, 17), c.bottomLeft);
        EXPECT_EQ(target.pixel(10, 17), c.bottomRight);
    }
}

TEST_F(SmallFrame, PositionPivotScaleAndSquashPlaceTheBlock) {
    struct Case {
        const char* what;
        Vec2 pivot;
        SpriteDrawParams params;
        Box want;
    };
    SpriteDrawParams at{.position = {2, -3}};
    SpriteDrawParams big{.scale = {2, 0.5f}};
    SpriteDrawParams squashed{.squashX = 0.5f};
    SpriteDrawParams squashedTurned{.rotationDeg = 90, .squashX = 0.5f};
    SpriteDrawParams turnedAboutCorner{.rotationDeg = 90};
    SpriteDrawParams mirroredAboutCorner{.scale = {-1, 1}};
    SpriteDrawParams flippedAboutCorner{.flipX = true};
    SpriteDrawParams subPixel{.position = {0.2f, 0}};   // 0.4 px: same pixel centres
    SpriteDrawParams nextPixel{.position = {0.3f, 0}};  // 0.6 px: one pixel on
    // World offsets double in pixels and y changes sign. Position (2, -3) puts the pivot at (9 +
    // 4, 16 + 6) = (13, 22), and with the pivot at the bottom left the block spans x 13 to 17 and
    // y 18 to 22. A negative scale mirrors about the pivot and so moves the block to its other
    // side, while a flip swaps the picture within the same rectangle.
    const Case cases[] = {
        {"pivot bottom-left at (2,-3)", {0, 0}, at, {13, 18, 17, 22}},
        {"pivot top-right", {1, 1}, {}, {5, 16, 9, 20}},
        {"scale 2 x 0.5", {0.5f, 0.5f}, big, {5, 15, 13, 17}},
        {"squash x", {0.5f, 0.5f}, squashed, {8, 14, 10, 18}},
        {"squash along the sprite's own x, then turn",
         {0.5f, 0.5f},
         squashedTurned,
         {7, 15, 11, 17}},
        {"turn about the pivot", {0, 0}, turnedAboutCorner, {5, 12, 9, 16}},
        {"negative scale mirrors about the pivot", {0, 0}, mirroredAboutCorner, {5, 12, 9, 16}},
        {"flip stays in the rectangle", {0, 0}, flippedAboutCorner, {9, 12, 13, 16}},
        {"sub-pixel offset keeps the size", {0.5f, 0.5f}, subPixel, {7, 14, 11, 18}},
        {"over half a pixel moves by one", {0.5f, 0.5f}, nextPixel, {8, 14, 12, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target.fill(kBlack);
        Sprite s = quad();
        s.pivot = c.pivot;
        drawSprite(target, view, s, c.params);
        EXPECT_EQ(inkBox(target, kBlack), c.want);
    }
}

TEST(Rasterizer, TenPixelSpriteAtScaleTwoCoversPointTwoUnits) {
    Image target(90, 160, kBlack);
    const CameraView view({{0, 0}, 0.8f}, 90, 160);  // 100 px per unit
    // Keeps the default pixelsPerUnit, and the expected box depends on it: at 100, the size is 10
    // / 100 * 2 = 0.2 units.
    Sprite s;
    s.image = Image(10, 10, kW);
    s.pivot = {0, 0};
    drawSprite(target, view, s, {.scale = {2, 2}});
    int count = 0;
    // World (0, 0) is pixel corner (45, 80), and the sprite extends right and up from its pivot
    // there.
    EXPECT_EQ(inkBox(target, kBlack, &count), (Box{45, 60, 65, 80}));  // 0.2 units = 20 px
    EXPECT_EQ(count, 400);
}

TEST_F(SmallFrame, TintMultipliesAndItsAlphaBlends) {
    Sprite white;
    white.image = Image(2, 2, kW);
    white.pixelsPerUnit = 1;
    drawSprite(target, view, white, {.tint = {1, 0, 0, 0.5f}});
    // Tint alpha 0.5 becomes 128, and red over black then gives 255 * 128 / 255 = 128.
    EXPECT_EQ(target.pixel(8, 15), (Rgba8{128, 0, 0, 255}));

    target.fill(kB);
    drawSprite(target, view, white, {.tint = {0.5f, 1, 1, 0.5f}});
    // Red is tinted to 128 and then blended at alpha 128: 128 * 128 / 255 is about 64. Blue is
    // full in both layers and stays at 255.
    EXPECT_EQ(target.pixel(8, 15), (Rgba8{64, 128, 255, 255}));

    // Sprite alpha and tint alpha multiply.
    target.fill(kBlack);
    white.image.fill({255, 255, 255, 128});
    drawSprite(target, view, white, {.tint = {1, 1, 1, 0.5f}});
    EXPECT_NEAR(target.pixel(8, 15).r, 64, 1);

    // Invisible tint draws nothing.
    target.fill(kBlack);
    drawSprite(target, view, white, {.tint = {1, 1, 1, 0}});
    EXPECT_EQ(inkBox(target, kBlack), Box{});
}

TEST_F(SmallFrame, TransparentPixelsLeaveTheTarget) {
    Sprite s = quad();
    // The clear pixel keeps a green value, so a draw that ignored alpha would show.
    s.image.setPixel(1, 0, {0, 255, 0, 0});
    drawSprite(target, view, s, {});
    EXPECT_EQ(target.pixel(9, 14), kBlack);
    EXPECT_EQ(target.pixel(7, 14), kR);
}

TEST_F(SmallFrame, TilesMeetWithoutGapsOrOverlap) {
    // Half-transparent tiles at a fractional offset: a gap would show black,
    // an overlap a brighter pixel.
    Sprite s;
    s.image = Image(2, 2, {255, 255, 255, 128});
    s.pixelsPerUnit = 1;
    for (int k = 0; k < 4; ++k) {
        // The left edges fall at -0.4, 3.6, 7.6 and 11.6 pixels. Rounded by the pixel-centre rule,
        // they give columns 0, 4, 8 and 12, so each tile starts where the one before it ends.
        drawSprite(target, view, s, {.position = {-3.7f + 2.0f * k, 0.35f}});
    }
    int count = 0;
    const Box box = inkBox(target, kBlack, &count);
    EXPECT_EQ(box.x1 - box.x0, 16);
    EXPECT_EQ(box.y1 - box.y0, 4);
    EXPECT_EQ(count, 64);
    for (int x = box.x0; x < box.x1; ++x)
        EXPECT_EQ(target.pixel(x, box.y0), (Rgba8{128, 128, 128, 255}));
}

TEST_F(SmallFrame, RotatedSpriteKeepsItsArea) {
    Sprite s;
    s.image = Image(4, 4, kW);
    s.pixelsPerUnit = 1;
    drawSprite(target, view, s, {.rotationDeg = 45});
    int count = 0;
    const Box box = inkBox(target, kBlack, &count);
    // The area is exact on paper, but counting pixel centres along slanted edges can miss it by a
    // few.
    EXPECT_NEAR(count, 64, 6);       // 8 x 8 px square, turned
    EXPECT_GE(box.x1 - box.x0, 10);  // diagonal 11.3 px; the thin tips may miss centres
    EXPECT_LE(box.x1 - box.x0, 12);
    // The sum of both sides is twice the centre, 2 * 9 here and 2 * 16 below, which avoids halves.
    EXPECT_EQ(box.x0 + box.x1, 18);  // still centred on the pivot
    EXPECT_EQ(box.y0 + box.y1, 32);
}

TEST_F(SmallFrame, ClipsAtTheEdgesAndIgnoresDegenerateInput) {
    Sprite s;
    s.image = Image(4, 4, kW);
    s.pixelsPerUnit = 1;
    s.pivot = {0, 0};
    // The pivot lands at pixel (16, 4) and the sprite is 8 pixels square, so it would span x 16 to
    // 24 and y -4 to 4; 2x4 pixels remain after clipping.
    drawSprite(target, view, s, {.position = {3.5f, 6}});  // hangs over the top-right corner
    int count = 0;
    EXPECT_EQ(inkBox(target, kBlack, &count), (Box{16, 0, 18, 4}));
    EXPECT_EQ(count, 8);

    target.fill(kBlack);
    drawSprite(target, view, s, {.scale = {1e9f, 1e9f}});  // covers everything
    // The pivot is the sprite's bottom-left corner, so even a huge sprite fills just the part
    // right of and above (9, 16). Its far edges lie about 8e9 pixels away, more than a 32-bit int
    // can hold.
    EXPECT_EQ(inkBox(target, kBlack), (Box{9, 0, 18, 16}));
    target.fill(kBlack);
    // These four draws share one blank frame, since none of them may leave a mark: a NaN position,
    // a zero scale, a zero squash and a place far outside.
    drawSprite(target, view, s, {.position = {NAN, 0}});
    drawSprite(target, view, s, {.scale = {0, 1}});
    drawSprite(target, view, s, {.squashY = 0});
    drawSprite(target, view, s, {.position = {100, 100}});
    EXPECT_EQ(inkBox(target, kBlack), Box{});
}

TEST_F(SmallFrame, FillRectCoversPixelCentresInside) {
    // The point is the rectangle's centre, not a corner: 2 x 1 units become 4 x 2 pixels around
    // (9, 16).
    fillRect(target, view, {0, 0}, {2, 1}, {1, 0, 0, 1});
    int count = 0;
    EXPECT_EQ(inkBox(target, kBlack, &count), (Box{7, 15, 11, 17}));
    EXPECT_EQ(count, 8);
    EXPECT_EQ(target.pixel(7, 15), kR);

    target.fill(kB);
    // The sign of the size does not matter: height -1 covers the same rows, 15 and 16, as height
    // 1.
    fillRect(target, view, {-20, 0}, {100, -1}, {1, 1, 1, 0.5f});  // negative size, clipped
    EXPECT_EQ(inkBox(target, kB), (Box{0, 15, 18, 17}));
    EXPECT_EQ(target.pixel(0, 15), (Rgba8{128, 128, 255, 255}));

    target.fill(kBlack);
    fillRect(target, view, {0, 0}, {2, 2}, {1, 1, 1, 0});
    fillRect(target, view, {0, 0}, {NAN, 2}, {1, 1, 1, 1});
    EXPECT_EQ(inkBox(target, kBlack), Box{});
}

// Brute force from the documented order (flip, scale and squash, rotate,
// move): maps each target pixel centre back into the sprite. An unrotated (or
// half-turned) sprite covers the whole pixels whose centres it holds, with
// its texels spread evenly over them.
Image referenceDraw(Image target, const CameraView& view, const Sprite& s,
                    const SpriteDrawParams& p) {
    // The target was passed by value, so drawing here leaves the caller's image as it was. The
    // work is done in doubles to keep rounding well below a pixel.
    const double w = s.image.width(), h = s.image.height(), kPi = 3.14159265358979323846;
    const double c = std::cos(p.rotationDeg * kPi / 180), sn = std::sin(p.rotationDeg * kPi / 180);
    // Continuous pixel coordinates to continuous texel coordinates (u, row).
    auto toTexel = [&](double px, double py) {
        const double wx =
            view.camera().position.x - view.camera().halfWidth() + px / view.pixelsPerUnitX();
        const double wy =
            view.camera().position.y + view.camera().halfHeight - py / view.pixelsPerUnitY();
        // Undoes the draw from its last step to its first: subtract the position, turn back by the
        // angle, divide by scale and squash, and apply the flips last.
        const double dx = wx - p.position.x, dy = wy - p.position.y;
        const double lx = (c * dx + sn * dy) / (double(p.scale.x) * p.squashX);
        const double ly = (-sn * dx + c * dy) / (double(p.scale.y) * p.squashY);
        double u = lx * s.pixelsPerUnit + s.pivot.x * w;
        // The pivot counts from the bottom while image rows count from the top. So h - up is the
        // normal row, and a vertical flip simply leaves out that subtraction.
        double up = ly * s.pixelsPerUnit + s.pivot.y * h;  // from the bottom
        if (p.flipX) u = w - u;
        return std::pair<double, double>{u, p.flipY ? up : h - up};
    };
    // True for multiples of 180 degrees. Quarter turns take the general path, which samples at
    // each pixel centre.
    const bool axisAligned = std::fmod(p.rotationDeg, 180.0f) == 0;
    // Along one axis of an axis-aligned draw: the whole pixels covered and
    // the texel under pixel i, stepping in 16.16 fixed point from the first
    // covered pixel's centre (from the far end when mirrored).
    auto snapped = [](double t0, double t1, double extent, int i) {
        // The texel coordinate changes linearly, t0 at pixel 0 and t1 at pixel 1, so this solves
        // for the pixel positions where it equals 0 and extent. Mirroring swaps the two, hence the
        // min and max below.
        const double e0 = -t0 / (t1 - t0), e1 = (extent - t0) / (t1 - t0);  // texel edges in pixels
        // Gives the first pixel whose centre is at or past the edge: 7.4 gives 7 and 7.6 gives 8.
        const long long b = std::llround(std::ceil(std::min(e0, e1) - 0.5));
        const long long e = std::llround(std::ceil(std::max(e0, e1) - 0.5));
        // The -1 fails the range test in the main loop, so the pixel is skipped. An empty span
        // returns here for every i, which keeps the division by e - b from seeing zero.
        if (i < b || i >= e) return -1.0;
        const long long j = t1 > t0 ? i - b : e - 1 - i;
        // Two texels over four pixels give a step of 32768, half a texel. Starting at half a step,
        // the positions 16384, 49152, 81920 and 114688 shift down to texels 0, 0, 1 and 1.
        const long long step = (static_cast<long long>(extent) << 16) / (e - b);
        return std::min(double((step / 2 + j * step) >> 16), extent - 1);
    };
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            auto [u, row] = toTexel(x + 0.5, y + 0.5);
            if (axisAligned) {
                // In an axis-aligned draw the column depends on x and the row on y, so two samples
                // along each axis describe the mapping.
                u = snapped(toTexel(0, 0).first, toTexel(1, 0).first, w, x);
                row = snapped(toTexel(0, 0).second, toTexel(0, 1).second, h, y);
            }
            // Written as a negated test so that NaN coordinates are skipped too.
            if (!(u >= 0 && u < w && row >= 0 && row < h)) continue;
            Rgba8 t = s.image.pixel(int(u), int(row));
            const Rgba8 tint = toRgba8(p.tint);
            // Adding 127 before the division rounds to the nearest value: 200 * 128 / 255 is 100.4
            // and gives 100.
            auto m = [](int a, int b) { return std::uint8_t((a * b + 127) / 255); };
            t = {m(t.r, tint.r), m(t.g, tint.g), m(t.b, tint.b), m(t.a, tint.a)};
            target.blendPixel(x, y, t);
        }
    }
    return target;
}

TEST(Rasterizer, MatchesAReferenceMappingForRandomTransforms) {
    // The seed is fixed, so a failing trial number can be run again with the same standard
    // library.
    std::mt19937 rng(11);
    auto real = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    const CameraView view({{0.3f, -0.2f}, 4}, 45, 80);  // 5 px per unit
    for (int trial = 0; trial < 300; ++trial) {
        Sprite s;
        s.image = Image(1 + int(rng() % 5), 1 + int(rng() % 6));
        for (int y = 0; y < s.image.height(); ++y) {
            for (int x = 0; x < s.image.width(); ++x) {
                const auto v = rng();
                // Alpha is 0, 255 or 140, so clear, opaque and half-transparent texels all occur,
                // often side by side.
                s.image.setPixel(x, y,
                                 {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                  std::uint8_t(v % 3 == 0   ? 0
                                               : v % 3 == 1 ? 255
                                                            : 140)});
            }
        }
        s.pivot = {float(real(0, 1)), float(real(0, 1))};
        s.pixelsPerUnit = float(real(1, 4));
        SpriteDrawParams p;
        p.position = {float(real(-3, 3)), float(real(-6, 6))};
        const int kind = trial % 3;  // axis-aligned, quarter turns, any angle
        // The three kinds take turns, so unrotated sprites, exact quarter turns and free angles
        // get 100 trials each.
        p.rotationDeg = kind == 0 ? 0 : kind == 1 ? 90.0f * (rng() % 4) : float(real(-360, 360));
        // The size stays at or above about 0.3 so that no sprite collapses to nothing, and the
        // sign is drawn separately to cover mirroring.
        p.scale = {float(real(0.3, 3)) * (rng() % 2 ? 1 : -1),
                   float(real(0.3, 3)) * (rng() % 2 ? 1 : -1)};
        p.squashX = float(real(0.2, 1));
        p.squashY = rng() % 2 ? 1.0f : float(real(0.2, 1));
        p.flipX = rng() % 2;
        p.flipY = rng() % 2;
        p.tint = rng() % 2 ? Color{}
                           : Color{float(real(0, 1)), 1, float(real(0, 1)), float(real(0.2, 1))};

        Image target(45, 80, {10, 20, 30, 255});
        // The reference has to run first, because drawSprite changes target in place.
        const Image want = referenceDraw(target, view, s, p);
        drawSprite(target, view, s, p);
        int differ = 0;
        for (int i = 0; i < 45 * 80; ++i) differ += target.pixels()[i] != want.pixels()[i];
        // A pixel centre landing within rounding of an edge may go either way.
        EXPECT_LE(differ, 2) << "trial " << trial << " rotation " << p.rotationDeg;
    }
}

// Blending runs four pixels at a time where the target is opaque: every pixel
// still comes out exactly as blendOver makes it, opaque or not, at any offset.
TEST(Rasterizer, BlendedRunsMatchBlendOverPixelByPixel) {
    std::mt19937 rng(3);
    for (int trial = 0; trial < 200; ++trial) {
        // A width of 23 is no multiple of four, so runs can end with fewer than four pixels left.
        Image target(23, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 23; ++x) {
                const auto v = rng();
                // About one pixel in seven gets a random alpha. This breaks up the opaque
                // stretches, so groups of four with mixed alpha occur as well.
                target.setPixel(x, y,
                                {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                 std::uint8_t(v % 7 == 0 ? v >> 24 : 255)});
            }
        const auto v = rng();
        // Alpha lies between 1 and 254, so the colour is neither fully clear nor fully opaque and
        // every pixel in the run needs real blending.
        const Rgba8 colour{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                           std::uint8_t(1 + (v >> 24) % 254)};
        // Copied before the fill, so both versions start from the same pixels.
        Image want = target;
        ImageTarget t(target);
        // Starts range over 0 to 9 and lengths over 1 to 13, so x1 is at most 22 and the run stays
        // inside the image.
        const int x0 = int(rng() % 10), x1 = x0 + 1 + int(rng() % 13);
        t.fillPixels(x0, 0, x1, 3, colour);
        for (int y = 0; y < 3; ++y)
            for (int x = x0; x < x1; ++x) want.setPixel(x, y, blendOver(want.pixel(x, y), colour));
        // Compares whole images, so a write outside the run fails as well.
        ASSERT_EQ(target, want) << "trial " << trial;
    }
}
