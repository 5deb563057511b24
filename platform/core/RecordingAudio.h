#pragma once
// The device of tests and headless runs: plays nothing and counts every Play
// and Stop per source, without ever reading a clip's samples. It has no
// clock, so a source counts as playing from its Play to its Stop, a one-shot
// sound too.

#include <cstddef>
#include <map>
#include <vector>

#include "platform/core/AudioDevice.h"

namespace hs {

class RecordingAudio : public AudioDevice {
public:
    struct Event {
        const AudioSource* source;
        bool play;  // else a stop
    };
    static constexpr size_t kKeptEvents = 64;

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void Forget(const AudioSource& source) override;

    int Plays(const AudioSource& source) const;
    int Stops(const AudioSource& source) const;
    // The last kKeptEvents plays and stops, oldest first.
    const std::vector<Event>& Events() const { return m_events; }

private:
    struct Counts {
        int plays = 0;
        int stops = 0;
        bool playing = false;
    };
    void Note(const AudioSource& source, bool play);
    std::map<const AudioSource*, Counts> m_counts;
    std::vector<Event> m_events;
};

}  // namespace hs
