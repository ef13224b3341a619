#pragma once
// SnakeMan: sends a snake in from the left or the right every 20 s (every
// 10 s in rapid mode) while the arcade stage is being played.
//
// The spawn clock `tmr` runs with the frame time whether or not the stage is
// in play; in a frame in which AppManager.isPlaying is set and the clock is
// past the interval (strictly), it resets, a side is drawn (0 or 1, equally
// likely) and a snake is copied at z 90: `Prf_snakeRight` at the left spawn
// point or `Prf_snakeLeft` at the right one. After a long pause in play the
// next snake thus comes in the first frame of play. Rapid mode starts the
// clock at 8, so its first snake comes just over 2 s after start.
//
// A missing spawn point or template skips that copy; the clock goes on.
#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"
#include "game/arcade/cached_record.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

class SnakeMan : public engine::Component {
  public:
    // The arcade stage record, read every frame.
    CachedRecord<AppManagerRecord> stage{*this};

    static constexpr const char* kTypeName = "SnakeMan";
    static void describe(engine::TypeBuilder<SnakeMan>& t) {
        t.field("SpnP_LH", &SnakeMan::SpnP_LH);
        t.field("SpnP_RH", &SnakeMan::SpnP_RH);
        t.field("Prf_snakeRight", &SnakeMan::Prf_snakeRight);
        t.field("Prf_snakeLeft", &SnakeMan::Prf_snakeLeft);
        t.field("isRapidSpn", &SnakeMan::isRapidSpn);
    }

    static constexpr float kSpawnInterval = 20;       // seconds, exceeded strictly
    static constexpr float kRapidSpawnInterval = 10;  // seconds, exceeded strictly
    static constexpr float kRapidStartClock = 8;      // rapid mode's clock at start, seconds
    static constexpr float kSnakeDepth = 90;          // z of every snake copy

    // Editor fields.
    engine::ObjectRef SpnP_LH;           // spawn point on the left-hand side
    engine::ObjectRef SpnP_RH;           // spawn point on the right-hand side
    engine::TemplateRef Prf_snakeRight;  // right-crawling snake, copied at SpnP_LH
    engine::TemplateRef Prf_snakeLeft;   // left-crawling snake, copied at SpnP_RH
    bool isRapidSpn = false;             // a snake every 10 s instead of 20 s

    // Working state (not editor fields).
    float tmr = 0;       // spawn clock, seconds
    int randomSpnP = 0;  // side drawn for the latest spawn: 0 left, 1 right

    void start() override;
    void update(float dt) override;

  private:
    void spawn(const engine::TemplateRef& snake, const engine::ObjectRef& point);
};

}  // namespace lilyhop
