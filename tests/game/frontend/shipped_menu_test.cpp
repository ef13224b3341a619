// The shipped menu as a player reads it: the WATCH BEST RUN buttons keep
// their icons and labels on themselves and on the screen, and the menu-music
// switch says ON or OFF, following the stored setting and every press.
#include <gtest/gtest.h>

#include "engine/components/image_widget.h"
#include "engine/components/slider.h"
#include "engine/components/text.h"
#include "engine/gfx/font.h"
#include "engine/physics/register_physics.h"
#include "engine/runtime/game_assets.h"
#include "frontend_test_kit.h"

namespace {

class ShippedMenuTest : public frontend_test::ShippedWorld {
  protected:
    engine::SceneObject* at(const std::string& path) const { return world.findByPath(path); }
};

TEST_F(ShippedMenuTest, WatchButtonsKeepIconAndLabelOnThemselvesAndOnScreen) {
    enter("Steam_MainMenu");
    const engine::Font font = engine::Font::load(LILYHOP_ASSET_DIR "/fonts/pixel.json");
    const float screenHalf = 4.5f, margin = 0.1f;
    for (const char* name : {"WatchArcade", "WatchRetro", "WatchSurvival"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* button = at(std::string("Canvas/Modes/") + name);
        ASSERT_NE(button, nullptr);
        const auto* plate = button->getComponent<engine::ImageWidget>();
        const auto* icon = button->findChild("Icon")->getComponent<engine::ImageWidget>();
        engine::SceneObject* label = button->findChild("Label");
        const auto* text = label->getComponent<engine::Text>();
        // Distances from the button's own centre (the panel rests one screen over).
        const float half = plate->worldSize().x / 2, centre = plate->worldCentre().x;
        const float iconLeft = icon->worldCentre().x - icon->worldSize().x / 2 - centre,
                    iconRight = icon->worldCentre().x + icon->worldSize().x / 2 - centre;
        const float textHalf = static_cast<float>(font.measure(text->text).width) * text->fontSize /
                               font.lineHeight() / 2;
        const float textLeft = label->position().x - textHalf - centre,
                    textRight = label->position().x + textHalf - centre;
        EXPECT_GE(iconLeft, -half + margin);
        EXPECT_LE(iconRight + margin, textLeft);
        EXPECT_LE(textRight, half - margin);
        // On screen once the panel is in view (it rests at x 9).
        const float onScreen = centre - 9;
        EXPECT_LE(std::fabs(onScreen) + half, screenHalf - margin);
    }
}

TEST_F(ShippedMenuTest, TheMenuMusicSwitchSaysOnOrOff) {
    auto label = [&](const char* which) { return at(std::string("Canvas/First/Music/") + which); };
    auto says = [&]() -> std::string {
        const bool on = label("On")->activeInHierarchy(), off = label("Off")->activeInHierarchy();
        if (on == off) return "both or neither";
        return label(on ? "On" : "Off")->getComponent<engine::Text>()->text;
    };
    prefs.setInt("MusicStatus", 1);
    enter("Steam_MainMenu");
    EXPECT_EQ(says(), "OFF");
    at("Canvas/First/Music")->getComponent<engine::Slider>()->click();
    EXPECT_EQ(prefs.getInt("MusicStatus"), 0);
    EXPECT_EQ(says(), "ON");
    at("Canvas/First/Music")->getComponent<engine::Slider>()->click();
    EXPECT_EQ(says(), "OFF");
    prefs.setInt("MusicStatus", 0);
    enter("Steam_MainMenu");
    EXPECT_EQ(says(), "ON");
}

}  // namespace
