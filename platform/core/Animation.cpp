/*
 * Poses an object from keyframes at draw time. Play notes the base pose and start time, and
 * BeforeDraw applies the current pose until the clip ends.
 */
#include "platform/core/Animation.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace hs {

void Animation::Play() {
    if (clip.empty()) return;
    // A replay in mid-clip keeps the first base pose; taking the current one would add the offsets
    // twice.
    if (!m_posed) {
        m_baseRotation = GetTransform().LocalRotation();
        m_baseScale = GetTransform().LocalScale();
    }
    m_playing = true;
    m_start = Time::time;
    SetDrawing(true);
}

bool Animation::IsPlaying() const {
    return m_playing && !clip.empty() && Time::time - m_start < static_cast<double>(clip.back().time);
}

void Animation::BeforeDraw() {
    if (!m_playing || clip.empty()) {
        SetDrawing(false);
        return;
    }
    const float t = static_cast<float>(Time::time - m_start);
    if (t >= clip.back().time) {
        Apply(clip.back().time);
        m_playing = false;
        m_posed = false;  // the end pose is where the next play starts from
        SetDrawing(false);
        return;
    }
    Apply(t);
    m_posed = true;
}

void Animation::Apply(float t) {
    const AnimationKey* a = &clip.front();
    const AnimationKey* b = a;
    for (const AnimationKey& k : clip) {
        b = &k;
        if (k.time >= t) break;
        a = &k;
    }
    float span = b->time - a->time;
    // Between keys at 0 s and 0.2 s with rotations 0 and 30, t = 0.05 gives f = 0.25 and 7.5
    // degrees. A zero span takes the later key outright.
    float f = span > 0.0f ? (t - a->time) / span : 1.0f;
    GetTransform().SetLocalRotation(m_baseRotation + a->rotation + (b->rotation - a->rotation) * f);
    GetTransform().SetLocalScale(m_baseScale * (a->scale + (b->scale - a->scale) * f));
}

}  // namespace hs
