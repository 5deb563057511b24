/*
 * Turns local position, rotation and uniform scale into world values by walking up the parent
 * chain on every call; nothing is cached. SetPosition runs that walk backwards for one point, and
 * SetParent relies on it to keep an object in place. Parent and child links are changed together
 * here.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace hs {

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Rotate(local * m_localScale, m_localRotation) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(p) : p;
}

Vector3 Transform::Position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 world) {
    if (!m_parent) {
        m_localPosition = world;
        return;
    }
    // Undoes the parent's steps in reverse: offset, rotation, then scale. With a parent at (10,
    // 0), turned 90 degrees and scaled by 2, world (10, 4) becomes local (2, 0).
    Vector3 rel = world - m_parent->Position();
    float scale = m_parent->LossyScale();
    rel = Rotate(rel, -m_parent->Rotation());
    m_localPosition = scale != 0.0f ? rel / scale : Vector3{};
}

float Transform::Rotation() const { return m_parent ? m_parent->Rotation() + m_localRotation : m_localRotation; }

float Transform::LossyScale() const { return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale; }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // World values are read before the links change, since afterwards they would be worked out
    // through the new parent.
    Vector3 worldPos = Position();
    float worldRot = Rotation();
    float worldScale = LossyScale();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    if (m_parent) m_parent->m_children.push_back(this);
    if (worldPositionStays) {
        float parentScale = m_parent ? m_parent->LossyScale() : 1.0f;
        m_localScale = parentScale != 0.0f ? worldScale / parentScale : worldScale;
        m_localRotation = worldRot - (m_parent ? m_parent->Rotation() : 0.0f);
        SetPosition(worldPos);
    }
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    const auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so among three siblings index 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

}  // namespace hs
