#pragma once
// A computer snake. It wanders in random directions that it changes every
// one to three seconds, and once or twice a second judges the nearest snake
// within 10 units and decides whether to charge with its horns. It eats and
// bites only through the collision passes, like every snake.

#include "match/EnemyInfo.h"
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
    void MakeAttackDecision();
    void MakeMoveDecision();

private:
    void Charge();
};

}  // namespace hs
