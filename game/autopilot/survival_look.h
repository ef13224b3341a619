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
    bool frogPresent = false;
    bool frogDead = false;  // collider off for good
    float x = 0, y = 0, vx = 0;
    float hopTime = 0.18f;
    bool lockOpen = false;
    int hops = 0;            // forward hops made so far
    double rideTurnIn = -1;  // riding a reversal group: seconds until it turns the frog round
    std::vector<MarkerAhead> markers;
    std::vector<SurvivalZone> zones;
    std::vector<DriftBox> platforms;
};

SurvivalView lookAtSurvival(engine::World& world);

}  // namespace lilyhop::autopilot
