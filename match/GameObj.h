#pragma once
// A thing on the field: the simulation reads and writes its stored position,
// scale and heading; the scene object that draws it receives copies of them
// when a frame is drawn (SyncDrawn), not on every change, so that a crowded
// arena does not touch tens of thousands of scene objects in every frame.

#include "platform/core/Mathf.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Time.h"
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
    // degrees a second. isPlayer is unused. Inline: the body layout calls it
    // for every segment of every snake in every frame.
    [[gnu::always_inline]] inline void SetForwardAgle(Vector3 pos1, Vector3 pos2, bool isPlayer);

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

void GameObj::SetForwardAgle(Vector3 pos1, Vector3 pos2, bool /*isPlayer*/) {
    // The heading of pos1 -> pos2 (a step too short to normalize counts as
    // none). Headings are only drawn, so the cheap arctangent serves, and the
    // wraps into [0, 360) are done by adding turns: every angle here lies
    // within two turns of that range.
    Vector3 d = pos2 - pos1;
    const bool none = !(d.SqrMagnitude() > Mathf::kNormalizeEpsilon * Mathf::kNormalizeEpsilon);
    float target = (none ? 0.0f : Mathf::FastAtan2Deg(d.y, d.x)) - 90.0f;  // in (-270, 90]
    if (target < 0.0f) target += 360.0f;
    if (_forwardAngle == target) return;
    float delta = target - _forwardAngle;
    if (delta < 0.0f) delta += 360.0f;
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    float step = std::fmin(std::fabs(delta), 750.0f * Time::deltaTime);
    float turned = _forwardAngle + step * Mathf::Sign(delta);
    if (turned < 0.0f) turned += 360.0f;
    else if (turned >= 360.0f) turned -= 360.0f;
    _forwardAngle = turned;
}

}  // namespace hs
