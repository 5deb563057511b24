/*
 * Lends out burst effects and takes them back on a timer. PlayParticle reuses the pool's top
 * effect, or makes one when the pool is empty, and AddAfterDie returns it.
 */
#include "match/ParticleManager.h"

#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"

namespace hs {

ParticleManager* ParticleManager::instance = nullptr;

void ParticleManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(ParticleManager)

ParticleManager::~ParticleManager() {
    // A newer manager may already have taken over the pointer.
    if (instance == this) instance = nullptr;
}

void ParticleManager::Start() {
    instance = this;
    particles.clear();
    particles.reserve(500);
}

void ParticleManager::PlayParticle(Vector3 position, Color color) {
    ParticleSystem* ps = nullptr;
    if (!particles.empty()) {
        ps = particles.back();
        particles.pop_back();
        ps->GetTransform().SetPosition(position);
        ps->startColor = color;
        ps->Play();
    } else if (particlePrefab) {
        SceneObject& obj = Object().GetScene()->Instantiate(*particlePrefab, position);
        ++createdCount;
        ps = obj.GetComponent<ParticleSystem>();
        if (ps) {
            ps->startColor = color;
            ps->Play();
        }
    }
    if (ps) StartRoutine(AddAfterDie(ps));
}

Routine ParticleManager::AddAfterDie(ParticleSystem* go) {
    // For these four seconds the effect is outside the pool, so no other eat can move or recolour
    // it.
    co_await WaitForSeconds{4.0f};
    go->Stop();
    particles.push_back(go);
}

}  // namespace hs
