#include "scene/ArenaScene.h"

#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/DesktopKit.h"
#include "screens/GUiManager.h"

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
    // Every caption that takes the player's language shrinks into its box when its words run long.
    for (UIText* t : b.gui->Captions()) SceneBuilder::FitCaption(*t);
    for (UIText* t : b.out.desktopKit->Captions()) SceneBuilder::FitCaption(*t);
    return b.out;
}

}  // namespace hs
