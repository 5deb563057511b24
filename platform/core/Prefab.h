#pragma once
// A template: an object tree that belongs to no scene and is never drawn or
// run. Scene::Instantiate copies it, components included.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace hs {

class Prefab {
public:
    explicit Prefab(std::string name) { m_objects.push_back(std::make_unique<SceneObject>(std::move(name))); }

    SceneObject& Root() const { return *m_objects.front(); }
    SceneObject& AddChild(SceneObject& parent, std::string name) {
        m_objects.push_back(std::make_unique<SceneObject>(std::move(name)));
        SceneObject& child = *m_objects.back();
        child.transform.SetParent(&parent.transform, false);
        return child;
    }

private:
    std::vector<std::unique_ptr<SceneObject>> m_objects;
};

}  // namespace hs
