#pragma once
// Components hang on scene objects. Plain components hold data the backends
// draw (sprites, texts); behaviours (Behaviour.h) are the game's scripts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>


namespace hs {

class SceneObject;
class Scene;
class Transform;

class Component {
public:
    virtual ~Component() = default;
    // Instantiating a template copies its components.
    virtual std::unique_ptr<Component> Clone() const = 0;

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

}  // namespace hs
