/*
 * Plays a parsed input script into a running world. Before each frame, the player first lets go of
 * the keys and buttons tapped in the previous call, then carries out the lines that have come due,
 * in list order, through the world's input system, its own touch input or the application events.
 * Pads are created when a line first needs them and keep their ids for the player's lifetime. A
 * line that throws is reported with its file and line number and ends the script.
 */
#include "engine/runtime/script_player.h"

#include <iostream>

#include "engine/base/log.h"
#include "engine/components/camera.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/runtime/app_lifecycle.h"
#include "engine/runtime/press_object.h"
#include "engine/runtime/replay_hooks.h"
#include "engine/runtime/replay_recorder.h"

namespace engine {
namespace {

// Pad ids for scripted pads: one per family, added on first use.
int scriptPad(InputSystem& input, std::vector<std::string>& families, const std::string& family) {
    // The id is the family's index plus 100: the first family used gets 100, the second 101.
    // Entries must therefore not be removed or reordered, or a later line would press buttons on
    // another pad.
    for (std::size_t i = 0; i < families.size(); ++i)
        if (families[i] == family) return static_cast<int>(i) + 100;
    families.push_back(family);
    int id = static_cast<int>(families.size()) - 1 + 100;
    // The pad is announced before its id is returned, so the input system knows it before the
    // first button arrives.
    input.gamepadAdded(id, family);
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
        Camera* cam = Camera::main(world);
        // Without a main camera the swipe starts at the world's origin.
        const Vec2 middle = cam ? cam->object().position().xy() : Vec2{0, 0};
        float dx = 0, dy = 0;  // screen millimetres, y downwards
        if (s.control == "up") dy = -kSwipeMm;
        if (s.control == "down") dy = kSwipeMm;
        if (s.control == "left") dx = -kSwipeMm;
        if (s.control == "right") dx = kSwipeMm;
        // The stroke is sent as three events within this one call, stamped ahead of `now`. For
        // "up" at 2.0 they are 0 mm at 2.0, -5 mm at 2.025 and -10 mm at 2.05.
        touch.down(world, finger, middle, 0, 0, now);
        touch.move(world, finger, dx / 2, dy / 2, now + kStroke / 2);
        touch.up(world, finger, dx, dy, now + kStroke);
        return;
    }
    Vec2 point{s.x, s.y};
    // A path wins over x and y, and is looked up now, so the tap lands where the object is at this
    // moment. An object that is not found is logged and the script goes on.
    if (!s.control.empty()) {
        SceneObject* o = world.findByPath(s.control);
        if (!o) {
            logEngine("tap: no object at " + s.control);
            return;
        }
        point = o->position().xy();
    }
    touch.down(world, finger, point, 0, 0, now);
    touch.up(world, finger, 0, 0, now + kStroke);
}

}  // namespace

// The lines must already be sorted by time, as parseScript returns them. `file` serves as the
// label in error messages, and `screenshot` may be empty.
ScriptPlayer::ScriptPlayer(std::vector<ScriptLine> lines, std::string file, Screenshot screenshot)
    : lines_(std::move(lines)), file_(std::move(file)), screenshot_(std::move(screenshot)) {}

bool ScriptPlayer::beforeFrame(World& world, double runTime) {
    // Releasing comes before new lines are run, so a tap stays down for one frame, and a key
    // tapped in two successive frames goes up before it goes down again.
    for (const auto& key : tapsToRelease_) world.input().keyUp(key);
    for (const auto& [pad, control] : padTapsToRelease_)
        world.input().gamepadButton(pad, control, false);
    tapsToRelease_.clear();
    padTapsToRelease_.clear();
    // Runs each line that is due, so several may fall into one frame after a long step. The small
    // margin absorbs rounding in the summed time: at 2.4999999999 a line for 2.5 still runs now
    // and not a frame late.
    while (next_ < lines_.size() && lines_[next_].time <= runTime + 1e-9) {
        // `next_` moves on before the line is carried out, so a line that throws is not tried
        // again.
        const ScriptLine& s = lines_[next_++];
        try {
            switch (s.kind) {
                case ScriptLine::Kind::Key:
                    world.input().keyDown(s.control);
                    tapsToRelease_.push_back(s.control);
                    break;
                case ScriptLine::Kind::KeyDown:
                    world.input().keyDown(s.control);
                    break;
                case ScriptLine::Kind::KeyUp:
                    world.input().keyUp(s.control);
                    break;
                case ScriptLine::Kind::Button: {
                    int pad = scriptPad(world.input(), padFamilies_, s.family);
                    world.input().gamepadButton(pad, s.control, true);
                    padTapsToRelease_.emplace_back(pad, s.control);
                    break;
                }
                case ScriptLine::Kind::Click:
                    recordClick(world.session(), s.control);
                    pressObjectAt(world, s.control);
                    break;
                case ScriptLine::Kind::Swipe:
                case ScriptLine::Kind::Tap:
                    // Each touch line gets a finger number of its own, so one gesture is not taken
                    // for the continuation of another.
                    scriptTouch(world, touch_, s, runTime, ++fingers_);
                    break;
                case ScriptLine::Kind::Stick: {
                    int pad = scriptPad(world.input(), padFamilies_, "Gamepad");
                    // The stick is played as d-pad presses and releases on the generic pad, the
                    // same one that "button" lines use. These are kept out of padTapsToRelease_,
                    // so a direction stays held until a later stick line changes it.
                    for (const auto& change : stickPad_.stick(s.x, s.y))
                        world.input().gamepadButton(pad, dpadControl(change.direction),
                                                    change.down);
                    break;
                }
                case ScriptLine::Kind::App:
                    // The last branch stands for "terminating": parseScript lets no other word
                    // through.
                    if (s.control == "background")
                        appEnterBackground(world.session());
                    else if (s.control == "foreground")
                        appEnterForeground(world.session());
                    else if (s.control == "lowmemory")
                        appLowMemory();
                    else
                        appTerminating(world.session());
                    break;
                case ScriptLine::Kind::Screenshot: {
                    std::string error;
                    // An empty function is tested first because calling it would throw and end the
                    // script. A picture that cannot be made is only logged, and the remaining
                    // lines still run.
                    if (!screenshot_) {
                        logEngine("screenshot: pictures are not available in this build");
                    } else if (!screenshot_(world, s.control, error)) {
                        logEngine("screenshot " + s.control + ": " + error);
                    }
                    break;
                }
            }
        } catch (const std::exception& e) {
            std::cerr << "lilyhop: " << file_ << ":" << s.lineNumber << ": " << e.what() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace engine
