#pragma once
// Where a scene object sits: a position, a uniform scale and a rotation about
// z, relative to its parent, and the ordered list of its children.

#include <vector>

#include "platform/core/Vector.h"

namespace hs {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *m_object; }

    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    float LocalScale() const { return m_localScale; }
    void SetLocalScale(float s) { m_localScale = s; }
    float LocalRotation() const { return m_localRotation; }  // degrees about z
    void SetLocalRotation(float degrees) { m_localRotation = degrees; }

    // World values, composed through the parents.
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    float LossyScale() const;
    // Maps a point given in this transform's local space into world space.
    Vector3 TransformPoint(Vector3 local) const;

    Transform* Parent() const { return m_parent; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const { return m_children.at(static_cast<size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(m_parent ? m_parent->ChildCount() - 1 : 0); }

private:
    SceneObject* m_object;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition{};
    float m_localScale = 1.0f;
    float m_localRotation = 0.0f;
};

}  // namespace hs
