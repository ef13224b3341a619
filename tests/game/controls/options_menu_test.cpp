// The options panel's rebind rows in a small world: what they show and check
// after a restart with stored bindings, and the keys a waiting row takes.
#include <gtest/gtest.h>

#include <string>

#include "controls_test_support.h"
#include "engine/components/button.h"
#include "engine/components/text.h"
#include "engine/components/ui_selection.h"
#include "engine/input/binding_overrides.h"
#include "engine/prefs/preferences.h"
#include "game/controls/OptionsMenu.h"
#include "game/controls/RebindButton.h"

namespace {

class OptionsMenuTest : public lilyhop_test::ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        world.session().setPreferences(&prefs);
    }
    void TearDown() override {
        world.input().removeRawListener(navigation);
        ControlsTest::TearDown();
    }

    // The panel with the key rows of hop up, down and left, one above the
    // other, as a fresh start of the game builds it (the stored bindings not
    // applied by anything yet).
    void build() {
        navigation = engine::UiSelection::connectInput(world);
        panel = world.createObject("Options");
        panel->setActive(false);
        menu = panel->addComponent<lilyhop::OptionsMenu>();
        menu->message = text(panel, "Message");
        float y = 1;
        for (const char* action : {"Jump_Forward", "Jump_Back", "Jump_Left"}) {
            engine::SceneObject* o = world.createObject(action, panel);
            o->setLocalPosition({0, y--, 0});
            auto* button = o->addComponent<engine::Button>();
            button->onClickTargets = {engine::ObjectRef(o)};
            button->onClickMethods = {"RebindButton.Listen"};
            auto* row = o->addComponent<lilyhop::RebindButton>();
            row->action = action;
            row->menu = menu;
            row->label = text(o, "Label");
        }
        menu->defaultButton = row("Jump_Forward");
    }

    engine::SceneObject* text(engine::SceneObject* parent, const char* name) {
        engine::SceneObject* o = world.createObject(name, parent);
        o->addComponent<engine::Text>();
        return o;
    }
    engine::SceneObject* row(const std::string& action) {
        return world.findByPath("Options/" + action);
    }
    std::string shown(const std::string& path) {
        return world.findByPath("Options/" + path)->getComponent<engine::Text>()->text;
    }

    engine::Preferences prefs;
    engine::SceneObject* panel = nullptr;
    lilyhop::OptionsMenu* menu = nullptr;
    int navigation = 0;
};

TEST_F(OptionsMenuTest, AfterARestartTheRowsShowAndCheckTheStoredBindings) {
    prefs.setInt("Bind_Key_Jump_Forward", 9);  // hop up on I, from an earlier session
    build();
    menu->Open();
    world.frame(kDt);
    EXPECT_EQ(shown("Jump_Forward/Label"), "I");
    EXPECT_EQ(shown("Jump_Left/Label"), "A");

    menu->listen(*row("Jump_Left")->getComponent<lilyhop::RebindButton>());
    world.frame(kDt);
    tapKey("i");
    EXPECT_EQ(shown("Message"), "I IS TAKEN BY HOP UP");
    EXPECT_EQ(shown("Jump_Left/Label"), "A");
    EXPECT_EQ(prefs.getInt("Bind_Key_Jump_Left"), 0);
}

TEST_F(OptionsMenuTest, AWaitingRowTakesTheArrowsWithoutMovingTheSelection) {
    build();
    menu->Open();
    world.frame(kDt);
    ASSERT_EQ(engine::UiSelection::selected(world), row("Jump_Forward"));
    tapKey("enter");  // hop up's row waits
    EXPECT_EQ(shown("Jump_Forward/Label"), "...");
    tapKey("downArrow");  // refused, and the selection stays on the row
    EXPECT_EQ(shown("Message"), "ARROW DOWN IS TAKEN BY HOP DOWN");
    EXPECT_EQ(engine::UiSelection::selected(world), row("Jump_Forward"));
    EXPECT_EQ(shown("Jump_Forward/Label"), "W");

    tapKey("downArrow");  // nothing waits now: the arrows move the selection again
    EXPECT_EQ(engine::UiSelection::selected(world), row("Jump_Back"));
    tapKey("enter");
    tapKey("upArrow");
    EXPECT_EQ(engine::UiSelection::selected(world), row("Jump_Back"));
    tapKey("enter");
    tapKey("x");  // the next key is hop down's, not hop up's
    EXPECT_EQ(prefs.getInt("Bind_Key_Jump_Back"), 24);
    EXPECT_EQ(prefs.getInt("Bind_Key_Jump_Forward"), 0);

    // A panel closed while a row waits gives the arrows back.
    tapKey("enter");
    menu->Close();
    menu->Open();
    world.frame(kDt);
    tapKey("downArrow");
    EXPECT_EQ(engine::UiSelection::selected(world), row("Jump_Back"));
}

}  // namespace
