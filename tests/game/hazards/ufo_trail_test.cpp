// TrailEffect and NewTrale: a dot per frame with its colour, fade and
// lifetime by the kind flags; pieces every Inter seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/random.h"
#include "engine/components/sprite_renderer.h"
#include "game/hazards/NewTrale.h"
#include "game/hazards/TrailEffect.h"
#include "tank_machine_kit.h"

using namespace machine_test;
using lilyhop::NewTrale;
using lilyhop::TrailEffect;

namespace {

// Each colour has one channel at 1 and the others at 0, so a single channel tells which was
// chosen. The alpha of 0.8 tells a fade from the chosen colour apart from one that starts at full
// opacity.
const engine::Color kRed{1, 0, 0, 0.8f}, kGreen{0, 1, 0, 0.8f}, kBlue{0, 0, 1, 0.8f};

class TrailTest : public ::testing::Test {
  protected:
    // Sets no kind flag, which leaves the fade time at 0 until a test sets one.
    TrailEffect* makeEmitter() {
        emitter = world.createObject("Shot");
        emitter->setPosition({1.25f, -0.5f, 12});
        auto* t = emitter->addComponent<TrailEffect>();
        t->Prf_TrailObject = kit.withSprite("Dot");
        t->color0 = kRed;
        t->color1 = kGreen;
        t->color2 = kBlue;
        return t;
    }
    // Needs a dot with a sprite renderer, as the template from withSprite has; the component is
    // used without a null check.
    static engine::Color colorOf(const engine::SceneObject& dot) {
        return dot.getComponent<engine::SpriteRenderer>()->color();
    }

    TemplateKit kit;
    engine::World world;
    engine::SceneObject* emitter = nullptr;
};

// Frame lengths around the 0.001 s a dot outlives a fade of 0.
class TrailNoFlagTest : public TrailTest, public ::testing::WithParamInterface<float> {};

TEST_P(TrailNoFlagTest, DotsWithoutAKindFlagAreGone0point001SecondsAfterTheyAreMade) {
    const float dt = GetParam();
    TrailEffect* t = makeEmitter();
    world.frame(dt);
    // A reference and not a pointer, because the test has to notice when the dot is destroyed.
    engine::ObjectRef dot = t->thisTrailObject;
    ASSERT_NE(dot.get(), nullptr);
    const double made = world.time();
    EXPECT_FLOAT_EQ(t->fadeTime, 0);
    EXPECT_FLOAT_EQ(colorOf(*dot.get()).a, 0) << "faded at once";
    EXPECT_FLOAT_EQ(dot->position().x, 1.25f);
    EXPECT_FLOAT_EQ(dot->position().y, -0.5f);
    EXPECT_FLOAT_EQ(dot->position().z, 12);
    // Before each further frame the dot must not yet be due, so it has to go in the first frame
    // that reaches 0.001 s. At 1/2048 s two frames make 0.00098 s and the third removes it; at
    // 1/600 s and 1/64 s the first one does.
    while (dot.get()) {
        ASSERT_LT(world.time(), made + 0.001 - 1e-7) << "outlived its removal";
        world.frame(dt);
    }
    EXPECT_LT(world.time(), made + 0.001 + dt);
    // One dot per frame; all those made after the first are younger and still there.
    const int framesSince = static_cast<int>((world.time() - made) / dt + 0.5);
    // One dot was made in each frame since. At 1/2048 s three frames have passed, and the oldest
    // of their dots is two frames old, still under 0.001 s. Adding 0.5 before the cast rounds, so
    // a quotient just under 3 still counts as 3.
    EXPECT_EQ(countNamed(world, "Dot"), framesSince);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, TrailNoFlagTest,
                         ::testing::Values(1.0f / 64, 1.0f / 600, 1.0f / 2048));

struct KindCase {
    const char* what;
    bool player, ufo, alien;
    // Bounds of the fade time in seconds, both included.
    float low, high;
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.what;
}

class TrailKindTest : public TrailTest, public ::testing::WithParamInterface<KindCase> {};

// The fade time is drawn anew for each dot, so 400 frames give 400 samples. The bounds alone would
// also accept a constant; the spread check does not. For the player's range of 0.65 s the samples
// must lie at least 0.585 s apart.
TEST_P(TrailKindTest, FadeTimeRangeOfTheLastFlagSet) {
    const KindCase& c = GetParam();
    world.session().random().seed(9);
    TrailEffect* t = makeEmitter();
    t->isPlayerFire = c.player;
    t->isUFOFire = c.ufo;
    t->isAlienFire = c.alien;
    // Both start outside every range, on the wrong side, so the first sample replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 400; ++i) {
        world.frame(kFrame);
        lo = std::min(lo, t->fadeTime);
        hi = std::max(hi, t->fadeTime);
    }
    EXPECT_GE(lo, c.low);
    EXPECT_LE(hi, c.high);
    EXPECT_GT(hi - lo, 0.9f * (c.high - c.low)) << "spread over the whole range";
}

// The combined cases fix the precedence: the saucer's range replaces the player's, and the alien's
// replaces both.
INSTANTIATE_TEST_SUITE_P(Flags, TrailKindTest,
                         ::testing::Values(KindCase{"player", true, false, false, 0.1f, 0.75f},
                                           KindCase{"saucer", false, true, false, 0.1f, 0.25f},
                                           KindCase{"alien", false, false, true, 0.05f, 0.15f},
                                           KindCase{"player and saucer", true, true, false, 0.1f,
                                                    0.25f},
                                           KindCase{"all three", true, true, true, 0.05f, 0.15f}));

TEST_F(TrailTest, DotFadesLinearlyFromItsColourAndIsRemovedEvenWhenTheEmitterIsGone) {
    world.session().random().seed(13);
    TrailEffect* t = makeEmitter();
    t->isPlayerFire = true;
    world.frame(kFrame);
    engine::ObjectRef dot = t->thisTrailObject;
    const double made = world.time();
    // Fade time and colour are copied before the emitter is destroyed below, because t goes with
    // it.
    const float fade = t->fadeTime;
    const engine::Color chosen = t->thisColor;
    ASSERT_NE(dot.get(), nullptr);
    EXPECT_TRUE(chosen == kRed || chosen == kGreen || chosen == kBlue);
    EXPECT_FLOAT_EQ(colorOf(*dot.get()).a, chosen.a) << "the fade starts from the chosen colour";
    // From here on the dot has to fade and disappear without the component that made it.
    world.destroy(emitter);
    hazard_test::runUntil(world, made + fade / 2);
    ASSERT_NE(dot.get(), nullptr);
    const engine::Color half = colorOf(*dot.get());
    // About half of 0.8. The time is taken from the world because half the fade rarely falls on a
    // whole frame.
    EXPECT_NEAR(half.a, chosen.a * (1 - (world.time() - made) / fade), 1e-4);
    EXPECT_FLOAT_EQ(half.r, chosen.r);
    EXPECT_FLOAT_EQ(half.g, chosen.g);
    EXPECT_FLOAT_EQ(half.b, chosen.b);
    // The longest fade for the player flag is 0.75 s, so 2 s is ample.
    const double gone = timeWhen(
        world, [&] { return dot.get() == nullptr; }, 2);
    EXPECT_GE(gone, made + fade + 0.001 - 1e-6);
    EXPECT_LT(gone, made + fade + 0.001 + kFrame);
}

TEST_F(TrailTest, EachColourAboutAThirdOfTheTime) {
    world.session().random().seed(17);
    TrailEffect* t = makeEmitter();
    int counts[3] = {0, 0, 0};
    const int kDots = 3000;
    for (int i = 0; i < kDots; ++i) {
        world.frame(kFrame);
        // Read right after the frame, while the field still refers to the dot just made. With no
        // kind flag that dot is already transparent, but its red, green and blue are kept and can
        // be counted.
        engine::SceneObject* dot = t->thisTrailObject.get();
        ASSERT_NE(dot, nullptr);
        const engine::Color c = colorOf(*dot);
        counts[0] += c.r == 1;
        counts[1] += c.g == 1;
        counts[2] += c.b == 1;
    }
    // Fails if a dot had a colour other than the three, or matched two of them.
    EXPECT_EQ(counts[0] + counts[1] + counts[2], kDots);
    // Binomial spread: 1000 +- 26 (one standard deviation); 150 is over five.
    for (int n : counts) EXPECT_NEAR(n, kDots / 3, 150);
}

// The template is emptied before the first frame, and the emitter must then run its 16 frames
// without making or remembering a dot.
TEST_F(TrailTest, MissingTemplateMakesNoDots) {
    TrailEffect* t = makeEmitter();
    t->Prf_TrailObject = engine::TemplateRef();
    hazard_test::runFor(world, 0.25);
    EXPECT_EQ(countNamed(world, "Dot"), 0);
    EXPECT_EQ(t->thisTrailObject.get(), nullptr);
}

// ---- piece trail

struct PieceCase {
    float inter;
    int framesApart;  // at 1/64 s a frame
};
class PieceTrailTest : public ::testing::TestWithParam<PieceCase> {};

// The clock starts again from zero after each piece and carries no remainder over. With 0.05 s the
// first piece comes in frame 4, at 0.0625 s; keeping the extra 0.0125 s would bring the second in
// frame 7, but it is expected in frame 8.
TEST_P(PieceTrailTest, APieceEachTimeTheClockIsStrictlyPastInter) {
    const PieceCase& c = GetParam();
    TemplateKit kit;
    engine::World world;
    engine::SceneObject* o = world.createObject("Saucer");
    o->setPosition({-2, 3, 41});
    auto* trail = o->addComponent<NewTrale>();
    trail->pref_Trale = kit.make("Piece");
    trail->Inter = c.inter;
    std::vector<int> pieceFrames;
    int seen = 0;
    // Ends exactly on the frame in which the fourth piece is due.
    for (int frame = 1; frame <= 4 * c.framesApart; ++frame) {
        world.frame(kFrame);
        const int now = countNamed(world, "Piece");
        if (now > seen) pieceFrames.push_back(frame);
        seen = now;
    }
    std::vector<int> expect;
    for (int k = 1; k <= 4; ++k) expect.push_back(k * c.framesApart);
    EXPECT_EQ(pieceFrames, expect);
    world.forEachObject([](engine::SceneObject& p) {
        if (p.name() != "Piece") return;
        EXPECT_FLOAT_EQ(p.position().x, -2);
        EXPECT_FLOAT_EQ(p.position().y, 3);
        EXPECT_FLOAT_EQ(p.position().z, 41);
    });
}

// Three frames are 0.046875 s, short of 0.05, so four are needed. An interval of exactly four
// frames is only reached by the fourth and passed by the fifth. An interval of 0 is passed in each
// frame.
INSTANTIATE_TEST_SUITE_P(Intervals, PieceTrailTest,
                         ::testing::Values(PieceCase{0.05f, 4}, PieceCase{4.0f / 64, 5},
                                           PieceCase{0, 1}));

}  // namespace
