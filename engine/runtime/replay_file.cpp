/*
 * Writes a replay as lines of text sealed by a checksum, and reads such text back into a Replay.
 * On the way out, events become lines, the header and the final state go around them, and
 * sealReplay adds the check line. On the way in, parseReplay verifies the checksum over the raw
 * bytes first, then takes the lines one at a time through a LineReader. The two directions must
 * agree word for word, so a change to a written line needs the matching change in the parser.
 */
#include "engine/runtime/replay_file.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/base/number_text.h"

namespace engine {
namespace {

constexpr const char* kMagic = "lilyhop-replay";

std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));  // round-trips a float
    return buf;
}

// JSON escaping turns a quote or newline inside the string into an escape sequence, so the value
// stays on one line and LineReader::text can find its end.
std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump();
}

std::uint32_t crcOf(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return static_cast<std::uint32_t>(crc);
}

// Padded with zeros to eight digits because parseReplay accepts a check of exactly eight
// characters: 0x2a becomes 0000002a.
std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// Reading one line: words, numbers and JSON-quoted strings, in order.
struct LineReader {
    std::string_view rest;
    // Once set it stays set, so a caller can read several fields in a row and test for failure
    // once at the end.
    bool failed = false;

    void skipSpace() {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    }
    // Takes the characters up to the next space and leaves that space in rest. At the end of the
    // line it returns an empty string and sets failed, so a missing field is noticed.
    std::string word() {
        skipSpace();
        std::size_t n = rest.find(' ');
        std::string w(rest.substr(0, n));
        rest.remove_prefix(n == std::string_view::npos ? rest.size() : n);
        if (w.empty()) failed = true;
        return w;
    }
    // The whole word must be one number that fits T: 12x fails on its leftover x, -1 fails for an
    // unsigned T, and so does a value out of range.
    template <class T>
    T whole() {
        std::string w = word();
        T v{};
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (ec != std::errc() || end != w.data() + w.size()) failed = true;
        return v;
    }
    // A finite number in the grammar scripts use too (number_text.h).
    float real() {
        std::string w = word();
        float v = 0;
        if (!parseDecimal(w, v)) failed = true;
        return v;
    }
    std::string text() {
        skipSpace();
        if (rest.empty() || rest.front() != '"') {
            failed = true;
            return {};
        }
        // A backslash takes the character after it along, so an escaped quote does not end the
        // string. In "a\"b" the index goes 1, 2, 4, 5 and stops at the closing quote. A backslash
        // at the very end steps past the text, hence the >= test below.
        std::size_t i = 1;
        while (i < rest.size() && rest[i] != '"') i += rest[i] == '\\' ? 2 : 1;
        if (i >= rest.size()) {
            failed = true;
            return {};
        }
        // Parsing with exceptions off gives a discarded value for bad JSON, which is not a string
        // and so ends up in failed like other errors.
        auto parsed = nlohmann::json::parse(rest.substr(0, i + 1), nullptr, false);
        rest.remove_prefix(i + 1);
        if (!parsed.is_string()) {
            failed = true;
            return {};
        }
        return parsed.get<std::string>();
    }
    bool done() {
        skipSpace();
        return rest.empty();
    }
};

}  // namespace

std::string describeFinalState(const ReplayFinalState& s) {
    std::string out = "score " + std::to_string(s.score) + ", lives " + std::to_string(s.lives) +
                      ", stage " + (s.stage.empty() ? "-" : s.stage) + ", frog ";
    out += s.frog ? "(" + number(s.frog->x) + ", " + number(s.frog->y) + ")" : "none";
    return out;
}

// An input line carries no verb of its own, unlike the other kinds; parseReplay takes whatever
// follows the frame as input when no other verb matches.
std::string formatReplayEvent(const ReplayEvent& e) {
    std::string o = std::to_string(e.frame) + " ";
    switch (e.kind) {
        case ReplayEvent::Kind::Input:
            o += formatInputFeed(e.input);
            break;
        case ReplayEvent::Kind::Click:
            o += "click " + quoted(e.path);
            break;
        case ReplayEvent::Kind::Point:
            o += "point " + number(e.point.x) + " " + number(e.point.y);
            break;
        case ReplayEvent::Kind::Gesture:
            o += "gesture " + std::string(gestureName(e.gesture));
            break;
        case ReplayEvent::Kind::App:
            o += e.app == AppEvent::FocusLost ? "app focuslost" : "app focusgained";
            break;
    }
    o += "\n";
    return o;
}

std::string formatReplayWithEvents(const Replay& r, std::string_view eventLines) {
    std::ostringstream o;
    o << kMagic << " " << r.version << "\n";
    o << "build " << r.build << "\n";
    // Left out when empty, because the parser needs a word after "mode" and would refuse the bare
    // line.
    if (!r.mode.empty()) o << "mode " << r.mode << "\n";
    o << "scene " << r.scene << "\n";
    o << "seed " << r.seed << "\n";
    for (const auto& [key, value] : r.prefs) o << "pref " << quoted(key) << " " << value << "\n";
    o << "run " << r.runStart << "\n";
    o << eventLines;
    // The end line must come before the final lines: the parser refuses a final line without an
    // end before it, and lets nothing but final and check lines follow it.
    o << "end " << r.endFrame << "\n";
    o << "final score " << r.final.score << "\n";
    o << "final lives " << r.final.lives << "\n";
    // The dash stands for an empty stage, since an empty word would fail on reading; the parser
    // turns it back into an empty string.
    o << "final stage " << (r.final.stage.empty() ? "-" : r.final.stage) << "\n";
    if (r.final.frog) {
        o << "final frog " << number(r.final.frog->x) << " " << number(r.final.frog->y) << "\n";
    } else {
        o << "final frog none\n";
    }
    return sealReplay(o.str());
}

std::string formatReplay(const Replay& r) {
    std::string lines;
    for (const ReplayEvent& e : r.events) lines += formatReplayEvent(e);
    return formatReplayWithEvents(r, lines);
}

std::string replayLimitProblem(const Replay& replay, const std::string& text) {
    // The same comparison as in parseReplay, so a replay of exactly 6 * 3600 * 600 = 12960000
    // frames still passes and one more does not.
    if (replay.endFrame > kMaxReplayFrames)
        return "longer than " + std::to_string(kMaxReplayFrames) + " frames (six hours)";
    if (text.size() > kMaxReplayBytes)
        return std::to_string(text.size()) + " bytes, more than the limit of " +
               std::to_string(kMaxReplayBytes);
    return {};
}

// The body has to end in a newline. The checksum covers that newline, and the parser looks for the
// check line by the newline in front of it.
std::string sealReplay(std::string body) {
    const std::string check = "check " + hex(crcOf(body)) + "\n";
    return body + check;
}

Replay parseReplay(const std::string& text, const std::string& label) {
    Replay r;
    // Zero marks that no version line has been read, which the test after the loop relies on when
    // the text is empty.
    r.version = 0;
    std::size_t at = 0;
    int lineNo = 0;
    bool ended = false, checked = false, sawEnd = false;
    std::uint64_t lastFrame = 0;
    // Throws each time, so the code after a call to fail is not reached. It reads lineNo when
    // called, which is why some places set lineNo just before.
    auto fail = [&](const std::string& why) -> void {
        throw std::runtime_error(label + ": line " + std::to_string(lineNo) + ": " + why);
    };
    // The check first, so a changed file is called that rather than judged
    // line by line, and a file without a whole check line is called cut short
    // (a recording stopped mid-write) rather than judged by its last, broken line.
    bool cutShort = true;
    // Text that does not begin with the magic word skips this step, so that it is reported as no
    // replay at all and not as a damaged one.
    if (std::size_t c = text.rfind("\ncheck ");
        c != std::string::npos && text.rfind(kMagic, 0) == 0) {
        std::string_view line(text.data() + c + 1, text.size() - c - 1);
        // A check line counts only with its newline and all eight digits; anything less leaves
        // cutShort set, as when writing stopped inside that line.
        const bool wholeLine = line.find('\n') != std::string_view::npos;
        line = line.substr(0, line.find('\n'));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        LineReader in{line};
        in.word();
        const std::string check = in.word();
        if (wholeLine && check.size() == 8) {
            cutShort = false;
            if (hex(crcOf(std::string_view(text.data(), c + 1))) != check) {
                lineNo = 1 + static_cast<int>(std::count(text.begin(), text.begin() + c + 1, '\n'));
                fail("the replay was changed after it was recorded (its check does not match)");
            }
        }
    }
    while (at < text.size()) {
        std::size_t eol = text.find('\n', at);
        if (eol == std::string::npos) eol = text.size();
        std::string_view line(text.data() + at, eol - at);
        at = eol + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // Blank lines are skipped before this test, so they may follow the check line while other
        // text may not.
        if (checked) fail("text after the check line");
        LineReader in{line};
        std::string head = in.word();
        if (lineNo == 1) {
            if (head != kMagic) throw std::runtime_error(label + ": not a lilyhop replay");
            r.version = in.whole<int>();
            if (in.failed || !in.done()) fail("bad version line");
            if (r.version != kReplayFormatVersion)
                fail("replay format " + std::to_string(r.version) +
                     " is not known to this build (it reads " +
                     std::to_string(kReplayFormatVersion) + ")");
            // Reported only once the version is accepted, so a file in another format gets the
            // message about its version. The line named is the last one, counted even when it
            // lacks a newline.
            if (cutShort) {
                lineNo = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                         (text.empty() || text.back() == '\n' ? 0 : 1);
                fail("the replay is cut short (it ends without its check line)");
            }
            continue;
        }
        if (head == "check") {
            in.word();
            if (in.failed || !in.done()) fail("bad check line");
            checked = true;  // verified before any line was read
            continue;
        }
        if (ended && head != "final") fail("only final lines may follow the end line");
        if (head == "build") {
            r.build = in.word();
        } else if (head == "mode") {
            r.mode = in.word();
        } else if (head == "scene") {
            r.scene = in.word();
        } else if (head == "seed") {
            r.seed = in.whole<std::uint64_t>();
        } else if (head == "pref") {
            std::string key = in.text();
            int value = in.whole<int>();
            if (!in.failed) r.prefs[key] = value;
        } else if (head == "run") {
            r.runStart = in.whole<std::uint64_t>();
        } else if (head == "end") {
            r.endFrame = in.whole<std::uint64_t>();
            // The end may fall on the same frame as the last event, but not before it.
            if (!in.failed && r.endFrame < lastFrame) fail("the end comes before the last input");
            if (!in.failed && r.endFrame > kMaxReplayFrames)
                fail("longer than " + std::to_string(kMaxReplayFrames) + " frames (six hours)");
            ended = sawEnd = true;
        } else if (head == "final") {
            if (!ended) fail("final lines come after the end line");
            std::string what = in.word();
            if (what == "score")
                r.final.score = in.whole<int>();
            else if (what == "lives")
                r.final.lives = in.whole<int>();
            else if (what == "stage") {
                r.final.stage = in.word();
                if (r.final.stage == "-") r.final.stage.clear();
            } else if (what == "frog") {
                // Works on a copy so that a word other than "none" is not used up and can still be
                // read as the x coordinate.
                LineReader peek = in;
                if (peek.word() == "none" && peek.done()) {
                    in = peek;
                    r.final.frog.reset();
                } else {
                    Vec2 p;
                    p.x = in.real();
                    p.y = in.real();
                    r.final.frog = p;
                }
            } else {
                fail("unknown final field " + what);
            }
        } else {
            // A line with no known keyword must start with a frame number. Several events may
            // share a frame, so after 1201 another 1201 is accepted and 1200 is refused.
            ReplayEvent e;
            auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), e.frame);
            if (ec != std::errc() || end != head.data() + head.size()) fail("unknown line " + head);
            if (e.frame < lastFrame)
                fail("frame " + head + " comes after frame " + std::to_string(lastFrame));
            if (e.frame == 0) fail("frames count from 1");
            lastFrame = e.frame;
            // The verb is read from a copy, and in moves past it only when a branch recognises it.
            // Otherwise in.rest still holds the verb, which parseInputFeed needs as part of the
            // input.
            LineReader peek = in;
            std::string verb = peek.word();
            if (verb == "click") {
                in = peek;
                e.kind = ReplayEvent::Kind::Click;
                e.path = in.text();
            } else if (verb == "app") {
                in = peek;
                e.kind = ReplayEvent::Kind::App;
                std::string what = in.word();
                if (what == "focuslost")
                    e.app = AppEvent::FocusLost;
                else if (what == "focusgained")
                    e.app = AppEvent::FocusGained;
                else
                    fail("unknown app event " + what);
            } else if (verb == "gesture") {
                in = peek;
                e.kind = ReplayEvent::Kind::Gesture;
                std::string name = in.word();
                // Swipe names are two words, so the direction is joined on before comparing with
                // gestureName.
                if (name == "swipe") name += " " + in.word();
                bool known = false;
                for (Gesture g : {Gesture::SwipeUp, Gesture::SwipeDown, Gesture::SwipeLeft,
                                  Gesture::SwipeRight, Gesture::Tap})
                    if (name == gestureName(g)) {
                        e.gesture = g;
                        known = true;
                    }
                if (!known) fail("unknown gesture " + name);
            } else if (verb == "point") {
                in = peek;
                e.kind = ReplayEvent::Kind::Point;
                e.point.x = in.real();
                e.point.y = in.real();
            } else {
                std::string error;
                auto feed = parseInputFeed(in.rest, error);
                if (!feed) fail(error);
                e.input = *feed;
                // parseInputFeed was given the rest of the line, so it is emptied here to satisfy
                // the done() test below.
                in.rest = {};
            }
            r.events.push_back(std::move(e));
        }
        // One test for the line kinds above: it catches a missing or malformed field as well as
        // extra words after the last one.
        if (in.failed || !in.done()) fail("bad " + head + " line");
    }
    // Errors about the file as a whole are reported one line past the last line read.
    ++lineNo;
    if (r.version == 0) throw std::runtime_error(label + ": not a lilyhop replay");
    if (!checked) fail("the check line is missing (the file is cut short)");
    if (r.scene.empty()) fail("no scene line");
    if (!sawEnd) fail("no end line");
    return r;
}

}  // namespace engine
