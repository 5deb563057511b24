// The game's components: the pools, the skin catalogue, the collision grid,
// the particles, the experience system, analytics, names, the leaderboard and
// the ad manager on one object; the screens component beside them once the
// screen canvas exists; and, last of all, the match manager with the
// references it needs to every part made before it.

#include "ads/AnalyticLogManager.h"
#include "ads/adController.h"
#include "ads/MyAdsManager.h"
#include "match/CollisionSystem.h"
#include "match/EnemyDebugger.h"
#include "match/GameManager.h"
#include "match/LeaderboardManager.h"
#include "match/ParticleManager.h"
#include "match/nameScript.h"
#include "match/poolManager.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

void BuildGameSystems(SceneBuilder& b) {
    SceneObject& system = b.scene.CreateObject("GameSystems");
    b.systems = &system;
    // The ad manager first: it reads the strategy as the scene starts, before
    // the skin catalogue fills tiles that depend on it.
    b.ads = &system.AddComponent<MyAdsManager>();
    auto& pool = system.AddComponent<poolManager>();
    pool.bodyPart = &b.prefabs.bodyPart->Root();
    pool.eatableObject = &b.prefabs.eatable->Root();
    pool.ejectedMass = &b.prefabs.ejectedMass->Root();
    auto& skins = system.AddComponent<SkinManager>();
    b.skins = &skins;
    skins.defaultSkin = b.skinArt.defaultSkin;
    skins.selectedSkin = b.skinArt.defaultSkin;
    skins.skins = b.skinArt.premium;
    skins.skinsVeteran = b.skinArt.veteran;
    auto& grid = system.AddComponent<CollisionSystem>();
    grid.egg1 = &b.prefabs.egg1->Root();
    grid.egg4 = &b.prefabs.egg4->Root();
    system.AddComponent<ParticleManager>().particlePrefab = &b.prefabs.eatBurst->Root();
    b.scene.CreateObject("EnemyDebugger").AddComponent<EnemyDebugger>();
    system.AddComponent<XpManager>();
    system.AddComponent<AnalyticLogManager>();
    system.AddComponent<GameServicesController>();
    system.AddComponent<adController>();
    b.names = &system.AddComponent<nameScript>();
    b.leaderboard = &system.AddComponent<LeaderboardManager>();
}

void BuildScreenCanvas(SceneBuilder& b) {
    SceneObject& canvasObj = b.scene.CreateObject("Canvas");
    canvasObj.AddComponent<Canvas>().sortingOrder = 0;
    canvasObj.AddComponent<RectTransform>().Stretch();
    b.canvas = &canvasObj.transform;
    b.gui = &b.systems->AddComponent<GUiManager>();
    b.out.guiManager = b.gui;
    b.out.adsManager = b.ads;
}

void BuildMatchManager(SceneBuilder& b) {
    SceneObject& managerObj = b.scene.CreateObject("GameManager");
    auto& gm = managerObj.AddComponent<GameManager>();
    gm.myCamera = b.camera;
    gm.nameCanvas = b.nameCanvas;
    gm.nameTxtPrefab = &b.prefabs.nameLabel->Root();
    gm.aiPrefab = &b.prefabs.head->Root();
    gm.names = b.names;
    gm.leaderboard = b.leaderboard;
    gm.resurgencePopUp = b.revivalPopUp;
    gm.no_But = &b.out.declineButton->Object();
    b.out.gameManager = &gm;
    b.out.headTemplate = b.prefabs.head;
}

}  // namespace hs
