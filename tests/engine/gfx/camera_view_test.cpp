/*
 * Checks the arithmetic that links a window, the 9:16 letterbox inside it and the camera's
 * rectangle in the world. The letterbox tests pair a table of exact results with a sweep over
 * window sizes. The view tests convert points in both directions and compare them with values
 * worked out by hand. The last test chains the two steps: a window pixel goes through the
 * letterbox into the view's own pixels, and from there to world units.
 */
#include "engine/gfx/camera_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace engine;

TEST(Letterbox, KnownWindows) {
    struct Case {
        int w, h;
        Letterbox want;
    };
    // The side that does not fill the window is rounded to the nearest pixel, and an odd spare
    // pixel goes to the right or bottom bar. For 1000x1000 the width is 562.5, so 563, and x is
    // (1000 - 563) / 2 = 218. A zero or negative side gives the default, empty letterbox.
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},  // exact 9:16
        {9, 16, {0, 0, 9, 16}},
        {1920, 1080, {656, 0, 608, 1080}},  // landscape: bars left and right
        {1000, 1000, {218, 0, 563, 1000}},
        {540, 1200, {0, 120, 540, 960}},  // taller than 9:16: bars top and bottom
        {1, 1, {0, 0, 1, 1}},
        {1, 100, {0, 49, 1, 2}},
        {100, 1, {49, 0, 1, 1}},
        {2, 1, {0, 0, 1, 1}},
        {0, 100, {}},
        {100, 0, {}},
        {-4, 50, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(computeLetterbox(c.w, c.h), c.want);
    }
}

TEST(Letterbox, AlwaysLargestCentredNineBySixteen) {
    for (int w = 1; w <= 120; ++w) {
        for (int h = 1; h <= 120; h += 7) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            const Letterbox b = computeLetterbox(w, h);
            ASSERT_FALSE(b.empty());
            EXPECT_TRUE(b.width == w || b.height == h);  // fills one side
            EXPECT_LE(b.x + b.width, w);
            EXPECT_LE(b.y + b.height, h);
            EXPECT_GE(b.x, 0);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(std::abs((w - b.width) - 2 * b.x), 1);  // bars differ by at most a pixel
            EXPECT_LE(std::abs((h - b.height) - 2 * b.y), 1);
            // Within rounding of 9:16, unless clamped to 1 pixel.
            if (b.width > 1 && b.height > 1) {
                // Half a pixel of rounding in the width shifts this difference by 8, and half a
                // pixel in the height by 4.5, so 9 allows for one rounded side.
                EXPECT_LE(std::abs(b.width * 16.0 - b.height * 9.0), 9.0);
            }
        }
    }
}

TEST(CameraView, MapsTheCameraRectangleOntoTheViewport) {
    // Half height 8 gives 16 units over 960 pixels, or 60 pixels per unit. The rectangle runs from
    // x -1.5 to 7.5 and from y -10 to 6.
    const CameraView view({{3, -2}, 8}, 540, 960);
    EXPECT_FLOAT_EQ(view.camera().halfWidth(), 4.5f);
    EXPECT_FLOAT_EQ(view.pixelsPerUnitX(), 60);
    EXPECT_FLOAT_EQ(view.pixelsPerUnitY(), 60);
    struct Case {
        Vec2 world, pixel;
    };
    const Case cases[] = {
        {{3, -2}, {270, 480}},      // camera centre -> viewport centre
        {{-1.5f, 6}, {0, 0}},       // top-left corner
        {{7.5f, -10}, {540, 960}},  // bottom-right corner
        {{3, -1}, {270, 420}},      // y up in the world is y down in pixels
    };
    for (const auto& c : cases) {
        const Vec2 p = view.worldToPixel(c.world);
        EXPECT_NEAR(p.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(p.y, c.pixel.y, 1e-3);
        const Vec2 back = view.pixelToWorld(c.pixel);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
    }
    // Round trip at arbitrary points.
    for (float x = -7; x <= 9; x += 1.37f) {
        for (float y = -11; y <= 7; y += 2.11f) {
            const Vec2 back = view.pixelToWorld(view.worldToPixel({x, y}));
            EXPECT_NEAR(back.x, x, 1e-4);
            EXPECT_NEAR(back.y, y, 1e-4);
        }
    }
}

TEST(CameraView, RejectsBadCameraOrViewport) {
    EXPECT_THROW(CameraView({{0, 0}, 0}, 9, 16), std::invalid_argument);
    EXPECT_THROW(CameraView({{0, 0}, -1}, 9, 16), std::invalid_argument);
    EXPECT_THROW(CameraView({{0, 0}, NAN}, 9, 16), std::invalid_argument);
    EXPECT_THROW(CameraView({{0, 0}, INFINITY}, 9, 16), std::invalid_argument);
    EXPECT_THROW(CameraView({{0, 0}, 8}, -1, 16), std::invalid_argument);
    const CameraView minimised({{1, 2}, 8}, 0, 0);  // allowed: draws nothing
    // With no pixels there is no scale to divide by, so the result must be the camera position.
    EXPECT_EQ(minimised.pixelToWorld({0, 0}), (Vec2{1, 2}));
}

TEST(CameraView, WindowPixelsMapThroughTheLetterbox) {
    // A fixed 540x960 frame shown in a landscape window: scaled into the letterbox.
    const CameraView view({{0, 10}, 8}, 540, 960);
    const Letterbox box = computeLetterbox(1920, 1080);  // x 656, width 608
    const float scale = 608.0f / 540.0f;

    // Bars and off-window points are outside.
    EXPECT_FALSE(windowPixelToWorld(view, box, 655, 500));
    // The box is half-open: column 656 + 607 is the last one inside, 656 + 608 the first one
    // outside.
    EXPECT_FALSE(windowPixelToWorld(view, box, 656 + 608, 500));
    EXPECT_FALSE(windowPixelToWorld(view, box, 0, 0));
    EXPECT_FALSE(windowPixelToWorld(view, box, 900, -1));
    EXPECT_FALSE(windowPixelToWorld(view, box, 900, 1080));
    EXPECT_FALSE(windowToWorld(view, Letterbox{}, {0, 0}));

    // The letterbox edges are inside.
    const auto left = windowPixelToWorld(view, box, 656, 540);
    ASSERT_TRUE(left);
    // A window pixel stands for its centre, so the first column lies half a window pixel inside
    // the camera's left edge: 0.5 / scale frame pixels, divided by 60 pixels per unit.
    EXPECT_NEAR(left->x, -4.5f + 0.5f / scale / 60, 1e-4);
    const auto last = windowPixelToWorld(view, box, 656 + 607, 1079);
    ASSERT_TRUE(last);
    EXPECT_NEAR(last->x, 4.5f - 0.5f / scale / 60, 1e-4);
    EXPECT_NEAR(last->y, 2.0f + 0.5f / (1080.0f / 960.0f) / 60, 1e-4);

    // The letterbox centre is the camera; world -> window -> world round trips.
    const auto centre = windowToWorld(view, box, {656 + 304, 540});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 0, 1e-4);
    EXPECT_NEAR(centre->y, 10, 1e-4);
    // These points lie inside the camera rectangle, x -4.5 to 4.5 and y 2 to 18; outside it the
    // result would be empty.
    for (Vec2 w : {Vec2{1.25f, 12.5f}, Vec2{-4.4f, 2.1f}, Vec2{4.4f, 17.9f}}) {
        const auto back = windowToWorld(view, box, worldToWindow(view, box, w));
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, w.x, 1e-4);
        EXPECT_NEAR(back->y, w.y, 1e-4);
    }
}
