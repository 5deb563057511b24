#pragma once
// A short burst of small sprites flying out from a point and fading. Visual
// only: it draws from a random stream of its own, so effects never change the
// game's random draws, and it has no per-frame step: the particles' poses come
// from its age on the game clock when a frame is drawn, so bursts nobody looks
// at cost nothing.
//
// Two kinds. A burst on the field draws its own flecks: `sprite`, `count` of
// them at `sortingOrder`, handed to the renderer as poses (no scene objects,
// so the hundreds of bursts of a crowded arena stay light). A burst on a
// screen (a coin burst in a pop-up) moves its children instead: images, whose
// speeds are then in canvas units, or sprites.

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Sprite.h"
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
    // A burst that draws its own flecks (when it has no children).
    SpritePtr sprite;
    int count = 0;
    int sortingOrder = 0;

    // One fleck as it shows now, in world space.
    struct Pose {
        Vector3 position;
        float rotation;
        float scale;
        Color color;
    };

    ParticleSystem() { SetUpdating(false); }
    void Awake() override;
    void BeforeDraw() override;
    void Play();
    void Stop();
    static void ResetStatics();  // the burst count starts again: run by ProcessState
    bool IsPlaying() const { return m_playing; }
    // Whether its own flecks are to be drawn now, and their poses.
    bool ShowsFlecks() const;
    int FleckCount() const { return static_cast<int>(m_particles.size()); }
    Pose FleckPose(int i) const;

private:
    struct Particle {
        Vector2 velocity;
        float spin;
        // The child that shows it, for a burst on a screen; none for a fleck.
        Transform* transform;
        SpriteRenderer* renderer;
        RectTransform* rect;
        UIImage* image;
    };
    // One draw of a burst's own stream, in [0, 1].
    static float Next01(uint32_t& seed);
    float Age() const;
    Vector2 Offset(const Particle& p, float life) const;
    void Attach(Scene& scene) override;
    void Detach(Scene& scene) override;
    void FindParticles();
    void Hide();
    void WorkOutFlights() const;
    // Flights are worked out on first sight (bursts nobody draws need none).
    mutable std::vector<Particle> m_particles;
    mutable bool m_flightsKnown = false;
    uint32_t m_flightSeed = 0;
    bool m_found = false;  // the particles have been set up (children never change)
    bool m_ownFlecks = false;
    double m_start = 0.0;  // game time it was played at
    bool m_playing = false;
    bool m_shown = true;   // the children may be switched on (as a template left them)
    uint32_t m_seed = 0x2545F491u;
    static uint32_t s_bursts;  // bursts woken since the session started: each one's stream
};

}  // namespace hs
