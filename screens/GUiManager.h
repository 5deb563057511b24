#pragma once
// Owns the screens drawn over the field. For now: the start screen and the
// in-match HUD with its score texts and booster timer images.

#include "platform/core/Behaviour.h"
#include "platform/core/Graphic.h"

namespace hs {

class GUiManager : public Behaviour {
public:
    static GUiManager* instance;

    SceneObject* MainMenuPanel = nullptr;
    SceneObject* InGameMenuPanel = nullptr;
    UIText* scoreInGameTxt = nullptr;
    UIText* maxScoreInGameTxt = nullptr;
    UIImage* ghostBoosterTimeImage = nullptr;
    UIImage* growBoosterTimeImage = nullptr;
    UIText* coinCountTxt = nullptr;          // main menu: coins owned
    UIText* yourScore = nullptr;             // end of match: the match's best length
    UIText* higheScoreEndGameTxt = nullptr;  // end of match: the best length ever

    ~GUiManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }
    void Start() override;

    // From the menu to the match screens (a new match or a revival).
    void SetStartGameUI();
    // Back to the menu.
    void SetEndGameUI();
};

}  // namespace hs
