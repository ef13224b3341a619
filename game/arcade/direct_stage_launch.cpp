/*
 * Decides whether a scene is about to be played outside a run and, if so, writes the opening
 * lives, score and milestones into the session. The check compiles the scene to a blueprint and
 * searches the component type names in it. The records must be written before the stage's manager
 * reads them.
 */
#include "game/arcade/direct_stage_launch.h"

#include <exception>
#include <memory>

#include "engine/core/blueprint.h"
#include "engine/core/session.h"
#include "engine/data/asset_library.h"
#include "game/arcade/AppManager.h"
#include "game/arcade/shared_state.h"

namespace lilyhop {

namespace {
// Lives of a fresh run, as a first stage sets them.
constexpr int kFirstStageLives = 4;
}  // namespace

bool sceneHoldsComponent(engine::AssetLibrary& library, const std::string& scene,
                         std::string_view typeName) {
    std::unique_ptr<engine::Blueprint> bp;
    try {
        bp = library.compileScene(scene);
    } catch (const std::exception&) {
        return false;  // the load itself reports the broken file
    }
    for (const engine::BlueprintNode& node : bp->nodes)
        for (const engine::BlueprintComponent& c : node.components)
            if (c.type && c.type->name == typeName) return true;
    return false;
}

bool prepareDirectStageLaunch(engine::Session& session, engine::AssetLibrary& library,
                              const std::string& scene) {
    AppManagerRecord& stage = session.record<AppManagerRecord>();
    // The cheap test goes first: with lives left, the scene is not compiled at all.
    if (stage.lfeCount > 0 || !sceneHoldsComponent(library, scene, AppManager::kTypeName))
        return false;
    stage.lfeCount = kFirstStageLives;
    session.record<UI_TextManagerRecord>().presentScore = 0;
    session.record<LfeReplenRecord>().clearAll();
    return true;
}

}  // namespace lilyhop
