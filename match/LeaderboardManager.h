#pragma once
// The live top five. Refreshed by the match manager during a match.

#include "platform/core/Behaviour.h"

namespace hs {

class LeaderboardManager : public Behaviour {
public:
    static LeaderboardManager* instance;

    ~LeaderboardManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }

    void MyUpdate() {}
};

}  // namespace hs
