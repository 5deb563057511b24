#include "match/GameObj.h"

#include <cmath>

#include "platform/core/Time.h"

namespace hs {

float GameObj::mod(float a, float b) { return a - std::floor(a / b) * b; }

void GameObj::SetForwardAgle(Vector3 pos1, Vector3 pos2, bool /*isPlayer*/) {
    Vector3 d = (pos2 - pos1).Normalized();
    Vector2 n = (Vector2{d.x, d.y} * 50.0f).Normalized();
    float target = std::atan2(n.y, n.x) * Mathf::Rad2Deg - 90.0f;
    if (_forwardAngle == mod(target, 360.0f)) return;
    float delta = Mathf::DeltaAngle(_forwardAngle, target);
    float step = std::fmin(std::fabs(delta), 750.0f * Time::deltaTime);
    _forwardAngle = mod(_forwardAngle + step * Mathf::Sign(delta), 360.0f);
}

}  // namespace hs
