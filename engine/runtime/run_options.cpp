#include "engine/runtime/run_options.h"

#include <cstdlib>

namespace engine {

const char* runOptionsHelp() {
    return "usage: lilyhop [options]\n"
           "  --help                 show this help\n"
           "  --version              show the version\n"
           "  --fullscreen           start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --windowed             start in a window\n"
           "  --mute                 no sound\n"
           "  --scene NAME           start in scene NAME; an arcade stage other than the\n"
           "                         first starts a fresh run with the first stage's lives\n"
           "  --prefs PATH           keep stored preferences in PATH\n"
           "  --replay FILE          watch a replay (Space or P pauses, 1 / 2 / 4 set the speed);\n"
           "                         with --headless, play it and check that it ends as recorded\n"
           "  --record FILE          write this session as a replay when it ends\n"
           "  --check-assets         validate every scene and template, then exit\n"
           "  --write-icon FILE      write the 128x128 desktop icon as PNG, then exit\n"
           "  --headless             run without window or sound, frames back to back\n"
           "    --seconds S          length of a headless run (default 10)\n"
           "    --seed N             seed of the random draws\n"
           "    --script FILE        timed input lines (\"2.5 key w\", \"3 button dpad_up\",\n"
           "                         \"4 gamepad ps start\", \"5.2 click Canvas/Button\",\n"
           "                         \"6 screenshot shot.png\")\n"
           "    --dump FILE          write state records, preferences and objects as JSON\n"
           "    --trace              print log lines, scene loads and copies with their times\n"
           "    --screenshot FILE    write a PNG of the last frame\n"
           "    --autopilot          let the bot play\n";
}

bool parseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& dst) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            dst = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--version") out.version = true;
        else if (a == "--check-assets") out.checkAssets = true;
        else if (a == "--headless") out.headless = true;
        else if (a == "--trace") out.trace = true;
        else if (a == "--mute") out.mute = true;
        else if (a == "--autopilot") out.autopilot = true;
        else if (a == "--fullscreen") out.fullscreen = true;
        else if (a == "--windowed") out.fullscreen = false;
        else if (a == "--scene") { if (!value(out.scene)) return false; }
        else if (a == "--script") { if (!value(out.script)) return false; }
        else if (a == "--dump") { if (!value(out.dump)) return false; }
        else if (a == "--prefs") { if (!value(out.prefs)) return false; }
        else if (a == "--screenshot") { if (!value(out.screenshot)) return false; }
        else if (a == "--assets") { if (!value(out.assets)) return false; }
        else if (a == "--write-icon") { if (!value(out.icon)) return false; }
        else if (a == "--replay") { if (!value(out.replay)) return false; }
        else if (a == "--record") { if (!value(out.record)) return false; }
        else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            out.seconds = std::strtod(v.c_str(), &end);
            if (end == v.c_str() || *end || out.seconds < 0) {
                error = "--seconds: not a number of seconds: " + v;
                return false;
            }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            out.seed = std::strtoull(v.c_str(), &end, 10);
            if (end == v.c_str() || *end) {
                error = "--seed: not a whole number: " + v;
                return false;
            }
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace engine
