#pragma once
// The human's snake: steered by the movement stick, always snake 1.

#include "match/Player.h"

namespace hs {

class PlayerControl : public Player {
public:
    PlayerControl() { playerID = 1; }

    float TurnRate = 750.0f;
    Vector3 inputVectorForMove{};

    void MyUpdate() override;
    bool IsPlayer() const override { return true; }
    void MyStart() override;
};

}  // namespace hs
