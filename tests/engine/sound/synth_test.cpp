/*
 * Builds recipes from simple layers, synthesizes them and measures the samples. Pitch is checked
 * by counting rising zero crossings over a stretch, loudness by the peak, and timing by sample
 * positions at 44100 per second. The envelope and the soft clip are also tested directly as
 * functions. The counts have small tolerances, because a stretch seldom begins and ends on a whole
 * cycle.
 */
#include "engine/sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/sound/soft_clip.h"

namespace engine {
namespace {

// Start and end frequency are equal, so the pitch stays constant unless a test changes freqEnd.
// The envelope keeps its defaults.
Layer tone(Wave wave, float freq, float duration) {
    Layer layer;
    layer.wave = wave;
    layer.freqStart = layer.freqEnd = freq;
    layer.duration = duration;
    layer.volume = 0.5f;
    return layer;
}

// Sign changes from negative to non-negative, i.e. one per cycle of a periodic wave.
int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) count += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return count;
}

float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

TEST(Synth, SineHasItsFrequencyAndLength) {
    SoundRecipe recipe{{tone(Wave::Sine, 440.0f, 1.0f)}};
    auto s = synthesize(recipe);
    ASSERT_EQ(s.size(), 44100u);
    int crossings = risingCrossings(s, 0, s.size());
    // The first of the 440 cycles starts at zero and not from a negative sample, so it may add no
    // crossing.
    EXPECT_GE(crossings, 439);
    EXPECT_LE(crossings, 440);
    EXPECT_NEAR(peak(s), 0.5f, 0.01f);
}

TEST(Synth, EveryWaveEndsAtSilence) {
    for (Wave wave : {Wave::Square, Wave::Triangle, Wave::Saw, Wave::Sine, Wave::Noise}) {
        Layer layer = tone(wave, 300.0f, 0.2f);
        layer.envelope = {0.01f, 0.05f, 0.6f, 0.05f};
        auto s = synthesize(SoundRecipe{{layer}});
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.front(), 0.0f) << waveName(wave);
        EXPECT_EQ(s.back(), 0.0f) << waveName(wave);
        // The release fades in: well inside it the level is down to a fraction.
        float tail = 0.0f;
        // 200 samples are about the last tenth of the 0.05 s release. The level there is at most
        // 0.6 * 0.09, which at volume 0.5 gives about 0.027, below the limit of 0.05.
        for (std::size_t i = s.size() - 200; i < s.size(); ++i)
            tail = std::max(tail, std::fabs(s[i]));
        EXPECT_LT(tail, 0.5f * 0.1f) << waveName(wave);
        EXPECT_GT(peak(s), 0.25f) << waveName(wave);
    }
}

TEST(Synth, EnvelopeShape) {
    // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The second argument of
    // envelopeLevel is the time since the start and the third the time left: at 0.15 s the decay
    // is half done, which gives 0.75.
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(envelopeLevel(e, 0.0, 1.0), 0.0f);
    EXPECT_FLOAT_EQ(envelopeLevel(e, 0.05, 1.0), 0.5f);
    EXPECT_FLOAT_EQ(envelopeLevel(e, 0.1, 1.0), 1.0f);
    EXPECT_FLOAT_EQ(envelopeLevel(e, 0.15, 1.0), 0.75f);
    EXPECT_FLOAT_EQ(envelopeLevel(e, 0.5, 1.0), 0.5f);
    EXPECT_FLOAT_EQ(envelopeLevel(e, 0.5, 0.1), 0.25f);  // halfway through the release
    EXPECT_FLOAT_EQ(envelopeLevel(e, 0.5, 0.0), 0.0f);
    // A release longer than the sound still fades to zero, from wherever the level is.
    EXPECT_NEAR(envelopeLevel(e, 0.1, 0.1), 0.5f, 1e-6f);
}

TEST(Synth, SameRecipeSameSamples) {
    Layer noise = tone(Wave::Noise, 8000.0f, 0.3f);
    noise.lowpass = 2000.0f;
    noise.seed = 7;
    Layer lead = tone(Wave::Square, 500.0f, 0.25f);
    lead.freqEnd = 900.0f;
    lead.sweep = Sweep::Exponential;
    lead.vibratoRate = 6.0f;
    lead.vibratoDepth = 0.5f;
    lead.arpeggio = {0, 4, 7};
    lead.arpeggioStep = 0.03f;
    lead.delay = 0.05f;
    SoundRecipe recipe{{noise, lead}};
    // The recipe combines noise, sweep, vibrato, arpeggio and delay, so state kept between calls
    // in any of them would show as a difference.
    EXPECT_EQ(synthesize(recipe), synthesize(recipe));

    SoundRecipe reseeded = recipe;
    reseeded.layers[0].seed = 8;
    EXPECT_NE(synthesize(recipe), synthesize(reseeded));
}

TEST(Synth, DelayShiftsALayerAndExtendsTheSound) {
    Layer late = tone(Wave::Sine, 440.0f, 0.1f);
    late.delay = 0.2f;
    auto s = synthesize(SoundRecipe{{tone(Wave::Sine, 440.0f, 0.1f), late}});
    ASSERT_EQ(s.size(), static_cast<std::size_t>(0.3 * 44100));
    float gap = 0.0f;
    // The first layer ends at sample 4410 and the delayed one starts at 8820; between them there
    // must be exact silence.
    for (std::size_t i = 4410; i < 8820; ++i) gap = std::max(gap, std::fabs(s[i]));
    EXPECT_EQ(gap, 0.0f);
    // 2205 samples into the layer are 22 whole cycles of 440 Hz, and 25 more are a quarter of a
    // cycle, where a sine peaks.
    EXPECT_GT(std::fabs(s[8820 + 2205 + 25]), 0.1f);  // mid-layer, near a sine peak
}

TEST(Synth, SweepMovesThePitch) {
    Layer sweep = tone(Wave::Sine, 200.0f, 1.0f);
    sweep.freqEnd = 800.0f;
    auto s = synthesize(SoundRecipe{{sweep}});
    // The first and last tenths: about 230 Hz and 770 Hz on average.
    int early = risingCrossings(s, 0, 4410), late = risingCrossings(s, 39690, 44100);
    // A linear sweep averages 230 Hz over the first 0.1 s, which makes 23 cycles.
    EXPECT_NEAR(early, 23, 2);
    EXPECT_NEAR(late, 77, 2);

    sweep.sweep = Sweep::Exponential;  // 200 * 4^0.5 = 400 Hz at the middle
    auto e = synthesize(SoundRecipe{{sweep}});
    // 0.1 s around the middle at 400 Hz makes 40 cycles; a linear sweep would be at 500 Hz there
    // and give 50.
    EXPECT_NEAR(risingCrossings(e, 22050 - 2205, 22050 + 2205), 40, 2);
}

TEST(Synth, ArpeggioStepsThroughSemitones) {
    Layer arp = tone(Wave::Sine, 220.0f, 0.4f);
    arp.arpeggio = {0, 12};  // an octave up every other step
    arp.arpeggioStep = 0.1f;
    auto s = synthesize(SoundRecipe{{arp}});
    // 441 samples are left out on both sides, so a step that lands slightly off its boundary does
    // not disturb the count.
    EXPECT_NEAR(risingCrossings(s, 4410 + 441, 8820 - 441), 35, 1);   // 440 Hz * 0.08 s
    EXPECT_NEAR(risingCrossings(s, 8820 + 441, 13230 - 441), 18, 1);  // 220 Hz * 0.08 s
}

TEST(Synth, LowpassSoftensNoise) {
    Layer noise = tone(Wave::Noise, 44100.0f, 0.5f);
    noise.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    Layer filtered = noise;
    filtered.lowpass = 500.0f;
    auto raw = synthesize(SoundRecipe{{noise}}), soft = synthesize(SoundRecipe{{filtered}});
    // Adds up the changes between neighbouring samples. A lowpass removes the fast ones, so the
    // sum falls even though both layers use the same noise.
    auto roughness = [](const std::vector<float>& s) {
        double sum = 0;
        for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
        return sum;
    };
    EXPECT_LT(roughness(soft), 0.2 * roughness(raw));
}

TEST(Synth, LoudLayersAreSoftClipped) {
    // Two equal square waves at full volume add up to 2, so the result stays within 1 only if it
    // is clipped.
    Layer a = tone(Wave::Square, 100.0f, 0.1f), b = a;
    a.volume = b.volume = 1.0f;
    auto s = synthesize(SoundRecipe{{a, b}});
    EXPECT_LE(peak(s), 1.0f);
    EXPECT_GT(peak(s), 0.95f);
}

TEST(SoftClip, IdentityBelowTheKneeAndBoundedAbove) {
    for (float x : {0.0f, 0.3f, -0.5f, kSoftClipKnee}) EXPECT_EQ(softClip(x), x);
    float previous = kSoftClipKnee;
    for (float x : {0.8f, 1.0f, 2.0f, 10.0f, 1e9f}) {
        float y = softClip(x);
        // For large inputs the result can round to the same float as before, so a strict
        // comparison would fail; the small margin allows equal values.
        EXPECT_GT(y, previous - 1e-7f);
        EXPECT_LE(y, 1.0f);
        EXPECT_EQ(softClip(-x), -y);
        previous = y;
    }
    EXPECT_EQ(softClip(std::nanf("")), 0.0f);
}

}  // namespace
}  // namespace engine
