#pragma once
// The head or one body segment of a snake.

#include "match/GameObj.h"

namespace hs {

class BodyPart : public GameObj {};

}  // namespace hs
