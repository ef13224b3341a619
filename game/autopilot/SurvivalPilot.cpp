/*
 * Plays survival runs by key presses and keeps one SurvivalGame record per frog. Each afterFrame()
 * releases the last key, looks at the run, opens a record when a new frog appears and lets
 * watchGame() update it. The over and goal flags of games_.back() then decide whether restart() or
 * play() runs, or neither. play() holds one move at a time and drops it after a press, a landing
 * or while the lock is closed.
 */
#include "game/autopilot/SurvivalPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/components/button.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/runtime/press_object.h"
#include "engine/runtime/replay_recorder.h"
#include "game/hazards/FlyingHrt.h"
#include "game/survival/Frg_Surv.h"
#include "game/survival/survival_state.h"

namespace lilyhop::autopilot {

namespace {

// At 60 frames a second a waiting frog's move is worked out anew about every third frame.
constexpr double kReplanEvery = 0.05;
// After a game over: the panel is in at 0.8 s; the bot presses play again at 1.2 s.
constexpr double kRestartAfter = 1.2;
constexpr const char* kPlayAgain = "Canvas/GameOver/PlayAgain";

// Tests the start of the name: "WallLeft" becomes "edge", while "OldWall" is kept as it is.
std::string causeOf(const std::string& name) {
    if (name.rfind("Wall", 0) == 0) return "edge";
    return name.empty() ? "unknown" : name;
}

}  // namespace

// Empty texts print as a word or a dash, so each key in the line has a value. The line holds at
// most 255 characters; longer text is cut at its end.
std::string SurvivalGame::line(int number, std::optional<unsigned long long> seed) const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "AUTOPILOT survival game=%d seed=%s hops=%d score=%d hearts=%d mult_turns=%d "
                  "mult_3min=%d chunks=%d chunk=%s death=%s seen=%s t=%.2f time_used=%.2f "
                  "stage=%s goal=%s",
                  number, seed ? std::to_string(*seed).c_str() : "none", hops, score, hearts,
                  multTurns, multTurns3, chunks, chunk.empty() ? "none" : chunk.c_str(),
                  death.empty() ? "alive" : death.c_str(), seen.empty() ? "-" : seen.c_str(), time,
                  time - started, stage.empty() ? "none" : stage.c_str(), goal ? "yes" : "no");
    return buf;
}

SurvivalPilot::SurvivalPilot(std::optional<unsigned long long> seed, bool person)
    : seed_(seed), random_(seed.value_or(0)), person_(person), personHand_(seed, PersonPace{}) {}

// Does nothing when no key is held, so finish() may call it at any time.
void SurvivalPilot::release(engine::World& world) {
    if (heldKey_.empty()) return;
    world.input().keyUp(heldKey_);
    heldKey_.clear();
}

// Remembers the key for release() at the start of the next afterFrame(). The reaction and lateness
// drawn here belong to the next move.
void SurvivalPilot::press(engine::World& world, const char* key) {
    heldKey_ = key;
    world.input().keyDown(heldKey_);
    if (person_) {
        reaction_ = personHand_.nextReaction();
        lateness_ = personHand_.nextLateness();
    }
}

void SurvivalPilot::afterFrame(engine::World& world) {
    release(world);
    const double now = world.time();
    SurvivalView view = lookAtSurvival(world, person_ ? Eyes::Drawn : Eyes::Colliders);
    if (person_ && sight_.lookDue(now, personHand_.pace()))
        sight_.add(now, view, personHand_.pace());
    engine::SceneObject* frog = world.findWithTag("Player");
    // A missing frog does not count as a new one, so the finished record stays last until another
    // frog with Frg_Surv appears.
    if (frog && frog != frog_.get() && frog->getComponent<Frg_Surv>()) {
        // A new run: a new game to note.
        frog_ = frog;
        games_.emplace_back();
        games_.back().started = now;
        chunkIn_ = engine::ObjectRef{};
        heartsSeen_.clear();
        multWasOn_ = false;
        overAt_ = -1;
        restartPressed_ = false;
        lastHops_ = 0;
        plan_.reset();
        gateOpensAt_ = 0;
        witness_.forget();
    }
    if (games_.empty()) return;
    watchGame(world, view);
    if (games_.back().over) {
        restart(world, now);
        return;
    }
    if (games_.back().goal) return;  // stands on the goal until the next stage
    if (view.frogPresent && !view.frogDead) play(world, view, now);
}

// Updates the counts before testing for the end, so what happens in the frame of the death still
// counts. Once over is set, the record stays as it is.
void SurvivalPilot::watchGame(engine::World& world, const SurvivalView& view) {
    SurvivalGame& game = games_.back();
    if (game.over) return;
    for (engine::SceneObject* root : world.roots())
        if (root->getComponent<FlyingHrt>() &&
            std::find(heartsSeen_.begin(), heartsSeen_.end(), root->id()) == heartsSeen_.end()) {
            // A heart stays in the scene for several frames; its noted id makes it count once per
            // game.
            heartsSeen_.push_back(root->id());
            ++game.hearts;
        }
    constexpr double kThreeMinutes = 180;
    // Counts the change from off to on, not the frames it stays on. A turn 170 s into the game
    // adds to both counts, one at 200 s to multTurns alone.
    if (AppManager_SurvRecord::in(world.session()).multIsActv && !multWasOn_) {
        ++game.multTurns;
        if (world.time() - game.started <= kThreeMinutes) ++game.multTurns3;
    }
    multWasOn_ = AppManager_SurvRecord::in(world.session()).multIsActv;
    game.score = Surv_TxtMgrRecord::in(world.session()).cur_Scre;
    // Taken while the frog is there, so a scene loaded after it has gone does not replace the name
    // of the one played.
    if (view.frogPresent) game.stage = world.sceneName();
    for (engine::SceneObject* gate : world.findAllWithTag("Surv_Gol"))
        if (auto* box = gate->getComponent<engine::BoxCollider2D>(); box && !box->enabled())
            game.goal = true;
    game.time = world.time();
    if (view.frogPresent) game.hops = view.hops;
    if (view.frogPresent && !view.frogDead) witness_.watch(frog_.get());
    if (engine::SceneObject* frog = frog_.get())
        if (auto* f = frog->getComponent<Frg_Surv>())
            if (engine::SceneObject* chunk = f->curBG.get()) {
                game.chunk = chunk->name();
                // Compared with the last chunk alone, so going from one chunk to a second and back
                // counts three.
                if (chunk != chunkIn_.get()) {
                    chunkIn_ = chunk;
                    ++game.chunks;
                }
            }
    if (view.frogPresent && !view.frogDead) return;
    game.over = true;
    overAt_ = world.time();
    if (game.goal && !view.frogDead) return;  // gone with its scene after the goal
    // The frog died this frame (or is gone): find what it touched, and
    // whether a player could see it.
    game.seen = witness_.judge(world).seen;
    // The person-like pilot's view was made with Eyes::Drawn, so the zones for the cause of death
    // come from a second look without that choice.
    const SurvivalView truth = person_ ? lookAtSurvival(world) : SurvivalView{};
    double nearest = 1e9;
    for (const SurvivalZone& z : (person_ ? truth : view).zones) {
        // The gap from the frog's centre to the zone's edge, 0 inside its span: a zone at x 3 with
        // half-width 1 is 1.5 from a frog at 0.5. The two gaps are added, and on a tie the earlier
        // zone wins.
        const double dx = std::max(0.0, std::abs(double(z.box.x) - view.x) - z.box.halfW);
        const double dy = std::max(0.0, std::abs(double(z.box.y) - view.y) - z.box.halfH);
        const double d = dx + dy;
        if (d < nearest) {
            nearest = d;
            game.death = causeOf(z.name);
        }
    }
    if (game.death.empty()) game.death = "unknown";
}

void SurvivalPilot::play(engine::World& world, const SurvivalView& view, double now) {
    if (view.hops != lastHops_) {
        lastHops_ = view.hops;
        plan_.reset();  // landed somewhere new: look again
    }
    // A plan made before the lock closed would be out of date when it opens, so none is kept.
    if (!view.lockOpen) {
        plan_.reset();
        return;
    }
    const double readyIn = std::max(0.0, gateOpensAt_ - now);
    if (!plan_ || now >= nextPlanAt_) {
        SurvivalPlannerSettings settings;
        SurvivalView seen = view;
        if (person_) {
            // The rows as seen a reaction time ago, carried on to now; the
            // frog kept clear by its drawn width and by what a late press costs.
            const auto* old = sight_.seenAgo(now, reaction_);
            // With no look old enough yet, nothing is planned and the next frame asks again.
            if (!old) return;
            SurvivalView rows = old->second;
            // A look taken at 9.8 is carried on by 0.2 s when now is 10.0. The frog's own position
            // in seen stays the current one.
            ageView(rows, now - rows.now);
            seen.zones = std::move(rows.zones);
            seen.platforms = std::move(rows.platforms);
            settings.halfW = std::max(settings.halfW, view.drawnHalfW);
            settings.margin = 0.12f;
        }
        plan_ = planSurvival(seen, readyIn, settings);
        planMadeAt_ = now;
        nextPlanAt_ = now + kReplanEvery;
    }
    // A move at 0.10 in a plan made at 20.00, with 0.02 lateness, is due at 20.12. The half frame
    // below lets the nearest frame press it, from about 20.112 at 60 frames a second.
    const double due = planMadeAt_ + plan_->at + lateness_;
    const double frame = 1.0 / std::max(1, world.frameRateTarget());
    if (now + frame * 0.5 < due || now < gateOpensAt_) return;
    switch (plan_->action) {
        case SurvivalAction::Up:
            press(world, "w");
            break;
        case SurvivalAction::Left:
            press(world, "a");
            break;
        case SurvivalAction::Right:
            press(world, "d");
            break;
        // No key goes down and the plan stays until nextPlanAt_, when a new one is made.
        case SurvivalAction::Wait:
            return;
    }
    // The key reaches the input system one frame later, so the 0.2 s gate is counted from there.
    // If the frog does not hop, the lock stays open and play() plans again, with readyIn holding
    // the move back until this time.
    gateOpensAt_ = now + 0.2 + frame;
    plan_.reset();
    nextPlanAt_ = now;
}

void SurvivalPilot::restart(engine::World& world, double now) {
    if (games_.back().goal) return;  // the next stage loads by itself
    // Waits for the panel and presses play again once per game; a new frog clears restartPressed_.
    if (restartPressed_ || overAt_ < 0 || now - overAt_ < kRestartAfter) return;
    // While the card is up Escape is pressed and the button is left for a later frame, since
    // restartPressed_ is still false.
    if (world.findByPath("AdvertCard")) {
        press(world, "escape");
        return;
    }
    // Pressed the way a script's click is, so the session records it and replays.
    if (engine::SceneObject* again = world.findByPath(kPlayAgain))
        if (again->getComponent<engine::Button>()) {
            engine::recordClick(world.session(), kPlayAgain);
            engine::pressObjectAt(world, kPlayAgain);
            // Set only when the button was found; otherwise the next frame looks for it again.
            restartPressed_ = true;
        }
}

// Returns a copy, so the pilot keeps its own records and gamesEnded() still answers afterwards.
std::vector<SurvivalGame> SurvivalPilot::finish(engine::World& world) {
    release(world);
    return games_;
}

}  // namespace lilyhop::autopilot
