// The window's sound on SDL's dummy audio driver, which mixes in real time
// without a sound card (the test programs choose it): a clip plays on a
// channel of its source's own, a one-shot ends, a loop goes on past its end,
// a new Play restarts, Stop stops, and samples are read at the first Play.
// And the window without any audio device says so once in the log. Waiting
// for the mixer's thread is bounded to a few seconds.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlBackend.h"

namespace hs {
namespace {

// `seconds` of a quiet tone, synthesized when first read.
AudioClipPtr Tone(double seconds) {
    const int frames = static_cast<int>(seconds * AudioClip::kRate);
    return std::make_shared<const AudioClip>("tone", frames, [](std::vector<int16_t>& s) {
        for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i / 2) % 100 < 50 ? 800 : -800);
    });
}

// Waits up to three seconds for `done`.
template <class Done>
bool Within3Seconds(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldSink = Log::SetSink([this](std::string_view line) { lines.emplace_back(line); });
        std::string why;
        mixer = MixerAudio::Open(why);
        ASSERT_TRUE(mixer) << why;
        m_oldDevice = AudioDevice::current;
        AudioDevice::current = mixer.get();
    }
    void TearDown() override {
        mixer.reset();
        AudioDevice::current = m_oldDevice;
        Log::SetSink(std::move(m_oldSink));
    }
    std::unique_ptr<MixerAudio> mixer;
    std::vector<std::string> lines;

private:
    Log::Sink m_oldSink;
    AudioDevice* m_oldDevice = nullptr;
};

TEST_F(MixerAudioTest, PlaysOneShotsToTheirEndLoopsOnAndRestartsOnItsOwnChannel) {
    EXPECT_EQ(mixer->DriverName(), "dummy");
    AudioSource once, loop;
    once.clip = Tone(0.05);
    loop.clip = Tone(0.05);
    loop.loop = true;
    EXPECT_FALSE(once.clip->Synthesized());
    once.Play();
    loop.Play();
    EXPECT_TRUE(once.clip->Synthesized()) << "samples are read at the first Play";
    EXPECT_EQ(mixer->ChannelCount(), 2);
    EXPECT_TRUE(loop.IsPlaying());
    ASSERT_TRUE(Within3Seconds([&] { return !once.IsPlaying(); })) << "a one-shot ends";
    EXPECT_TRUE(loop.IsPlaying()) << "a loop plays on well past its length";

    once.Play();
    EXPECT_TRUE(once.IsPlaying());
    once.Play();  // again while playing: from the beginning, on the same channel
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_EQ(mixer->ChannelCount(), 2);
    loop.Stop();
    EXPECT_FALSE(loop.IsPlaying());
    loop.Play();
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(MixerAudioTest, AChannelOfASourceThatIsGoneServesTheNextOne) {
    {
        AudioSource gone;
        gone.clip = Tone(1.0);
        gone.loop = true;
        gone.Play();
        EXPECT_EQ(mixer->ChannelCount(), 1);
    }
    AudioSource next;
    next.clip = Tone(0.05);
    next.Play();
    EXPECT_EQ(mixer->ChannelCount(), 1);
    EXPECT_TRUE(next.IsPlaying());
}

// The window's path without any sound device: one line in the log, a silent game.
TEST(SdlBackendAudio, WithoutADeviceTheWindowRunsSilentAndSaysSoOnce) {
    const char* was = std::getenv("SDL_AUDIODRIVER");
    const std::string old = was ? was : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    Log::Sink oldSink = Log::SetSink([&lines](std::string_view line) { lines.emplace_back(line); });
    std::unique_ptr<SdlBackend> window;
    try {
        window = std::make_unique<SdlBackend>(64, 64);
    } catch (const std::runtime_error& e) {
        Log::SetSink(std::move(oldSink));
        setenv("SDL_AUDIODRIVER", old.c_str(), 1);
        GTEST_SKIP() << "no window here: " << e.what();
    }
    EXPECT_FALSE(window->HasAudio());
    EXPECT_EQ(window->Audio(), nullptr);
    window.reset();
    Log::SetSink(std::move(oldSink));
    if (was) setenv("SDL_AUDIODRIVER", old.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    int silent = 0;
    for (const std::string& l : lines) silent += l.rfind("audio: no device, the game runs silent (", 0) == 0 ? 1 : 0;
    EXPECT_EQ(silent, 1);
}

}  // namespace
}  // namespace hs
