#pragma once
// Where audio sources send their sound: the window's mixer, a recorder in
// tests and headless runs, later the browser's audio. One device at a time is
// current; the platform (or a game session) installs it before the scene is
// built and takes it away after the scene is gone. A device outlives the
// sources played through it, or takes itself away when it goes first.

namespace hs {

class AudioSource;

class AudioDevice {
public:
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice* current;  // none: every source is silent
    static void ResetStatics();   // as at launch: run by ProcessState when a session starts

    // Starts the source's clip from its beginning, once or looping as the source says.
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    // The source is going away: stop it and drop what is kept for it.
    virtual void Forget(const AudioSource& source) = 0;

protected:
    AudioDevice() = default;
};

}  // namespace hs
