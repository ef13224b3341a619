#pragma once
// StageTally and StageWatch: the autopilot's score sheet. StageWatch follows
// the stage record after every frame and keeps one StageTally per stage
// played: home slots filled, frogs lost (a frog that is gone without a slot
// having been filled), whether the stage was cleared, the time left on the
// clock when it was, and the score when the stage ended.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "game/autopilot/frog_loss_watch.h"

namespace engine {
class Session;
class World;
}  // namespace engine

namespace lilyhop {
struct AppManagerRecord;
}

namespace lilyhop::autopilot {

struct StageTally {
    std::string scene;
    std::optional<unsigned long long> seed;
    int slots = 0;           // home slots filled
    int livesLost = 0;       // frogs that died
    bool cleared = false;    // all four slots filled
    bool gameOver = false;   // lives or time ran out
    float timeLeft = 0;      // seconds on the clock at the clear, or at the end
    float clockAtStart = 0;  // seconds on the clock when play began (0: not seen)
    int score = 0;           // the score when the stage ended
    int hops = 0;            // hops the bot asked for
    // Where each lost frog was last seen (world units), when (world time),
    // what killed it and whether that showed (DeathWitness).
    struct Loss {
        double time;
        float x, y;
        DeathVerdict verdict;
    };
    std::vector<Loss> losses;
    int invisibleDeaths() const;

    // "AUTOPILOT scene=Arcade_Stage1 seed=1 cleared=yes slots=4 lives_lost=0
    // time_left=23.45 score=512" (seed=none without a seed), and
    // " time_used=36.55" once the clock at the start was seen.
    std::string summaryLine() const;
};

class StageWatch {
  public:
    explicit StageWatch(std::optional<unsigned long long> seed) : seed_(seed) {}

    // Follows the stage after a frame.
    void watch(engine::World& world);
    // Closes the stage in play and returns every stage seen, in order.
    std::vector<StageTally> finish(engine::World& world);
    // The stage in play (the last one when none is).
    StageTally& current() { return current_; }
    bool inStage() const { return started_; }
    // Stages played to their end: cleared or lost (the one in play included).
    int stagesEnded() const {
        return int(done_.size()) + (started_ && (current_.cleared || current_.gameOver) ? 1 : 0);
    }

  private:
    void close(engine::Session& session);

    std::optional<unsigned long long> seed_;
    std::vector<StageTally> done_;
    StageTally current_;
    bool started_ = false;
    engine::ObjectRef manager_;  // the stage manager's object: gone with its scene
    FrogLossWatch frogs_;        // the frog in play and the lives lost
    bool sawPlaying_ = false;    // play ran at some point of this stage
};

// The number of home slots the stage record marks as filled.
int filledSlots(const AppManagerRecord& stage);

}  // namespace lilyhop::autopilot
