/*
 * Keeps a tally per source and one short shared history instead of making any sound. Play and Stop
 * both go through Note, while the queries only look up, so asking about an unknown source adds no
 * entry.
 */
#include "platform/core/RecordingAudio.h"

namespace hs {

void RecordingAudio::Note(const AudioSource& source, bool play) {
    Counts& c = m_counts[&source];
    (play ? c.plays : c.stops) += 1;
    c.playing = play;
    // Dropping the oldest first holds the list at kKeptEvents; the tallies go on counting.
    if (m_events.size() == kKeptEvents) m_events.erase(m_events.begin());
    m_events.push_back({&source, play});
}

void RecordingAudio::Play(AudioSource& source) { Note(source, true); }

void RecordingAudio::Stop(AudioSource& source) { Note(source, false); }

bool RecordingAudio::IsPlaying(const AudioSource& source) const {
    auto it = m_counts.find(&source);
    return it != m_counts.end() && it->second.playing;
}

// Entries are keyed by address, so a later source at the same address would otherwise inherit
// these counts.
void RecordingAudio::Forget(const AudioSource& source) {
    m_counts.erase(&source);
    std::erase_if(m_events, [&source](const Event& e) { return e.source == &source; });
}

int RecordingAudio::Plays(const AudioSource& source) const {
    auto it = m_counts.find(&source);
    return it == m_counts.end() ? 0 : it->second.plays;
}

int RecordingAudio::Stops(const AudioSource& source) const {
    auto it = m_counts.find(&source);
    return it == m_counts.end() ? 0 : it->second.stops;
}

}  // namespace hs
