/*
 * Makes clip samples on demand and passes a source's requests to the current device, which does
 * the playing and knows what is playing.
 */
#include "platform/core/AudioSource.h"

#include <utility>

#include "platform/core/AudioDevice.h"

namespace hs {

AudioClip::AudioClip(std::string name, int frames, Synthesis synthesize)
    : m_name(std::move(name)), m_frames(frames < 0 ? 0 : frames), m_synthesize(std::move(synthesize)) {}

// Members are initialised in declaration order, so the size is read before the move takes the
// samples. Five samples give 5 / 2 = 2 frames, and the resize below drops the odd one.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : m_name(std::move(name)), m_frames(static_cast<int>(samples.size() / kChannels)), m_samples(std::move(samples)) {
    m_samples.resize(static_cast<size_t>(m_frames) * kChannels);
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (m_synthesize) {
        // The synthesis fills a buffer of its own, so a clip is exactly what
        // it would be made afresh; it runs once.
        Synthesis synthesize = std::move(m_synthesize);
        // A moved-from function may still test as set, so it is cleared by hand; Synthesized() and
        // the check above depend on it.
        m_synthesize = nullptr;
        std::vector<int16_t> samples(static_cast<size_t>(m_frames) * kChannels, 0);
        synthesize(samples);
        // The synthesis may have resized its buffer, so the length is brought back to m_frames.
        samples.resize(static_cast<size_t>(m_frames) * kChannels, 0);
        m_samples = std::move(samples);
    }
    return m_samples;
}

AudioSource::~AudioSource() {
    if (AudioDevice::current) AudioDevice::current->Forget(*this);
}

void AudioSource::Play() {
    if (clip && AudioDevice::current) AudioDevice::current->Play(*this);
}

void AudioSource::Stop() {
    if (AudioDevice::current) AudioDevice::current->Stop(*this);
}

bool AudioSource::IsPlaying() const { return AudioDevice::current && AudioDevice::current->IsPlaying(*this); }

}  // namespace hs
