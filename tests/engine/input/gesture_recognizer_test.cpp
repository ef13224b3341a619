// The touch gesture recogniser: what a finger's path makes, as tables of
// movements (millimetres, screen y downwards) and times.
#include "engine/input/gesture_recognizer.h"

#include <gtest/gtest.h>

#include <optional>

using engine::Gesture;
using engine::GestureRecognizer;

namespace {

struct Stroke {
    const char* what;
    float dx, dy;    // from the touch-down point to the lift, mm
    double seconds;  // down to lift
    std::optional<Gesture> expected;
};

// Default settings: swipe from 6 mm within 0.5 s; tap within 3 mm and 0.3 s.
const Stroke kStrokes[] = {
    {"up", 0, -8, 0.1, Gesture::SwipeUp},
    {"down", 0, 8, 0.1, Gesture::SwipeDown},
    {"left", -8, 0, 0.1, Gesture::SwipeLeft},
    {"right", 8, 0, 0.1, Gesture::SwipeRight},
    {"just far enough", 6, 0, 0.1, Gesture::SwipeRight},
    {"just short", 5.9f, 0, 0.1, std::nullopt},
    {"between tap and swipe", 4, 0, 0.1, std::nullopt},
    {"mostly up, a little right", 3, -7, 0.1, Gesture::SwipeUp},
    {"mostly right, a little up", 7, -6.9f, 0.1, Gesture::SwipeRight},
    {"exact diagonal counts as vertical", 5, 5, 0.1, Gesture::SwipeDown},
    {"exact diagonal up-left", -5, -5, 0.1, Gesture::SwipeUp},
    {"swipe at the time limit", 0, -8, 0.5, Gesture::SwipeUp},
    {"slow drag", 0, -8, 0.51, std::nullopt},
    {"tap", 0, 0, 0.1, Gesture::Tap},
    {"tap that wobbles", 2, -2, 0.1, Gesture::Tap},
    {"tap wobbling too far", 2.5f, -2.5f, 0.1, std::nullopt},
    {"tap at the time limit", 0, 0, 0.3, Gesture::Tap},
    {"long press", 0, 0, 0.31, std::nullopt},
};

}  // namespace

TEST(GestureRecognizerTest, StrokesMakeTheirGestures) {
    for (const Stroke& s : kStrokes) {
        GestureRecognizer r;
        r.down(1, 20, 40, 10.0);
        EXPECT_EQ(r.up(1, 20 + s.dx, 40 + s.dy, 10.0 + s.seconds), s.expected) << s.what;
    }
}

TEST(GestureRecognizerTest, ASwipeFiresOnceWhileTheFingerMovesAndNotAgainAtTheLift) {
    GestureRecognizer r;
    r.down(7, 0, 0, 0);
    EXPECT_EQ(r.move(7, 0, -3, 0.03), std::nullopt);
    EXPECT_EQ(r.move(7, 0, -6.5f, 0.06), Gesture::SwipeUp);
    EXPECT_EQ(r.move(7, 9, -6.5f, 0.08), std::nullopt);  // turning right later is the same touch
    EXPECT_EQ(r.up(7, 9, -6.5f, 0.1), std::nullopt);
}

TEST(GestureRecognizerTest, ATapThatStrayedAndCameBackIsNoTap) {
    GestureRecognizer r;
    r.down(1, 0, 0, 0);
    r.move(1, 4, 0, 0.05);  // past the tap distance, short of a swipe
    EXPECT_EQ(r.up(1, 0, 0, 0.1), std::nullopt);
}

TEST(GestureRecognizerTest, FingersAreFollowedApartAndUnknownOnesAreIgnored) {
    GestureRecognizer r;
    r.down(1, 0, 0, 0);
    r.down(2, 30, 30, 0);
    EXPECT_EQ(r.move(2, 38, 30, 0.1), Gesture::SwipeRight);
    EXPECT_EQ(r.up(1, 0, 0, 0.1), Gesture::Tap);
    EXPECT_EQ(r.up(3, 0, 0, 0.1), std::nullopt);  // never went down
    r.down(4, 0, 0, 0);
    r.cancel(4);
    EXPECT_EQ(r.up(4, 0, 0, 0.05), std::nullopt);
}

TEST(GestureRecognizerTest, PixelsBecomeMillimetresByTheDisplayDensity) {
    EXPECT_FLOAT_EQ(engine::pixelsToMm(160, 160), 25.4f);
    EXPECT_FLOAT_EQ(engine::pixelsToMm(480, 480), 25.4f);
    EXPECT_FLOAT_EQ(engine::pixelsToMm(160, 0), 25.4f);  // unknown density: 160
    EXPECT_FLOAT_EQ(engine::pixelsToMm(160, -1), 25.4f);
    // The same 6 mm swipe is 38 pixels on a 160 dpi screen and 95 at 400 dpi.
    GestureRecognizer r;
    r.down(1, 0, 0, 0);
    EXPECT_EQ(r.up(1, engine::pixelsToMm(95, 400), 0, 0.1), Gesture::SwipeRight);
    r.down(1, 0, 0, 0);
    EXPECT_EQ(r.up(1, engine::pixelsToMm(90, 400), 0, 0.1), std::nullopt);
}
