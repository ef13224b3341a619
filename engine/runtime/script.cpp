/*
 * Turns the text of an input script into a list of ScriptLine ordered by time. loadScript fetches
 * the file and checks its size, then hands the text to parseScript, which splits each line into a
 * time, an action and its arguments and checks them by action. Faults are thrown with the file and
 * line, so a misspelt key or pad control stops the script before any of it is played. Object paths
 * are taken as written, because no world is at hand here to look them up in.
 */
#include "engine/runtime/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/base/number_text.h"
#include "engine/input/control_names.h"
#include "engine/prefs/durable_file.h"

namespace engine {
namespace {

// An unknown name is passed on unchanged. That lets a full name such as XInputController be used
// directly, and leaves a wrong one to the isGamepadLayout check in parseScript.
std::string padFamily(const std::string& shortName) {
    if (shortName == "ps") return "DualShockGamepad";
    if (shortName == "xbox") return "XInputController";
    if (shortName == "generic") return "Gamepad";
    return shortName;
}

// Works in two steps: "dpad_up" becomes "dpad/up" and is kept, while "button_South" becomes
// "button/South" and is turned back by the second replacement.
std::string padControl(std::string c) {
    std::replace(c.begin(), c.end(), '_', '/');
    // "button/South" is not a control; only the d-pad uses a slash.
    if (c.rfind("dpad/", 0) != 0) std::replace(c.begin(), c.end(), '/', '_');
    return c;
}

// A whole word that is a finite number (number_text.h).
bool readNumber(const std::string& word, float& out) {
    return parseDecimal(word, out);
}

}  // namespace

bool parseSeconds(std::string_view text, double max, double& out) {
    // The shared number grammar, without a sign: a time is never negative.
    double value = 0;
    // The empty test must stand before text[0]. The sign is refused by its character, so "-0"
    // fails too, though its value would pass. The maximum itself is accepted: with 86400, "86400"
    // passes and "86400.5" does not.
    if (text.empty() || text[0] == '-' || !parseDecimal(text, value) || value > max) return false;
    out = value;
    return true;
}

std::vector<ScriptLine> loadScript(const std::string& file) {
    const auto read = readSmallFile(file);
    switch (read.status) {
        case SmallFileRead::Status::Ok:
            break;
        case SmallFileRead::Status::Missing:
            throw std::runtime_error("cannot read script " + file + ": no such file");
        case SmallFileRead::Status::NotRegular:
        case SmallFileRead::Status::Failed:
            throw std::runtime_error("cannot read script: " + read.error);
    }
    // A file of exactly 4194304 bytes is still accepted.
    if (read.contents.size() > kMaxScriptBytes)
        throw std::runtime_error("script " + file + " is larger than " +
                                 std::to_string(kMaxScriptBytes) + " bytes");
    return parseScript(read.contents, file);
}

std::vector<ScriptLine> parseScript(const std::string& text, const std::string& fileLabel) {
    std::vector<ScriptLine> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut before the line is split into words, so a line holding nothing else
        // is skipped below like a blank one. It also means that a path or file name in a script
        // cannot contain '#'. Skipped lines have already been counted, which keeps the reported
        // numbers true to the file.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string timeWord, verb;
        if (!(words >> timeWord)) continue;
        // Always throws, so the code after a failed check is not reached and needs no else branch.
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(fileLabel + ":" + std::to_string(number) + ": " + why);
        };
        ScriptLine s;
        s.lineNumber = number;
        if (!parseSeconds(timeWord, kMaxRunSeconds, s.time))
            fail("not a time (seconds from 0 to " +
                 std::to_string(static_cast<int>(kMaxRunSeconds)) + "): " + timeWord);
        if (!(words >> verb)) fail("missing action after the time");
        std::string a, b;
        // A missing word leaves its string empty, which is what the checks for each action test.
        words >> a >> b;
        if (verb == "key" || verb == "keydown" || verb == "keyup") {
            if (a.empty()) fail(verb + " needs a key name");
            if (!isKeyboardControl(a)) fail("unknown key " + a);
            s.kind = verb == "key"       ? ScriptLine::Kind::Key
                     : verb == "keydown" ? ScriptLine::Kind::KeyDown
                                         : ScriptLine::Kind::KeyUp;
            s.control = a;
        } else if (verb == "button") {
            if (a.empty()) fail("button needs a control name");
            s.kind = ScriptLine::Kind::Button;
            s.family = "Gamepad";
            s.control = padControl(a);
            if (!isGamepadControl(s.control)) fail("unknown pad control " + a);
        } else if (verb == "gamepad") {
            if (a.empty() || b.empty()) fail("gamepad needs a family and a control");
            s.kind = ScriptLine::Kind::Button;
            s.family = padFamily(a);
            s.control = padControl(b);
            if (!isGamepadLayout(s.family))
                fail("unknown gamepad family " + a +
                     " (ps, xbox, generic, DualShockGamepad or XInputController)");
            if (!isGamepadControl(s.control)) fail("unknown pad control " + b);
        } else if (verb == "click") {
            if (a.empty()) fail("click needs an object path");
            s.kind = ScriptLine::Kind::Click;
            s.control = a;
        } else if (verb == "screenshot") {
            if (a.empty()) fail("screenshot needs a file name");
            s.kind = ScriptLine::Kind::Screenshot;
            s.control = a;
        } else if (verb == "swipe") {
            if (a != "up" && a != "down" && a != "left" && a != "right")
                fail("swipe needs up, down, left or right");
            if (!b.empty()) fail("swipe takes one direction");
            s.kind = ScriptLine::Kind::Swipe;
            s.control = a;
        } else if (verb == "tap" || verb == "stick") {
            std::string extra;
            words >> extra;
            if (!extra.empty()) fail(verb + ": too many words");
            float x = 0, y = 0;
            // `b` is read only if `a` is a number, so `point` is true just for two numbers.
            const bool point = readNumber(a, x) && readNumber(b, y);
            if (verb == "stick") {
                if (!point || x < -1 || x > 1 || y < -1 || y > 1)
                    fail("stick needs x and y from -1 to 1");
                s.kind = ScriptLine::Kind::Stick;
            } else {
                if (a.empty()) fail("tap needs an object path or a world point");
                // With `point` false, a lone path is the one form left. "tap Canvas/Pause 3" is
                // refused for its second word, and "tap 5" because a single number is half a point
                // and not a path.
                if (!point && (!b.empty() || readNumber(a, x)))
                    fail("tap needs an object path or two numbers");
                s.kind = ScriptLine::Kind::Tap;
                // An empty `control` is how the script player knows that it must use x and y as
                // the tap's world point.
                if (!point) s.control = a;
            }
            s.x = x;
            s.y = y;
        } else if (verb == "app") {
            if (a != "background" && a != "foreground" && a != "lowmemory" && a != "terminating")
                fail("app needs background, foreground, lowmemory or terminating");
            s.kind = ScriptLine::Kind::App;
            s.control = a;
        } else {
            fail("unknown action " + verb);
        }
        out.push_back(s);
    }
    // Lines may stand in any order in the file, but the player stops at the first one that is not
    // yet due, so it depends on this order. Stability keeps lines of equal time as written: a
    // keydown and keyup both at 3 stay in that sequence.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptLine& x, const ScriptLine& y) { return x.time < y.time; });
    return out;
}

}  // namespace engine
