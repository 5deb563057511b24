#pragma once

#include "platform/core/Vector.h"

namespace hs {

// One point of a snake's trail; the trail and its free list are chained
// through nextPoint.
class Point {
public:
    Point* nextPoint = nullptr;
    Vector3 position{};
};

}  // namespace hs
