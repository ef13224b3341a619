#pragma once
// UI_SnakeControl: starter of a crossing snake. The snake's lane mover
// (GOctrl) and audio source are disabled in the scene; `moveDelay` seconds
// after start this enables both, so the snake sets off with its sound, and
// removes the snake 14 s later wherever it is (its lane mover may remove it
// earlier, at the far border).
//
// The snake's own four-frame cycle (sprite0 .. sprite3, 0.3 s each, on the
// own image widget) runs only once something calls sprite0, for example an
// animation event in the scene; nothing here starts it, so a scene can keep
// the mover's own frame cycle instead.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class UI_SnakeControl : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UI_SnakeControl";
    static void describe(engine::TypeBuilder<UI_SnakeControl>& t) {
        t.field("moveDelay", &UI_SnakeControl::moveDelay);
        t.field("image0", &UI_SnakeControl::image0);
        t.field("image1", &UI_SnakeControl::image1);
        t.field("image2", &UI_SnakeControl::image2);
        t.field("image3", &UI_SnakeControl::image3);
        t.method("StartMoving", &UI_SnakeControl::StartMoving);
        t.method("DeleteSnake", &UI_SnakeControl::DeleteSnake);
        t.method("sprite0", &UI_SnakeControl::sprite0);
        t.method("sprite1", &UI_SnakeControl::sprite1);
        t.method("sprite2", &UI_SnakeControl::sprite2);
        t.method("sprite3", &UI_SnakeControl::sprite3);
    }

    static constexpr float kCrossingTime = 14;      // seconds from StartMoving to removal
    static constexpr float kSnakeFrameTime = 0.3f;  // seconds per frame of the own cycle

    // Editor fields.
    float moveDelay = 0;  // seconds from start until the snake starts to move
    engine::SpriteRef image0, image1, image2, image3;  // frames of the snake's own cycle

    void start() override;

    // Enables the snake's GOctrl and AudioSource; schedules DeleteSnake after 14 s.
    void StartMoving();
    // Destroys the snake.
    void DeleteSnake();
    // The snake's own frame cycle: each shows its image and schedules the next.
    void sprite0();
    void sprite1();
    void sprite2();
    void sprite3();

  private:
    void showFrame(const engine::SpriteRef& frame, const char* next);
};

}  // namespace lilyhop
