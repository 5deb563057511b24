/*
 * Keeps three lists of scene objects and lends out the first inactive one of the kind asked for,
 * making another when none is left. Start fills the lists through Pool, which registers this
 * manager as each object's activation observer. From then on OnActiveChanged alone updates the
 * free bits, so Spawn and whoever gives an object back just switch it on or off.
 */
#include "match/poolManager.h"

#include <bit>

#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"

namespace hs {

poolManager* poolManager::instance = nullptr;

void poolManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(poolManager)

poolManager::~poolManager() {
    if (instance == this) instance = nullptr;
}

void poolManager::Awake() { instance = this; }

void poolManager::Start() {
    // Room for twice the starting segments lets the list grow during play before it has to be
    // moved.
    bodyParts.reserve(static_cast<size_t>(bodyPartCount) * 2);
    for (int i = 0; i < bodyPartCount; ++i) PoolBodyPart();
    for (int i = 0; i < ejectedMassCount; ++i) PoolEjectedMass();
    for (int i = 0; i < eatableObjectCount; ++i) PoolEatableObject();
}

std::vector<SceneObject*>& poolManager::List(Kind kind) {
    return kind == kBody ? bodyParts : kind == kMass ? ejectedMasses : eatableObjects;
}

const SceneObject* poolManager::Template(Kind kind) const {
    return kind == kBody ? bodyPart : kind == kMass ? ejectedMass : eatableObject;
}

SceneObject& poolManager::Pool(Kind kind) {
    Scene& scene = *Object().GetScene();
    const SceneObject* templ = Template(kind);
    SceneObject& obj = templ ? scene.Instantiate(*templ, templ->transform.LocalPosition(), templ->transform.LocalRotation())
                             : scene.CreateObject("pooled");
    std::vector<SceneObject*>& list = List(kind);
    size_t index = list.size();
    list.push_back(&obj);
    // The free set must have room and the observer must be in place before the object is switched
    // off below, because that switch is what marks it free.
    m_free[kind].Grow(list.size());
    // The tag packs place and kind: index 5 of kMass gives 5 * 3 + 1 = 16, and OnActiveChanged
    // gets back 16 % 3 = 1 and 16 / 3 = 5. Entries must therefore keep their place in the list.
    obj.SetActivationObserver(this, static_cast<int>(index) * kKinds + kind);
    obj.SetActive(false);
    return obj;
}

SceneObject& poolManager::PoolBodyPart() { return Pool(kBody); }
SceneObject& poolManager::PoolEjectedMass() { return Pool(kMass); }
SceneObject& poolManager::PoolEatableObject() { return Pool(kEatable); }

void poolManager::OnActiveChanged(SceneObject&, int tag, bool active) {
    m_free[tag % kKinds].Set(static_cast<size_t>(tag / kKinds), !active);
}

SceneObject& poolManager::Spawn(Kind kind, Vector3 position) {
    size_t i = m_free[kind].First();
    SceneObject& taken = i == FreeSet::npos ? Pool(kind) : *List(kind)[i];
    // The object is placed while still inactive, so it never becomes active at its old position.
    taken.transform.SetPosition(position);
    taken.SetActive(true);
    return taken;
}

SceneObject& poolManager::SpawnBodyPart(Vector3 position) { return Spawn(kBody, position); }
SceneObject& poolManager::SpawnEjectedMass(Vector3 position) { return Spawn(kMass, position); }
SceneObject& poolManager::SpawnEatableObject(Vector3 position) { return Spawn(kEatable, position); }

void poolManager::FreeSet::Set(size_t i, bool free) {
    uint64_t bit = uint64_t{1} << (i % 64);
    size_t w = i / 64;
    if (free) {
        m_words[w] |= bit;
        // Freeing index 70 sets bit 6 of word 1 and pulls the hint back to 1 if it was further on.
        // Taking an object leaves the hint alone; First moves it past empty words.
        if (w < m_hint) m_hint = w;
    } else {
        m_words[w] &= ~bit;
    }
}

size_t poolManager::FreeSet::First() {
    for (; m_hint < m_words.size(); ++m_hint)
        if (uint64_t word = m_words[m_hint]) return m_hint * 64 + static_cast<size_t>(std::countr_zero(word));
    return npos;
}

}  // namespace hs
