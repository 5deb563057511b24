#pragma once
// A short keyframed clip on an object's transform (a horn's flick, a pulse).
// Play restarts it; values are offsets from the pose the clip started from.
// It runs on the game clock and poses the object when a frame is drawn, so a
// clip nobody sees costs nothing per frame.

#include <vector>

#include "platform/core/Behaviour.h"

namespace hs {

struct AnimationKey {
    float time = 0.0f;
    float rotation = 0.0f;  // degrees added to the local rotation
    float scale = 1.0f;     // factor on the local scale
};

class Animation : public ComponentOf<Animation, Behaviour> {
public:
    Animation() { SetUpdating(false); }  // idle until played

    std::vector<AnimationKey> clip;  // ascending times; the first key should be at 0

    void Play();
    bool IsPlaying() const;
    void BeforeDraw() override;

private:
    void Apply(float t);
    bool m_playing = false;
    bool m_posed = false;  // the object shows a pose of the clip, not the one it started from
    double m_start = 0.0;  // game time of the last Play
    float m_baseRotation = 0.0f;
    float m_baseScale = 1.0f;
};

}  // namespace hs
