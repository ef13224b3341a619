/*
 * Renders short tracks and checks timing, mixing and pitch by measuring stretches of the samples.
 * Note text is parsed into a channel with a sine instrument, and the track is rendered in one
 * call. Pitch is read back by counting zero crossings, and loudness and silence by the peak.
 */
#include "engine/sound/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

MusicChannel channel(const char* notes, float gate = 1.0f) {
    MusicChannel c;
    c.name = "test";
    c.instrument.layer.wave = Wave::Sine;
    c.instrument.layer.volume = 0.5f;
    c.instrument.gate = gate;
    c.notes = parseNoteText(notes);
    return c;
}

float peakIn(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float p = 0.0f;
    for (std::size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// The count is frequency times duration, so 440 Hz for 0.2 s gives 88. Unlike in peakIn, the end
// is not limited to the size, so callers must keep it in range.
int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) count += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return count;
}

TEST(Music, NotesLandOnTheBeatGrid) {
    // 150 beats per minute: a quarter note is 0.4 s = 17640 samples.
    MusicTrack track;
    track.tempo = 150.0f;
    track.channels = {channel("A4 1/4, r 1/4, A5 1/4, C5 1/8, r 1/8", 0.5f)};
    auto s = renderMusic(track);
    ASSERT_EQ(s.size(), 4u * 17640u);
    EXPECT_NEAR(risingCrossings(s, 0, 8820), 88, 1);  // 440 Hz for 0.2 s (gate 1/2)
    EXPECT_EQ(peakIn(s, 8820, 2 * 17640), 0.0f);      // gated off, then the rest
    EXPECT_NEAR(risingCrossings(s, 2 * 17640, 2 * 17640 + 8820), 176, 1);  // 880 Hz
    EXPECT_GT(peakIn(s, 3 * 17640, 3 * 17640 + 4410), 0.4f);
    EXPECT_EQ(peakIn(s, 3 * 17640 + 4410, s.size()), 0.0f);
}

TEST(Music, ChannelsMixAndTheLoopPointIsSilent) {
    MusicTrack track;
    track.tempo = 120.0f;
    track.channels = {channel("C4 1/2, G4 1/2"), channel("C3 1")};
    auto s = renderMusic(track);
    // Both channels last one whole note, which is 2 s at tempo 120.
    ASSERT_EQ(s.size(), 88200u);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_GT(peakIn(s, 0, s.size()), 0.5f);  // two channels at 0.5 add up
    EXPECT_LE(peakIn(s, 0, s.size()), 1.0f);
    EXPECT_EQ(renderMusic(track), s);
}

TEST(Music, BendSlidesEachNote) {
    MusicTrack track;
    track.tempo = 60.0f;  // a quarter note is one second
    track.channels = {channel("A4 1/4")};
    track.channels[0].instrument.bend = -12.0f;
    auto s = renderMusic(track);
    // The pitch falls an octave, from 440 to 220 Hz, so the first tenth holds about 43 cycles and
    // the last about 23.
    EXPECT_GT(risingCrossings(s, 0, 4410), risingCrossings(s, 39690, 44100) + 15);
}

}  // namespace
}  // namespace engine
