#pragma once
// Development aid: draws the human's heading (its direction of motion) as a
// 5-unit white line from its head on the development overlay. F3 switches it
// on and off.

#include "platform/core/Behaviour.h"

namespace hs {

class Player;

class EnemyDebugger : public Behaviour {
public:
    int32_t id = 0;
    Player* p = nullptr;
    bool xx = false;

    void Start() override;
    void Update() override;
    // Follows the human's snake of the current match; none between matches.
    void Track();

private:
    Routine FindPlayer();
};

}  // namespace hs
