#pragma once
// UFOmovement: the flying saucer. It waits `startMovingDelay` seconds, then
// makes four flights to attack positions drawn at random, hovering with a
// bob after each, switches its weapon on and off every 2 or 3 s, and finally
// rises out of the playfield and is destroyed.
//
// Timeline (D = startMovingDelay):
//   0        weapon and running sound off; allowMovement scheduled after D
//   D        allowMovement: running sound on, weapon cycle armed (2 or 3 s),
//            the move step requested for the next frame
//   move     moveUFO: a flight of randomSpeed s (drawn in [minimumTime,
//            maximumTime]) to entry 0..7 of attackPostionList, linear; the
//            hover (StartPingPongEffect) 0.1 s after the flight ends
//   hover    bob of +0.35 on the own y axis, 1.75 s each way, ping-pong
//            (starting it again while it runs has no effect); the next move
//            step after 0.1 to 2.0 s
//   4th move the leaving starts in the same step as the fourth flight: the
//            leaving sound, a rise of +20 on the own y axis over 8 s
//            (easeInCubic), and destruction 8 s later
// The hover of the fourth flight still runs and calls the move step once
// more; that finds four flights made and starts the leaving again (a second
// sound and rise), but the destruction stays 8 s after the first leaving.
// The weapon cycle goes on until the saucer is destroyed.
//
// Missing weapon or sound objects only skip their switching. A missing
// attack position still counts as a flight, made on the spot (see
// UFOmovement.cpp).
#include <vector>

#include "engine/core/asset_refs.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object_ref.h"

namespace lilyhop {

class UFOmovement : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UFOmovement";
    static void describe(engine::TypeBuilder<UFOmovement>& t);

    // Flights before the saucer leaves.
    static constexpr int kFlights = 4;
    // Gap between the end of a flight and its hover (s).
    static constexpr float kHoverGap = 0.1f;
    // The bob: height (world units along the own y axis) and time each way (s).
    static constexpr float kBobHeight = 0.35f;
    static constexpr float kBobTime = 1.75f;
    // Bounds of the hover time (s).
    static constexpr float kMinHover = 0.1f;
    static constexpr float kMaxHover = 2.0f;
    // The leaving rise (world units along the own y axis) and its time, which
    // is also the time until the saucer is destroyed (s).
    static constexpr float kLeaveRise = 20;
    static constexpr float kLeaveTime = 8;

    // ---- editor fields
    engine::ObjectRef attackPosition0, attackPosition1, attackPosition2, attackPosition3,
        attackPosition4, attackPosition5, attackPosition6, attackPosition7;  // attack positions
    // Candidate targets; normally empty in the editor, the eight positions are
    // appended at start in the order 0 to 7. Targets are drawn from entries 0..7.
    std::vector<engine::ObjectRef> attackPostionList;
    float minimumTime = 1;              // shortest flight to an attack position, s
    float maximumTime = 1;              // longest flight, s
    float startMovingDelay = 0;         // s from start until the saucer begins to move
    engine::ObjectRef weaponObject;     // the weapon, switched on and off
    engine::ObjectRef SFX_Object;       // running sound, switched on when it begins to move
    engine::TemplateRef SFX_UfoRemove;  // sound of the saucer leaving

    // ---- working state
    int moveCounter = 0;            // flights started so far
    int randomAttackPosition = 0;   // index of the chosen target
    float randomSpeed = 0;          // duration of the current flight, then the hover time, s
    bool couldStartMoving = false;  // run the move step in the next frame
    float weaponTimer = 0;          // last drawn weapon on/off time, s

    void start() override;
    void update(float dt) override;

    // Delayed calls (see the timeline above).
    void allowMovement();
    void StartPingPongEffect();
    void moveUFO();
    void turnOnWeapons();
    void turnOffWeapons();

  private:
    void leave();
    // Draws the next weapon time (2 or 3 s) and schedules `next` after it.
    void scheduleWeapon(const char* next);
};

}  // namespace lilyhop
