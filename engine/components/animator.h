#pragma once
// An animation controller: a looping frame animation set on the object in
// data, shown on the SpriteRenderer or Image of the same object. It advances
// with scaled time while enabled and not paused; disabling it (or pausing)
// holds the current frame.
#include <vector>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {

class Animator : public Component {
  public:
    static constexpr const char* kTypeName = "Animator";
    static void describe(TypeBuilder<Animator>& t) {
        t.field("frames", &Animator::frames);
        t.field("frameTime", &Animator::frameTime);
        t.field("speed", &Animator::speed);
        t.method("Pause", &Animator::pause);
        t.method("Resume", &Animator::resume);
    }
    std::vector<SpriteRef> frames;
    float frameTime = 0.1f;  // seconds per frame
    float speed = 1;         // playback rate; 0 holds the frame

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }
    int frameIndex() const { return frame_; }

    void onEnable() override;
    void update(float dt) override;

  private:
    void show();
    float clock_ = 0;
    int frame_ = 0;
    bool paused_ = false;
};

}  // namespace engine
