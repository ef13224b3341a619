#pragma once
// Starting the program straight on a later arcade stage (`--scene
// Arcade_Stage3`). A stage whose manager is not a first stage keeps the lives,
// score and milestones of the run it belongs to; started on its own there is
// no run, so it would open on the game-over panel at once. Before the first
// scene loads, the session start calls this with the session the stage runs
// in: if the scene holds a stage manager (AppManager) and no run is in
// progress (no lives yet), the run is set up as a first stage would set it
// (four lives, score 0, no milestones). The manager's own rules are untouched.
#include <string>
#include <string_view>

namespace engine {
class AssetLibrary;
class Session;
}  // namespace engine

namespace lilyhop {

// True if the scene is an arcade stage and a fresh run was set up for it.
// A scene that does not compile, or is not a stage, changes nothing.
bool prepareDirectStageLaunch(engine::Session& session, engine::AssetLibrary& library,
                              const std::string& scene);

// True if the scene compiles and one of its objects carries a component of
// the type named `typeName` (how other modes tell their own stages).
bool sceneHoldsComponent(engine::AssetLibrary& library, const std::string& scene,
                         std::string_view typeName);

}  // namespace lilyhop
