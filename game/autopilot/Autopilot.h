#pragma once
// Autopilot: a bot that plays arcade stages the way a skilled player would,
// through the real input path. After every frame it
//   1. releases the key it pressed in the frame before;
//   2. looks at the stage (lookAtStage) and keeps time on the diving turtles
//      and sinking rocks (HazardClock);
//   3. once the frog has landed, and every `replanEvery` seconds while it
//      waits, checks that its route home still holds (planStillHolds) and
//      otherwise searches again (planHops);
//   4. when the plan's next hop is due in the coming frame, presses its key
//      ("w", "a", "s", "d") with the world's input system (keyDown), so the press
//      goes through the action map, the hop gate and the frog's lock like a
//      player's.
// It never writes game state: it only reads the scene and presses keys.
//
// Its own timing follows HopModel: it tracks the gate from the presses it
// made and the lock from the frog's hops, and checks after each press that
// the frog really hopped (a press the gate dropped makes it plan again).
#include <optional>
#include <vector>

#include "engine/core/object_ref.h"
#include "game/autopilot/bot_hand.h"
#include "game/autopilot/bot_settings.h"
#include "game/autopilot/hazard_clock.h"
#include "game/autopilot/hop_planner.h"
#include "game/autopilot/person_pace.h"
#include "game/autopilot/stage_tally.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

class Autopilot {
  public:
    using Settings = BotSettings;

    explicit Autopilot(std::optional<unsigned long long> seed = std::nullopt);
    Autopilot(std::optional<unsigned long long> seed, Settings settings);

    // Looks and presses; call after every frame.
    void afterFrame(engine::World& world);
    // Ends the run: one tally per stage played, in order.
    std::vector<StageTally> finish(engine::World& world);

    // The stage being played (or the last one).
    const StageTally& stage() { return watch_.current(); }
    // Searches run so far (for tuning the search budget).
    int plansMade() const { return plansMade_; }
    // Stages played to their end (cleared or lost).
    int stagesEnded() const { return watch_.stagesEnded(); }
    // The run is over: its last stage ended in a game over.
    bool gameOver() { return watch_.inStage() && watch_.current().gameOver; }
    // Presses after which the frog did not hop: the gate or the lock was
    // still closed, so the bot's timing is off (it plans again).
    int pressesLost() const { return pressesLost_; }
    // The key pressed after the last frame ("" when none): it reaches the
    // input system in the next frame.
    const std::string& keyPressed() const { return hand_.held(); }

  private:
    void followFrog(engine::World& world, double now);
    bool mayHopSoon(const StageView& view, double now) const;
    double earliestHop(const StageView& view, double now) const;
    void press(engine::World& world, Hop hop);

    Settings settings_;
    HazardClock hazards_;
    StageWatch watch_;

    // The person-like pilot's planning view: `view` (the frog as it is now)
    // with the lanes of the look a reaction time old, carried on to now.
    // False while no look is that old yet.
    bool seeAsPerson(StageView& view, double now);

    BotHand hand_;  // the keys and the pauses
    PersonHand person_;
    DelayedSight<StageView> sight_;
    double reaction_ = 0.2;     // of the decision to come
    double lateness_ = 0;       // of the press to come
    engine::ObjectRef frog_;    // the frog the timing below belongs to
    bool frogHopped_ = false;   // it has hopped at least once
    bool awaitingHop_ = false;  // a key was pressed; the frog should hop in this frame
    Hop lastHop_ = Hop::Up;
    double hopStartedAt_ = 0;  // world time of the frame the frog last hopped in
    double gateOpensAt_ = 0;   // world time from which a press passes the gate

    double readyAt_ = 0;        // world time before which the bot does not hop (its own pace)
    bool lookPending_ = false;  // a new frog's first look is still to be drawn

    Plan plan_;
    double planAt_ = -1;  // world time the plan was made (its time zero)
    bool planStale_ = true;
    int plansMade_ = 0;
    int pressesLost_ = 0;
};

}  // namespace lilyhop::autopilot
