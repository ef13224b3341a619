/*
 * Drives a Mixer by hand, calling mix() for exact frame counts, and checks the samples and voice
 * states that come out. Constant clips let the gain be read straight from the output, and ramp
 * clips show the read position. The usual course is to start a voice, mix some frames and then
 * query its VoiceId. No device or thread takes part, so the frame counts are repeatable.
 */
#include "engine/sound/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

AudioClip constantClip(float value, std::size_t frames) {
    AudioClip clip;
    clip.name = "constant";
    clip.samples.assign(frames, value);
    return clip;
}

// Mixes `frames` frames and returns the interleaved stereo buffer.
std::vector<float> mixFrames(Mixer& mixer, int frames) {
    // Prefilled with 123, far outside the range of samples, so that a mix() which leaves frames
    // unwritten or adds to the old content is noticed.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 123.0f);
    mixer.mix(out.data(), frames);
    return out;
}

// Frames mixed until `id` stops playing, up to `limit`.
int framesUntilEnd(Mixer& mixer, VoiceId id, int limit) {
    float frame[2];
    for (int n = 0; n < limit; ++n) {
        // Tested before each frame, so a 1000-frame clip at pitch 1 gives 1000. A result equal to
        // limit does not prove that the voice still plays, as nothing is checked after the last
        // frame.
        if (!mixer.isPlaying(id)) return n;
        mixer.mix(frame, 1);
    }
    return limit;
}

TEST(Mixer, VolumeScalesAmplitudeOnBothChannels) {
    AudioClip clip = constantClip(0.4f, 100);
    for (float volume : {1.0f, 0.5f, 0.25f}) {
        Mixer mixer;
        mixer.play(&clip, volume);
        auto out = mixFrames(mixer, 10);
        // The volume given to play() holds from the first frame without a ramp: 0.4 at volume 0.5
        // is 0.2 in all 20 samples.
        for (float s : out) EXPECT_NEAR(s, 0.4f * volume, 1e-6f) << "volume " << volume;
    }
}

TEST(Mixer, MasterVolumeScalesEverything) {
    AudioClip clip = constantClip(0.4f, 10000);
    Mixer mixer;
    mixer.play(&clip, 1.0f);
    mixer.setMasterVolume(0.5f);
    auto out = mixFrames(mixer, 1000);  // past the short ramp
    EXPECT_NEAR(out.back(), 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.5f);
}

TEST(Mixer, PitchChangesHowFastAClipEnds) {
    AudioClip clip = constantClip(0.1f, 1000);
    // Pitch is the step through the clip per output frame, so the clip lasts 1000 / pitch frames.
    // Only the first pair names its type, because the element type of the list is deduced from it.
    for (auto [pitch, frames] : {std::pair{1.0f, 1000}, {2.0f, 500}, {0.5f, 2000}}) {
        Mixer mixer;
        VoiceId id = mixer.play(&clip, 1.0f, pitch);
        EXPECT_EQ(framesUntilEnd(mixer, id, 5000), frames) << "pitch " << pitch;
    }
}

TEST(Mixer, PitchResamplesWithLinearInterpolation) {
    AudioClip ramp;
    ramp.samples = {0.0f, 0.2f, 0.4f, 0.6f};
    Mixer mixer;
    mixer.play(&ramp, 1.0f, 0.5f);
    auto out = mixFrames(mixer, 5);
    // At pitch 0.5 each odd output frame falls midway between two samples: frame 1 is (0.0 + 0.2)
    // / 2 = 0.1.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(out[2 * i], expected[i], 1e-6f) << "frame " << i;
}

TEST(Mixer, ClipAtAnotherSampleRateIsResampled) {
    AudioClip clip = constantClip(0.1f, 22050);
    clip.sampleRate = 22050;  // half a second
    Mixer mixer(44100);
    VoiceId id = mixer.play(&clip);
    // The step is 22050 / 44100 = 0.5 clip frames per output frame, so 22050 frames last 44100.
    EXPECT_EQ(framesUntilEnd(mixer, id, 100000), 44100);
}

TEST(Mixer, FinishedClipFreesItsVoice) {
    AudioClip clip = constantClip(0.3f, 64);
    Mixer mixer;
    VoiceId id = mixer.play(&clip);
    EXPECT_TRUE(mixer.isPlaying(id));
    auto out = mixFrames(mixer, 100);
    EXPECT_FALSE(mixer.isPlaying(id));
    EXPECT_EQ(mixer.activeVoices(), 0);
    // Even indexes are the left channel: 2 * 63 is the last clip frame, 2 * 64 the first frame
    // after it, which must be written as silence.
    EXPECT_NEAR(out[2 * 63], 0.3f, 1e-6f);
    EXPECT_EQ(out[2 * 64], 0.0f);
}

TEST(Mixer, LoopingVoiceWrapsUntilStopped) {
    AudioClip ramp;
    for (int i = 0; i < 10; ++i) ramp.samples.push_back(0.05f * static_cast<float>(i));
    Mixer mixer;
    VoiceId id = mixer.play(&ramp, 1.0f, 1.0f, true);
    // Three and a half passes over ten samples, so a frame lost or doubled at the wrap would shift
    // all later values.
    auto out = mixFrames(mixer, 35);
    EXPECT_TRUE(mixer.isPlaying(id));
    for (int i = 0; i < 35; ++i) EXPECT_NEAR(out[2 * i], 0.05f * (i % 10), 1e-6f) << i;

    mixer.stop(id);
    // The id is dead as soon as stop() returns, although the voice itself still needs some frames
    // to fade out and free its slot.
    EXPECT_FALSE(mixer.isPlaying(id));
    mixFrames(mixer, 1000);  // the stop fade
    auto after = mixFrames(mixer, 50);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float s) { return s == 0.0f; }));
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(Mixer, TurningLoopOffEndsAtTheNextClipEnd) {
    AudioClip clip = constantClip(0.2f, 100);
    Mixer mixer;
    VoiceId id = mixer.play(&clip, 1.0f, 1.0f, true);
    mixFrames(mixer, 250);
    mixer.setLoop(id, false);
    // 250 frames are two full passes and half of the third, which leaves 50 frames to the clip's
    // end.
    EXPECT_EQ(framesUntilEnd(mixer, id, 1000), 50);
}

TEST(Mixer, StaleIdNeverControlsAReusedSlot) {
    AudioClip shortClip = constantClip(0.1f, 10);
    AudioClip longClip = constantClip(0.1f, 100000);
    Mixer mixer;
    VoiceId old = mixer.play(&shortClip);
    mixFrames(mixer, 20);  // ends, slot freed
    VoiceId fresh = mixer.play(&longClip, 1.0f, 1.0f, true);
    // The rest of the test depends on this: if the new voice had another slot, the stale id could
    // not reach it anyway.
    ASSERT_EQ(fresh.slot, old.slot);
    EXPECT_NE(fresh, old);

    mixer.stop(old);
    mixer.setVolume(old, 0.0f);
    mixer.setLoop(old, false);
    EXPECT_FALSE(mixer.isPlaying(old));
    EXPECT_TRUE(mixer.isPlaying(fresh));
    EXPECT_NEAR(mixFrames(mixer, 1000).back(), 0.1f, 1e-6f);

    // A stopped id stays dead, even before its fade has finished.
    mixer.stop(fresh);
    VoiceId next = mixer.play(&longClip);
    mixer.setVolume(fresh, 0.0f);
    EXPECT_FALSE(mixer.isPlaying(fresh));
    EXPECT_TRUE(mixer.isPlaying(next));
    EXPECT_FALSE(mixer.isPlaying(VoiceId{}));
}

TEST(Mixer, BadClipsGiveInvalidIds) {
    Mixer mixer;
    AudioClip empty;
    EXPECT_FALSE(mixer.play(nullptr).valid());
    EXPECT_FALSE(mixer.play(&empty).valid());
    EXPECT_THROW(Mixer(0), std::invalid_argument);
}

TEST(Mixer, FullMixerStealsTheOldestOneShotButKeepsLoops) {
    AudioClip clip = constantClip(0.01f, 100000);
    Mixer mixer;
    std::vector<VoiceId> ids;
    VoiceId loop = mixer.play(&clip, 1.0f, 1.0f, true);
    // Counts from 1 because the loop already holds one voice; the mixer is then exactly full when
    // the extra clip comes.
    for (int i = 1; i < Mixer::kMaxVoices; ++i) ids.push_back(mixer.play(&clip));
    VoiceId extra = mixer.play(&clip);
    EXPECT_TRUE(extra.valid());
    EXPECT_FALSE(mixer.isPlaying(ids.front()));  // the oldest one-shot
    EXPECT_TRUE(mixer.isPlaying(loop));
    EXPECT_EQ(mixer.activeVoices(), Mixer::kMaxVoices);
}

TEST(Mixer, ManyLoudVoicesStayWithinRange) {
    AudioClip sine;
    for (int i = 0; i < 4410; ++i) sine.samples.push_back(std::sin(i * 2 * 3.14159265f / 100.0f));
    Mixer mixer;
    // Twenty full-scale voices, each tuned 1% further up, drift in and out of phase, so their
    // plain sum goes far past 1.
    for (int i = 0; i < 20; ++i) mixer.play(&sine, 1.0f, 1.0f + 0.01f * i, true);
    auto out = mixFrames(mixer, 8000);
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);
}

TEST(Mixer, PauseHoldsVoicesInPlace) {
    AudioClip clip = constantClip(0.3f, 100);
    Mixer mixer;
    VoiceId id = mixer.play(&clip);
    mixFrames(mixer, 40);
    mixer.pauseAll(true);
    auto silent = mixFrames(mixer, 500);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](float s) { return s == 0.0f; }));
    EXPECT_TRUE(mixer.isPlaying(id));
    mixer.pauseAll(false);
    // 40 of the 100 frames were played before the pause, so 60 remain; the 500 paused frames use
    // up none.
    EXPECT_EQ(framesUntilEnd(mixer, id, 1000), 60);
}

TEST(Mixer, VolumeChangesRampWithoutJumps) {
    AudioClip clip = constantClip(0.5f, 100000);
    Mixer mixer;
    VoiceId id = mixer.play(&clip, 1.0f);
    mixFrames(mixer, 10);
    mixer.setVolume(id, 0.0f);
    auto out = mixFrames(mixer, 1000);
    float biggestStep = 0.0f;
    // The drop on the left channel from one frame to the next. An abrupt change would be one step
    // of 0.5, so staying below 0.01 takes more than 50 frames.
    for (int i = 1; i < 1000; ++i) biggestStep = std::max(biggestStep, out[2 * i - 2] - out[2 * i]);
    EXPECT_LT(biggestStep, 0.01f);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_TRUE(mixer.isPlaying(id));  // silent, not stopped
}

}  // namespace
}  // namespace engine
