/*
 * Checks that an AudioOutput with no usable device stays closed and logs a single line, and that
 * with SDL's dummy driver it opens and plays the mixer on its own thread. SDL takes the driver
 * from the SDL_AUDIODRIVER environment variable, so the variable has to be set before the output
 * is constructed.
 */
#include "engine/sound/audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture() {
        setLogToStderr(false);
        // The listener holds this, so the object must stay at the same address until the
        // destructor removes it.
        id_ = addLogListener([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        removeLogListener(id_);
        setLogToStderr(true);
    }
    std::vector<std::string> lines;

  private:
    int id_;
};

TEST(AudioOutput, MutedStaysSilentAndSaysSoOnce) {
    Mixer mixer;
    LogCapture log;
    {
        AudioOutput output(mixer, true);
        EXPECT_FALSE(output.isOpen());
    }
    // Counted after the output is destroyed, so an extra line logged while closing would fail the
    // test too.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("lilyhop: sound: muted"), std::string::npos);
}

TEST(AudioOutput, MissingDriverStaysSilentAndSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Mixer mixer;
    LogCapture log;
    {
        AudioOutput output(mixer);
        EXPECT_FALSE(output.isOpen());
    }
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("lilyhop: sound: no audio"), std::string::npos) << log.lines[0];
}

TEST(AudioOutput, DummyDeviceRunsTheMixer) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Mixer and clip live outside the inner block, so they outlast the output whose thread reads
    // them.
    Mixer mixer;
    AudioClip clip;
    clip.samples.assign(441, 0.1f);  // 10 ms
    {
        AudioOutput output(mixer);
        ASSERT_TRUE(output.isOpen());
        VoiceId id = mixer.play(&clip);
        // The device's thread mixes the clip to its end.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (mixer.isPlaying(id) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(mixer.isPlaying(id));
    }
    ::unsetenv("SDL_AUDIODRIVER");
    // Closed cleanly: the subsystem was released again.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace engine
