#pragma once
// Components hang on scene objects. Plain components hold data the backends
// draw (sprites, texts); behaviours (Behaviour.h) are the game's scripts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>


namespace hs {

class SceneObject;
class Scene;
class Transform;

class InstanceMap;

class Component {
public:
    virtual ~Component() = default;
    // Instantiating a template copies its components.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After the whole tree is copied: a component whose fields name objects or
    // components of its own template points them at their copies, as an
    // engine's instantiation does (see InstanceMap). References to anything
    // outside the template stay as they are.
    virtual void OnCopied(const InstanceMap&) {}

    SceneObject& Object() const { return *m_object; }
    Transform& GetTransform() const;

protected:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = default;

private:
    friend class SceneObject;
    friend class Scene;
    // Called when the component joins or leaves a scene, for the scene's registries.
    virtual void Attach(Scene&) {}
    virtual void Detach(Scene&) {}
    SceneObject* m_object = nullptr;
};

// CRTP helper: a component that copies itself with its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// The objects and components of a template and their copies, while an
// instance is made.
class InstanceMap {
public:
    void Add(const void* original, void* copy) { m_pairs.emplace_back(original, copy); }
    void Clear() { m_pairs.clear(); }
    // The copy of `original` when it belongs to the copied tree, else `original` itself.
    template <class T>
    T* Of(T* original) const {
        if (!original) return nullptr;
        for (const auto& [from, to] : m_pairs)
            if (from == original) return static_cast<T*>(to);
        return original;
    }

private:
    std::vector<std::pair<const void*, void*>> m_pairs;
};

}  // namespace hs
