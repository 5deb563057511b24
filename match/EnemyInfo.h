#pragma once

#include "platform/core/Vector.h"

namespace hs {

// What an attack decision knows of the nearest snake.
class EnemyInfo {
public:
    float angle = 0.0f;         // between the two headings, 0..180
    float distance = 0.0f;      // between the heads
    Vector2 enemyPosition{};    // the other head
    bool isApproaching = false; // one unit along its heading would bring it nearer
    float scale = 0.0f;         // the other head's scale
};

}  // namespace hs
