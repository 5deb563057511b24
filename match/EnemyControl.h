#pragma once
// A computer snake. Takes a new identifier from the counter when it is made.

#include "match/Player.h"

namespace hs {

class EnemyControl : public Player {
public:
    EnemyControl();

    float TurnRate = 750.0f;
    float randomPointTime = 0.0f;
    Vector3 randomPoint{};
    float attackDecisionTime = 0.0f;
    Vector3 inputVectorForMove{};

    void MyStart() override;
    void MyUpdate() override;
};

}  // namespace hs
