#pragma once
// Pools of ready-made, inactive scene objects, so that snake segments are
// borrowed and given back instead of made and destroyed during play. An
// object is free while it is inactive; it goes back to its pool by being
// deactivated (an eaten segment).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vector.h"

namespace hs {

class poolManager : public Behaviour {
public:
    static poolManager* instance;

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

private:
    SceneObject& Pool(const SceneObject* templ, std::vector<SceneObject*>& list);
    SceneObject& Spawn(const SceneObject* templ, std::vector<SceneObject*>& list, Vector3 position);
};

}  // namespace hs
