#include "engine/runtime/headless_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/components/camera.h"
#include "engine/components/ui_selection.h"
#include "engine/core/clickable.h"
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
#include "engine/runtime/state_records.h"
#include "engine/runtime/touch_input.h"

namespace engine {
namespace {

std::string stamp(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%9.4f] ", t);
    return buf;
}

nlohmann::json vec(Vec3 v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

// Pad ids for scripted pads: one per family, added on first use.
int scriptPad(std::vector<std::string>& families, const std::string& family) {
    for (std::size_t i = 0; i < families.size(); ++i)
        if (families[i] == family) return static_cast<int>(i) + 100;
    families.push_back(family);
    int id = static_cast<int>(families.size()) - 1 + 100;
    inputSystem().gamepadAdded(id, family);
    return id;
}

// Scripted touches: a swipe starts at the middle of the view and travels
// 10 mm in 0.05 s; a tap lifts 0.05 s after it went down. Both happen at the
// line's time, with the recogniser's own clock.
void scriptTouch(World& world, TouchInput& touch, const ScriptLine& s, double now,
                 long long finger) {
    constexpr float kSwipeMm = 10.0f;
    constexpr double kStroke = 0.05;
    if (s.kind == ScriptLine::Kind::Swipe) {
        Camera* cam = Camera::main();
        const Vec2 middle = cam ? cam->object().position().xy() : Vec2{0, 0};
        float dx = 0, dy = 0;  // screen millimetres, y downwards
        if (s.control == "up") dy = -kSwipeMm;
        if (s.control == "down") dy = kSwipeMm;
        if (s.control == "left") dx = -kSwipeMm;
        if (s.control == "right") dx = kSwipeMm;
        touch.down(finger, middle, 0, 0, now);
        touch.move(finger, dx / 2, dy / 2, now + kStroke / 2);
        touch.up(finger, dx, dy, now + kStroke);
        return;
    }
    Vec2 point{s.x, s.y};
    if (!s.control.empty()) {
        SceneObject* o = world.findByPath(s.control);
        if (!o) {
            logEngine("tap: no object at " + s.control);
            return;
        }
        point = o->position().xy();
    }
    touch.down(finger, point, 0, 0, now);
    touch.up(finger, 0, 0, now + kStroke);
}

}  // namespace

std::string dumpWorldJson(World& world) {
    nlohmann::json doc;
    doc["scene"] = world.sceneName();
    doc["time"] = world.time();
    doc["frames"] = world.frameCount();
    doc["timeScale"] = world.timeScale();
    SceneObject* selected = UiSelection::selected();
    doc["selected"] = selected ? nlohmann::json(selected->path()) : nlohmann::json();
    doc["state"] = dumpStateRecords();
    doc["prefs"] = activePreferences().all();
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
    std::vector<ScriptLine> script;
    if (!options.script.empty()) {
        try {
            script = loadScript(options.script);
        } catch (const std::exception& e) {
            std::cerr << "lilyhop: " << e.what() << "\n";
            return 2;
        }
    }
    const std::uint64_t seed = beginSession(options.seed, library, options.scene);

    double runTime = 0;  // outlives the world: trace lines read it until the end
    std::vector<std::string> padFamilies;
    TouchInput touch;
    long long fingers = 0;
    PadDirections stickPad;
    World world;
    library.attach(world);
    SessionRecording recording(world, options, seed, library.root());
    int logListener = 0;
    if (options.trace) {
        world.setTraceSink(
            [&](const std::string& event) { std::cout << stamp(runTime) << event << "\n"; });
        logListener = addLogListener(
            [&](std::string_view line) { std::cout << stamp(runTime) << "log " << line << "\n"; });
        setLogToStderr(false);
    }
    int navigation = UiSelection::connectInput();
    if (hooks.setup) hooks.setup(world);

    int code = 0;
    try {
        world.loadSceneNow(options.scene);
    } catch (const std::exception& e) {
        std::cerr << "lilyhop: " << e.what() << "\n";
        code = 3;
    }

    clearQuitRequest();
    std::size_t next = 0;
    std::vector<std::string> tapsToRelease;
    std::vector<std::pair<int, std::string>> padTapsToRelease;
    while (code == 0 && runTime < options.seconds &&
           !quitRequested()) {  // a quit button ends the run
        for (const auto& key : tapsToRelease) inputSystem().keyUp(key);
        for (const auto& [pad, control] : padTapsToRelease)
            inputSystem().gamepadButton(pad, control, false);
        tapsToRelease.clear();
        padTapsToRelease.clear();
        while (next < script.size() && script[next].time <= runTime + 1e-9) {
            const ScriptLine& s = script[next++];
            try {
                switch (s.kind) {
                    case ScriptLine::Kind::Key:
                        inputSystem().keyDown(s.control);
                        tapsToRelease.push_back(s.control);
                        break;
                    case ScriptLine::Kind::KeyDown:
                        inputSystem().keyDown(s.control);
                        break;
                    case ScriptLine::Kind::KeyUp:
                        inputSystem().keyUp(s.control);
                        break;
                    case ScriptLine::Kind::Button: {
                        int pad = scriptPad(padFamilies, s.family);
                        inputSystem().gamepadButton(pad, s.control, true);
                        padTapsToRelease.emplace_back(pad, s.control);
                        break;
                    }
                    case ScriptLine::Kind::Click:
                        recordClick(s.control);
                        pressObjectAt(world, s.control);
                        break;
                    case ScriptLine::Kind::Swipe:
                    case ScriptLine::Kind::Tap:
                        scriptTouch(world, touch, s, runTime, ++fingers);
                        break;
                    case ScriptLine::Kind::Stick: {
                        int pad = scriptPad(padFamilies, "Gamepad");
                        for (const auto& change : stickPad.stick(s.x, s.y))
                            inputSystem().gamepadButton(pad, dpadControl(change.direction),
                                                        change.down);
                        break;
                    }
                    case ScriptLine::Kind::App:
                        if (s.control == "background")
                            appEnterBackground();
                        else if (s.control == "foreground")
                            appEnterForeground();
                        else if (s.control == "lowmemory")
                            appLowMemory();
                        else
                            appTerminating();
                        break;
                    case ScriptLine::Kind::Screenshot: {
                        std::string error;
                        if (!hooks.screenshot) {
                            logEngine("screenshot: pictures are not available in this build");
                        } else if (!hooks.screenshot(world, s.control, error)) {
                            logEngine("screenshot " + s.control + ": " + error);
                        }
                        break;
                    }
                }
            } catch (const std::exception& e) {
                std::cerr << "lilyhop: " << options.script << ":" << s.lineNumber << ": "
                          << e.what() << "\n";
                code = 2;
            }
        }
        if (code) break;
        float dt = 1.0f / static_cast<float>(world.frameRateTarget());
        world.frame(dt);
        runTime += dt;
        if (hooks.afterFrame) hooks.afterFrame(world);
    }

    if (code == 0 && hooks.finish) hooks.finish(world);
    if (code == 0) code = recording.finish();
    if (code == 0 && !options.screenshot.empty()) {
        std::string error;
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
            if (code == 0) code = 2;
        }
    }
    if (options.trace) {
        removeLogListener(logListener);
        setLogToStderr(true);
    }
    inputSystem().removeRawListener(navigation);
    inputSystem().reset();
    return code;
}

}  // namespace engine
