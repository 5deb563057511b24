#pragma once
// A short keyframed clip on an object's transform (a horn's flick, a pulse).
// Play restarts it; values are offsets from the pose the clip started from.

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
    bool IsPlaying() const { return m_playing; }
    void Update() override;

private:
    void Apply(float t);
    bool m_playing = false;
    float m_time = 0.0f;
    float m_baseRotation = 0.0f;
    float m_baseScale = 1.0f;
};

}  // namespace hs
