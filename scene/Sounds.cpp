// The sounds' synthesis and the per-process cache of the clips.
//
// The music is eight bars at 72 beats a minute in F major (Fmaj7, Dm7,
// Bbmaj7, C, Fmaj7, Am7, Bbmaj7, C): a pad of four slightly detuned voices,
// a plucked bass on the first and third beats and a soft bell arpeggio. The
// loop is rendered as if it played forever: a note that rings past the end of
// the last bar goes on at the beginning of the first (every note is added at
// its time modulo the loop's length), so the loop joins itself like any two
// neighbouring samples do, and nothing is faded at the seam. Every note's
// envelope starts and ends at silence.
//
// Oscillators turn a unit phasor by a fixed rotation each sample, and
// harmonics are the phasor's powers, so a note costs a few multiplications a
// sample and no sine calls; the whole loop takes a few tens of milliseconds
// (bench/SoundsBench.cpp).

#include "scene/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hs::Sounds {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = AudioClip::kRate;

// 0 to 1 with level ends (smoothstep): an envelope's rise and fall without a corner.
double Ease(double x) { return x * x * (3.0 - 2.0 * x); }

double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A stereo buffer of float samples the notes are added into.
struct Mix {
    explicit Mix(int n) : frames(n), left(static_cast<size_t>(n), 0.0f), right(static_cast<size_t>(n), 0.0f) {}
    int frames;
    std::vector<float> left;
    std::vector<float> right;
};

// What shapes one note: harmonic weights over a base frequency, an attack
// and a release (seconds, eased), a decay time (0: held) and the
// stereo balance (-1 left .. 1 right).
struct Voice {
    std::array<float, 3> harmonics{1.0f, 0.0f, 0.0f};
    double attack = 0.01;
    double decay = 0.0;
    double release = 0.1;
    float pan = 0.0f;
};

// Adds one note of `length` seconds (release included) at frame `start`;
// with `wrap`, what passes the buffer's end goes on at its beginning.
void AddNote(Mix& mix, int start, double hz, double length, float gain, const Voice& v, bool wrap) {
    const int n = static_cast<int>(length * kRate);
    const int attackFrames = std::max(1, static_cast<int>(v.attack * kRate));
    const int releaseFrames = std::max(1, static_cast<int>(v.release * kRate));
    const double turn = 2.0 * kPi * hz / kRate;
    const double cr = std::cos(turn), ci = std::sin(turn);
    const double decayStep = v.decay > 0.0 ? std::exp(-1.0 / (v.decay * kRate)) : 1.0;
    const float gl = gain * static_cast<float>(std::sqrt(0.5 * (1.0 - v.pan)));
    const float gr = gain * static_cast<float>(std::sqrt(0.5 * (1.0 + v.pan)));
    double re = 1.0, im = 0.0;  // the phasor, starting at phase 0: the note starts from silence
    double decay = 1.0;
    int at = start % mix.frames;
    for (int i = 0; i < n; ++i) {
        if (at >= mix.frames) {
            if (!wrap) break;
            at = 0;
        }
        double env = decay;
        if (i < attackFrames) env *= Ease(static_cast<double>(i) / attackFrames);
        const int left = n - 1 - i;
        if (left < releaseFrames) env *= Ease(static_cast<double>(left) / releaseFrames);
        // sin(kx) from the phasor's powers: Im(z), Im(z^2), Im(z^3).
        const double re2 = re * re - im * im, im2 = 2.0 * re * im;
        const double im3 = re2 * im + im2 * re;
        const double s = v.harmonics[0] * im + v.harmonics[1] * im2 + v.harmonics[2] * im3;
        const float x = static_cast<float>(s * env);
        mix.left[static_cast<size_t>(at)] += gl * x;
        mix.right[static_cast<size_t>(at)] += gr * x;
        const double nr = re * cr - im * ci;
        im = re * ci + im * cr;
        re = nr;
        decay *= decayStep;
        ++at;
    }
}

// Scales the mix so its loudest sample is `peak` of full scale and writes it interleaved.
void Write(const Mix& mix, float peak, std::vector<int16_t>& out) {
    float loudest = 0.0f;
    for (size_t i = 0; i < mix.left.size(); ++i)
        loudest = std::max({loudest, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    const float scale = loudest > 0.0f ? peak * 32767.0f / loudest : 0.0f;
    for (size_t i = 0; i < mix.left.size(); ++i) {
        out[2 * i] = static_cast<int16_t>(std::lround(mix.left[i] * scale));
        out[2 * i + 1] = static_cast<int16_t>(std::lround(mix.right[i] * scale));
    }
}

// The chords, bar by bar: the pad's four notes and the bass's root and fifth.
struct Bar {
    std::array<int, 4> pad;
    int root;
    int fifth;
};
constexpr std::array<Bar, kBars> kSong{{
    {{53, 57, 60, 64}, 41, 48},  // Fmaj7
    {{53, 57, 60, 62}, 38, 45},  // Dm7
    {{53, 57, 58, 62}, 46, 41},  // Bbmaj7
    {{52, 55, 60, 62}, 36, 43},  // C add 9
    {{53, 57, 60, 64}, 41, 48},  // Fmaj7
    {{55, 57, 60, 64}, 45, 40},  // Am7
    {{53, 57, 58, 62}, 46, 41},  // Bbmaj7
    {{52, 55, 60, 62}, 36, 43},  // C add 9, back to F at the top
}};
// The bell's eighth notes: an index into the bar's pad notes (an octave up), -1 a rest.
constexpr std::array<std::array<int, 8>, 2> kBells{{
    {0, -1, 2, 1, -1, 3, 2, -1},
    {3, -1, 1, -1, 2, 0, -1, 1},
}};

void SynthesizeMusic(std::vector<int16_t>& out) {
    Mix mix(kMusicFrames);
    const double bar = static_cast<double>(kBarFrames) / kRate;
    const double beat = static_cast<double>(kBeatFrames) / kRate;
    Voice padLeft{{1.0f, 0.12f, 0.0f}, 0.9, 0.0, 1.4, -0.45f};
    Voice padRight = padLeft;
    padRight.pan = 0.45f;
    const Voice bass{{1.0f, 0.45f, 0.2f}, 0.012, 0.6, 0.35, 0.0f};
    const Voice bell{{1.0f, 0.22f, 0.06f}, 0.006, 0.38, 0.25, 0.0f};
    for (int b = 0; b < kBars; ++b) {
        const Bar& chord = kSong[static_cast<size_t>(b)];
        const int start = b * kBarFrames;
        // The pad holds through its bar and fades under the next one.
        for (int note : chord.pad) {
            const double hz = MidiHz(note);
            AddNote(mix, start, hz * 0.9985, bar + padLeft.release, 0.055f, padLeft, true);
            AddNote(mix, start, hz * 1.0015, bar + padRight.release, 0.055f, padRight, true);
        }
        AddNote(mix, start, MidiHz(chord.root), 2.0 * beat, 0.30f, bass, true);
        AddNote(mix, start + 2 * kBeatFrames, MidiHz(chord.fifth), 2.0 * beat, 0.22f, bass, true);
        const auto& bells = kBells[static_cast<size_t>(b % 2)];
        for (int e = 0; e < 8; ++e) {
            const int tone = bells[static_cast<size_t>(e)];
            if (tone < 0) continue;
            Voice v = bell;
            v.pan = (e % 2 == 0) ? -0.3f : 0.3f;
            AddNote(mix, start + e * kBeatFrames / 2, MidiHz(chord.pad[static_cast<size_t>(tone)] + 12), 1.5, 0.12f, v,
                    true);
        }
    }
    Write(mix, kMusicPeak, out);
}

// A tiny noise source of our own, so the effects are the same on every run
// and draw nothing from the game's random numbers.
class Noise {
public:
    float Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    uint32_t m_state = 0x2545F491u;
};

constexpr double kClickSeconds = 0.035;
constexpr double kEatSeconds = 0.12;

// A soft wooden tick: two short tones and a breath of noise.
void SynthesizeClick(std::vector<int16_t>& out) {
    Mix mix(static_cast<int>(kClickSeconds * kRate));
    const Voice high{{1.0f, 0.0f, 0.0f}, 0.0008, 0.004, 0.004, 0.0f};
    const Voice low{{1.0f, 0.3f, 0.0f}, 0.0012, 0.009, 0.006, 0.0f};
    AddNote(mix, 0, 1750.0, kClickSeconds, 0.5f, high, false);
    AddNote(mix, 0, 820.0, kClickSeconds, 0.6f, low, false);
    Noise noise;
    const int breath = static_cast<int>(0.006 * kRate);
    for (int i = 0; i < breath; ++i) {
        const float env = 0.12f * std::exp(-static_cast<float>(i) / (0.0015f * static_cast<float>(kRate))) *
                          static_cast<float>(std::sin(kPi * (i + 1) / (breath + 1)));
        const float x = noise.Next() * env;
        mix.left[static_cast<size_t>(i)] += x;
        mix.right[static_cast<size_t>(i)] += x;
    }
    Write(mix, kEffectPeak * 0.8f, out);
}

// A bright pop: a tone that leaps up an octave and a half in a few
// hundredths of a second, with a glint above it.
void SynthesizeEat(std::vector<int16_t>& out) {
    const int n = static_cast<int>(kEatSeconds * kRate);
    Mix mix(n);
    double phase = 0.0;
    const int attack = static_cast<int>(0.003 * kRate);
    const int release = static_cast<int>(0.02 * kRate);
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        const double hz = 520.0 * std::pow(3.0, std::min(t / 0.05, 1.0));
        phase += 2.0 * kPi * hz / kRate;
        double env = std::exp(-t / 0.035);
        if (i < attack) env *= Ease(static_cast<double>(i) / attack);
        if (n - 1 - i < release) env *= Ease(static_cast<double>(n - 1 - i) / release);
        const float x = static_cast<float>(env * (std::sin(phase) + 0.3 * std::sin(2.0 * phase)));
        mix.left[static_cast<size_t>(i)] += x;
        mix.right[static_cast<size_t>(i)] += x;
    }
    const Voice glint{{1.0f, 0.0f, 0.0f}, 0.002, 0.015, 0.01, 0.0f};
    AddNote(mix, static_cast<int>(0.02 * kRate), 3150.0, 0.07, 0.25f, glint, false);
    Write(mix, kEffectPeak, out);
}

struct Cache {
    AudioClipPtr music;
    AudioClipPtr click;
    AudioClipPtr eat;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

AudioClipPtr Cached(AudioClipPtr Cache::*slot, AudioClipPtr (*make)()) {
    AudioClipPtr& clip = TheCache().*slot;
    if (!clip) clip = make();
    return clip;
}

}  // namespace

namespace Make {

AudioClipPtr Music() { return std::make_shared<const AudioClip>("music", kMusicFrames, SynthesizeMusic); }
AudioClipPtr Click() {
    return std::make_shared<const AudioClip>("click", static_cast<int>(kClickSeconds * kRate), SynthesizeClick);
}
AudioClipPtr Eat() {
    return std::make_shared<const AudioClip>("eat", static_cast<int>(kEatSeconds * kRate), SynthesizeEat);
}

}  // namespace Make

AudioClipPtr Music() { return Cached(&Cache::music, &Make::Music); }
AudioClipPtr Click() { return Cached(&Cache::click, &Make::Click); }
AudioClipPtr Eat() { return Cached(&Cache::eat, &Make::Eat); }

}  // namespace hs::Sounds
