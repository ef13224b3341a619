/*
 * Checks that parseNoteText turns written notes into keys and lengths, and that bad text throws an
 * error which points at the entry. Lengths are fractions of a whole note. Keys count semitones
 * with A4 at 69, the same numbers that keyFrequency takes.
 */
#include "engine/sound/note_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(NoteText, ParsesPitchesAndLengths) {
    struct Case {
        const char* text;
        int key;
        double length;
    };
    // The key is 12 * (octave + 1) plus the semitones above C: C#5 is 12 * 6 + 1 = 73, G#8 is 12 *
    // 9 + 8 = 116.
    const Case cases[] = {
        {"C4 1/4", 60, 0.25},        {"A4 1", 69, 1.0},
        {"C#5 1/8", 73, 0.125},      {"B3 3/8", 59, 0.375},
        {"r 1/2", Note::kRest, 0.5}, {"C0 1/16", 12, 0.0625},
        {"G#8 2", 116, 2.0},         {"  E2\t 1/32 ", 40, 1.0 / 32},
    };
    for (const Case& c : cases) {
        auto notes = parseNoteText(c.text);
        ASSERT_EQ(notes.size(), 1u) << c.text;
        EXPECT_EQ(notes[0].key, c.key) << c.text;
        EXPECT_DOUBLE_EQ(notes[0].length, c.length) << c.text;
    }
    EXPECT_DOUBLE_EQ(keyFrequency(69), 440.0);
    EXPECT_NEAR(keyFrequency(60), 261.6256, 1e-3);
}

TEST(NoteText, SeparatorsAndEmptyEntries) {
    // Bars separate entries just as commas do, and the empty entry between the two commas is
    // skipped, so four notes remain.
    auto notes = parseNoteText("| C4 1/8, E4 1/8 | G4 1/4,, r 1/2 |");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[1].key, 64);
    EXPECT_TRUE(notes[3].isRest());
    EXPECT_TRUE(parseNoteText("").empty());
    EXPECT_TRUE(parseNoteText(" , | ").empty());
}

TEST(NoteText, ErrorsNameTheEntryAndTheProblem) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"C4 1/4, H4 1/8", "note 2 'H4 1/8': bad pitch 'H4': the letter must be A-G"},
        {"c4 1/4", "bad pitch 'c4'"},
        {"rest 1/4", "bad pitch 'rest'"},
        {"C 1/4", "bad pitch 'C': missing octave"},
        {"C9 1/4", "bad pitch 'C9': octave must be 0-8"},
        {"C#-1 1/4", "bad pitch 'C#-1'"},
        {"C#10 1/4", "bad pitch 'C#10'"},
        {"Cb4 1/4", "write flats as sharps"},
        {"C4", "missing length"},
        {"C4 1/0", "bad length '1/0'"},
        {"C4 0/4", "bad length '0/4'"},
        {"C4 x", "bad length 'x'"},
        {"C4 1/", "bad length '1/'"},
        {"C4 -1/4", "bad length '-1/4'"},
        {"C4 1/4 E4", "too many parts"},
    };
    for (const Case& c : cases) {
        try {
            parseNoteText(c.text);
            // Without this, text that is wrongly accepted would pass unnoticed, since the check
            // sits in the handler.
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << "for '" << c.text << "': " << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
