/*
 * Converts device transitions to one-line text and back, so that text written by formatInputFeed
 * can be read again by parseInputFeed. Parsing splits the text into words, lets the first word
 * choose the kind, then checks the word count, the pad id and the control or family name before
 * returning a result. A failed check sets `error` and gives nullopt. Neither direction keeps state
 * between calls.
 */
#include "engine/input/input_feed.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/input/control_names.h"

namespace engine {
namespace {

std::vector<std::string> words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word must be a number that fits an int: "100x" stops early at 'x' and fails, as does
// an out-of-range value. `id` may have been written even on failure.
bool parsePad(const std::string& word, int& id) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), id);
    return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string formatInputFeed(const InputFeed& f) {
    switch (f.kind) {
        case InputFeed::Kind::Key:
            return (f.down ? "down " : "up ") + f.control;
        case InputFeed::Kind::PadAdded:
            return "pad+ " + std::to_string(f.padId) + " " + f.family;
        case InputFeed::Kind::PadRemoved:
            return "pad- " + std::to_string(f.padId);
        case InputFeed::Kind::PadButton:
            return (f.down ? "pdown " : "pup ") + std::to_string(f.padId) + " " + f.control;
    }
    return {};
}

std::optional<InputFeed> parseInputFeed(std::string_view text, std::string& error) {
    const std::vector<std::string> w = words(text);
    if (w.empty()) {
        error = "missing input";
        return std::nullopt;
    }
    InputFeed f;
    const std::string& verb = w[0];
    // `n` counts the words after the verb, so "down w" has two words and passes arity(1). The
    // callers test this before they index w[1] or w[2].
    auto arity = [&](std::size_t n) {
        if (w.size() == n + 1) return true;
        error = verb + " takes " + std::to_string(n) + (n == 1 ? " word" : " words");
        return false;
    };
    if (verb == "down" || verb == "up") {
        if (!arity(1)) return std::nullopt;
        if (!isKeyboardControl(w[1])) {
            error = "unknown key " + w[1];
            return std::nullopt;
        }
        f.kind = InputFeed::Kind::Key;
        f.down = verb == "down";
        f.control = w[1];
        return f;
    }
    if (verb == "pad+" || verb == "pad-" || verb == "pdown" || verb == "pup") {
        if (!arity(verb == "pad-" ? 1 : 2)) return std::nullopt;
        if (!parsePad(w[1], f.padId)) {
            error = "not a pad id: " + w[1];
            return std::nullopt;
        }
        if (verb == "pad-") {
            f.kind = InputFeed::Kind::PadRemoved;
        } else if (verb == "pad+") {
            if (!isGamepadLayout(w[2])) {
                error = "unknown pad family " + w[2];
                return std::nullopt;
            }
            f.kind = InputFeed::Kind::PadAdded;
            f.family = w[2];
        } else {
            if (!isGamepadControl(w[2])) {
                error = "unknown pad control " + w[2];
                return std::nullopt;
            }
            // "pdown 100 dpad/up" ends here with padId 100, control "dpad/up" and down true.
            f.kind = InputFeed::Kind::PadButton;
            f.down = verb == "pdown";
            f.control = w[2];
        }
        return f;
    }
    error = "unknown input " + verb;
    return std::nullopt;
}

}  // namespace engine
