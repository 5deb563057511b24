#pragma once
// A short burst of small sprites flying out from a point and fading: the
// children of the object are the particles (world sprites, or images on a
// screen, whose speeds are then in canvas units). Visual only: it draws from a
// random stream of its own, so effects never change the game's random draws.
// A burst has no per-frame step: the particles are placed from its age on the
// game clock when a frame is drawn, so bursts nobody looks at cost nothing.

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector.h"

namespace hs {

class RectTransform;
class SpriteRenderer;
class Transform;
class UIImage;

class ParticleSystem : public ComponentOf<ParticleSystem, Behaviour> {
public:
    bool playOnAwake = true;
    float lifetime = 0.55f;    // seconds a particle lives
    float minSpeed = 1.2f;     // world units a second
    float maxSpeed = 3.2f;
    float startScale = 1.0f;
    Color startColor = Color::White();

    ParticleSystem() { SetUpdating(false); }
    void Awake() override;
    void BeforeDraw() override;
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

private:
    struct Particle {
        Vector2 velocity;
        float spin;
        Transform* transform;
        SpriteRenderer* renderer;  // a world particle
        RectTransform* rect;       // or a particle of a screen (a coin burst in a pop-up)
        UIImage* image;
    };
    float Next01();
    void FindParticles();
    void Hide();
    std::vector<Particle> m_particles;
    bool m_found = false;  // the children have been looked up (they never change)
    double m_start = 0.0;  // game time it was played at
    bool m_playing = false;
    bool m_shown = true;   // the children may be switched on (as a template left them)
    uint32_t m_seed = 0x2545F491u;
};

}  // namespace hs
