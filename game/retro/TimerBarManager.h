#pragma once
// TimerBarManager: the retro stage's timer bar. A slider whose value is the
// time left drains by decreaseIncrement every frame while a stage is in play
// (AppManager_RetroRecord::isPlaying), across every life of the stage, and is
// never refilled. When it is empty the frog in play is removed and the life
// count taken to its last life with a death reported, so the manager's next
// step ends the game whatever lives were left.
//
// The drain counts frames, not seconds: at the retro frame rate of 300 a full
// bar (1.0) lasts 20,000 frames, 66.7 s. Frames with no game time (the time
// scale at 0: pause dialog, controls panel) do not drain it, an empty bar
// ends the game once, and a raise of the slider from outside (it is a
// pressable widget) is undone at the next drain.
#include "engine/components/slider.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class TimerBarManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "TimerBarManager";
    static void describe(engine::TypeBuilder<TimerBarManager>& t) {
        t.field("thsSlider", &TimerBarManager::thsSlider);
        t.field("decreaseIncrement", &TimerBarManager::decreaseIncrement);
    }

    static constexpr float kDrainPerFrame = 0.00005f;

    engine::CompRef<engine::Slider> thsSlider;  // value = time left; start value set in the scene
    float decreaseIncrement = kDrainPerFrame;   // per frame; set to kDrainPerFrame at start

    void start() override;
    void update(float dt) override;

  private:
    bool ranOut_ = false;
    bool started_ = false;  // lastValue_ holds the value after the last drain
    float lastValue_ = 0;
};

}  // namespace lilyhop
