#pragma once
// RetroStageWatch: the retro bot's score sheet, one RetroStageTally per retro
// stage played. It follows the retro stage record after every frame: home
// slots filled (five clear a stage), frogs lost, whether the stage was
// cleared or the game ended, the score, and how much of the timer bar was
// left at the clear (or at the end), as a bar value and in seconds at the
// retro frame rate.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "game/autopilot/stage_tally.h"

namespace engine {
class Session;
class World;
class Session;
}  // namespace engine

namespace lilyhop::autopilot {

struct RetroStageTally {
    StageTally stage;   // time_left: the bar's seconds at 300 frames per second
    float barLeft = 0;  // the timer bar's value at the clear, or at the end

    // "AUTOPILOT scene=Retro_Stage1 seed=1 cleared=yes slots=5 lives_lost=0
    // time_left=27.45 score=512 bar_left=0.412"
    std::string summaryLine() const;
};

class RetroStageWatch {
  public:
    explicit RetroStageWatch(std::optional<unsigned long long> seed) : seed_(seed) {}

    void watch(engine::World& world);
    std::vector<RetroStageTally> finish(engine::World& world);
    RetroStageTally& current() { return current_; }
    bool inStage() const { return started_; }
    // Stages played to their end: cleared or lost (the one in play included).
    int stagesEnded() const {
        return int(done_.size()) +
               (started_ && (current_.stage.cleared || current_.stage.gameOver) ? 1 : 0);
    }

  private:
    void close(engine::Session& session);
    float barValue() const;

    std::optional<unsigned long long> seed_;
    std::vector<RetroStageTally> done_;
    RetroStageTally current_;
    bool started_ = false;
    engine::ObjectRef manager_;
    engine::ObjectRef bar_;  // the object with the TimerBarManager
    FrogLossWatch frogs_;
    bool sawPlaying_ = false;
};

// Home slots the retro record marks as filled.
int retroFilledSlots(engine::Session& session);

// Seconds of bar at the retro frame rate for a bar value.
float barSeconds(float value);

}  // namespace lilyhop::autopilot
