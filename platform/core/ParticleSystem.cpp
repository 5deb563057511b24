/*
 * Plays a burst of particles that fly out from a centre, slowing, spinning, shrinking and fading.
 * Nothing is stepped from frame to frame: each pose is worked out from the burst's age. With child
 * objects, BeforeDraw poses them and hides them at the end; without children, the system keeps its
 * own flecks, and ShowsFlecks and FleckPose answer for them. Play must come first, as it finds the
 * particles, starts the age and sets the seed from which both ways draw their flights.
 */
#include "platform/core/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Graphic.h"
#include "platform/core/ProcessState.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Time.h"

namespace hs {

uint32_t ParticleSystem::s_bursts = 0;

void ParticleSystem::ResetStatics() { s_bursts = 0; }
HS_RESETS_WITH_SESSION(ParticleSystem)

float ParticleSystem::Next01(uint32_t& seed) {
    // The product wraps at 32 bits by design. The upper 24 bits, which a float holds exactly, are
    // divided by 2^24 - 1, so both 0 and 1 can come out.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777215.0f;
}

void ParticleSystem::Awake() {
    // Each burst gets its own stream, the same from run to run (an address
    // would differ with every launch and make screenshots unrepeatable).
    m_seed ^= (++s_bursts) * 0x9E3779B9u;
    // Comes after the seed is mixed, because Play copies the seed for its flights.
    if (playOnAwake) Play();
}

void ParticleSystem::Attach(Scene& scene) {
    Behaviour::Attach(scene);
    scene.Register(*this);
}

void ParticleSystem::Detach(Scene& scene) {
    scene.Unregister(*this);
    Behaviour::Detach(scene);
}

void ParticleSystem::FindParticles() {
    // The search runs once; children added or a count changed later are not picked up.
    if (m_found) return;
    m_found = true;
    Transform& t = GetTransform();
    m_ownFlecks = t.ChildCount() == 0;
    if (m_ownFlecks) {
        // A negative count gives no flecks. These have no transform, so their pose is only ever
        // computed, not stored.
        m_particles.assign(static_cast<size_t>(std::max(count, 0)), Particle{{}, 0.0f, nullptr, nullptr, nullptr, nullptr});
        m_shown = false;
        return;
    }
    m_particles.resize(static_cast<size_t>(t.ChildCount()));
    for (int i = 0; i < t.ChildCount(); ++i) {
        Transform* c = t.GetChild(i);
        Particle& p = m_particles[static_cast<size_t>(i)];
        p.transform = c;
        p.renderer = c->Object().GetComponent<SpriteRenderer>();
        p.rect = c->Object().GetComponent<RectTransform>();
        p.image = c->Object().GetComponent<UIImage>();
    }
}

void ParticleSystem::Play() {
    FindParticles();
    // The flight of each particle comes from the burst's stream when it is
    // first shown; the stream moves on by the same draws now.
    m_flightSeed = m_seed;
    m_flightsKnown = false;
    // Skips three draws per particle, the angle, speed and spin that WorkOutFlights takes. The two
    // must stay in step, or the next burst would reuse part of this one's stream.
    for (size_t i = 0; i < 3 * m_particles.size(); ++i) Next01(m_seed);
    m_start = Time::time;
    m_playing = true;
    // Children are posed before a draw; own flecks are read by the renderer.
    if (!m_ownFlecks) SetDrawing(true);
}

void ParticleSystem::Hide() {
    if (!m_shown) return;
    FindParticles();
    for (const Particle& p : m_particles)
        if (p.transform) p.transform->Object().SetActive(false);
    m_shown = false;
}

void ParticleSystem::Stop() {
    m_playing = false;
    SetDrawing(false);
    Hide();
}

void ParticleSystem::WorkOutFlights() const {
    if (m_flightsKnown) return;
    m_flightsKnown = true;
    uint32_t seed = m_flightSeed;
    const float n = static_cast<float>(m_particles.size());
    for (size_t i = 0; i < m_particles.size(); ++i) {
        // Each particle has its own slice of the circle and strays over at most 0.8 of it: of 8
        // particles, number 2 flies between 90 and 126 degrees, so the burst stays even.
        float a = (static_cast<float>(i) + Next01(seed) * 0.8f) / n * 6.2831853f;
        float speed = minSpeed + (maxSpeed - minSpeed) * Next01(seed);
        m_particles[i].velocity = {std::cos(a) * speed, std::sin(a) * speed};
        // Between -360 and 360, in either direction; the poses multiply it by the age.
        m_particles[i].spin = (Next01(seed) - 0.5f) * 720.0f;
    }
}

float ParticleSystem::Age() const { return static_cast<float>(Time::time - m_start); }

Vector2 ParticleSystem::Offset(const Particle& p, float life) const {
    // At half its life a particle has gone 0.75 of its way; the whole way is velocity times
    // lifetime.
    float ease = 1.0f - (1.0f - life) * (1.0f - life);  // fast out, slowing down
    return p.velocity * (ease * lifetime);
}

// To be asked before FleckPose, which checks neither age nor index. Once it holds, the lifetime is
// above the age and the division there gives a life below 1.
bool ParticleSystem::ShowsFlecks() const {
    return m_ownFlecks && m_playing && Age() < lifetime && sprite && enabled && Object().ActiveInHierarchy();
}

ParticleSystem::Pose ParticleSystem::FleckPose(int i) const {
    WorkOutFlights();
    const Particle& p = m_particles[static_cast<size_t>(i)];
    const float age = Age();
    const float life = age / lifetime;
    const Transform& t = GetTransform();
    Vector2 offset = Offset(p, life);
    // The size falls steadily to 0.4 of its start, while the fade begins slowly: alpha is still
    // 0.75 at half life and 0 at the end.
    return {t.TransformPoint({offset.x, offset.y, 0.0f}), t.Rotation() + p.spin * age,
            t.LossyScale() * startScale * (1.0f - 0.6f * life), startColor.WithAlpha(1.0f - life * life)};
}

void ParticleSystem::BeforeDraw() {
    const float age = Age();
    // Returning here also keeps a lifetime of zero from reaching the division below.
    if (!m_playing || age >= lifetime) {
        Hide();  // over: invisible until played again
        SetDrawing(false);
        return;
    }
    WorkOutFlights();
    float life = age / lifetime;
    Color fade = startColor.WithAlpha(1.0f - life * life);
    for (const Particle& p : m_particles) {
        Vector2 offset = Offset(p, life);
        // A child with a rect is placed by its anchored position, any other by its local position.
        if (p.rect) p.rect->anchoredPosition = offset;
        else p.transform->SetLocalPosition(offset);
        p.transform->SetLocalRotation(p.spin * age);
        p.transform->SetLocalScale(startScale * (1.0f - 0.6f * life));
        if (p.renderer) p.renderer->color = fade;
        if (p.image) p.image->color = fade;
        // Switched on only after it is posed, so it does not come active where the last burst left
        // it.
        p.transform->Object().SetActive(true);
    }
    // Tells Hide that there are children to switch off.
    m_shown = true;
}

}  // namespace hs
