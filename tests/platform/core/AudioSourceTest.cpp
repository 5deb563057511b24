// Audio sources and clips on their own: a clip synthesizes once and only when
// its samples are read, a source without a device or a clip stays silent,
// and the recording device counts plays and stops per source and lets go of
// a source that is gone.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/AudioSource.h"
#include "platform/core/RecordingAudio.h"
#include "platform/core/Scene.h"

namespace hs {
namespace {

// Installs a device for one test and puts the one before it back.
class WithDevice {
public:
    explicit WithDevice(AudioDevice* device) : m_old(AudioDevice::current) { AudioDevice::current = device; }
    ~WithDevice() { AudioDevice::current = m_old; }
    WithDevice(const WithDevice&) = delete;
    WithDevice& operator=(const WithDevice&) = delete;

private:
    AudioDevice* m_old;
};

TEST(AudioClip, SynthesizesOnceWhenItsSamplesAreFirstRead) {
    int runs = 0;
    AudioClip clip("tone", 10, [&runs](std::vector<int16_t>& s) {
        ++runs;
        ASSERT_EQ(s.size(), 20u);
        for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(i);
    });
    EXPECT_EQ(clip.Frames(), 10);
    EXPECT_FALSE(clip.Synthesized());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(clip.Samples()[19], 19);
    EXPECT_EQ(clip.Samples().size(), 20u);
    EXPECT_TRUE(clip.Synthesized());
    EXPECT_EQ(runs, 1);

    AudioClip odd("odd", {1, 2, 3});  // half a frame left over is dropped
    EXPECT_EQ(odd.Frames(), 1);
    EXPECT_EQ(odd.Samples().size(), 2u);
}

TEST(AudioSource, WithoutADeviceOrAClipNothingPlays) {
    RecordingAudio recorder;
    AudioSource source;
    {
        WithDevice none(nullptr);
        source.clip = std::make_shared<const AudioClip>("x", std::vector<int16_t>(8, 0));
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        source.Stop();
    }
    WithDevice on(&recorder);
    AudioSource empty;
    empty.Play();
    EXPECT_EQ(recorder.Plays(empty), 0) << "a source without a clip cannot play";
    source.Play();
    EXPECT_EQ(recorder.Plays(source), 1);
}

TEST(RecordingAudio, CountsPlaysAndStopsPerSourceInOrder) {
    RecordingAudio recorder;
    WithDevice on(&recorder);
    auto clip = std::make_shared<const AudioClip>("x", 4, [](std::vector<int16_t>&) { FAIL() << "never read"; });
    AudioSource music, click;
    music.clip = click.clip = clip;
    music.Play();
    click.Play();
    click.Play();
    music.Stop();
    EXPECT_EQ(recorder.Plays(music), 1);
    EXPECT_EQ(recorder.Stops(music), 1);
    EXPECT_EQ(recorder.Plays(click), 2);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(click.IsPlaying());
    ASSERT_EQ(recorder.Events().size(), 4u);
    EXPECT_EQ(recorder.Events()[3].source, &music);
    EXPECT_FALSE(recorder.Events()[3].play);
    EXPECT_FALSE(clip->Synthesized());

    for (size_t i = 0; i < 2 * RecordingAudio::kKeptEvents; ++i) click.Play();
    EXPECT_EQ(recorder.Events().size(), RecordingAudio::kKeptEvents);
    EXPECT_EQ(recorder.Plays(click), 2 + 2 * static_cast<int>(RecordingAudio::kKeptEvents));
}

TEST(RecordingAudio, ASourceThatGoesAwayIsForgottenAndADeviceThatGoesAwayIsUninstalled) {
    auto recorder = std::make_unique<RecordingAudio>();
    AudioDevice* old = AudioDevice::current;
    AudioDevice::current = recorder.get();
    const AudioSource* gone = nullptr;
    {
        Scene scene;
        auto& source = scene.CreateObject("music").AddComponent<AudioSource>();
        source.clip = std::make_shared<const AudioClip>("x", std::vector<int16_t>(8, 0));
        source.loop = true;
        source.Play();
        gone = &source;
        ASSERT_EQ(recorder->Plays(source), 1);
    }
    EXPECT_EQ(recorder->Plays(*gone), 0);
    EXPECT_TRUE(recorder->Events().empty());
    recorder.reset();
    EXPECT_EQ(AudioDevice::current, nullptr);
    AudioDevice::current = old;
}

}  // namespace
}  // namespace hs
