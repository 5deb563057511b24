#pragma once
// The window's sound: SDL_mixer, opened at the clips' own format (16-bit
// stereo at AudioClip::kRate, SDL converting for the hardware if it must), so
// a clip's samples play as they are, without a copy. Each audio source gets
// a mixer channel of its own the first time it plays, so a click never cuts
// the music off and a source played again restarts on its channel. A clip's
// samples are read (synthesized, the first time) at its first Play.
//
// SdlBackend opens it with the window and installs it for the game session;
// tests open it on SDL's dummy audio driver.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AudioDevice.h"
#include "platform/core/AudioSource.h"

struct Mix_Chunk;

namespace hs {

class MixerAudio : public AudioDevice {
public:
    // Starts SDL's audio and opens the mixer; none when there is no sound
    // device, with SDL's reason in `why`. Says nothing on the terminal: what
    // the system's sound libraries complain about goes to the log.
    static std::unique_ptr<MixerAudio> Open(std::string& why);
    ~MixerAudio() override;

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;

    const std::string& DriverName() const { return m_driver; }
    // Mixer channels handed to sources so far.
    int ChannelCount() const { return m_channelCount; }

private:
    MixerAudio() = default;
    int ChannelOf(const AudioSource& source) const;  // -1: none yet
    Mix_Chunk* ChunkOf(const AudioClipPtr& clip);

    struct Loaded {
        AudioClipPtr clip;  // keeps the samples the chunk points into
        Mix_Chunk* chunk;
    };
    std::map<const AudioClip*, Loaded> m_chunks;
    std::map<const AudioSource*, int> m_channels;
    std::vector<int> m_freeChannels;  // of sources that are gone
    int m_channelCount = 0;
    std::string m_driver;
};

}  // namespace hs
