#include "match/GameObj.h"

#include <cmath>

#include "platform/core/Time.h"

namespace hs {

float GameObj::mod(float a, float b) { return a - std::floor(a / b) * b; }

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
