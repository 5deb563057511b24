#include "platform/core/Animation.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace hs {

void Animation::Play() {
    if (clip.empty()) return;
    if (!m_playing) {
        m_baseRotation = GetTransform().LocalRotation();
        m_baseScale = GetTransform().LocalScale();
    }
    m_playing = true;
    m_time = 0.0f;
    Apply(0.0f);
    SetUpdating(true);
}

void Animation::Update() {
    if (!m_playing) return;
    m_time += Time::deltaTime;
    if (m_time >= clip.back().time) {
        Apply(clip.back().time);
        m_playing = false;
        SetUpdating(false);
        return;
    }
    Apply(m_time);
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
    float f = span > 0.0f ? (t - a->time) / span : 1.0f;
    GetTransform().SetLocalRotation(m_baseRotation + a->rotation + (b->rotation - a->rotation) * f);
    GetTransform().SetLocalScale(m_baseScale * (a->scale + (b->scale - a->scale) * f));
}

}  // namespace hs
