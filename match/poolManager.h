#pragma once
// Pools of ready-made, inactive scene objects, so that snake segments are
// borrowed and given back instead of made and destroyed during play. An
// object is free while it is inactive; it goes back to its pool by being
// deactivated (an eaten segment). A taker always gets the free object
// nearest the front of the list; the pool learns of objects going on and off
// as it happens, so finding that object does not mean walking the list.

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vector.h"

namespace hs {

class poolManager : public Behaviour, public ActivationObserver {
public:
    static poolManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    const SceneObject* eatableObject = nullptr;
    const SceneObject* bodyPart = nullptr;
    const SceneObject* ejectedMass = nullptr;
    std::vector<SceneObject*> eatableObjects;
    std::vector<SceneObject*> bodyParts;
    std::vector<SceneObject*> ejectedMasses;

    // How many of each pool the scene start makes.
    int bodyPartCount = 1000;
    int ejectedMassCount = 200;
    int eatableObjectCount = 750;

    ~poolManager() override;
    void Awake() override;
    void Start() override;

    SceneObject& PoolBodyPart();
    SceneObject& PoolEjectedMass();
    SceneObject& PoolEatableObject();
    SceneObject& SpawnBodyPart(Vector3 position);
    SceneObject& SpawnEjectedMass(Vector3 position);
    SceneObject& SpawnEatableObject(Vector3 position);

    void OnActiveChanged(SceneObject& obj, int tag, bool active) override;

private:
    // One bit per object of a list, set while the object is free.
    class FreeSet {
    public:
        void Grow(size_t count) { m_words.resize((count + 63) / 64, 0); }
        void Set(size_t i, bool free);
        // The lowest free index, or npos.
        size_t First();
        static constexpr size_t npos = static_cast<size_t>(-1);

    private:
        std::vector<uint64_t> m_words;
        size_t m_hint = 0;  // no free bit lies in a word before this one
    };
    enum Kind { kBody = 0, kMass = 1, kEatable = 2, kKinds = 3 };

    SceneObject& Pool(Kind kind);
    SceneObject& Spawn(Kind kind, Vector3 position);
    std::vector<SceneObject*>& List(Kind kind);
    const SceneObject* Template(Kind kind) const;
    FreeSet m_free[kKinds];
};

}  // namespace hs
