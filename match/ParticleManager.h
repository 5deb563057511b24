#pragma once
// Plays the little burst that marks an eaten egg or piece of remains, and
// keeps finished bursts in a pool (last in, first out) for the next eats.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector.h"
#include "platform/core/ParticleSystem.h"

namespace hs {

class ParticleManager : public Behaviour {
public:
    static ParticleManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    std::vector<ParticleSystem*> particles;  // idle effects; the back is the top
    const SceneObject* particlePrefab = nullptr;

    ~ParticleManager() override;
    void Start() override;

    // One effect at a point, tinted like the thing that was eaten.
    void PlayParticle(Vector3 position, Color color = Color::White());
    Routine AddAfterDie(ParticleSystem* go);

    int createdCount = 0;  // effect objects made so far
};

}  // namespace hs
