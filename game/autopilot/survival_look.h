#pragma once
// SurvivalView: one look at a survival run, as the survival bot sees it: the
// frog (where it is, its drift, whether its hop lock is open, the landing
// markers still ahead of it), the things that kill it (every enabled collider
// on an object tagged "Kill": cars, vans, snakes, pike, the chunk walls) and
// the things it rides ("Plat_1pt"), each as a DriftBox predicted at its
// current velocity with the row objects' wrap at the borders.
#include <string>
#include <vector>

#include "game/autopilot/drift_box.h"
#include "game/autopilot/stage_look.h"

namespace engine {
class World;
}

namespace lilyhop::autopilot {

// A landing marker ahead of the frog, in the order the forward hops take them.
struct MarkerAhead {
    float y = 0;
    bool bigHop = false;  // the hop onto it takes twice as long
};

struct SurvivalZone {
    DriftBox box;
    std::string name;  // the object's (for causes of death)
};

struct SurvivalView {
    double now = 0;  // world time of the look
    bool frogPresent = false;
    bool frogDead = false;  // collider off for good
    float x = 0, y = 0, vx = 0;
    float hopTime = 0.18f;
    float drawnHalfW = 0;  // half the width the frog is drawn
    bool lockOpen = false;
    int hops = 0;            // forward hops made so far
    double rideTurnIn = -1;  // riding a reversal group: seconds until it turns the frog round
    std::vector<MarkerAhead> markers;
    std::vector<SurvivalZone> zones;
    std::vector<DriftBox> platforms;
};

// With `Eyes::Drawn` (the person-like pilot) kill objects and platforms are
// their drawn boxes and one with nothing drawn is not seen, except that a
// kill object over drawn water is the water that shows beside the drawn
// platforms of its row, and one whose centre is beyond the edge of the view is the
// edge of the screen.
SurvivalView lookAtSurvival(engine::World& world, Eyes eyes = Eyes::Colliders);

// The view `dt` seconds later if everything keeps its drift (the frog is
// left as it was).
void ageView(SurvivalView& view, double dt);

}  // namespace lilyhop::autopilot
