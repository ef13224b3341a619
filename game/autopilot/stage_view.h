#pragma once
// StageView: one look at an arcade stage, as the autopilot sees it. It holds
// what a player can see on the screen, turned into boxes: the frog, the
// things that kill it (cars, hedges, walls, open water, filled home slots,
// turtles and rocks while under water), the things it can ride (logs,
// turtles, islands), the free home slots and the clock. Times inside are
// seconds from the moment of the look; positions are world units.
#include <vector>

#include "game/autopilot/drift_box.h"

namespace lilyhop::autopilot {

struct TimeWindow {
    double from = 0, to = 0;  // seconds from the look
};

// A trigger that kills the frog when entered ("RiverKill", "RoadKill",
// "SnakeKill").
struct KillZone {
    DriftBox box;
    // True: the zone is on now and stays on. False: it is on only within
    // `active` (a turtle under water, a sunk rock).
    bool always = true;
    std::vector<TimeWindow> active;
    bool water = false;  // open water, seen where no drawn raft covers it
};

// A lane object the frog rides ("RiverObject", "Island").
struct Raft {
    DriftBox box;
};

// A home slot still free (its tag is still "Target0".."Target3").
struct HomeSlot {
    float x = 0, y = 0;
    float halfW = 0, halfH = 0;
};

struct FrogView {
    bool present = false;        // an object tagged "Player" with the arcade frog
    float x = 0, y = 0;          // position now
    float vx = 0;                // drift velocity now (riding), units/s
    float halfW = 0, halfH = 0;  // collider half extents, facing up
    float hopTime = 0.12f;       // the frog's jmpingTme, seconds
    float hopLength = 1;         // the frog's jmpAmt, world units
    bool lockOpen = false;       // the frog's hop lock (cnJmp)
    bool retro = false;          // the retro frog: see HopModel::retro
};

struct StageView {
    double now = 0;                   // world time of the look, seconds
    float frameTime = 1.0f / 600.0f;  // seconds per frame at the frame-rate target
    bool playing = false;          // the stage record's isPlaying (the retro one for a retro frog)
    float clock = 0;               // seconds left on the stage clock
    float bottomY = -6, topY = 6;  // the two reference objects
    float leftBorder = -6, rightBorder = 6;  // the wrap borders
    FrogView frog;
    std::vector<KillZone> zones;
    std::vector<Raft> rafts;
    std::vector<HomeSlot> freeSlots;
};

}  // namespace lilyhop::autopilot
