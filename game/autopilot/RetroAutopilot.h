#pragma once
// RetroAutopilot: the bot for the retro stages, playing through the same real
// input path as the arcade bot (keys "w", "a", "s", "d" held for one frame,
// the action map, the direction buttons with their retro gate that reopens at
// once, the retro frog's 0.1 s hop). After every frame it
//   1. releases the key it pressed in the frame before;
//   2. looks at the stage, with the retro crocodiles' and lily pads' kill
//      windows from RetroHazardClock;
//   3. once the frog has landed, and every `replanEvery` seconds while it
//      waits, keeps its route home if it still holds or searches again, with
//      the planner of the arcade bot in its retro hop model (collider back and
//      next hop at the landing, no gate);
//   4. presses the next hop's key when it is due in the coming frame.
// It never writes game state. Its score sheet is RetroStageWatch.
#include <optional>
#include <vector>

#include "engine/core/object_ref.h"
#include "game/autopilot/bot_hand.h"
#include "game/autopilot/bot_settings.h"
#include "game/autopilot/hazard_clock.h"
#include "game/autopilot/hop_planner.h"
#include "game/autopilot/person_pace.h"
#include "game/autopilot/retro_hazard_clock.h"
#include "game/autopilot/retro_stage_tally.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

class RetroAutopilot {
  public:
    using Settings = BotSettings;

    explicit RetroAutopilot(std::optional<unsigned long long> seed = std::nullopt);
    RetroAutopilot(std::optional<unsigned long long> seed, Settings settings);
    // The settings of the person-like pilot on the retro stages.
    static Settings personSettings();

    void afterFrame(engine::World& world);
    std::vector<RetroStageTally> finish(engine::World& world);

    const RetroStageTally& stage() { return watch_.current(); }
    int plansMade() const { return plansMade_; }
    // Stages played to their end (cleared or lost).
    int stagesEnded() const { return watch_.stagesEnded(); }
    // The run is over: its last stage ended in a game over.
    bool gameOver() { return watch_.inStage() && watch_.current().stage.gameOver; }
    // Presses after which the frog did not hop.
    int pressesLost() const { return pressesLost_; }

  private:
    void press(engine::World& world, Hop hop);
    void followFrog(engine::World& world, double now);

    Settings settings_;
    HazardClock arcadeHazards_;  // none on retro stages; the look wants one
    RetroHazardClock hazards_;
    RetroStageWatch watch_;

    // The person-like pilot's planning view: `view` (the frog as it is now)
    // with the lanes of the look a reaction time old, carried on to now.
    // False while no look is that old yet.
    bool seeAsPerson(StageView& view, double now);

    BotHand hand_;
    PersonHand person_;
    DelayedSight<StageView> sight_;
    double reaction_ = 0.2;  // of the decision to come
    double lateness_ = 0;    // of the press to come
    engine::ObjectRef frog_;
    bool awaitingHop_ = false;
    bool inAir_ = false;    // the frog was in a hop at the last look
    double landedAt_ = -1;  // world time the frog last landed
    double readyAt_ = 0;    // world time before which the bot does not hop
    bool lookPending_ = false;

    Plan plan_;
    double planAt_ = -1;
    bool planStale_ = true;
    int plansMade_ = 0;
    int pressesLost_ = 0;
};

}  // namespace lilyhop::autopilot
