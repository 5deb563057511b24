#include "match/poolManager.h"

#include "platform/core/Scene.h"

namespace hs {

poolManager* poolManager::instance = nullptr;

poolManager::~poolManager() {
    if (instance == this) instance = nullptr;
}

void poolManager::Awake() { instance = this; }

void poolManager::Start() {
    bodyParts.reserve(static_cast<size_t>(bodyPartCount) * 2);
    for (int i = 0; i < bodyPartCount; ++i) PoolBodyPart();
    for (int i = 0; i < ejectedMassCount; ++i) PoolEjectedMass();
    for (int i = 0; i < eatableObjectCount; ++i) PoolEatableObject();
}

SceneObject& poolManager::Pool(const SceneObject* templ, std::vector<SceneObject*>& list) {
    Scene& scene = *Object().GetScene();
    SceneObject& obj = templ ? scene.Instantiate(*templ, templ->transform.LocalPosition(), templ->transform.LocalRotation())
                             : scene.CreateObject("pooled");
    obj.SetActive(false);
    list.push_back(&obj);
    return obj;
}

SceneObject& poolManager::PoolBodyPart() { return Pool(bodyPart, bodyParts); }
SceneObject& poolManager::PoolEjectedMass() { return Pool(ejectedMass, ejectedMasses); }
SceneObject& poolManager::PoolEatableObject() { return Pool(eatableObject, eatableObjects); }

SceneObject& poolManager::Spawn(const SceneObject* templ, std::vector<SceneObject*>& list, Vector3 position) {
    SceneObject* taken = nullptr;
    for (SceneObject* o : list) {
        if (!o->ActiveInHierarchy()) {
            taken = o;
            break;
        }
    }
    if (!taken) taken = &Pool(templ, list);
    taken->transform.SetPosition(position);
    taken->SetActive(true);
    return *taken;
}

SceneObject& poolManager::SpawnBodyPart(Vector3 position) { return Spawn(bodyPart, bodyParts, position); }
SceneObject& poolManager::SpawnEjectedMass(Vector3 position) { return Spawn(ejectedMass, ejectedMasses, position); }
SceneObject& poolManager::SpawnEatableObject(Vector3 position) { return Spawn(eatableObject, eatableObjects, position); }

}  // namespace hs
