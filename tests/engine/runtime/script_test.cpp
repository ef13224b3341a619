/*
 * Checks the two text inputs of a run, the timed script and the command line, by parsing short
 * samples and looking at the resulting fields or the wording of the refusal. The two parsers fail
 * differently: parseScript throws a std::runtime_error, while parseRunOptions returns false and
 * fills an error string. Script refusals therefore go through a shared helper that catches, and
 * option refusals are checked in place. Both take seconds from 0 to 86400 and refuse nan, inf and
 * hexadecimal.
 */
#include "engine/runtime/script.h"

#include <gtest/gtest.h>

#include "engine/runtime/run_options.h"

using namespace engine;

namespace {

// Each script text must be refused with a message containing its fragment.
void expectRefused(std::initializer_list<std::pair<const char*, const char*>> cases) {
    // Failures are recorded without stopping, so one wrong case doesn't hide those after it. An
    // exception of a type other than std::runtime_error isn't caught here and ends the test.
    for (const auto& [text, expected] : cases) {
        try {
            parseScript(text, "s.txt");
            ADD_FAILURE() << text << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos)
                << text << ": " << e.what();
        }
    }
}

}  // namespace

TEST(ScriptTest, ParsesEveryKindOfLineSortedByTime) {
    // The click at 5.2 is written first but has to come out fifth, after the gamepad line at 4.5.
    // Of the ten lines, the comment and the blank one give no entry, which leaves eight.
    auto lines = parseScript(
        "# a comment\n"
        "5.2 click Canvas/Retry\n"
        "2.5 key w\n"
        "\n"
        "3 button dpad_up   # trailing comment\n"
        "4 gamepad ps start\n"
        "4.5 gamepad xbox buttonSouth\n"
        "6 screenshot shot.png\n"
        "7 keydown a\n"
        "7.5 keyup a\n",
        "s.txt");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].kind, ScriptLine::Kind::Key);
    EXPECT_EQ(lines[0].control, "w");
    // Scripts write dpad_up, while the control is named dpad/up.
    EXPECT_EQ(lines[1].control, "dpad/up");
    // A button line names no family and gets the general one; the short names ps and xbox below
    // become full family names.
    EXPECT_EQ(lines[1].family, "Gamepad");
    EXPECT_EQ(lines[2].family, "DualShockGamepad");
    EXPECT_EQ(lines[2].control, "start");
    EXPECT_EQ(lines[3].family, "XInputController");
    EXPECT_EQ(lines[3].control, "buttonSouth");
    EXPECT_EQ(lines[4].kind, ScriptLine::Kind::Click);
    EXPECT_EQ(lines[4].control, "Canvas/Retry");
    EXPECT_EQ(lines[5].kind, ScriptLine::Kind::Screenshot);
    EXPECT_EQ(lines[6].kind, ScriptLine::Kind::KeyDown);
    EXPECT_EQ(lines[7].kind, ScriptLine::Kind::KeyUp);
}

TEST(ScriptTest, BadLinesNameTheFileAndLine) {
    expectRefused({
        {"soon key w", "s.txt:1: not a time"},
        {"1 jump", "s.txt:1: unknown action jump"},
        {"\n1 key", "s.txt:2: key needs a key name"},
        {"1 gamepad ps", "gamepad needs a family and a control"},
        {"-1 key w", "not a time"},
    });
}

TEST(ScriptTest, TouchAndStickLines) {
    auto lines =
        parseScript("1 swipe left\n2 tap Canvas/Pause\n3 tap 0.5 -2\n4 stick -1 0.25\n", "s.txt");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, ScriptLine::Kind::Swipe);
    EXPECT_EQ(lines[0].control, "left");
    EXPECT_EQ(lines[1].kind, ScriptLine::Kind::Tap);
    EXPECT_EQ(lines[1].control, "Canvas/Pause");
    // An empty control is what tells a tap on a world point from a tap on an object; the point
    // itself is in x and y.
    EXPECT_EQ(lines[2].control, "");
    EXPECT_FLOAT_EQ(lines[2].x, 0.5f);
    // A world point may go beyond -1 to 1, the range that limits a stick.
    EXPECT_FLOAT_EQ(lines[2].y, -2);
    EXPECT_EQ(lines[3].kind, ScriptLine::Kind::Stick);
    EXPECT_FLOAT_EQ(lines[3].x, -1);
    EXPECT_FLOAT_EQ(lines[3].y, 0.25f);

    // For tap, the number of words picks the message: none, three, or one or two that fit neither
    // form. A lone 0.5 is not taken as an object path.
    expectRefused({
        {"1 swipe", "swipe needs up, down, left or right"},
        {"1 swipe north", "swipe needs up, down, left or right"},
        {"1 swipe up now", "swipe takes one direction"},
        {"1 tap", "tap needs an object path or a world point"},
        {"1 tap 0.5", "tap needs an object path or two numbers"},
        {"1 tap Canvas/A Canvas/B", "tap needs an object path or two numbers"},
        {"1 tap 1 2 3", "tap: too many words"},
        {"1 stick 0", "stick needs x and y from -1 to 1"},
        {"1 stick 0 1.5", "stick needs x and y from -1 to 1"},
        {"1 stick up", "stick needs x and y from -1 to 1"},
        {"1 stick nan 0", "stick needs x and y from -1 to 1"},
    });
}

TEST(RunOptionsTest, ParsesAndRejects) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(parseRunOptions(
        {"--headless", "--scene", "Demo", "--seconds", "2.5", "--seed", "7", "--trace"}, o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    // The seed is optional, so it may be dereferenced only because the parse above was asserted to
    // succeed.
    EXPECT_EQ(*o.seed, 7u);
    RunOptions bad;
    EXPECT_FALSE(parseRunOptions({"--seconds", "ten"}, bad, error));
    EXPECT_FALSE(parseRunOptions({"--scene"}, bad, error));
    EXPECT_FALSE(parseRunOptions({"--frobnicate"}, bad, error));
    // The three refusals share one error string, but only the last call was given --frobnicate, so
    // its message is the one found here.
    EXPECT_NE(error.find("--frobnicate"), std::string::npos);
}

TEST(ScriptTest, BadTimesNamesAndFamiliesAreRefusedWithTheLine) {
    // 1e309 overflows a double, and 86401 is one second past the limit. Key names are
    // case-sensitive: W is unknown although w works. 1e39 would fit a double but not a float, so a
    // tap refuses it.
    expectRefused({
        {"nan key w", "s.txt:1: not a time"},
        {"inf key w", "s.txt:1: not a time"},
        {"1e309 key w", "s.txt:1: not a time"},
        {"0x10 key w", "s.txt:1: not a time"},
        {"86401 key w", "s.txt:1: not a time (seconds from 0 to 86400)"},
        {"+1 key w", "s.txt:1: not a time"},
        {"1 key dance", "s.txt:1: unknown key dance"},
        {"1 keydown W", "s.txt:1: unknown key W"},
        {"1 button jump", "s.txt:1: unknown pad control jump"},
        {"1 gamepad nintendo start", "s.txt:1: unknown gamepad family nintendo"},
        {"1 gamepad ps jump", "s.txt:1: unknown pad control jump"},
        // Numbers share the replays' grammar: finite plain decimals that fit.
        {"1 tap 1e39 0", "s.txt:1: tap needs an object path or two numbers"},
        {"1 tap 0x10 0", "s.txt:1: tap needs an object path or two numbers"},
        {"1 stick nan 0", "s.txt:1: stick needs x and y"},
        {"1 stick +1 0", "s.txt:1: stick needs x and y"},
    });
    // The limits themselves are fine, and so are exponents and bare fractions.
    EXPECT_EQ(
        parseScript("0 key w\n86400 key w\n1e2 gamepad DualShockGamepad start\n.5 key w\n", "s.txt")
            .size(),
        4u);
}

TEST(RunOptionsTest, EveryBadValueIsAnErrorNamingTheOption) {
    // 18446744073709551616 is 2^64, one more than a 64-bit seed can hold. An option standing where
    // a value belongs is refused, so --scene can't swallow --seconds.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--seconds", "inf"}, "--seconds: not a number of seconds"},
        {{"--seconds", "1e309"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "0x10"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--seconds", "86401"}, "from 0 to 86400"},
        {{"--seconds", " 5"}, "--seconds"},
        {{"--seed", "-1"}, "--seed: not a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", "0x10"}, "--seed"},
        {{"--scene", ""}, "--scene needs a value, got an empty one"},
        {{"--scene", "--seconds", "1"}, "--scene needs a value, got the option --seconds"},
        {{"--script", ""}, "--script needs a value"},
        {{"--prefs"}, "--prefs needs a value"},
        {{"--autopilot=robot"}, "--autopilot=NAME: the only named pilot is person"},
        {{"--stop-after", "0"}, "--stop-after: not a whole number from 1 to 1000"},
    };
    for (const auto& [args, expected] : cases) {
        // Fresh for each case, so text left by an earlier refusal can't satisfy the search below.
        RunOptions o;
        std::string error;
        EXPECT_FALSE(parseRunOptions(args, o, error)) << args[0];
        EXPECT_NE(error.find(expected), std::string::npos) << args[0] << ": " << error;
    }
    RunOptions o;
    std::string error;
    ASSERT_TRUE(parseRunOptions({"--seconds", "86400", "--seed", "18446744073709551615"}, o, error))
        << error;
    EXPECT_DOUBLE_EQ(o.seconds, 86400);
    // Compared as an integer: a seed that passed through a double would have been rounded up to
    // 2^64.
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    // The form with a name sets both the autopilot flag and the pilot.
    ASSERT_TRUE(parseRunOptions({"--autopilot=person", "--stop-after", "3"}, o, error)) << error;
    EXPECT_TRUE(o.autopilot);
    EXPECT_EQ(o.pilot, "person");
    EXPECT_EQ(o.stopAfter, 3);
    const std::string help = runOptionsHelp();
    // Ties the help text to the limit tested above, so changing one without the other fails here.
    EXPECT_NE(help.find("0 to 86400"), std::string::npos);
    EXPECT_NE(help.find("4 MiB"), std::string::npos);
}
