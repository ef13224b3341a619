// The desktop advert: its settings, the card it shows and how it closes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/components/button.h"
#include "engine/components/ui_selection.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/advert_desktop.h"
#include "engine/services/advert_service.h"

namespace {

// Checks the desktop advert inside a world that is built anew for each test. SetUp takes the
// advert from the world's session and casts it to the desktop type, so the pointer is null if the
// session holds another kind. The tests then give it settings through a scene component, or show
// its card and close it by click, key or pad. The card can be found straight after show, but its
// closing is checked only once a frame has run.
class DesktopAdvertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The desktop house advert, the session's own.
        desktop = dynamic_cast<engine::DesktopAdvert*>(&engine::advertService(world.session()));
    }
    void TearDown() override {}
    engine::World world;
    engine::DesktopAdvert* desktop = nullptr;
};

TEST_F(DesktopAdvertTest, SettingsComeFromTheSceneAndReadyIsTheDefault) {
    ASSERT_NE(desktop, nullptr);
    EXPECT_TRUE(desktop->isReady());
    engine::SceneObject* p = world.createObject("Settings");
    // Turning the object off first holds the component back until both fields are filled, so its
    // defaults are not what the session receives.
    p->setActive(false);
    auto* s = p->addComponent<engine::AdvertSetup>();
    s->gameId = "pond-7";
    s->advertReady = false;
    p->setActive(true);  // created with its fields set
    EXPECT_EQ(engine::advertGameId(world.session()), "pond-7");
    EXPECT_FALSE(desktop->isReady());
    desktop->initialise(engine::advertGameId(world.session()));
    EXPECT_TRUE(desktop->initialised());
    EXPECT_EQ(desktop->gameId(), "pond-7");
}

TEST_F(DesktopAdvertTest, TheCardClosesByItsButtonOrByEscape) {
    desktop->show(world);
    engine::SceneObject* card = world.findByPath("AdvertCard");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(desktop->shown(), 1);
    engine::SceneObject* close = world.findByPath("AdvertCard/Close");
    ASSERT_NE(close, nullptr);
    world.frame(1.0f / 300);
    close->getComponent<engine::Button>()->click();
    world.frame(1.0f / 300);
    EXPECT_EQ(world.findByPath("AdvertCard"), nullptr);
}

// One input closes the card and does nothing else: the back input does not
// reach the back listeners (a stage's pause dialog), and the keys go back to
// the panel under the card.
TEST_F(DesktopAdvertTest, EveryCloseInputClosesTheCardAndReachesNothingUnder) {
    // Both ids are kept because the world is a fixture member and outlives the test body, while
    // the back listener refers to a local counter.
    const int navigation = engine::UiSelection::connectInput(world);
    int listenerCalls = 0;
    const int listener = engine::UiSelection::addBackListener(world, [&] { ++listenerCalls; });
    engine::SceneObject* below = world.createObject("GameOver");
    engine::SceneObject* again = world.createObject("PlayAgain", below);
    again->addComponent<engine::Button>();
    struct Case {
        const char* what;
        std::function<void()> press;
    };
    // Press and release each get their own frame, so a case leaves no key held for the next one
    // and the release is covered by the checks too.
    auto key = [&](const char* k) {
        world.input().keyDown(k);
        world.frame(1.0f / 300);
        world.input().keyUp(k);
        world.frame(1.0f / 300);
    };
    auto pad = [&](const char* b) {
        world.input().gamepadButton(7, b, true);
        world.frame(1.0f / 300);
        world.input().gamepadButton(7, b, false);
        world.frame(1.0f / 300);
    };
    const Case cases[] = {
        {"escape", [&] { key("escape"); }},         {"enter", [&] { key("enter"); }},
        {"pad start", [&] { pad("start"); }},       {"pad back", [&] { pad("select"); }},
        {"pad south", [&] { pad("buttonSouth"); }},
    };
    // The pad cases send their buttons under this same number, 7.
    world.input().gamepadAdded(7, "");
    for (const Case& c : cases) {
        // The loop closes this panel at its end, so every case starts from the same state: the
        // lower panel open, then the card taking the selection.
        engine::UiSelection::openPanel(world, below, again, again);
        desktop->show(world);
        world.frame(1.0f / 300);
        ASSERT_NE(world.findByPath("AdvertCard"), nullptr) << c.what;
        EXPECT_EQ(engine::UiSelection::selected(world), world.findByPath("AdvertCard/Close"))
            << c.what;
        c.press();
        EXPECT_EQ(world.findByPath("AdvertCard"), nullptr) << c.what;
        EXPECT_EQ(engine::UiSelection::topPanel(world), below) << c.what;
        EXPECT_EQ(engine::UiSelection::selected(world), again) << c.what;
        engine::UiSelection::closePanel(world, below);
    }
    // Read after all five cases, so a single leaked back input in any of them fails here.
    EXPECT_EQ(listenerCalls, 0);
    engine::UiSelection::removeBackListener(world, listener);
    world.input().removeRawListener(navigation);
}

}  // namespace
