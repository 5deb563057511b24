#pragma once
// One entry of a grid cell: a mark left by a snake's head, or something to
// eat (an egg or the remains of a snake) with its scene object.

#include <cstdint>

#include "platform/core/SceneObject.h"
#include "platform/core/Vector.h"

namespace hs {

class ColInfo {
public:
    // A snake's mark.
    ColInfo(int32_t playerID_, float size_, int32_t index_)
        : playerID(playerID_), size(size_), index(index_), isStatic(false), isDeadbody(false), go(nullptr) {}
    // Something to eat.
    ColInfo(float size_, SceneObject* go_, bool isDeadbody_)
        : playerID(-1), size(size_), index(0), isStatic(true), isDeadbody(isDeadbody_), go(go_),
          place(go_ ? go_->transform.Position().xy() : Vector2{}) {}

    int32_t playerID;
    float size;
    int32_t index;
    bool isStatic;
    bool isDeadbody;
    SceneObject* go;
    // Where the item's object lies. Eggs and remains never move while they
    // are listed (an item's object is only moved again after it was eaten and
    // its entry removed), so the eating scan reads this copy instead of
    // visiting every object around every head.
    Vector2 place;
};

// What a forward cast found: the id of the snake ahead (-1 nothing, 0 the
// edge of the grid) and how many samples came before it.
struct ColResult {
    int32_t playerID = -1;
    int32_t distance = 0;
    int32_t size = 0;
    int32_t index = 0;
};

}  // namespace hs
