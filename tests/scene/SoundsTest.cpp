// The synthesized sounds, checked without listening: the music loop is whole
// bars long and joins itself without a click, nothing clips, the effects are
// short and end in silence, and every clip is made once per process and only
// synthesized when a device reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "scene/Sounds.h"

namespace hs {
namespace {

// One channel of a stereo clip.
std::vector<int> ChannelOf(const AudioClip& clip, int channel) {
    const std::vector<int16_t>& s = clip.Samples();
    std::vector<int> out;
    out.reserve(s.size() / 2);
    for (size_t i = static_cast<size_t>(channel); i < s.size(); i += 2) out.push_back(s[i]);
    return out;
}

TEST(Sounds, TheMusicIsWholeBarsBetweenTwentyAndFortySeconds) {
    AudioClipPtr music = Sounds::Make::Music();
    EXPECT_EQ(music->Frames(), Sounds::kMusicFrames);
    EXPECT_EQ(music->Frames() % Sounds::kBarFrames, 0);
    EXPECT_EQ(Sounds::kBarFrames, Sounds::kBeatFrames * Sounds::kBeatsPerBar);
    EXPECT_GE(music->Seconds(), 20.0);
    EXPECT_LE(music->Seconds(), 40.0);
}

// A click at the seam is a jump from the last sample to the first far bigger
// than the steps the music takes from one sample to the next.
TEST(Sounds, TheMusicLoopJoinsItselfSmoothly) {
    AudioClipPtr music = Sounds::Make::Music();
    for (int channel : {0, 1}) {
        const std::vector<int> s = ChannelOf(*music, channel);
        ASSERT_EQ(static_cast<int>(s.size()), Sounds::kMusicFrames);
        double sum = 0.0;
        int largest = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            const int step = std::abs(s[i] - s[i - 1]);
            sum += step;
            largest = std::max(largest, step);
        }
        const double typical = sum / static_cast<double>(s.size() - 1);
        const int seam = std::abs(s.front() - s.back());
        EXPECT_GT(typical, 10.0) << "the music is not silence";
        EXPECT_LE(seam, 3.0 * typical) << "channel " << channel << ": largest step " << largest;
        // Around the seam as well: the last and the first milliseconds move like the music does.
        int nearSeam = 0;
        for (size_t i = s.size() - 44; i < s.size(); ++i) nearSeam = std::max(nearSeam, std::abs(s[i] - s[i - 1]));
        for (size_t i = 1; i < 44; ++i) nearSeam = std::max(nearSeam, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(nearSeam, largest) << channel;
        EXPECT_LE(seam, largest) << channel;
    }
}

TEST(Sounds, NothingClipsAndEveryEffectIsShortAndEndsInSilence) {
    struct Case {
        const char* name;
        AudioClipPtr clip;
        double longest;  // seconds
        bool loops;
    };
    const Case cases[] = {{"music", Sounds::Make::Music(), 40.0, true},
                          {"click", Sounds::Make::Click(), 0.06, false},
                          {"eat", Sounds::Make::Eat(), 0.2, false}};
    for (const Case& c : cases) {
        const std::vector<int16_t>& s = c.clip->Samples();
        ASSERT_FALSE(s.empty()) << c.name;
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LT(peak, 32767 * 9 / 10) << c.name << ": room under full scale";
        EXPECT_GT(peak, 32767 / 4) << c.name << ": loud enough to hear";
        EXPECT_LE(c.clip->Seconds(), c.longest) << c.name;
        if (!c.loops) {
            // It starts and stops at silence: no click of its own.
            EXPECT_LT(std::abs(s[0]) + std::abs(s[1]), 200) << c.name;
            EXPECT_LT(std::abs(s[s.size() - 1]) + std::abs(s[s.size() - 2]), 200) << c.name;
        }
    }
}

TEST(Sounds, EachClipIsMadeOncePerProcessAndSynthesizedOnlyWhenRead) {
    EXPECT_EQ(Sounds::Music(), Sounds::Music());
    EXPECT_EQ(Sounds::Click(), Sounds::Click());
    EXPECT_EQ(Sounds::Eat(), Sounds::Eat());
    EXPECT_NE(Sounds::Make::Music(), Sounds::Music());
    AudioClipPtr fresh = Sounds::Make::Music();
    EXPECT_FALSE(fresh->Synthesized());
    // The same sound every time it is made.
    EXPECT_EQ(fresh->Samples(), Sounds::Make::Music()->Samples());
}

}  // namespace
}  // namespace hs
