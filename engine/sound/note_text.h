#pragma once
// Readable note lists for music: "C4 1/8, E4 1/8, G4 1/4, r 1/4, C5 1/2".
//
// Each entry is a pitch and a length separated by spaces; entries are separated by
// commas or by "|" (which a composer may use to mark bars; it means the same as a
// comma). Empty entries are skipped.
//   pitch:  a note letter A-G, an optional sharp "#", and an octave 0-8 (C4 is middle C,
//           A4 is 440 Hz); or "r" for a rest
//   length: a fraction of a whole note, "N/D" or "N" with whole numbers, e.g. 1/8,
//           3/8 (a dotted quarter), 1 (a whole note)
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Note {
    // MIDI-style key number (C4 = 60, A4 = 69), or kRest.
    int key = 0;
    // Length as a fraction of a whole note (4 beats).
    double length = 0.25;

    static constexpr int kRest = -1;
    bool isRest() const { return key == kRest; }
};

// Frequency in Hz of a key number in equal temperament, A4 = 440 Hz.
double keyFrequency(int key);

// Parses a note list. Throws std::runtime_error naming the bad entry and what is
// wrong with it, e.g. "note 3 'H4 1/8': bad pitch 'H4': the letter must be A-G (...)".
std::vector<Note> parseNoteText(std::string_view text);

}  // namespace engine
