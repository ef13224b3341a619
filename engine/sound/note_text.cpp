/*
 * Parses note text into notes and converts key numbers to frequencies. parseNoteText cuts off one
 * entry at a time, splits it at its first blank, and hands the parts to parsePitch and
 * parseLength. These report errors through `why` rather than by throwing, so a single place adds
 * the note's number and text to the message.
 */
#include "engine/sound/note_text.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace engine {

// Each 12 keys double the frequency: key 81 gives 880 Hz and key 57 gives 220 Hz.
double keyFrequency(int key) {
    return 440.0 * std::exp2((key - 69) / 12.0);
}

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Parses a whole number of at most four digits; -1 when `s` is not one.
int parseCount(std::string_view s) {
    // Four digits keep the value at 9999 or less, so the int cannot overflow.
    if (s.empty() || s.size() > 4) return -1;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Sets `key` to the key number or Note::kRest; on error returns false with `why` set.
bool parsePitch(std::string_view pitch, int& key, std::string& why) {
    if (pitch == "r") {
        key = Note::kRest;
        return true;
    }
    std::string bad = "bad pitch '" + std::string(pitch) + "': ";
    static constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A..G, above C
    // Needs a non-empty pitch; parseNoteText ensures this by trimming the entry before splitting
    // it.
    char letter = pitch.front();
    if (letter < 'A' || letter > 'G') {
        why = bad + "the letter must be A-G (or the pitch r for a rest)";
        return false;
    }
    int semitone = kLetterSemitone[letter - 'A'];
    std::string_view rest = pitch.substr(1);
    // A sharp is accepted after every letter and may carry into the next octave: B#4 gives 60 + 12
    // = 72, the same key as C5.
    if (!rest.empty() && rest.front() == '#') {
        ++semitone;
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == 'b') {
        why = bad + "write flats as sharps (Db as C#)";
        return false;
    }
    if (rest.size() != 1 || rest.front() < '0' || rest.front() > '8') {
        why = bad + (rest.empty() ? "missing octave 0-8" : "octave must be 0-8");
        return false;
    }
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 60 + 9 = 69.
    key = 12 * (rest.front() - '0' + 1) + semitone;
    return true;
}

// Without a slash the whole text is the numerator over 1. Zero is refused on both sides, so there
// is no division by zero and no note without length.
bool parseLength(std::string_view s, double& length, std::string& why) {
    auto slash = s.find('/');
    int numerator = parseCount(s.substr(0, slash));
    int denominator = slash == std::string_view::npos ? 1 : parseCount(s.substr(slash + 1));
    if (numerator <= 0 || denominator <= 0) {
        why = "bad length '" + std::string(s) + "' (expected a fraction such as 1/8)";
        return false;
    }
    length = static_cast<double>(numerator) / denominator;
    return true;
}

}  // namespace

std::vector<Note> parseNoteText(std::string_view text) {
    std::vector<Note> notes;
    int index = 0;
    while (!text.empty()) {
        auto cut = text.find_first_of(",|");
        std::string_view entry = trim(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
        // Skipped before counting, so in "C4 1/8,, H4 1/8" the bad entry is reported as note 2.
        if (entry.empty()) continue;
        ++index;

        std::string why;
        Note note;
        auto space = entry.find_first_of(" \t");
        if (space == std::string_view::npos) {
            why = "missing length (expected e.g. 'C4 1/8')";
        } else {
            std::string_view pitch = entry.substr(0, space);
            std::string_view length = trim(entry.substr(space));
            if (length.find_first_of(" \t") != std::string_view::npos)
                why = "too many parts (expected a pitch and a length)";
            else if (parsePitch(pitch, note.key, why))
                parseLength(length, note.length, why);
        }
        // A non-empty `why` is the only sign of failure here; the helpers' results are not kept.
        if (!why.empty())
            throw std::runtime_error("note " + std::to_string(index) + " '" + std::string(entry) +
                                     "': " + why);
        notes.push_back(note);
    }
    return notes;
}

}  // namespace engine
