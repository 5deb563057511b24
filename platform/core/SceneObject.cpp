/*
 * Binds components to their object, attaches them to its scene, and detaches them when the object
 * dies.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Scene.h"

namespace hs {

SceneObject::~SceneObject() {
    // ~Scene detaches first and nulls m_scene, preventing a second Detach.
    if (m_scene)
        for (auto& c : m_components) c->Detach(*m_scene);
}

void SceneObject::AddComponentObject(std::unique_ptr<Component> c) {
    c->m_object = this;
    Component& ref = *c;
    m_components.push_back(std::move(c));
    if (m_scene) ref.Attach(*m_scene);
}

Transform& Component::GetTransform() const { return m_object->transform; }

}  // namespace hs
