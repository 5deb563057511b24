#include "scene/ArenaScene.h"

#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"

namespace hs {

ArenaScene BuildArenaScene(Scene& scene, std::vector<std::unique_ptr<Prefab>>& templates) {
    SceneBuilder b(scene, templates);
    BuildSkinArt(b);
    BuildWorld(b);
    BuildTemplates(b);
    BuildGameSystems(b);
    BuildScreenCanvas(b);
    // The screens, back to front.
    BuildMainMenu(b);
    BuildHud(b);
    BuildRevivalPopUp(b);
    BuildEndOfMatch(b);
    BuildMatchEndFade(b);
    BuildLevelReachedPopUp(b);
    BuildSkinShop(b);
    BuildBoosterPopUp(b);
    BuildGameCenterPopUp(b);
    BuildCoinPanel(b);
    BuildEarnedCoinPopUp(b);
    BuildHouseAdvert(b);
    BuildLaunchOverlay(b);
    BuildKitOverlays(b);
    BuildNotice(b);
    BuildSound(b);
    BuildMatchManager(b);
    BuildBindings(b);
    return b.out;
}

}  // namespace hs
