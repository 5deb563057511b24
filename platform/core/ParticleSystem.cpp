#include "platform/core/ParticleSystem.h"

#include <cmath>

#include "platform/core/Graphic.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Time.h"

namespace hs {

float ParticleSystem::Next01() {
    m_seed = m_seed * 1664525u + 1013904223u;
    return static_cast<float>(m_seed >> 8) / 16777215.0f;
}

void ParticleSystem::Awake() {
    // Each burst gets its own stream, the same from run to run (an address
    // would differ with every launch and make screenshots unrepeatable).
    static uint32_t bursts = 0;
    m_seed ^= (++bursts) * 0x9E3779B9u;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    Transform& t = GetTransform();
    m_particles.resize(static_cast<size_t>(t.ChildCount()));
    for (int i = 0; i < t.ChildCount(); ++i) {
        float a = (static_cast<float>(i) + Next01() * 0.8f) / static_cast<float>(t.ChildCount()) * 6.2831853f;
        float speed = minSpeed + (maxSpeed - minSpeed) * Next01();
        Transform* c = t.GetChild(i);
        auto* r = c->Object().GetComponent<SpriteRenderer>();
        auto* rt = c->Object().GetComponent<RectTransform>();
        auto* img = c->Object().GetComponent<UIImage>();
        m_particles[static_cast<size_t>(i)] = {{std::cos(a) * speed, std::sin(a) * speed}, (Next01() - 0.5f) * 720.0f, c, r, rt, img};
        c->SetLocalPosition({});
        if (rt) rt->anchoredPosition = {};
        c->SetLocalScale(startScale);
        c->Object().SetActive(true);
        if (r) r->color = startColor;
        if (img) img->color = startColor;
    }
    m_age = 0.0f;
    m_playing = true;
    m_faded = false;
    SetUpdating(true);
}

void ParticleSystem::Stop() {
    m_playing = false;
    SetUpdating(false);
    for (const Particle& p : m_particles) p.transform->Object().SetActive(false);
}

void ParticleSystem::Update() {
    if (!m_playing || m_faded) return;
    m_age += Time::deltaTime;
    float life = m_age / lifetime;
    if (life >= 1.0f) {
        for (const Particle& p : m_particles) p.transform->Object().SetActive(false);
        m_faded = true;  // invisible until stopped or played again
        SetUpdating(false);
        return;
    }
    float ease = 1.0f - (1.0f - life) * (1.0f - life);  // fast out, slowing down
    for (const Particle& p : m_particles) {
        Vector2 offset = p.velocity * (ease * lifetime);
        if (p.rect) p.rect->anchoredPosition = offset;
        else p.transform->SetLocalPosition(offset);
        p.transform->SetLocalRotation(p.spin * m_age);
        p.transform->SetLocalScale(startScale * (1.0f - 0.6f * life));
        Color fade = startColor.WithAlpha(1.0f - life * life);
        if (p.renderer) p.renderer->color = fade;
        if (p.image) p.image->color = fade;
    }
}

}  // namespace hs
