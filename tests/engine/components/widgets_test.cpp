// Buttons, bindings, selection and navigation, sliders and pointer hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/components/button.h"
#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/image_widget.h"
#include "engine/components/slider.h"
#include "engine/components/ui_selection.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

// A target whose two counts tell which binding ran. Bindings name it by text, as in "Counter.Hit",
// so kTypeName and the names given in describe() must match the strings used in the tests.
class Counter : public Component {
  public:
    static constexpr const char* kTypeName = "Counter";
    static void describe(TypeBuilder<Counter>& t) {
        t.method("Hit", &Counter::Hit);
        t.method("Other", &Counter::Other);
    }
    int hits = 0, others = 0;
    void Hit() { ++hits; }
    void Other() { ++others; }
};

// A fresh world for each test, with a camera and a target. The target sits on an object of its
// own, so a button reaches it through a reference and not through its own components.
class WidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject* cam = world.createObject("Camera");
        cam->addComponent<Camera>();
        target = world.createObject("Target")->addComponent<Counter>();
    }

    // Builds a 2 by 1 image with a button on it, at z 0, bound to one method of the target. The
    // image is centred on `at`: a button at {0.5, 0} covers x from -0.5 to 1.5, and the pointer
    // test relies on that overlap.
    Button* makeButton(const char* name, Vec2 at, const char* method = "Counter.Hit") {
        SceneObject* o = world.createObject(name);
        o->setLocalPosition({at.x, at.y, 0});
        o->addComponent<ImageWidget>()->size = {2, 1};
        auto* b = o->addComponent<Button>();
        b->onClickTargets = {ObjectRef(&target->object())};
        b->onClickMethods = {method};
        return b;
    }

    World world;
    // The component belongs to the world. Once its object has been destroyed, this pointer must
    // not be used after the next frame.
    Counter* target = nullptr;
};

TEST_F(WidgetsTest, ClickRunsBindingsOnlyWhenInteractableAndActive) {
    Button* b = makeButton("B", {0, 0});
    b->click();
    EXPECT_EQ(target->hits, 1);
    b->interactable = false;
    b->click();
    // Switched back on so that the inactive object is the one reason left for refusing the next
    // click.
    b->interactable = true;
    b->object().setActive(false);
    b->click();
    EXPECT_EQ(target->hits, 1);
}

TEST_F(WidgetsTest, BadBindingsAreReportedAndMissingTargetsEndQuietly) {
    std::vector<std::string> lines;
    // The listener writes into the local `lines`, so it has to be removed before the test returns.
    int id = addLogListener([&](std::string_view l) { lines.emplace_back(l); });
    // The expected complaints stay out of the test output. The setting is not part of the world
    // and would carry over into later tests, hence the switch back below.
    setLogToStderr(false);
    // Two different mistakes: here the component exists but has no such method, while the next
    // name has no dot to split at.
    makeButton("Typo", {0, 0}, "Counter.Hti")->click();
    makeButton("NoDot", {0, 3}, "CounterHit")->click();
    Button* gone = makeButton("Gone", {0, 6});
    // Destroying empties references at once, without waiting for a frame, so this click finds no
    // target. It must add no line, which leaves two lines for three clicks.
    world.destroy(&target->object());
    gone->click();
    setLogToStderr(true);
    removeLogListener(id);
    // An ASSERT, because the checks below index into `lines` and must not run when it is shorter.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Counter has no operation Hti"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("not Component.Method"), std::string::npos) << lines[1];
}

TEST_F(WidgetsTest, ArrowKeysMoveSelectionAndEnterPresses) {
    // Bound to Other, so a press that wrongly lands on the first button does not raise `hits`.
    Button* top = makeButton("Top", {0, 2}, "Counter.Other");
    Button* bottom = makeButton("Bottom", {0, -2});
    Button* right = makeButton("Right", {2.5f, -2});
    makeButton("Beside", {1.5f, -12});  // below the view (half height 5): out of reach
    Button* shrunk = makeButton("Shrunk", {0, -4});
    shrunk->object().setLocalScale({0, 0, 1});  // a closed panel's button is not reachable
    // Keys and pad buttons reach the selection through a raw input listener. The returned id is
    // what removes it at the end.
    int listener = UiSelection::connectInput(world);
    UiSelection::select(world, &top->object());
    // Down and up fall in separate frames, so pressing the same key twice in a row counts as two
    // presses.
    auto press = [&](const char* key) {
        world.input().keyDown(key);
        world.frame(0.01f);
        world.input().keyUp(key);
        world.frame(0.01f);
    };
    press("downArrow");
    EXPECT_EQ(UiSelection::selected(world), &bottom->object());
    // Two buttons lie further down, yet neither qualifies: one is outside the view and the other
    // is scaled to zero. The selection stays where it is instead of being cleared.
    press("downArrow");  // nothing reachable below
    EXPECT_EQ(UiSelection::selected(world), &bottom->object());
    press("rightArrow");
    EXPECT_EQ(UiSelection::selected(world), &right->object());
    // Enter clicks Right, the button just selected, and gives the first hit.
    press("enter");
    EXPECT_EQ(target->hits, 1);
    // Navigation and presses work while the game is paused.
    world.setTimeScale(0);
    press("leftArrow");
    world.input().gamepadAdded(1, "Gamepad");
    // The left arrow has moved the selection back to Bottom, so the pad's press clicks that one
    // and makes the second hit.
    world.input().gamepadButton(1, "buttonSouth", true);
    world.frame(0.01f);
    EXPECT_EQ(UiSelection::selected(world), &bottom->object());
    EXPECT_EQ(target->hits, 2);
    world.input().removeRawListener(listener);
}

// Play lies above the panel's buttons and LowerOk to their right, so an arrow that ignored the
// panel's bounds would have somewhere to go. The panels themselves sit at the origin.
TEST_F(WidgetsTest, AnOpenPanelOwnsTheKeysFromItsDefaultButton) {
    Button* play =
        makeButton("PlayButton", {0, 4}, "Counter.Other");  // a button of the play screen
    SceneObject* panel = world.createObject("Panel");
    SceneObject* lower = world.createObject("Lower");
    Button* resume = makeButton("Resume", {0, 1});
    Button* exit = makeButton("Exit", {0, -1}, "Counter.Other");
    resume->object().setParent(panel);
    exit->object().setParent(panel);
    Button* lowerOk = makeButton("LowerOk", {3, 0});
    lowerOk->object().setParent(lower);
    int listener = UiSelection::connectInput(world);
    auto press = [&](const char* key) {
        world.input().keyDown(key);
        world.frame(0.01f);
        world.input().keyUp(key);
        world.frame(0.01f);
    };

    // Nothing selected (a stage in play): arrows and Enter do nothing.
    press("upArrow");
    press("enter");
    EXPECT_EQ(UiSelection::selected(world), nullptr);
    EXPECT_EQ(target->others, 0);

    // Two panels are opened in turn. The later one is on top and its default button takes the
    // selection from the earlier one's.
    UiSelection::openPanel(world, lower, &lowerOk->object());
    UiSelection::openPanel(world, panel, &resume->object());
    EXPECT_EQ(UiSelection::topPanel(world), panel);
    EXPECT_EQ(UiSelection::selected(world), &resume->object());
    press("upArrow");     // the play screen's button above is out of reach
    press("rightArrow");  // so is the lower panel's
    EXPECT_EQ(UiSelection::selected(world), &resume->object());
    press("downArrow");
    EXPECT_EQ(UiSelection::selected(world), &exit->object());
    press("enter");
    EXPECT_EQ(target->others, 1);

    // A selection moved outside the panel (by code or a pointer) presses nothing.
    UiSelection::select(world, &play->object());
    press("enter");
    EXPECT_EQ(target->others, 1);

    // Opening again starts on the default, wherever the selection was.
    UiSelection::openPanel(world, panel, &resume->object());
    EXPECT_EQ(UiSelection::selected(world), &resume->object());

    // Closing the top hands the keys to the panel below, then to nobody.
    UiSelection::closePanel(world, panel);
    EXPECT_EQ(UiSelection::topPanel(world), lower);
    EXPECT_EQ(UiSelection::selected(world), &lowerOk->object());
    UiSelection::closePanel(world, panel);  // not open: nothing
    EXPECT_EQ(UiSelection::selected(world), &lowerOk->object());
    world.destroy(lower);  // gone with its scene
    // The destroyed panel was still open. After this frame it no longer counts as the top panel,
    // though nobody closed it.
    world.frame(0.01f);
    EXPECT_EQ(UiSelection::topPanel(world), nullptr);

    // A selected button that cannot be reached is not pressed.
    UiSelection::select(world, &exit->object());
    panel->setLocalScale({0, 0, 1});
    press("enter");
    EXPECT_EQ(target->others, 1);
    world.input().removeRawListener(listener);
}

// Six controls on three devices mean "back". The same six are sent with no panel open and then
// with one that has a back button, and the two counters show who received them.
TEST_F(WidgetsTest, BackPressesThePanelsBackButtonOrCallsTheListeners) {
    SceneObject* panel = world.createObject("Panel");
    Button* resume = makeButton("Resume", {0, 1});
    resume->object().setParent(panel);
    int listened = 0;
    int id = UiSelection::addBackListener(world, [&] { ++listened; });
    int listener = UiSelection::connectInput(world);
    world.input().gamepadAdded(1, "XInputController");
    world.input().gamepadAdded(2, "DualShockGamepad");
    struct Press {
        int pad;  // -1: the keyboard
        const char* control;
    } presses[] = {{-1, "escape"}, {-1, "acBack"}, {1, "start"},
                   {1, "select"},  {2, "start"},   {2, "select"}};
    // A negative pad number sends the control to the keyboard, any other to that gamepad. The
    // release gets its own frame and must not count: six presses give six calls, not twelve.
    auto press = [&](const Press& p) {
        if (p.pad < 0)
            world.input().keyDown(p.control);
        else
            world.input().gamepadButton(p.pad, p.control, true);
        world.frame(0.01f);
        if (p.pad < 0)
            world.input().keyUp(p.control);
        else
            world.input().gamepadButton(p.pad, p.control, false);
        world.frame(0.01f);
    };
    for (const Press& p : presses) press(p);  // in play: the listeners
    EXPECT_EQ(listened, 6);
    EXPECT_EQ(target->hits, 0);

    // The third argument is the default button, here none; the fourth is the one that back
    // presses. Back works without anything being selected by the panel.
    UiSelection::openPanel(world, panel, nullptr, &resume->object());
    for (const Press& p : presses) press(p);  // a panel open: its back button, no listener
    EXPECT_EQ(target->hits, 6);
    EXPECT_EQ(listened, 6);

    // Opening the same panel again replaces its back button, here with none. The key is still
    // taken by the panel, so neither count moves.
    UiSelection::openPanel(world, panel, nullptr);  // a panel without a back button swallows it
    press(presses[0]);
    EXPECT_EQ(target->hits, 6);
    EXPECT_EQ(listened, 6);

    UiSelection::closePanel(world, panel);
    UiSelection::removeBackListener(world, id);
    // With no panel open and no listener left, back() reports that nobody handled it.
    EXPECT_FALSE(UiSelection::back(world));
    world.input().removeRawListener(listener);
}

// Under covers x from -1 to 1 and Over from -0.5 to 1.5. A press at 0.8 is inside both, one at
// -0.8 is inside Under alone, and y 3 is above both.
TEST_F(WidgetsTest, PointerPressHitsTheTopmostImage) {
    Button* under = makeButton("Under", {0, 0}, "Counter.Other");
    Button* over = makeButton("Over", {0.5f, 0});
    over->object().setLocalPosition({0.5f, 0, 5});  // higher z draws on top
    EXPECT_EQ(UiSelection::pointerPress(world, {0.8f, 0.2f}), over);
    EXPECT_EQ(UiSelection::pointerPress(world, {-0.8f, 0.2f}), under);
    EXPECT_EQ(UiSelection::pointerPress(world, {0, 3}), nullptr);
    // An image that is no raycast target lets the press through to the one below it. That is
    // Under's second press, after the one at -0.8.
    over->object().getComponent<ImageWidget>()->raycastTarget = false;
    EXPECT_EQ(UiSelection::pointerPress(world, {0.8f, 0.2f}), under);
    EXPECT_EQ(target->hits, 1);
    EXPECT_EQ(target->others, 2);
}

TEST_F(WidgetsTest, SliderClampsAndReportsChanges) {
    SceneObject* o = world.createObject("Slider");
    SceneObject* fill = world.createObject("Fill", o);
    fill->addComponent<ImageWidget>();
    auto* s = o->addComponent<Slider>();
    s->width = 4;
    s->fill = ObjectRef(fill);
    s->onValueChangedTargets = {ObjectRef(&target->object())};
    s->onValueChangedMethods = {"Counter.Hit"};
    world.frame(0.01f);
    s->setValue(0.25f);
    // A quarter of width 4 is a fill of 1. Its left edge stays at -2, so its centre moves to -2 +
    // 0.5 = -1.5. Both are read right after setValue(), with no frame between.
    EXPECT_FLOAT_EQ(fill->getComponent<ImageWidget>()->size.x, 1);
    EXPECT_FLOAT_EQ(fill->localPosition().x, -1.5f);
    s->setValue(-3);
    EXPECT_FLOAT_EQ(s->value(), 0);
    s->setValue(0);  // no change, no call
    // The calls came from the change to 0.25 and from the clamped change to 0; setting 0 again
    // adds none.
    EXPECT_EQ(target->hits, 2);
}

}  // namespace

TEST_F(WidgetsTest, APressedSliderFlipsBetweenItsEnds) {
    SceneObject* o = world.createObject("Switch");
    o->addComponent<ImageWidget>()->size = {2, 1};
    auto* s = o->addComponent<Slider>();
    s->onValueChangedTargets = {ObjectRef(&target->object())};
    s->onValueChangedMethods = {"Counter.Hit"};
    world.frame(0.01f);
    // The slider shares an object with an image, which gives the pointer something to hit. A press
    // does not set the value from the place that was hit: it goes to the other end, here 0.
    EXPECT_EQ(UiSelection::pointerPress(world, {0.5f, 0}), static_cast<Clickable*>(s));
    EXPECT_FLOAT_EQ(s->value(), 0);
    UiSelection::select(world, o);
    // Pressing through the selection takes the same flip back to 1, and both flips are reported to
    // the binding.
    EXPECT_TRUE(UiSelection::submit(world));
    EXPECT_FLOAT_EQ(s->value(), 1);
    EXPECT_EQ(target->hits, 2);
}

// The selected look shows on every button colour: at least one channel moves
// by a clear step from the normal look, whatever the button's own colour.
TEST(ButtonLook, TheSelectedLookShowsOnEveryColour) {
    const Color white{1, 1, 1, 1};
    const Color menuTint{1, 0.82f, 0.25f, 1};  // the menus' gold
    // Read from a fresh button, so the cases follow the default if it is changed.
    const Color defaultTint = Button{}.selectedColor;
    // The extremes matter most. Multiplying black by a tint leaves it black, and a white tint
    // leaves any plate as it was, so a look made by multiplying alone would give a step of 0 in
    // those rows.
    const struct {
        const char* what;
        Color base, tint;
    } cases[] = {
        {"white plate, default tint", white, defaultTint},
        {"retro yellow, default tint", {248 / 255.f, 232 / 255.f, 0, 1}, defaultTint},
        {"retro yellow, gold tint", {248 / 255.f, 232 / 255.f, 0, 1}, menuTint},
        {"pale pink, default tint", {1, 0.89f, 0.925f, 1}, defaultTint},
        {"dark purple, default tint", {0.23f, 0.08f, 0.44f, 1}, defaultTint},
        {"black, default tint", {0, 0, 0, 1}, defaultTint},
        {"white plate, white tint", white, white},
        {"light grey, white tint", {0.61f, 0.61f, 0.61f, 1}, white},
        {"mid grey, white tint", {0.5f, 0.5f, 0.5f, 1}, white},
    };
    for (const auto& c : cases) {
        const Color s = Button::selectedLook(c.base, white, c.tint);
        // The largest change in a single channel counts, not the sum: three small shifts do not
        // add up to a visible step.
        const float step = std::max(
            {std::fabs(s.r - c.base.r), std::fabs(s.g - c.base.g), std::fabs(s.b - c.base.b)});
        EXPECT_GE(step, 0.2f) << c.what;
        EXPECT_FLOAT_EQ(s.a, c.base.a) << c.what;
        // Where the tint alone is weak, a border stands out on the button too.
        if (Button::tintHardlyShows(c.base, white, c.tint)) {
            // The border is compared with the selected look, not with the base colour, because
            // that is what it is seen against.
            const Color f = Button::frameFor(s);
            EXPECT_GE(std::max({std::fabs(f.r - s.r), std::fabs(f.g - s.g), std::fabs(f.b - s.b)}),
                      0.4f)
                << c.what;
        }
    }
}

// Canvases follow the camera in every frame, drawn or not, so a headless run
// places the HUD where a window does.
TEST(CanvasFollow, ACanvasFollowsTheCameraWithoutDrawing) {
    World world;
    SceneObject* cam = world.createObject("Camera");
    cam->addComponent<Camera>();
    SceneObject* hud = world.createObject("Canvas");
    hud->setLocalPosition({0, 0, 50});
    hud->addComponent<Canvas>();
    // One frame passes before the camera moves, so the next one tests following and not just first
    // placement.
    world.frame(0.01f);
    cam->setLocalPosition({1, 12.5f, -10});
    world.frame(0.01f);
    EXPECT_FLOAT_EQ(hud->position().x, 1);
    EXPECT_FLOAT_EQ(hud->position().y, 12.5f);
    // x and y come from the camera, while the canvas keeps its own depth although the camera's z
    // is now -10.
    EXPECT_FLOAT_EQ(hud->position().z, 50);
    // A camera moved by a tween in a frame is followed in that frame.
    moveTo(*cam, {.y = 20}, linearOver(0));
    world.frame(0.01f);
    // Following therefore has to come after the tweens within a frame; the other way round, y
    // would still be 12.5 here.
    EXPECT_FLOAT_EQ(hud->position().y, 20);
}
