#include "match/GameObj.h"

#include <cmath>

#include "platform/core/Time.h"

namespace hs {

float GameObj::mod(float a, float b) { return a - std::floor(a / b) * b; }

void GameObj::SetForwardAgle(Vector3 pos1, Vector3 pos2, bool /*isPlayer*/) {
    // The heading of pos1 -> pos2 (a step too short to normalize counts as
    // none); only drawn, so the cheap arctangent serves.
    Vector3 d = pos2 - pos1;
    const bool none = !(d.SqrMagnitude() > Mathf::kNormalizeEpsilon * Mathf::kNormalizeEpsilon);
    float target = (none ? 0.0f : Mathf::FastAtan2Deg(d.y, d.x)) - 90.0f;
    if (_forwardAngle == mod(target, 360.0f)) return;
    float delta = Mathf::DeltaAngle(_forwardAngle, target);
    float step = std::fmin(std::fabs(delta), 750.0f * Time::deltaTime);
    _forwardAngle = mod(_forwardAngle + step * Mathf::Sign(delta), 360.0f);
}

}  // namespace hs
