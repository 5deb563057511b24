#pragma once
// A thing on the field: the simulation reads and writes its stored position,
// scale and heading; the scene object that draws it receives copies of them
// when a frame is drawn (SyncDrawn), not on every change, so that a crowded
// arena does not touch tens of thousands of scene objects in every frame.

#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector.h"

namespace hs {

class GameObj {
public:
    GameObj() = default;
    virtual ~GameObj() = default;
    GameObj(const GameObj&) = delete;
    GameObj& operator=(const GameObj&) = delete;

    Vector3 _position{};
    float _scale = 0.0f;
    float _forwardAngle = 0.0f;
    hs::Transform* Transform = nullptr;
    SpriteRenderer* Sprite = nullptr;

    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 value) { _position = value; }
    float Scale() const { return _scale; }
    void SetScale(float value) { _scale = value; }
    float ForwardAngle() const { return _forwardAngle; }
    void SetForwardAngle(float value) { _forwardAngle = value; }

    // Turns the heading towards the direction pos1 -> pos2 by at most 750
    // degrees a second. isPlayer is unused.
    void SetForwardAgle(Vector3 pos1, Vector3 pos2, bool isPlayer);

    // Hands the stored position and scale, and the given heading, to the
    // drawn object.
    void SyncDrawn(float rotation) const {
        if (!Transform) return;
        Transform->SetPosition(_position);
        Transform->SetLocalScale(_scale);
        Transform->SetLocalRotation(rotation);
    }
    void SyncDrawn() const { SyncDrawn(_forwardAngle); }

    static float mod(float a, float b);
};

}  // namespace hs
