/*
 * Plays a scene frame by frame on simulated time and reports the outcome as an exit code. A run
 * loads the script, begins the session, makes the world in it, attaches the library, recording and
 * trace, and only then loads the scene. Each turn of the loop lets the script act, runs one frame
 * and calls the afterFrame hook. Once the world exists, a failure sets code, which skips the
 * remaining frames, the finish hook and the screenshot, but not the dump or the clean-up.
 */
#include "engine/runtime/headless_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/log.h"
#include "engine/components/camera.h"
#include "engine/components/ui_selection.h"
#include "engine/core/clickable.h"
#include "engine/core/session.h"
#include "engine/core/world.h"
#include "engine/data/asset_library.h"
#include "engine/input/input_system.h"
#include "engine/input/stick_dpad.h"
#include "engine/prefs/preferences.h"
#include "engine/runtime/app_control.h"
#include "engine/runtime/app_lifecycle.h"
#include "engine/runtime/press_object.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_session.h"
#include "engine/runtime/script.h"
#include "engine/runtime/script_player.h"
#include "engine/runtime/state_records.h"
#include "engine/runtime/touch_input.h"
#include "engine/services/leaderboard_completions.h"

namespace engine {
namespace {

// Pads the time to nine characters so that trace lines align: 1.5 gives "[   1.5000] ".
std::string stamp(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%9.4f] ", t);
    return buf;
}

nlohmann::json vec(Vec3 v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

}  // namespace

std::string dumpWorldJson(World& world) {
    nlohmann::json doc;
    doc["scene"] = world.sceneName();
    doc["time"] = world.time();
    doc["frames"] = world.frameCount();
    doc["timeScale"] = world.timeScale();
    SceneObject* selected = UiSelection::selected(world);
    // Null in the JSON when nothing is selected.
    doc["selected"] = selected ? nlohmann::json(selected->path()) : nlohmann::json();
    doc["state"] = dumpStateRecords(world.session());
    doc["prefs"] = world.session().preferences().all();
    nlohmann::json objects = nlohmann::json::array();
    world.forEachObject([&](SceneObject& o) {
        objects.push_back({{"path", o.path()},
                           {"tag", o.tag()},
                           {"active", o.activeInHierarchy()},
                           {"position", vec(o.position())},
                           {"scale", vec(o.localScale())}});
    });
    doc["objects"] = std::move(objects);
    return doc.dump(1);
}

int runHeadless(const RunOptions& options, AssetLibrary& library, const HeadlessHooks& hooks) {
    // Declared here so that it outlives the world the call makes in it.
    Session session;
    return runHeadless(options, library, hooks, session);
}

int runHeadless(const RunOptions& options, AssetLibrary& library, const HeadlessHooks& hooks,
                Session& session) {
    std::vector<ScriptLine> script;
    if (!options.script.empty()) {
        try {
            script = loadScript(options.script);
        } catch (const std::exception& e) {
            std::cerr << "lilyhop: " << e.what() << "\n";
            return 2;
        }
    }
    // The returned seed, not options.seed, is what the recording gets.
    const std::uint64_t seed = beginSession(session, options.seed, library, options.scene);

    double runTime = 0;  // outlives the world: trace lines read it until the end
    World world(session);
    LeaderboardWorldScope leaderboardWorld(world);
    library.attach(world);
    SessionRecording recording(world, options, seed, library.root());
    int logListener = 0;
    if (options.trace) {
        world.setTraceSink(
            [&](const std::string& event) { std::cout << stamp(runTime) << event << "\n"; });
        logListener = addLogListener(
            [&](std::string_view line) { std::cout << stamp(runTime) << "log " << line << "\n"; });
        // The listener above already prints log lines, so stderr is silenced until the trace ends.
        setLogToStderr(false);
    }
    int navigation = UiSelection::connectInput(world);
    if (hooks.setup) hooks.setup(world);

    int code = 0;
    try {
        world.loadSceneNow(options.scene);
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "\n";
        code = 3;
    }

    // Drops a request left from an earlier run in this session or made during loading, which would
    // end the loop before its first frame.
    clearQuitRequest(session);
    ScriptPlayer player(std::move(script), options.script, hooks.screenshot);
    while (code == 0 && runTime < options.seconds &&
           !quitRequested(session)) {  // a quit button ends the run
        if (!player.beforeFrame(world, runTime)) code = 2;
        if (code) break;
        // The target is read anew each frame, so a scene that changes it changes the step; 50
        // frames a second gives 0.02 s.
        float dt = 1.0f / static_cast<float>(world.frameRateTarget());
        world.frame(dt);
        runTime += dt;
        if (hooks.afterFrame) hooks.afterFrame(world);
    }

    if (code == 0 && hooks.finish) hooks.finish(world);
    if (code == 0) code = recording.finish();
    // Skipped after any failure, unlike the dump below, which still shows the world as it stood.
    if (code == 0 && !options.screenshot.empty()) {
        std::string error;
        // A missing hook counts as a failure here.
        if (!hooks.screenshot || !hooks.screenshot(world, options.screenshot, error)) {
            std::cerr << "lilyhop: screenshot " << options.screenshot
                      << " failed: " << (hooks.screenshot ? error : "pictures are not available")
                      << "\n";
            code = 2;
        }
    }
    if (!options.dump.empty()) {
        std::ofstream out(options.dump, std::ios::binary);
        out << dumpWorldJson(world) << "\n";
        if (!out) {
            std::cerr << "lilyhop: cannot write dump " << options.dump << "\n";
            // An earlier failure keeps its own code.
            if (code == 0) code = 2;
        }
    }
    if (options.trace) {
        // The listener refers to runTime, a local, so it must be gone before this function
        // returns.
        removeLogListener(logListener);
        setLogToStderr(true);
    }
    world.input().removeRawListener(navigation);
    return code;
}

}  // namespace engine
