// The replay text form: every kind of line survives a round trip exactly,
// broken files are refused naming the line, and the mode table's errors name
// the member.
#include "engine/runtime/replay_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/replay_modes.h"

namespace {

using engine::Replay;
using engine::ReplayEvent;

// Frames never go down from one event to the next, because the parser refuses a line whose frame
// is below the one before it. Equal frames are allowed, as at 10, 12 and 13, and their order must
// survive as well.
Replay sample() {
    Replay r;
    r.build = "0.1.0";
    r.mode = "arcade";
    r.scene = "Arcade_Stage1";
    // The largest 64-bit unsigned value, so a seed read through a signed integer or a double would
    // not come back the same.
    r.seed = 18446744073709551615ull;
    // The second key holds a space and quotes, so the text form has to mark where a key ends and
    // escape what is inside it; the third value checks the sign.
    r.prefs = {{"TopScore", 120}, {"unlock key \"two\"", 1}, {"Mus_Status", -3}};
    r.runStart = 7;
    // Leaves the event's kind at its default; the click, point, gesture and app events below set
    // theirs.
    auto input = [](std::uint64_t frame, engine::InputFeed f) {
        ReplayEvent e;
        e.frame = frame;
        e.input = std::move(f);
        return e;
    };
    using K = engine::InputFeed::Kind;
    r.events.push_back(input(1, {K::PadAdded, 100, "DualShockGamepad", "", false}));
    r.events.push_back(input(9, {K::Key, -1, "", "upArrow", true}));
    r.events.push_back(input(10, {K::Key, -1, "", "upArrow", false}));
    r.events.push_back(input(10, {K::PadButton, 100, "", "dpad/left", true}));
    r.events.push_back(input(11, {K::PadButton, 100, "", "dpad/left", false}));
    ReplayEvent click;
    click.frame = 12;
    click.kind = ReplayEvent::Kind::Click;
    click.path = "Canvas/Pause Dialog/Resume";
    r.events.push_back(click);
    ReplayEvent point;
    point.frame = 12;
    point.kind = ReplayEvent::Kind::Point;
    // Neither number is exact in binary. The text carries nine significant digits, enough to
    // restore a float bit for bit: 0.1f is written as 0.100000001, the very text that the refusal
    // cases search for.
    point.point = {0.1f, -3.3333333f};
    r.events.push_back(point);
    ReplayEvent swipe;
    swipe.frame = 12;
    swipe.kind = ReplayEvent::Kind::Gesture;
    swipe.gesture = engine::Gesture::SwipeLeft;
    r.events.push_back(swipe);
    ReplayEvent focus;
    focus.frame = 13;
    focus.kind = ReplayEvent::Kind::App;
    focus.app = engine::AppEvent::FocusGained;
    r.events.push_back(focus);
    r.events.push_back(input(13, {K::PadRemoved, 100, "", "", false}));
    // Must not lie before the last event, here at frame 13, or the parser refuses the file.
    r.endFrame = 20;
    r.final = {420, 3, "Arcade_Stage2", engine::Vec2{1.0f / 3.0f, -6.25f}};
    return r;
}

// Compares field by field, so that a failure shows which part of the replay was lost.
void expectSame(const Replay& a, const Replay& b) {
    EXPECT_EQ(a.build, b.build);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.scene, b.scene);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.prefs, b.prefs);
    EXPECT_EQ(a.runStart, b.runStart);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.endFrame, b.endFrame);
    EXPECT_EQ(a.final, b.final);  // floats compared exactly
}

TEST(ReplayFile, EveryLineKindRoundTripsExactly) {
    const Replay r = sample();
    const std::string text = engine::formatReplay(r);
    expectSame(r, engine::parseReplay(text, "r"));

    // The second round trip covers what may be missing: no frog position, an empty stage and an
    // empty mode must come back as such and not be refused.
    Replay noFrog = r;
    noFrog.final.frog.reset();
    noFrog.final.stage.clear();
    noFrog.mode.clear();
    expectSame(noFrog, engine::parseReplay(engine::formatReplay(noFrog), "r"));
}

TEST(ReplayFile, BrokenFilesAreRefusedNamingTheLine) {
    const std::string good = engine::formatReplay(sample());
    // Rewrites one line and seals the file again, so the line itself is judged.
    auto rewritten = [&](const std::string& from, const std::string& to) {
        // Drops the old check line; sealReplay then writes one that fits the edited body. Without
        // that, the cases would fail on the check and not reach the edited line.
        std::string body = good.substr(0, good.rfind("check "));
        // Only the first match is replaced. The searched text must occur in the sample's output:
        // find would otherwise give npos and replace would throw std::out_of_range, so changing
        // sample() can mean changing the cases too.
        body.replace(body.find(from), from.size(), to);
        return engine::sealReplay(body);
    };
    // The message is a fragment to be found anywhere in the error. An event line starts with its
    // frame, so a bad point at frame 12 is reported as "bad 12 line". In the number cases, 1e39 is
    // refused because it is beyond the largest float, about 3.4e38.
    struct Case {
        std::string text, message;
    } cases[] = {
        {"hello\n", "not a lilyhop replay"},
        {"", "not a lilyhop replay"},
        {"lilyhop-replay 2\n", "replay format 2 is not known"},
        {good.substr(0, good.rfind("check ")), "cut short"},
        // Cut mid-line: the broken last line is not what the message is about.
        {good.substr(0, good.find("9 down upArrow") + 9), "line 11: the replay is cut short"},
        {good.substr(0, good.size() - 3), "cut short"},
        {good + "12 down w\n", "text after the check line"},
        {[&] {
             std::string t = good;
             // Edited without sealing again, so the check no longer fits and is reported ahead of
             // the bad key. The same edit made through rewritten gives "unknown key upArrox".
             t.replace(t.find("9 down upArrow"), 14, "9 down upArrox");
             return t;
         }(),
         "changed after it was recorded"},
        {rewritten("seed ", "seed x"), "line 5: bad seed line"},
        {rewritten("13 pad-", "8 pad-"), "frame 8 comes after frame 13"},
        {rewritten("9 down upArrow", "9 down upArrox"), "unknown key upArrox"},
        {rewritten("9 down", "9 jump"), "unknown input jump"},
        {rewritten("app focusgained", "app sleep"), "unknown app event sleep"},
        {rewritten("gesture swipe left", "gesture swipe sideways"),
         "unknown gesture swipe sideways"},
        {rewritten("run 7", "walk 7"), "unknown line walk"},
        {rewritten("end 20", "end 5"), "the end comes before the last input"},
        {rewritten("end 20", "end 12960001"), "longer than 12960000 frames"},
        {rewritten("final lives 3", "final hearts 3"), "unknown final field hearts"},
        {rewritten("scene Arcade_Stage1\n", ""), "no scene line"},
        // One number grammar with scripts: finite plain decimals only.
        {rewritten("final frog 0.333333343 -6.25", "final frog nan -6.25"), "bad final line"},
        {rewritten("final frog 0.333333343 -6.25", "final frog 0.5 inf"), "bad final line"},
        {rewritten("final frog 0.333333343 -6.25", "final frog 1e39 0"), "bad final line"},
        {rewritten("final frog 0.333333343 -6.25", "final frog 0x10 0"), "bad final line"},
        {rewritten("point 0.100000001", "point +0.1"), "bad 12 line"},
        {rewritten("point 0.100000001", "point -nan"), "bad 12 line"},
        {rewritten("pad+ 100 DualShockGamepad", "pad+ 100 Joystick"),
         "unknown pad family Joystick"},
    };
    for (const Case& c : cases) {
        // The text is clipped, so a failure doesn't print a whole replay.
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            engine::parseReplay(c.text, "best.replay");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // rfind from position 0 can match only at the start, so the message has to begin with
            // the file name.
            EXPECT_EQ(std::string(e.what()).rfind("best.replay", 0), 0u) << e.what();
        }
    }
}

TEST(ReplayModes, ScenesPatternsAndStartsDecideTheRunsMode) {
    auto modes = engine::parseReplayModes(
        R"(// comment
        {"modes": [{"name": "arcade", "bestKey": "TopScore", "scenes": ["Arcade_*"], "starts": ["Arcade_Stage1"]},
                   {"name": "drill", "bestKey": "Drill", "scenes": [], "starts": ["Drill"]}]})",
        "t");
    // Stops the test here on a wrong count, as modes[0] is read below.
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(engine::modeOfScene(modes, "Arcade_Stage7")->name, "arcade");
    EXPECT_TRUE(modes[0].startsRun("Arcade_Stage1"));
    // Stage2 matches the pattern Arcade_* but isn't among the starts: belonging to a mode is not
    // enough to begin a run.
    EXPECT_FALSE(modes[0].startsRun("Arcade_Stage2"));
    // This mode has an empty scenes list, so the scene is found through its starts alone.
    EXPECT_EQ(engine::modeOfScene(modes, "Drill")->name, "drill");
    EXPECT_EQ(engine::modeOfScene(modes, "Arcade"), nullptr);  // "Arcade_*" needs the underscore
    EXPECT_EQ(engine::modeOfScene(modes, "Steam_MainMenu"), nullptr);

    struct Bad {
        const char* text;
        const char* message;
    } bad[] = {
        {"[]", "t: not a JSON object"},
        {R"({"mode": []})", "t: unknown member mode"},
        {R"({"modes": [{"name": "a b", "bestKey": "K"}]})", "t: modes[0].name: letters, digits"},
        {R"({"modes": [{"name": "a"}]})", "t: modes[0].bestKey: missing"},
        {R"({"modes": [{"name": "a", "bestKey": "K", "scenes": "A_*"}]})",
         "t: modes[0].scenes: expected a list"},
        {R"({"modes": [{"name": "a", "bestKey": "K"}, {"name": "a", "bestKey": "L"}]})",
         "t: modes[1].name: a is listed twice"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        try {
            engine::parseReplayModes(b.text, "t");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // The message must start with this text, so both the source name and the path to the
            // member are checked. Indexes count from 0: the second of two modes named "a" is
            // modes[1].
            EXPECT_EQ(std::string(e.what()).rfind(b.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
