// Two worlds stepped on two threads at once end exactly as when stepped one
// after the other: nothing a world draws, selects or hears is shared.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/components/button.h"
#include "engine/components/camera.h"
#include "engine/components/canvas.h"
#include "engine/components/image_widget.h"
#include "engine/components/scene_renderer.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text.h"
#include "engine/components/ui_selection.h"
#include "engine/core/world.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite_asset.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kFrames = 240;

// Drifts right at `speed` units a second and wraps at x = 4.
class Drifter : public Component {
  public:
    static constexpr const char* kTypeName = "Drifter";
    float speed = 1;
    void update(float dt) override {
        Vec3 p = object().localPosition();
        p.x += speed * dt;
        if (p.x > 4) p.x -= 8;
        object().setLocalPosition(p);
    }
};

// Climbs one unit on every "Hop" its own input actions perform; the camera
// keeps its height.
class Hopper : public Component {
  public:
    static constexpr const char* kTypeName = "Hopper";
    static void describe(TypeBuilder<Hopper>& t) { t.method("Turn", &Hopper::Turn); }
    ObjectRef camera;
    int turns = 0;
    void onCreate() override {
        actions =
            InputActionAsset::fromJson(world().input(),
                                       R"({"maps": [{"name": "M", "actions": [{"name": "Hop"}],
                "bindings": [{"path": "<Keyboard>/w", "action": "Hop"}]}]})");
        actions->findAction("Hop")->subscribe(ActionEvent::Performed,
                                              [this](const CallbackContext&) { hop(); });
        actions->enable();
    }
    void hop() {
        Vec3 p = object().localPosition();
        object().setLocalPosition({p.x, p.y + 1, p.z});
        if (SceneObject* cam = camera.get()) cam->setLocalPosition({0, p.y + 1, 0});
    }
    // A button's press: the hopper turns a quarter.
    void Turn() {
        ++turns;
        object().setLocalEuler({0, 0, 90.0f * turns});
    }
    std::unique_ptr<InputActionAsset> actions;
};

Sprite solid(Rgba8 c) {
    Sprite s;
    s.name = "solid";
    s.image = Image(8, 8, c);
    s.pixelsPerUnit = 8;
    return s;
}

struct Shared {
    Sprite red = solid({220, 40, 40, 255}), green = solid({40, 200, 60, 255});
    Font font = Font::load(LILYHOP_ASSET_DIR "/fonts/pixel.json");
};

// A small scene: a camera that follows a hopper, drifting sprites, a text,
// and a canvas with two buttons on a panel that owns the keys.
void build(World& world, const Shared& shared, float speed) {
    setDefaultFont(world, &shared.font);
    UiSelection::connectInput(world);
    SceneObject* cam = world.createObject("Camera");
    cam->addComponent<Camera>()->halfHeight = 5;
    SceneObject* frog = world.createObject("Frog");
    frog->setLocalPosition({0, -3, 1});
    frog->addComponent<SpriteRenderer>()->sprite = SpriteRef{"red", &shared.red};
    frog->addComponent<Hopper>()->camera = cam;
    for (int i = 0; i < 6; ++i) {
        SceneObject* car = world.createObject("Car" + std::to_string(i));
        car->setLocalPosition({-4.0f + i * 1.3f, -2.0f + i, 0});
        car->addComponent<SpriteRenderer>()->sprite = SpriteRef{"green", &shared.green};
        car->addComponent<Drifter>()->speed = speed * (1 + 0.25f * i);
    }
    SceneObject* canvas = world.createObject("Canvas");
    canvas->addComponent<Canvas>();
    SceneObject* label = world.createObject("Label", canvas);
    label->setLocalPosition({0, 3, 5});
    label->addComponent<Text>()->text = "LANE " + std::to_string(static_cast<int>(speed * 10));
    SceneObject* panel = world.createObject("Panel", canvas);
    panel->setLocalPosition({0, -1, 5});
    SceneObject* buttons[2];
    for (int i = 0; i < 2; ++i) {
        buttons[i] = world.createObject(i ? "Right" : "Left", panel);
        buttons[i]->setLocalPosition({i ? 1.5f : -1.5f, 0, 0});
        buttons[i]->addComponent<ImageWidget>()->size = {2, 1};
        auto* b = buttons[i]->addComponent<Button>();
        b->onClickTargets = {ObjectRef(frog)};
        b->onClickMethods = {"Hopper.Turn"};
    }
    UiSelection::openPanel(world, panel, buttons[0]);
}

// Steps the world with scripted keys and presses, and writes down what it
// selects, where everything is and what a draw shows, every 40 frames.
std::string play(World& world) {
    std::string out;
    Image frame(90, 160);
    for (int f = 1; f <= kFrames; ++f) {
        if (f % 25 == 3) world.input().keyDown("w");
        if (f % 25 == 4) world.input().keyUp("w");
        if (f == 50) world.input().keyDown("rightArrow");
        if (f == 51) world.input().keyUp("rightArrow");
        if (f == 70 || f == 150) world.input().keyDown("enter");
        if (f == 71 || f == 151) world.input().keyUp("enter");
        if (f == 120)
            UiSelection::pointerPress(world,
                                      world.findByPath("Canvas/Panel/Left")->position().xy());
        world.frame(kDt);
        if (f % 40 != 0) continue;
        SceneObject* sel = UiSelection::selected(world);
        out += "frame " + std::to_string(f) + " selected " + (sel ? sel->path() : "-") +
               " presses " + std::to_string(UiSelection::pointerPressCount(world)) + "\n";
        world.forEachObject([&](SceneObject& o) {
            char line[160];
            const Vec3 p = o.position(), e = o.euler();
            std::snprintf(line, sizeof line, "  %s %.4f %.4f %.4f %.1f\n", o.path().c_str(), p.x,
                          p.y, p.z, e.z);
            out += line;
        });
        const int drawn = renderWorld(world, frame);
        std::uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const Rgba8 px = frame.pixel(x, y);
                for (std::uint8_t v : {px.r, px.g, px.b}) hash = (hash ^ v) * 1099511628211ull;
            }
        out += "  drew " + std::to_string(drawn) + " image " + std::to_string(hash) + "\n";
    }
    return out;
}

}  // namespace

TEST(TwoWorlds, SteppedOnTwoThreadsAtOnceTheyEndAsSteppedOneAfterTheOther) {
    const Shared shared;
    ASSERT_GT(shared.font.lineHeight(), 0);
    const float speeds[2] = {0.8f, 1.7f};

    std::string alone[2];
    for (int i = 0; i < 2; ++i) {
        World world;
        build(world, shared, speeds[i]);
        alone[i] = play(world);
    }
    // The scripts did what a fault would show in: ten hops, a selection
    // moved by the arrow, three turns (Enter on the selected button twice, a
    // pointer press once), and the two worlds differ.
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_NE(alone[0].find("selected Canvas/Panel/Right"), std::string::npos);
    EXPECT_NE(alone[0].find("presses 1"), std::string::npos);
    EXPECT_NE(alone[0].find("Frog 0.0000 7.0000 1.0000 270.0"), std::string::npos) << alone[0];

    std::string together[2];
    {
        World first, second;
        build(first, shared, speeds[0]);
        build(second, shared, speeds[1]);
        std::thread a([&] { together[0] = play(first); });
        std::thread b([&] { together[1] = play(second); });
        a.join();
        b.join();
    }
    EXPECT_EQ(together[0], alone[0]);
    EXPECT_EQ(together[1], alone[1]);
}
