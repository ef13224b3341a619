/*
 * Turns the words of a command line into a RunOptions and holds the matching help text. The parser
 * walks the words once from left to right: flags set a field, while options with a value take the
 * following word through a shared helper, and numbers and board settings are checked before they
 * are stored. The first bad word ends the walk with a message and false; fields set by earlier
 * words stay changed, so the caller has to go by the return value. A repeated option with a value
 * overwrites the earlier one. File and scene names are stored as typed, without looking whether
 * they exist.
 */
#include "engine/runtime/run_options.h"

#include <charconv>

#include "engine/runtime/script.h"
#include "engine/services/board_account.h"
#include "engine/services/board_address.h"

namespace engine {

// The limits and defaults are typed out by hand, so a change elsewhere has to be repeated here:
// 86400 is kMaxRunSeconds and 4 MiB is kMaxScriptBytes (script.h), the ranges for sizes and counts
// are tested in parseRunOptions, and defaults such as 540x960 and 128 are the initial values in
// RunOptions. The result points to a string literal, so the caller must not free it.
const char* runOptionsHelp() {
    return "usage: lilyhop [options]\n"
           "  --help                 show this help\n"
           "  --version              show the version\n"
           "  --fullscreen           start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --windowed             start in a window\n"
           "  --mute                 no sound\n"
           "  --scene NAME           start in scene NAME (letters, digits, '_', '-'; 1 to 64);\n"
           "                         an arcade or retro stage other than the first starts\n"
           "                         a fresh run with the first stage's lives\n"
           "  --prefs PATH           keep stored preferences in PATH\n"
           "  --replay FILE          watch a replay (Space or P pauses, 1 / 2 / 4 set the speed);\n"
           "                         with --headless, play it and check that it ends as recorded\n"
           "  --record FILE          write this session as a replay when it ends\n"
           "  --stats                print frame-time statistics at exit (F3 shows them live)\n"
           "  --board URL            post best runs to the online board at URL (http://HOST:PORT\n"
           "                         or https://HOST:PORT) and show its world ranks; kept for\n"
           "                         later runs; --board off goes back to this device's board\n"
           "  --board-name NAME      your name on the online board (1-16 letters, digits,\n"
           "                         spaces, _ - .), kept for later runs"
           "  --script FILE          timed input lines (\"2.5 key w\", \"3 button dpad_up\",\n"
           "                         \"4 gamepad ps start\", \"5.2 click Canvas/Button\",\n"
           "                         \"6 screenshot shot.png\"), at game time, in a window or\n"
           "                         headless; a regular file of at most 4 MiB, times 0 to 86400\n"
           "  --check-assets         validate every scene and template, then exit\n"
           "  --write-icon FILE      write the desktop icon as PNG, then exit\n"
           "    --icon-size N        its size in pixels, 16 to 512 (default 128)\n"
           "  --headless             run without window or sound, frames back to back\n"
           "    --seconds S          length of a headless run, 0 to 86400 (default 10)\n"
           "    --seed N             seed of the random draws, 0 to 18446744073709551615\n"
           "    --dump FILE          write state records, preferences and objects as JSON\n"
           "    --trace              print log lines, scene loads and copies with their times\n"
           "    --screenshot FILE    write a PNG of the last frame\n"
           "    --screen WxH         size of headless pictures, 90x160 to 4320x7680\n"
           "                         (default 540x960); other shapes are letterboxed\n"
           "    --autopilot          let the bot play\n"
           "    --autopilot=person   let a person-like bot play: it sees only what is drawn,\n"
           "                         a reaction time (about 0.2 s) late, and presses with\n"
           "                         jitter; every death line says whether it showed\n"
           "    --stop-after N       with --autopilot: end the run once the bot has played N\n"
           "                         stages (or survival games) to their end, or at a game\n"
           "                         over, 1 to 1000\n"
           "exit status:\n"
           "  0  a normal quit\n"
           "  1  the game cannot start, or --check-assets found a fault\n"
           "  2  a bad command line, script or replay, or an output file not written\n"
           "  3  the first scene fails to load\n"
           "  4  a replay that no longer ends as it was recorded\n";
}

// The walk starts at index 0, so `args` must not include the program name, which would be refused
// as an unknown option. `out` is not reset: a field that no word mentions keeps what the caller
// put there. --fullscreen and --windowed write the same field, so the later one wins, and with
// neither it stays unset. Combinations are not compared here.
bool parseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every option value is a word of its own: empty, or another option
        // ("--scene --seconds 1"), is an error rather than a silent default.
        auto value = [&](std::string& dst) {
            // This test has to come before the read of args[i + 1], which would run past the end
            // when the option is the last word.
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& next = args[i + 1];
            if (next.empty()) {
                error = a + " needs a value, got an empty one";
                return false;
            }
            // Only a double dash marks an option here. "--seconds -5" therefore gets past this
            // point and is turned down by parseSeconds, and a file whose name begins with two
            // dashes can still be given as "./--name".
            if (next.rfind("--", 0) == 0) {
                error = a + " needs a value, got the option " + next;
                return false;
            }
            // Moving `i` makes the loop skip the value instead of reading it as an option: in
            // "--scene menu --mute" it goes from 0 to 1, and the next turn starts at 2. On the
            // failing paths above, `dst` and `i` are left alone.
            dst = args[++i];
            return true;
        };
        // Holds a value that still needs checking, so that a refused one does not reach `out`.
        // Options whose text is taken as it is pass their own field to value() instead.
        std::string v;
        // Help and version are only noted and the walk goes on, so "--help --bogus" still fails on
        // its second word.
        if (a == "--help" || a == "-h")
            out.help = true;
        else if (a == "--version")
            out.version = true;
        else if (a == "--check-assets")
            out.checkAssets = true;
        else if (a == "--headless")
            out.headless = true;
        else if (a == "--trace")
            out.trace = true;
        else if (a == "--mute")
            out.mute = true;
        else if (a == "--autopilot")
            out.autopilot = true;
        else if (a.rfind("--autopilot=", 0) == 0) {
            // The prefix "--autopilot=" is 12 characters long, so the rest is the name; an empty
            // name fails the test below like any other wrong one. A later plain --autopilot does
            // not clear `pilot`.
            out.pilot = a.substr(12);
            if (out.pilot != "person") {
                error = "--autopilot=NAME: the only named pilot is person, got " + out.pilot;
                return false;
            }
            out.autopilot = true;
        } else if (a == "--stats")
            out.stats = true;
        else if (a == "--fullscreen")
            out.fullscreen = true;
        else if (a == "--windowed")
            out.fullscreen = false;
        else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--dump") {
            if (!value(out.dump)) return false;
        } else if (a == "--prefs") {
            if (!value(out.prefs)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--assets") {
            if (!value(out.assets)) return false;
        } else if (a == "--write-icon") {
            if (!value(out.icon)) return false;
        } else if (a == "--replay") {
            if (!value(out.replay)) return false;
        } else if (a == "--record") {
            if (!value(out.record)) return false;
        } else if (a == "--board") {
            if (!value(v)) return false;
            std::string problem;
            // "off" is tested first because it is a setting and not an address. The parsed address
            // is dropped: the call serves for its verdict and its message, and the text is stored
            // as typed.
            if (v != "off" && !parseBoardAddress(v, &problem)) {
                error = "--board: " + problem;
                return false;
            }
            out.board = v;
        } else if (a == "--board-name") {
            if (!value(v)) return false;
            if (!isBoardPlayerName(v)) {
                // The name is quoted so that a space at either end, one of the reasons for
                // refusal, shows in the message.
                error = "--board-name: \"" + v +
                        "\" is not 1-16 letters, digits, spaces, _ - . (no space at either end)";
                return false;
            }
            out.boardName = v;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            // Writes straight to out.seconds, since parseSeconds leaves its target untouched when
            // it refuses.
            if (!parseSeconds(v, kMaxRunSeconds, out.seconds)) {
                error = "--seconds: not a number of seconds from 0 to 86400: " + v;
                return false;
            }
        } else if (a == "--screen") {
            if (!value(v)) return false;
            // Splits at the first 'x': for "540x960" it is at 3, so the width is read from
            // characters 0 to 2 and the height from 4 to 6. A capital 'X' does not count.
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            bool ok = x != std::string::npos;
            // Without an 'x' the position is npos, and the pointers computed from it would be
            // invalid, so the numbers are read only when it was found.
            if (ok) {
                auto [we, wec] = std::from_chars(v.data(), v.data() + x, w, 10);
                auto [he, hec] = std::from_chars(v.data() + x + 1, v.data() + v.size(), h, 10);
                // Each number must use up its whole side, as from_chars stops quietly at the first
                // character that does not fit: "540x960x2" ends at the second 'x' and is refused.
                // An empty side such as "x960" gives an error code.
                ok = wec == std::errc() && we == v.data() + x && hec == std::errc() &&
                     he == v.data() + v.size() && w >= 90 && w <= 4320 && h >= 160 && h <= 7680;
            }
            if (!ok) {
                error = "--screen: not WIDTHxHEIGHT from 90x160 to 4320x7680: " + v;
                return false;
            }
            out.screenWidth = w;
            out.screenHeight = h;
        } else if (a == "--stop-after") {
            if (!value(v)) return false;
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n, 10);
            // The end test refuses trailing text such as "3x", and the error code covers both
            // words that are no number and values too large for an int. The lower limit keeps out
            // 0, which in RunOptions means that the bot's run is not ended this way.
            if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 1000) {
                error = "--stop-after: not a whole number from 1 to 1000: " + v;
                return false;
            }
            out.stopAfter = n;
        } else if (a == "--icon-size") {
            if (!value(v)) return false;
            int n = 0;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n, 10);
            if (ec != std::errc() || end != v.data() + v.size() || n < 16 || n > 512) {
                error = "--icon-size: not a whole number from 16 to 512: " + v;
                return false;
            }
            out.iconSize = n;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            unsigned long long seed = 0;
            // from_chars accepts no minus sign for an unsigned type, so "-1" is an error and does
            // not wrap to a huge seed. A value beyond the type's range is reported through the
            // error code, so no separate range test is needed.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed, 10);
            if (ec != std::errc() || end != v.data() + v.size()) {
                error = "--seed: not a whole number from 0 to 18446744073709551615: " + v;
                return false;
            }
            out.seed = seed;
        } else {
            // Stray words end up here too, for example the second half of an unquoted board name
            // with a space in it.
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

}  // namespace engine
