#pragma once
// SurvivalPilot: the bot of the survival run. It plays through the real input
// path like the arcade bot ("w", "a", "d" pressed one frame and released the
// next, so every hop passes the action map, the 0.2 s gate and the frog's
// lock). After every frame it
//   1. releases the key of the frame before;
//   2. looks at the run (lookAtSurvival) and, while the frog may hop soon,
//      plans (planSurvival) every `replanEvery` seconds and presses the key
//      of the plan's first hop when it is due;
//   3. at a game over notes the game (hops, score, hearts, multiplier turns,
//      the chunk reached and what killed the frog), closes an advert card
//      with Escape and presses the panel's play-again button, so a long run
//      is many games.
// In a survival stage a game also ends at the goal (the goal's collider is
// switched off once the frog touches it); the next stage's scene then brings
// a new frog and a new game. It never writes game state. Each game gives one
// line:
//   AUTOPILOT survival game=1 seed=3 hops=57 score=88 hearts=3 mult_turns=0 chunk=Surv_Chunk07
//   death=SurvCarTeal t=45.20 stage=Survival_Endless goal=no
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "game/autopilot/death_witness.h"
#include "game/autopilot/person_pace.h"
#include "game/autopilot/survival_planner.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

struct SurvivalGame {
    int hops = 0;
    int score = 0;
    int hearts = 0;      // hearts that reached the heart icon
    int multTurns = 0;   // times the multiplier turned on
    int multTurns3 = 0;  // ... within the first three minutes of the game
    int chunks = 0;      // chunks the frog stood in (the first one is 1)
    double started = 0;  // world time the game began
    std::string chunk;   // the chunk the frog was in at the end
    std::string death;   // what killed it ("" while alive; "edge" for a wall)
    std::string seen;    // what showed of it on the frog (DeathWitness; "" while alive)
    std::string stage;   // the scene played
    bool goal = false;   // a survival stage's goal was reached
    double time = 0;     // world time of the death (or of the end)
    bool over = false;

    std::string line(int number, std::optional<unsigned long long> seed) const;
};

class SurvivalPilot {
  public:
    explicit SurvivalPilot(std::optional<unsigned long long> seed = std::nullopt,
                           bool person = false);

    void afterFrame(engine::World& world);
    // Ends the run: every game played, the last one possibly still going.
    std::vector<SurvivalGame> finish(engine::World& world);
    std::optional<unsigned long long> seed() const { return seed_; }
    // Games played to their end (a death or a stage's goal).
    int gamesEnded() const {
        return int(std::count_if(games_.begin(), games_.end(),
                                 [](const SurvivalGame& g) { return g.over || g.goal; }));
    }

  private:
    void release(engine::World& world);
    void press(engine::World& world, const char* key);
    void watchGame(engine::World& world, const SurvivalView& view);
    void play(engine::World& world, const SurvivalView& view, double now);
    void restart(engine::World& world, double now);

    std::optional<unsigned long long> seed_;
    std::mt19937_64 random_;
    // The person-like pilot (person_pace.h): drawn eyes, a reaction time
    // late, presses with jitter.
    bool person_ = false;
    PersonHand personHand_;
    DelayedSight<SurvivalView> sight_;
    double reaction_ = 0.2, lateness_ = 0;
    DeathWitness witness_ = DeathWitness::survival();
    std::string heldKey_;
    double gateOpensAt_ = 0;
    double nextPlanAt_ = 0;
    std::optional<SurvivalMove> plan_;
    double planMadeAt_ = 0;
    int lastHops_ = 0;
    engine::ObjectRef frog_;
    std::vector<engine::ObjectId> heartsSeen_;
    bool multWasOn_ = false;
    engine::ObjectRef chunkIn_;  // the chunk the frog stood in last
    double overAt_ = -1;
    bool restartPressed_ = false;
    std::vector<SurvivalGame> games_;
};

}  // namespace lilyhop::autopilot
