// The desktop advert: its settings, the card it shows and how it closes.
#include <gtest/gtest.h>

#include "engine/components/button.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/advert_desktop.h"
#include "engine/services/advert_service.h"

namespace {

// The advert service is one global object, so SetUp clears any installed replacement before asking
// for it and TearDown clears it again, leaving later tests with the same default. The tests act on
// it through `desktop` and find its card in `world`.
class DesktopAdvertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::setAdvertService(nullptr);  // the desktop house advert
        // The cast gives null if the service is of another type, which the first test asserts
        // before using the pointer.
        desktop = dynamic_cast<engine::DesktopAdvert*>(&engine::advertService());
    }
    void TearDown() override { engine::setAdvertService(nullptr); }
    engine::World world;
    engine::DesktopAdvert* desktop = nullptr;
};

TEST_F(DesktopAdvertTest, SettingsComeFromTheSceneAndReadyIsTheDefault) {
    ASSERT_NE(desktop, nullptr);
    EXPECT_TRUE(desktop->isReady());
    engine::SceneObject* p = world.createObject("Settings");
    // The object is inactive while the component is added, so its fields are filled before it
    // wakes.
    p->setActive(false);
    auto* s = p->addComponent<engine::AdvertSetup>();
    s->gameId = "pond-7";
    s->advertReady = false;
    p->setActive(true);  // created with its fields set
    EXPECT_EQ(engine::advertGameId(), "pond-7");
    EXPECT_FALSE(desktop->isReady());
    desktop->initialise(engine::advertGameId());
    EXPECT_TRUE(desktop->initialised());
    EXPECT_EQ(desktop->gameId(), "pond-7");
}

TEST_F(DesktopAdvertTest, TheCardClosesByItsButtonOrByEscape) {
    desktop->show();
    engine::SceneObject* card = world.findByPath("AdvertCard");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(desktop->shown(), 1);
    engine::SceneObject* close = world.findByPath("AdvertCard/Close");
    ASSERT_NE(close, nullptr);
    // The card gets one frame before the click and one after it, in which its removal takes
    // effect.
    world.frame(1.0f / 300);
    close->getComponent<engine::Button>()->click();
    world.frame(1.0f / 300);
    EXPECT_EQ(world.findByPath("AdvertCard"), nullptr);

    desktop->show();
    world.frame(1.0f / 300);
    engine::inputSystem().keyDown("escape");
    world.frame(1.0f / 300);
    // Releasing the key matters beyond this test, because the input system is shared and would go
    // on holding escape down.
    engine::inputSystem().keyUp("escape");
    world.frame(1.0f / 300);
    EXPECT_EQ(world.findByPath("AdvertCard"), nullptr);
}

}  // namespace
