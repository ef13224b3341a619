/*
 * Checks how recipe files on disk become named clips in a SoundLibrary, and what error text a bad
 * file gives. The tests write small JSON recipes into temporary folders, load them by folder or by
 * file, then look clips up by name or compare the thrown message. Sounds are named by their keys
 * inside a file, while a music file gives one clip named after the file, and both share one set of
 * names. The error tests pass their load calls to errorOf, which turns a thrown std::runtime_error
 * into a string to search.
 */
#include "engine/sound/sound_library.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// The "comment" key in the first alarm layer has to be accepted, although a misspelt key such as
// 'volme' is an error further down. Here 'freq' appears in both its forms, a single number and a
// [start, end] pair.
constexpr const char* kTwoSounds = R"({"sounds": {
  "beep": {"layers": [{"wave": "square", "freq": 880, "duration": 0.1}]},
  "alarm": {"loop": true, "layers": [
    {"wave": "sine", "freq": [400, 600], "duration": 0.2, "comment": "rising"},
    {"wave": "noise", "freq": 4000, "duration": 0.1, "delay": 0.2, "lowpass": 900}]}
}})";

// Both channels must last equally long or the file is rejected: 1/4 + 1/4 + 1/2 is one whole note,
// and 1/2 repeated twice is one as well. Notes may be one string or a list of strings.
constexpr const char* kTune = R"({"tempo": 120, "channels": [
  {"name": "lead", "instrument": {"wave": "square", "volume": 0.2}, "notes": ["C4 1/4, E4 1/4", "G4 1/2"]},
  {"instrument": {"wave": "triangle", "gate": 0.5}, "notes": "C3 1/2", "repeat": 2}]})";

// The message of the error that `load` throws, or "" when it does not throw.
template <typename Load>
std::string errorOf(Load load) {
    try {
        // Only std::runtime_error is turned into text. Another exception type leaves this helper
        // and fails the calling test.
        load();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // An empty result makes the callers' searches for expected text fail, so a load that wrongly
    // succeeds is noticed.
    return "";
}

TEST(SoundLibrary, LoadsSoundsAndMusicByName) {
    TempFolder sounds, music;
    sounds.write("effects.json", kTwoSounds);
    sounds.write("notes.txt", "not a recipe");  // ignored: not .json
    // The recipe holds no clip name, so the "tune" looked up below comes from the file name
    // without its extension.
    music.write("tune.json", kTune);
    SoundLibrary library;
    library.loadSoundFolder(sounds.path());
    library.loadMusicFolder(music.path());

    // The order matters in this comparison: names come back sorted, not in the order the recipe
    // lists them (beep before alarm).
    EXPECT_EQ(library.names(), (std::vector<std::string>{"alarm", "beep", "tune"}));
    const AudioClip* beep = library.find("beep");
    // ASSERT rather than EXPECT, so that a missing clip ends the test before the pointer is used.
    ASSERT_NE(beep, nullptr);
    // 0.1 s at 44100 frames per second is 4410 frames.
    EXPECT_EQ(beep->frames(), 4410u);
    EXPECT_FALSE(beep->loops);
    const AudioClip* alarm = library.find("alarm");
    ASSERT_NE(alarm, nullptr);
    // The length is where the last layer ends: the sine stops at 0.2 s, the noise starts at 0.2 s
    // and runs 0.1 s, giving 0.3 s.
    EXPECT_NEAR(alarm->seconds(), 0.3, 1e-9);
    EXPECT_TRUE(alarm->loops);
    const AudioClip* tune = library.find("tune");
    ASSERT_NE(tune, nullptr);
    EXPECT_NEAR(tune->seconds(), 2.0, 1e-9);  // one 4/4 bar at 120 beats per minute
    // The recipe has no "loop" key, so music loops by default, whereas beep above, also without
    // the key, does not.
    EXPECT_TRUE(tune->loops);
    EXPECT_EQ(library.find("missing"), nullptr);
}

TEST(SoundLibrary, SoundFileErrorsNameFileSoundAndValue) {
    struct Case {
        const char* json;
        const char* expected;  // after "<file>: "
    };
    // Layers are counted from 1, so the bad 'duty' in the second entry is reported as "layer 2".
    // The last case repeats a key within one JSON object, which must be reported rather than one
    // entry silently replacing the other.
    const Case cases[] = {
        {R"({"sounds": {)", "bad JSON"},
        {R"({"sound": {}})", "unknown key 'sound'"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "squar", "freq": 440, "duration": 0.1}]}}})",
         "sound 'hop': layer 1: unknown wave 'squar'"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "square", "freq": 440, "duration": 0.1},
                                          {"wave": "square", "duty": 1.5, "freq": 440, "duration": 0.1}]}}})",
         "sound 'hop': layer 2: 'duty' is 1.5, expected 0.01..0.99"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "duration": 0.1}]}}})",
         "sound 'hop': layer 1: missing 'freq'"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "freq": [1, 2, 3], "duration": 0.1}]}}})",
         "'freq' must be a number or [start, end]"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "freq": 440, "duration": "long"}]}}})",
         "'duration' must be a number, got \"long\""},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "freq": 440, "duration": 0.1, "volme": 1}]}}})",
         "sound 'hop': layer 1: unknown key 'volme'"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "freq": 440, "duration": 0.1,
                                          "envelope": {"sustain": 2}}]}}})",
         "sound 'hop': layer 1: envelope: 'sustain' is 2"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "freq": 440, "duration": 0.1, "sweep": "log"}]}}})",
         "unknown sweep 'log'"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "noise", "freq": 440, "duration": 0.1, "seed": -1}]}}})",
         "'seed' must be a whole number"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "freq": 440, "duration": 0.1,
                                          "arpeggio": {"steps": [], "step": 0.1}}]}}})",
         "arpeggio: 'steps' must be a non-empty list"},
        {R"({"sounds": {"hop": {"layers": []}}})",
         "sound 'hop': 'layers' must be a non-empty list"},
        {R"({"sounds": {"hop": {"layers": [{"wave": "sine", "freq": 440, "duration": 0.1}]},
                       "hop": {"layers": [{"wave": "sine", "freq": 220, "duration": 0.1}]}}})",
         "key 'hop' appears twice"},
    };
    for (const Case& c : cases) {
        // A new folder and library for each case keep one bad file from affecting the next.
        TempFolder folder;
        auto file = folder.write("bad.json", c.json);
        SoundLibrary library;
        std::string message = errorOf([&] { library.loadSoundFile(file); });
        // rfind with position 0 can match only at the very start, so this tests that the message
        // begins with the file path.
        EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos)
            << "expected '" << c.expected << "' in: " << message;
        // A rejected file leaves no clips behind.
        EXPECT_EQ(library.size(), 0u);
    }
}

TEST(SoundLibrary, MusicFileErrorsNameFileChannelAndValue) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"channels": [{"instrument": {"wave": "sine"}, "notes": "C4 1"}]})", "missing 'tempo'"},
        {R"({"tempo": 0, "channels": [{"instrument": {"wave": "sine"}, "notes": "C4 1"}]})",
         "'tempo' is 0, expected 20..400"},
        {R"({"tempo": 90, "channels": []})", "'channels' must be a non-empty list"},
        {R"({"tempo": 90, "channels": [{"name": "bass", "instrument": {"wave": "sine"},
                                        "notes": ["C2 1/2, C2 1/2", "H2 1/4, C2 3/4"]}]})",
         "channel 'bass': notes line 2: note 1 'H2 1/4': bad pitch 'H2'"},
        {R"({"tempo": 90, "channels": [{"instrument": {"wave": "sine", "freq": 440}, "notes": "C4 1"}]})",
         "channel 1: instrument: 'freq' is not allowed in an instrument"},
        {R"({"tempo": 90, "channels": [{"instrument": {"wave": "sine", "gate": 2}, "notes": "C4 1"}]})",
         "instrument: 'gate' is 2"},
        {R"({"tempo": 90, "channels": [{"name": "lead", "instrument": {"wave": "sine"}, "notes": "r 1"},
                                      {"name": "bass", "instrument": {"wave": "sine"}, "notes": "C2 3/4"}]})",
         "channel 'bass' lasts 0.75 whole notes but 'lead' lasts 1"},
        {R"({"tempo": 90, "channels": [{"instrument": {"wave": "sine"}, "notes": ", |"}]})",
         "channel 1: 'notes' holds no notes"},
        {R"({"tempo": 90, "channels": [{"instrument": {"wave": "sine"}, "notes": "C4 1", "repeat": 0}]})",
         "'repeat' must be a whole number 1..64, got 0"},
        {R"({"tempo": 90, "loop": "yes", "channels": [{"instrument": {"wave": "sine"}, "notes": "C4 1"}]})",
         "'loop' must be true or false"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        auto file = folder.write("song.json", c.json);
        SoundLibrary library;
        std::string message = errorOf([&] { library.loadMusicFile(file); });
        EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos)
            << "expected '" << c.expected << "' in: " << message;
    }
}

TEST(SoundLibrary, DuplicateNamesAcrossFilesAreErrors) {
    TempFolder sounds, music;
    sounds.write("a.json", kTwoSounds);
    // Only 'beep' clashes with a.json. 'fresh' is a free name, there to show whether part of a
    // failing file gets in.
    auto second = sounds.write("b.json", R"({"sounds": {
        "fresh": {"layers": [{"wave": "sine", "freq": 300, "duration": 0.1}]},
        "beep": {"layers": [{"wave": "sine", "freq": 300, "duration": 0.1}]}}})");
    SoundLibrary library;
    std::string message = errorOf([&] { library.loadSoundFolder(sounds.path()); });
    // Blaming b.json means a.json must be loaded first, whatever order the directory lists them
    // in.
    EXPECT_NE(message.find(second.string() + ": duplicate name 'beep'"), std::string::npos)
        << message;
    EXPECT_EQ(library.find("fresh"), nullptr);  // the failing file adds nothing

    // The clash needs the 'alarm' from a.json to be still in the library after b.json failed.
    auto clash = music.write("alarm.json", kTune);  // music shares the names of sounds
    message = errorOf([&] { library.loadMusicFile(clash); });
    EXPECT_NE(message.find("duplicate name 'alarm'"), std::string::npos) << message;

    AudioClip clip;
    // Clips added directly, without a file, go through the same duplicate check.
    clip.name = "beep";
    EXPECT_NE(errorOf([&] { library.add(clip); }).find("duplicate name 'beep'"), std::string::npos);
}

TEST(SoundLibrary, MissingFolderOrFileIsAnError) {
    SoundLibrary library;
    // A missing folder is an error, not an empty set of sounds.
    EXPECT_NE(errorOf([&] {
                  library.loadSoundFolder("/nonexistent/lilyhop-sounds");
              }).find("/nonexistent/lilyhop-sounds: not a folder"),
              std::string::npos);
    EXPECT_NE(errorOf([&] {
                  library.loadMusicFile("/nonexistent/tune.json");
              }).find("/nonexistent/tune.json: cannot be read"),
              std::string::npos);
}

}  // namespace
}  // namespace engine
