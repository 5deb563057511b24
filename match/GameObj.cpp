/*
 * Takes the remainder by flooring, so mod(-90, 360) gives 270, not -90.
 */
#include "match/GameObj.h"

#include <cmath>

#include "platform/core/Time.h"

namespace hs {

float GameObj::mod(float a, float b) { return a - std::floor(a / b) * b; }

}  // namespace hs
