// GOctrl: shrink on wide playfields, wrap or removal at the far border,
// touch pass-through, the frame cycles and the collision log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/components/image_widget.h"
#include "game/hazards/GOctrl.h"
#include "hazard_world.h"

using namespace hazard_test;
using lilyhop::GOctrl;

namespace {

// expectScale is the factor applied to the starting scale, not the final scale.
struct WidthCase {
    float leftX, rightX;
    float expectScale;
};
void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << "borders " << c.leftX << ".." << c.rightX;
}

class LaneMoverWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(LaneMoverWidthTest, ShrinksToEightyFivePercentFromTenUnitsWide) {
    const WidthCase& c = GetParam();
    engine::World world;
    makeBorders(world, c.leftX, c.rightX);
    engine::SceneObject* car = world.createObject("Car");
    // Unequal x and y show that both are multiplied by the same factor and keep their proportion:
    // 0.4 and 0.2 become 0.34 and 0.17 on a wide field.
    car->setLocalScale({0.4f, 0.2f, 1});
    auto* mover = car->addComponent<GOctrl>();
    world.frame(kFrame);
    EXPECT_FLOAT_EQ(mover->scrWdth, c.rightX - c.leftX);
    EXPECT_FLOAT_EQ(car->localScale().x, 0.4f * c.expectScale);
    EXPECT_FLOAT_EQ(car->localScale().y, 0.2f * c.expectScale);
    EXPECT_FLOAT_EQ(car->localScale().z, 1);
}

// The limit is inclusive: exactly 10 units shrinks and 9.99 does not. The 0..9.99 case shows that
// the distance between the borders counts, not their place, and the 16 unit case that a wider
// field shrinks no further.
INSTANTIATE_TEST_SUITE_P(Widths, LaneMoverWidthTest,
                         ::testing::Values(WidthCase{-5, 5, 0.85f}, WidthCase{-5, 4.99f, 1},
                                           WidthCase{0, 9.99f, 1}, WidthCase{-8, 8, 0.85f}));

TEST(LaneMover, ImageNeverCatchesTouches) {
    engine::World world;
    engine::SceneObject* car = world.createObject("Car");
    auto* img = car->addComponent<engine::ImageWidget>();
    // Makes sure the flag starts out true, so the final check proves that GOctrl cleared it.
    ASSERT_TRUE(img->raycastTarget);
    car->addComponent<GOctrl>();
    world.frame(kFrame);
    EXPECT_FALSE(img->raycastTarget);
}

struct EdgeCase {
    const char* what;
    bool left, isLeftSnake, isRightSnake;
    float x;
    bool removed;
    // Rows that expect removal hold 0 here, and the test does not read it.
    float expectX;  // when kept
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.what;
}

class LaneMoverEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// Borders at -5 and 5; one frame.
TEST_P(LaneMoverEdgeTest, SnakeFlagsOnlyActAtTheBorderTheObjectDriftsTowards) {
    const EdgeCase& c = GetParam();
    engine::World world;
    makeBorders(world, -5, 5);
    engine::SceneObject* o = world.createObject("Snake");
    // The object is put at or past a border directly, so one frame is enough to decide between
    // wrapping, removal and staying.
    o->setPosition({c.x, 1, 90});
    auto* mover = o->addComponent<GOctrl>();
    mover->left = c.left;
    mover->isLeftSnake = c.isLeftSnake;
    mover->isRightSnake = c.isRightSnake;
    // Taken before the frame so the test can ask whether the object still exists; `o` may be used
    // afterwards only if it was kept.
    engine::ObjectRef ref(o);
    world.frame(kFrame);
    ASSERT_EQ(ref.get() == nullptr, c.removed) << c.what;
    if (!c.removed) {
        EXPECT_FLOAT_EQ(o->position().x, c.expectX) << c.what;
        EXPECT_FLOAT_EQ(o->position().y, 1) << c.what;
    }
}

// Reaching a border exactly already counts, as at -5 and 5. A wrap lands on the opposite border
// itself: from -5.5 the object goes to 5, with the half unit of overshoot dropped. The snake at 6
// drifts left, so the right border behind it does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaneMoverEdgeTest,
    ::testing::Values(EdgeCase{"left snake at the left border", true, true, false, -5, true, 0},
                      EdgeCase{"left snake drifting right wraps", false, true, false, 5, false, -5},
                      EdgeCase{"right snake at the right border", false, false, true, 5, true, 0},
                      EdgeCase{"right snake drifting left wraps", true, false, true, -5, false, 5},
                      EdgeCase{"left snake beyond the right border", true, true, false, 6, false,
                               6},
                      EdgeCase{"plain mover wraps left", true, false, false, -5.5f, false, 5},
                      EdgeCase{"plain mover wraps right", false, false, false, 5, false, -5}));

// ---- frame cycle

class LaneMoverFramesTest : public ::testing::Test {
  protected:
    GOctrl* makeMover() {
        engine::SceneObject* o = world.createObject("Croc");
        img = o->addComponent<engine::ImageWidget>();
        // The image starts with a picture outside the cycle, so the very first cycle frame counts
        // as a change in record(). `img` follows the mover made last.
        img->sprite = scene;
        auto* m = o->addComponent<GOctrl>();
        m->Animte = true;
        m->Sprt_Frt = pool.ref(0), m->Sprt_Snd = pool.ref(1), m->Sprt_Thrd = pool.ref(2);
        m->Sprt_Fth = pool.ref(3), m->Sprt_Fith = pool.ref(4), m->Sprt_Sxth = pool.ref(5);
        m->Sprt_Sventh = pool.ref(6), m->Sprt_Egth = pool.ref(7);
        return m;
    }
    // The frames shown, in order, with the time each change happened.
    std::vector<std::pair<std::string, double>> record(double seconds) {
        std::vector<std::pair<std::string, double>> shown;
        // Starts from the picture on show at the call, which is therefore not listed. Tests call
        // this before running any frame, so the start step falls inside the recording.
        std::string last = img->sprite.name;
        const double end = world.time() + seconds;
        while (world.time() + 1e-9 < end) {
            world.frame(kFrame);
            if (img->sprite.name != last) {
                last = img->sprite.name;
                shown.emplace_back(last, world.time());
            }
        }
        return shown;
    }

    engine::World world;
    SpritePool pool;
    engine::Sprite sceneSprite;  // the picture set in the scene
    engine::SpriteRef scene{"scene", &sceneSprite};
    engine::ImageWidget* img = nullptr;
};

TEST_F(LaneMoverFramesTest, TwoFramesChangeAfterSprtCge2ThenAlternateFrtAndSnd) {
    GOctrl* m = makeMover();
    m->SprtCge1 = 0.2f;
    m->SprtCge2 = 0.3f;
    // The five gaps sum to 1.3 s and can slip by up to a frame each, to about 1.39 s with the
    // start step. A sixth change would come after 1.5 s, so 1.45 s holds exactly five.
    const auto shown = record(1.45);
    const std::vector<std::string> frames = {"frame0", "frame1", "frame0", "frame1", "frame0"};
    // Time from the start step (first frame) to the first change, then between changes.
    const std::vector<double> gaps = {0.3, 0.2, 0.3, 0.2, 0.3};
    ASSERT_EQ(shown.size(), frames.size());
    double previous = kFrame;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].first, frames[i]) << i;
        // A delayed call lands on the first frame at or after its time.
        EXPECT_GE(shown[i].second - previous, gaps[i] - 1e-6) << i;
        EXPECT_LT(shown[i].second - previous, gaps[i] + kFrame) << i;
        previous = shown[i].second;
    }
}

struct CycleCase {
    bool is4, is8;
    std::vector<std::string> order;
};
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.order.size() << " frames";
}

class LaneMoverCycleTest : public LaneMoverFramesTest,
                           public ::testing::WithParamInterface<CycleCase> {};

TEST_P(LaneMoverCycleTest, CyclesThroughItsFramesInOrder) {
    GOctrl* m = makeMover();
    m->is4Sprt = GetParam().is4;
    m->is8Sprt = GetParam().is8;
    // Equal times leave the order as the only thing tested, and 0.25 s is exactly 16 frames, so no
    // delay is rounded up.
    m->SprtCge1 = m->SprtCge2 = m->SprtCge3 = m->SprtCge4 = 0.25f;
    const auto& order = GetParam().order;
    // Long enough for two full cycles plus half a step. With four pictures that is 2.125 s, and
    // the eighth change comes at about 2.016 s.
    const auto shown = record(0.25 * (2 * order.size() + 0.5));
    ASSERT_GE(shown.size(), 2 * order.size());
    for (std::size_t i = 0; i < 2 * order.size(); ++i)
        EXPECT_EQ(shown[i].first, order[i % order.size()]) << i;
}

const std::vector<std::string> kFour = {"frame0", "frame1", "frame2", "frame3"};
const std::vector<std::string> kEight = {"frame0", "frame1", "frame2", "frame3",
                                         "frame4", "frame5", "frame6", "frame7"};
// The last row sets both flags and expects eight frames, so is8Sprt takes precedence over is4Sprt.
INSTANTIATE_TEST_SUITE_P(Lengths, LaneMoverCycleTest,
                         ::testing::Values(CycleCase{false, false, {"frame0", "frame1"}},
                                           CycleCase{true, false, kFour},
                                           CycleCase{false, true, kEight},
                                           CycleCase{true, true, kEight}));

TEST_F(LaneMoverFramesTest, EightFrameCycleLastsFiveFirstTimesPlusTheOtherThree) {
    GOctrl* m = makeMover();
    m->is8Sprt = true;
    // Four different times that are all whole numbers of frames: the sum is exact, and a picture
    // held for another one's time would change it.
    m->SprtCge1 = 0.125f, m->SprtCge2 = 0.25f, m->SprtCge3 = 0.375f, m->SprtCge4 = 0.5f;
    const auto shown = record(4);
    ASSERT_GE(shown.size(), 9u);
    EXPECT_EQ(shown[8].first, "frame0");
    // Entries 0 and 8 are two successive showings of frame0, one cycle apart: 0.625 + 0.25 + 0.375
    // + 0.5 = 1.75 s. Measuring between them leaves out the wait before the first change.
    EXPECT_NEAR(shown[8].second - shown[0].second, 5 * 0.125 + 0.25 + 0.375 + 0.5, 1e-6);
}

TEST_F(LaneMoverFramesTest, WithoutAnimteTheScenePictureStays) {
    makeMover()->Animte = false;
    EXPECT_TRUE(record(2).empty());
}

// ---- collision log

TEST(LaneMover, LogsTheOtherObjectOfEachSolidCollision) {
    std::vector<std::string> lines;
    // Logging to stderr is a setting outside this test, so it is switched back on at the end.
    engine::setLogToStderr(false);
    // The listener writes into `lines` by reference, so it has to be removed before `lines` goes
    // out of scope. The world lives in the inner block and is gone by then.
    const int listener =
        engine::addLogListener([&](std::string_view line) { lines.emplace_back(line); });
    {
        engine::World world;
        engine::SceneObject* car = world.createObject("Car");
        car->setPosition({0, 0, 0});
        addFloatingBody(*car);
        car->addComponent<engine::BoxCollider2D>();
        car->addComponent<GOctrl>()->speed = 50;  // drives right into the wall
        engine::SceneObject* wall = world.createObject("Frog");
        wall->setPosition({1.5f, 0, 0});
        // A thousand times the car's mass, so the wall hardly gives way when hit.
        addFloatingBody(*wall, 1000);
        wall->addComponent<engine::BoxCollider2D>();
        runFor(world, 1);
    }
    engine::removeLogListener(listener);
    engine::setLogToStderr(true);
    // Drops log lines that carry the "lilyhop:" prefix, so that the first one left is the
    // collision entry.
    std::erase_if(lines, [](const std::string& l) { return l.starts_with("lilyhop:"); });
    // front() on an empty vector is undefined, so the test has to stop here if nothing was logged.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Frog (BoxCollider2D)");
}

}  // namespace
