#pragma once
// The game's own sounds, synthesized in code: a calm music loop, a soft click
// for buttons and a bright little pop for eating. Nothing is loaded from
// files.
//
// Building the scene only makes the clips: each is synthesized the first time
// a device reads its samples (the window's mixer, at its first Play), so a
// headless run, which only counts what is played, synthesizes nothing. Each
// clip is made once per process: every session gets the same clips back,
// synthesized or not yet. A synthesized clip is never changed afterwards.

#include "platform/core/AudioSource.h"

namespace hs::Sounds {

// The music's measure: its loop is a whole number of bars, and a bar a whole
// number of samples, so the loop's end meets its beginning on the beat.
inline constexpr int kBeatsPerMinute = 72;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kBars = 8;
inline constexpr int kBeatFrames = AudioClip::kRate * 60 / kBeatsPerMinute;
static_assert(AudioClip::kRate * 60 % kBeatsPerMinute == 0, "a beat is a whole number of samples");
inline constexpr int kBarFrames = kBeatFrames * kBeatsPerBar;
inline constexpr int kMusicFrames = kBarFrames * kBars;

// The loudest sample each clip is scaled to, of full scale.
inline constexpr float kMusicPeak = 0.7f;
inline constexpr float kEffectPeak = 0.6f;

AudioClipPtr Music();
AudioClipPtr Click();
AudioClipPtr Eat();

// The same clips made afresh on every call: what the entry points above make
// the first time. Each synthesizes itself when its samples are first read.
namespace Make {
AudioClipPtr Music();
AudioClipPtr Click();
AudioClipPtr Eat();
}  // namespace Make

}  // namespace hs::Sounds
