#pragma once
// ScreenMang: the splash scene's manager. At start, in this order: schedules
// loadScene after `time` s (it loads `sceneString`), hides TEXT_Loading,
// schedules loadingText after 5 s (it shows TEXT_Loading), sets the frame-rate
// target to 600 and, with signInGameCenter set, asks the platform leaderboard
// to sign the player in (LeaderboardManager, which does nothing outside
// iOS). A `time` under 5 s leaves before the text shows. The leaderboard
// service's own sign-in is the splash scene's Leaderboard_Google instance.
// Once the first frame is up, any key, pad button, click or touch skips the
// wait: sceneString loads at once.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class ScreenMang : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ScreenMang";
    static void describe(engine::TypeBuilder<ScreenMang>& t) {
        t.field("time", &ScreenMang::time);
        t.field("sceneString", &ScreenMang::sceneString);
        t.field("TEXT_Loading", &ScreenMang::TEXT_Loading);
        t.field("signInGameCenter", &ScreenMang::signInGameCenter);
        t.method("loadScene", &ScreenMang::loadScene);
        t.method("loadingText", &ScreenMang::loadingText);
    }

    static constexpr float kLoadingTextDelay = 5.0f;  // s
    static constexpr int kFrameRate = 600;

    // Editor: seconds from the start to the load, and the scene loaded then.
    float time = 0;
    std::string sceneString;
    // Editor: the loading text, hidden until 5 s.
    engine::ObjectRef TEXT_Loading;
    // Editor: ask the iOS platform leaderboard to sign in.
    bool signInGameCenter = false;

    void loadScene();    // delayed call
    void loadingText();  // delayed call

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update(float dt) override;

  private:
    int listener_ = 0;
    bool shown_ = false;    // the first frame has been drawn
    bool pressed_ = false;  // a key or pad button went down since then
    bool skipped_ = false;
    std::uint64_t pointerPresses_ = 0;
};

}  // namespace lilyhop
