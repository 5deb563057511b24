#pragma once
// The skin catalogue and the player's choice among it. For now it knows the
// default skin only: the player's snake and every opponent wear it.

#include "platform/core/Behaviour.h"
#include "progression/Skin.h"

namespace hs {

class SkinManager : public Behaviour {
public:
    static SkinManager* instance;

    bool useSkinManager = true;
    Skin defaultSkin;
    Skin selectedSkin;

    ~SkinManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }
    void Start() override { selectedSkin = defaultSkin; }

    // A skin for a computer snake.
    Skin GetRandomSkin() const { return defaultSkin; }
};

}  // namespace hs
