#pragma once
// Builds the one scene, as an engine's scene file would describe it: the
// camera, the field, the templates, the game's components with the values
// set on them, the screens and which button calls which operation. Each part
// is built by its own file in scene/ (see SceneParts.h); BuildArenaScene
// calls them in the order the scene's objects are made.

#include "platform/core/Button.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"

namespace hs {

class AdvertisementManager;
class DesktopKit;
class GameManager;
class GUiManager;
class MyAdsManager;
class MoveJoystick;
class FireJoystick;
class InputField;
class RectTransform;
class SoundManager;

struct ArenaScene {
    GameManager* gameManager = nullptr;
    GUiManager* guiManager = nullptr;
    MyAdsManager* adsManager = nullptr;
    MoveJoystick* moveStick = nullptr;
    FireJoystick* fireButton = nullptr;
    Button* startButton = nullptr;
    Button* reviveButton = nullptr;
    Button* declineButton = nullptr;
    Button* doubleYesButton = nullptr;
    Button* doubleNoButton = nullptr;
    Button* statisticsCloseButton = nullptr;
    Button* levelCloseButton = nullptr;
    Button* coinPopUpCloseButton = nullptr;  // the free-coin offer's no
    Button* coinPopUpSureButton = nullptr;   // and its yes
    // The main menu's other buttons and the HUD's boosters.
    Button* skinsButton = nullptr;
    Button* boostersButton = nullptr;
    Button* freeCoinButton = nullptr;
    Button* biggerStartButton = nullptr;
    Button* soundButton = nullptr;
    Button* socialButton = nullptr;
    Button* ghostButton = nullptr;
    Button* growButton = nullptr;
    InputField* nameField = nullptr;
    Prefab* headTemplate = nullptr;
    // The skin panel and the coin panel.
    Button* skinPanelCloseButton = nullptr;
    RectTransform* premiumView = nullptr;  // the scrolling viewports of the two grids
    RectTransform* veteranView = nullptr;
    Button* coinPanelVideoButton = nullptr;
    Button* coinPanelCloseButton = nullptr;
    // The free coins' "+25" and the game centre's gift.
    Button* moreVideoPopButton = nullptr;
    Button* quenButton = nullptr;
    Button* quenClaimButton = nullptr;
    Button* quenCloseButton = nullptr;
    // The booster pop-up.
    Button* ghostBuyButton = nullptr;
    Button* growBuyButton = nullptr;
    Button* ghostVideoButton = nullptr;
    Button* growVideoButton = nullptr;
    Button* boostersCloseButton = nullptr;
    // The desktop store kit, installed as the store kit only where the run asks for it.
    DesktopKit* desktopKit = nullptr;
    SoundManager* soundManager = nullptr;
    // The house advert: its component, the banner (a tap opens the advert), its close button and the icon.
    AdvertisementManager* advertisement = nullptr;
    Button* advertBannerButton = nullptr;
    Button* advertCloseButton = nullptr;
    Button* advertIconButton = nullptr;
};

// Builds everything into `scene`; the templates stay alive in `templates`,
// which must outlive the scene.
ArenaScene BuildArenaScene(Scene& scene, std::vector<std::unique_ptr<Prefab>>& templates);

}  // namespace hs
