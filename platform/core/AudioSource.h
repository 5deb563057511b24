#pragma once
// Sounds the game plays: a clip of sampled sound made in memory, and the
// audio source component that plays one through the current audio device.
//
// A clip made with a synthesis is synthesized the first time its samples are
// read, not when it is made, as a picture paints itself when first drawn: a
// run whose device never reads samples (headless runs and tests record what
// is played and nothing more) never pays for making the music. Its length is
// known from the start. Like the rest of the scene, a clip is used from the
// main thread only; a device that mixes on a thread of its own takes the
// samples on the main thread, at the first Play.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace hs {

class AudioClip {
public:
    // Every clip is 16-bit stereo at this rate, left and right samples interleaved:
    // what the window's mixer is opened with, so it plays the samples as they are.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    // `synthesize` gets a silent buffer of `frames` stereo frames and fills it, once.
    using Synthesis = std::function<void(std::vector<int16_t>& samples)>;
    AudioClip(std::string name, int frames, Synthesis synthesize);
    AudioClip(std::string name, std::vector<int16_t> samples);

    const std::string& Name() const { return m_name; }
    int Frames() const { return m_frames; }
    double Seconds() const { return static_cast<double>(m_frames) / kRate; }
    bool Synthesized() const { return !m_synthesize; }
    // Interleaved left, right; synthesized on first read.
    const std::vector<int16_t>& Samples() const;

private:
    std::string m_name;
    int m_frames;
    // Filled in by the synthesis on first use; never changed afterwards.
    mutable std::vector<int16_t> m_samples;
    mutable Synthesis m_synthesize;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Plays its clip through AudioDevice::current. Without a device, or without
// a clip, it does nothing and is never playing: the game runs silent.
class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    // A copy (an instance of a template) plays the same clip, but is not playing yet.
    AudioSource(const AudioSource&) = default;
    AudioSource& operator=(const AudioSource&) = delete;
    // The device lets go of a source that is gone (stopping it).
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1

    // From the beginning of the clip, whether it was playing or not.
    void Play();
    void Stop();
    bool IsPlaying() const;
};

}  // namespace hs
