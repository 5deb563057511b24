#pragma once
// A thing on the field: the simulation reads its stored position, scale and
// heading; the scene object that draws it only ever receives copies of them.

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
    // Stores the position and moves the drawn object with it.
    void SetPosition(Vector3 value) {
        _position = value;
        if (Transform) Transform->SetPosition(value);
    }
    float Scale() const { return _scale; }
    void SetScale(float value) {
        _scale = value;
        if (Transform) Transform->SetLocalScale(value);
    }
    float ForwardAngle() const { return _forwardAngle; }
    void SetForwardAngle(float value) { _forwardAngle = value; }

    // Turns the heading towards the direction pos1 -> pos2 by at most 750
    // degrees a second and writes it to the drawn object. isPlayer is unused.
    void SetForwardAgle(Vector3 pos1, Vector3 pos2, bool isPlayer);

    static float mod(float a, float b);
};

}  // namespace hs
