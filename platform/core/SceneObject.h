#pragma once
// A scene object: a name, an active flag, a transform in the parent-child
// tree, and its components. An object is active in the scene when it and all
// its parents are. Templates are scene objects outside any scene.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace hs {

class Scene;
class SceneObject;

// Told when an object is switched on or off (a pool keeps track of its free
// objects this way instead of searching them).
class ActivationObserver {
public:
    virtual ~ActivationObserver() = default;
    virtual void OnActiveChanged(SceneObject& obj, int tag, bool active) = 0;

protected:
    ActivationObserver() = default;
};

class SceneObject {
public:
    explicit SceneObject(std::string objectName = {}) : name(std::move(objectName)), transform(*this) {}
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    Transform transform;

    bool ActiveSelf() const { return m_active; }
    void SetActive(bool active) {
        if (active == m_active) return;
        m_active = active;
        if (m_observer) m_observer->OnActiveChanged(*this, m_observerTag, active);
    }
    // One observer per object; copies made from a template do not inherit it.
    void SetActivationObserver(ActivationObserver* observer, int tag) {
        m_observer = observer;
        m_observerTag = tag;
    }
    bool ActiveInHierarchy() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (!t->Object().m_active) return false;
        return true;
    }

    Scene* GetScene() const { return m_scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AddComponentObject(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (T* t = transform.GetChild(i)->Object().GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    void AddComponentObject(std::unique_ptr<Component> c);

private:
    friend class Scene;
    bool m_active = true;
    Scene* m_scene = nullptr;
    ActivationObserver* m_observer = nullptr;
    int m_observerTag = 0;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Switches an object that a scene reference may have left unset; nothing when it is.
inline void ShowIfSet(SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace hs
