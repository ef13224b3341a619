// Fuzzes scene and template files against the real component types, sprites,
// sounds and templates: each input is compiled as a scene and as a template;
// a scene that compiles is built and played for a few physics steps, so no
// value the loader lets through can upset the physics or the components.
#include <memory>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/data/load_error.h"
#include "engine/runtime/game_assets.h"
#include "fuzz_support.h"
#include "game/register_components.h"

namespace {
engine::GameAssets* assets = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);
    lilyhop::registerGameComponents();
    assets = new engine::GameAssets(LILYHOP_ASSET_DIR);  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::textOf(data, size));
    engine::AssetLibrary& library = *assets->library;
    try {
        (void)library.compileTemplateText(text, "templates/Fuzz.json");
    } catch (const engine::LoadError&) {
    }
    std::unique_ptr<engine::Blueprint> scene;
    try {
        scene = library.compileSceneText(text, "scenes/Fuzz.json");
    } catch (const engine::LoadError&) {
        return 0;
    }
    engine::World world;
    library.attach(world);
    engine::buildBlueprint(world, *scene);
    for (int i = 0; i < 3; ++i) world.frame(0.02f);
    return 0;
}
