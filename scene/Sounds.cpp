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
// Oscillators look their sine up in a table with a 32-bit phase, so a note
// costs a few additions and multiplications a sample and no sine calls; the
// music plays a few dozen distinct notes, each rendered once, and takes
// about 35 ms to make (bench/SoundsBench.cpp).

#include "scene/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace hs::Sounds {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = AudioClip::kRate;

// 0 to 1 with level ends (smoothstep): an envelope's rise and fall without a corner.
double Ease(double x) { return x * x * (3.0 - 2.0 * x); }
float EaseF(float x) { return x * x * (3.0f - 2.0f * x); }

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
// stereo balance (-1 left .. 1 right) it is placed at.
struct Voice {
    std::array<float, 3> harmonics{1.0f, 0.0f, 0.0f};
    double attack = 0.01;
    double decay = 0.0;
    double release = 0.1;
    float pan = 0.0f;
};

// One period of a sine, for oscillators that look their samples up: a phase
// is a 32-bit turn, so a harmonic's phase is the base phase times its number,
// wrapping by itself.
constexpr int kTableBits = 16;
constexpr int kTableSize = 1 << kTableBits;
const std::array<float, kTableSize + 1>& SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * kPi * i / kTableSize));
        return t;
    }();
    return table;
}

float Sine(const std::array<float, kTableSize + 1>& table, uint32_t phase) {
    return table[(phase + (1u << (31 - kTableBits))) >> (32 - kTableBits)];  // the nearest of the table's samples
}

// One note of `length` seconds (release included), alone and at full
// level, from silence to silence, into `out`.
void Render(double hz, double length, const Voice& v, std::vector<float>& out) {
    const auto& table = SineTable();
    const int n = static_cast<int>(length * kRate);
    out.resize(static_cast<size_t>(n));
    const int attackFrames = std::min(n, std::max(1, static_cast<int>(v.attack * kRate)));
    const int releaseFrames = std::min(n, std::max(1, static_cast<int>(v.release * kRate)));
    const auto step = static_cast<uint32_t>(std::llround(hz / kRate * 4294967296.0));
    const float decayStep = v.decay > 0.0 ? static_cast<float>(std::exp(-1.0 / (v.decay * kRate))) : 1.0f;
    const float h1 = v.harmonics[0], h2 = v.harmonics[1], h3 = v.harmonics[2];
    const float toAttack = 1.0f / static_cast<float>(attackFrames);
    const float toRelease = 1.0f / static_cast<float>(releaseFrames);
    uint32_t phase = 0;  // the note starts at phase 0
    float decay = 1.0f;
    for (int i = 0; i < n; ++i) {
        float env = decay;
        if (i < attackFrames) env *= EaseF(static_cast<float>(i) * toAttack);
        const int rest = n - 1 - i;
        if (rest < releaseFrames) env *= EaseF(static_cast<float>(rest) * toRelease);
        float x = h1 * Sine(table, phase);
        if (h2 != 0.0f) x += h2 * Sine(table, phase * 2u);
        if (h3 != 0.0f) x += h3 * Sine(table, phase * 3u);
        out[static_cast<size_t>(i)] = x * env;
        phase += step;
        decay *= decayStep;
    }
}

// Adds a rendered note at frame `start`, `gain` loud and panned `pan` (-1
// left .. 1 right); with `wrap`, what passes the buffer's end goes on at its
// beginning, else it is cut there.
void Place(Mix& mix, int start, const std::vector<float>& note, float gain, float pan, bool wrap) {
    const float gl = gain * static_cast<float>(std::sqrt(0.5 * (1.0 - pan)));
    const float gr = gain * static_cast<float>(std::sqrt(0.5 * (1.0 + pan)));
    const int n = static_cast<int>(note.size());
    int i = 0;
    int at = start % mix.frames;
    // In runs that lie end to end in the buffer: one, or two when it wraps.
    while (i < n) {
        const int run = std::min(n - i, mix.frames - at);
        float* left = mix.left.data() + at;
        float* right = mix.right.data() + at;
        const float* from = note.data() + i;
        for (int k = 0; k < run; ++k) {
            left[k] += gl * from[k];
            right[k] += gr * from[k];
        }
        i += run;
        if (!wrap) break;
        at = 0;
    }
}

void AddNote(Mix& mix, int start, double hz, double length, float gain, const Voice& v, bool wrap) {
    std::vector<float> note;
    Render(hz, length, v, note);
    Place(mix, start, note, gain, v.pan, wrap);
}

// The music plays the same few notes again and again (a pitch in a voice,
// always as long): the score is written down first, then each distinct note
// is rendered once and placed wherever it sounds.
class Score {
public:
    void Add(int start, double hz, double length, const Voice& v, float gain, float pan) {
        m_notes.push_back({&v, hz, length, start, gain, pan});
    }
    void Play(Mix& mix) {
        std::stable_sort(m_notes.begin(), m_notes.end(), [](const Note& a, const Note& b) {
            if (a.voice != b.voice) return std::less<const Voice*>{}(a.voice, b.voice);
            return std::tie(a.hz, a.length) < std::tie(b.hz, b.length);
        });
        std::vector<float> rendered;
        for (size_t i = 0; i < m_notes.size(); ++i) {
            const Note& n = m_notes[i];
            if (i == 0 || !Same(n, m_notes[i - 1])) Render(n.hz, n.length, *n.voice, rendered);
            Place(mix, n.start, rendered, n.gain, n.pan, true);
        }
    }

private:
    struct Note {
        const Voice* voice;
        double hz;
        double length;
        int start;
        float gain;
        float pan;
    };
    static bool Same(const Note& a, const Note& b) { return a.voice == b.voice && a.hz == b.hz && a.length == b.length; }
    std::vector<Note> m_notes;
};

int16_t Rounded(float x) { return static_cast<int16_t>(x < 0.0f ? x - 0.5f : x + 0.5f); }

// Scales the mix so its loudest sample is `peak` of full scale and writes it interleaved.
void Write(const Mix& mix, float peak, std::vector<int16_t>& out) {
    float loudest = 0.0f;
    for (size_t i = 0; i < mix.left.size(); ++i)
        loudest = std::max({loudest, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    const float scale = loudest > 0.0f ? peak * 32767.0f / loudest : 0.0f;  // never past full scale
    for (size_t i = 0; i < mix.left.size(); ++i) {
        out[2 * i] = Rounded(mix.left[i] * scale);
        out[2 * i + 1] = Rounded(mix.right[i] * scale);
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
    Score score;
    const double bar = static_cast<double>(kBarFrames) / kRate;
    const double beat = static_cast<double>(kBeatFrames) / kRate;
    const Voice pad{{1.0f, 0.12f, 0.0f}, 0.9, 0.0, 1.4, 0.45f};
    const Voice bass{{1.0f, 0.45f, 0.2f}, 0.012, 0.6, 0.35, 0.0f};
    const Voice bell{{1.0f, 0.22f, 0.06f}, 0.006, 0.38, 0.25, 0.3f};
    for (int b = 0; b < kBars; ++b) {
        const Bar& chord = kSong[static_cast<size_t>(b)];
        const int start = b * kBarFrames;
        // The pad holds through its bar and fades under the next one: two
        // voices a shade apart in pitch, one to each side, for a slow shimmer.
        for (int note : chord.pad) {
            const double hz = MidiHz(note);
            score.Add(start, hz * 0.9985, bar + pad.release, pad, 0.055f, -pad.pan);
            score.Add(start, hz * 1.0015, bar + pad.release, pad, 0.055f, pad.pan);
        }
        score.Add(start, MidiHz(chord.root), 2.0 * beat, bass, 0.30f, bass.pan);
        score.Add(start + 2 * kBeatFrames, MidiHz(chord.fifth), 2.0 * beat, bass, 0.22f, bass.pan);
        // The bell's notes, one side and then the other.
        const auto& bells = kBells[static_cast<size_t>(b % 2)];
        for (int e = 0; e < 8; ++e) {
            const int tone = bells[static_cast<size_t>(e)];
            if (tone < 0) continue;
            const double hz = MidiHz(chord.pad[static_cast<size_t>(tone)] + 12);
            score.Add(start + e * kBeatFrames / 2, hz, 1.5, bell, 0.12f, e % 2 == 0 ? -bell.pan : bell.pan);
        }
    }
    Mix mix(kMusicFrames);
    score.Play(mix);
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
