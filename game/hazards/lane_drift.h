#pragma once
// The drift and wrap rule shared by the river objects (RiverObjects) and the
// lane movers (GOctrl):
//  - at start the object's speed is raised a little and its rigid body gets
//    one ordinary force of 2 x speed along x, acting for a single physics
//    step; the drift velocity is then force x physics step / mass and the
//    body keeps it as far as its drag allows;
//  - the two wrap borders are the scene objects tagged "L_HorizReset" and
//    "R_HorizReset"; only their world x is used, read every frame;
//  - an object that reaches the border it drifts towards has its x set at
//    once to the x of the other border (y, z and velocity unchanged).
#include <string>

namespace engine {
class Rigidbody2D;
class SceneObject;
class World;
}  // namespace engine

namespace lilyhop {

inline constexpr const char* kLeftBorderTag = "L_HorizReset";
inline constexpr const char* kRightBorderTag = "R_HorizReset";

// Raise added to the editor speed at start: retro stages use half of the
// arcade raise, so their objects drift slightly slower for the same speed.
inline constexpr float kArcadeSpeedRaise = 0.0015f;
inline constexpr float kRetroSpeedRaise = 0.00075f;

// Every lap of the arcade chain after the first makes the arcade lanes
// faster: their speed (with its raise) is scaled by 1 + kLapSpeedUp x laps
// finished, at most kMaxLapScale. The retro stages have no laps.
inline constexpr float kLapSpeedUp = 0.1f;
inline constexpr float kMaxLapScale = 1.2f;
float lapSpeedScale(int lapsFinished);

// The editor speed with its start-up raise (force units), scaled for the
// arcade run's lap (`lapsFinished`, AppManagerRecord::lap).
float raisedLaneSpeed(float speed, bool isRetro, int lapsFinished);

// Gives the body its single push: force (-2 x speed, 0) when drifting left,
// (+2 x speed, 0) otherwise. Acts for the next physics step only.
void pushLaneObject(engine::Rigidbody2D& rb, float speed, bool left);

// Sets the object's world x at once (a linear move tween of duration 0) and
// leaves y, z and the rigid body's velocity alone.
void setLaneX(engine::SceneObject& object, float x);

// Faces the object the way it drifts. `drawnFacing` says which way its art
// points: "left" or "right"; anything else (a log, a gap) has no facing and
// is left alone. A drawing that points against the drift is mirrored by a
// negative x scale, which mirrors its children and collider offsets too (a
// crocodile's jaws stay at its head); the size is kept.
void faceTravel(engine::SceneObject& object, const std::string& drawnFacing, bool left);

}  // namespace lilyhop
