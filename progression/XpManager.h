#pragma once
// Experience earned in a match. For now it keeps the per-match counters that
// the match resets and the kill count the bites raise.

#include "platform/core/Behaviour.h"

namespace hs {

class XpManager : public Behaviour {
public:
    static XpManager* instance;

    int _killCount = 0;
    int _eatableCount = 0;
    double matchStartTime = 0.0;

    ~XpManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }

    void ResetValuesForStart();
    void AddKill() { ++_killCount; }
    void AddEatableMass() { ++_eatableCount; }
    // The match's statistics and earned experience, at the end of a match.
    void CalculateXPtoAdd() {}
};

}  // namespace hs
