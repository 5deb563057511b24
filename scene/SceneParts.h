#pragma once
// The parts the arena scene is built from, in the order BuildArenaScene calls
// them: that order is the order the scene's objects and components are made
// in, and every part may rely on what the parts before it left in the builder.
// A new screen is one more file with one more Build function, listed here and
// called from BuildArenaScene after the screens it hangs over.

namespace hs {

class SceneBuilder;

// SkinArt.cpp: the default snake look and the premium and veteran recolourings.
void BuildSkinArt(SceneBuilder& b);
// World.cpp: the camera and the field with its border.
void BuildWorld(SceneBuilder& b);
// World.cpp: the templates of snakes, food, eggs and the eating burst; the names' world canvas.
void BuildTemplates(SceneBuilder& b);
// GameSystems.cpp: the game's components on one object, from the pools to the ad manager.
void BuildGameSystems(SceneBuilder& b);
// GameSystems.cpp: the screen canvas and the screens component.
void BuildScreenCanvas(SceneBuilder& b);
// MainMenu.cpp: the main menu over the roaming arena.
void BuildMainMenu(SceneBuilder& b);
// Hud.cpp: the in-match scores, top five, stick, boosters and horn button.
void BuildHud(SceneBuilder& b);
// RevivalPopUp.cpp: the offer to come back after the player's snake dies.
void BuildRevivalPopUp(SceneBuilder& b);
// EndOfMatch.cpp: the statistics with the double-experience offer, and the flying experience label.
void BuildEndOfMatch(SceneBuilder& b);
// MatchEndFade.cpp: the dim that darkens the field while the match ends, laid just under the statistics.
void BuildMatchEndFade(SceneBuilder& b);
// RewardPopUps.cpp: the level-reached pop-up.
void BuildLevelReachedPopUp(SceneBuilder& b);
// SkinShop.cpp: the shop tile's template and the skin panel with its two rows of tiles.
void BuildSkinShop(SceneBuilder& b);
// BoosterPopUp.cpp: the booster pop-up, to buy boosters or get them with videos.
void BuildBoosterPopUp(SceneBuilder& b);
// GameCenterPopUp.cpp: the game centre's daily gift.
void BuildGameCenterPopUp(SceneBuilder& b);
// CoinPanel.cpp: the panel for a player short of coins, with a video for free coins.
void BuildCoinPanel(SceneBuilder& b);
// RewardPopUps.cpp: the pop-up for coins earned with a video.
void BuildEarnedCoinPopUp(SceneBuilder& b);
// HouseAdvert.cpp: the house advert's banner pop-up over the menu and its icon at the menu's edge.
void BuildHouseAdvert(SceneBuilder& b);
// LaunchOverlay.cpp: the overlay over everything for the first seconds.
void BuildLaunchOverlay(SceneBuilder& b);
// KitOverlays.cpp: the desktop store kit and its overlays (video, interstitial, exit, game centre,
// privacy), over every screen but the notice.
void BuildKitOverlays(SceneBuilder& b);
// Notice.cpp: the short notice, over every screen and the launch overlay too.
void BuildNotice(SceneBuilder& b);
// Audio.cpp: the sound component, its three sounds and the menu's sound button as its toggle.
void BuildSound(SceneBuilder& b);
// GameSystems.cpp: the match manager and its references.
void BuildMatchManager(SceneBuilder& b);
// Bindings.cpp: which button calls which operation.
void BuildBindings(SceneBuilder& b);

}  // namespace hs
