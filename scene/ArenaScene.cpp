#include "scene/ArenaScene.h"

#include <memory>

#include "ads/AnalyticLogManager.h"
#include "match/CollisionSystem.h"
#include "match/EnemyDebugger.h"
#include "match/ParticleManager.h"
#include "match/FireJoystick.h"
#include "match/GameManager.h"
#include "match/LeaderboardManager.h"
#include "match/MoveJoystick.h"
#include "match/nameScript.h"
#include "match/poolManager.h"
#include "platform/core/Animation.h"
#include "platform/core/Camera.h"
#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SpriteRenderer.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "scene/Art.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

constexpr int kHornOrder = 1000;     // horns read over every body they cross
constexpr int kEggOrder = 1;         // eggs lie under every snake
constexpr int kParticleOrder = 1100; // eating bursts over everything
constexpr int kParticlesPerBurst = 10;
constexpr float kFieldSize = 100.0f;

Prefab& NewTemplate(std::vector<std::unique_ptr<Prefab>>& templates, std::string name) {
    templates.push_back(std::make_unique<Prefab>(std::move(name)));
    return *templates.back();
}

// A horn: leans outwards and flicks out and back when it plays.
void AddHorn(Prefab& t, SceneObject& head, float side, const Skin& skin) {
    SceneObject& horn = t.AddChild(head, side < 0 ? "horn1" : "horn2");
    horn.transform.SetLocalPosition({side * 0.27f, -0.06f, 0.0f});
    horn.transform.SetLocalRotation(side * -12.0f);
    horn.transform.SetLocalScale(0.85f);
    auto& r = horn.AddComponent<SpriteRenderer>();
    r.sprite = skin.Boynuz;
    r.sortingOrder = kHornOrder;
    auto& anim = horn.AddComponent<Animation>();
    anim.clip = {{0.0f, 0.0f, 1.0f}, {0.08f, side * 28.0f, 1.3f}, {0.22f, side * -6.0f, 1.05f}, {0.32f, 0.0f, 1.0f}};
}

SceneObject& UiObject(Scene& scene, std::string name, Transform* parent) {
    SceneObject& o = scene.CreateObject(std::move(name), parent);
    o.AddComponent<RectTransform>();
    return o;
}

UIText& AddText(SceneObject& o, std::string text, float size, TextAnchor align, Color color) {
    auto& t = o.AddComponent<UIText>();
    t.text = std::move(text);
    t.fontSize = size;
    t.alignment = align;
    t.color = color;
    return t;
}

}  // namespace

ArenaScene BuildArenaScene(Scene& scene, std::vector<std::unique_ptr<Prefab>>& templates) {
    ArenaScene out;
    const Skin defaultSkin = Art::MakeSkin(Art::DefaultSkinColors());

    // Camera over the middle of the field.
    SceneObject& camObj = scene.CreateObject("Main Camera");
    camObj.transform.SetPosition({50.0f, 50.0f, -10.0f});
    auto& camera = camObj.AddComponent<Camera>();
    camera.orthographicSize = 9.0f;
    camera.background = Color::Hex(0x0B1410);
    Camera::main = &camera;

    // The field: tiled floor and a striped border just outside 0..100.
    SceneObject& ground = scene.CreateObject("Ground");
    ground.transform.SetPosition({kFieldSize * 0.5f, kFieldSize * 0.5f, 0.0f});
    auto& floor = ground.AddComponent<SpriteRenderer>();
    floor.sprite = Art::GroundTile();
    floor.drawMode = SpriteDrawMode::Tiled;
    floor.size = {kFieldSize, kFieldSize};
    floor.sortingOrder = -100;
    const float bw = 0.5f;
    struct Strip { Vector2 center, size; };
    const Strip strips[] = {{{50.0f, -bw * 0.5f}, {kFieldSize + 2 * bw, bw}},
                            {{50.0f, kFieldSize + bw * 0.5f}, {kFieldSize + 2 * bw, bw}},
                            {{-bw * 0.5f, 50.0f}, {bw, kFieldSize}},
                            {{kFieldSize + bw * 0.5f, 50.0f}, {bw, kFieldSize}}};
    auto borderTile = Art::BorderTile();
    for (const Strip& s : strips) {
        SceneObject& o = scene.CreateObject("Border", &ground.transform);
        o.transform.SetPosition(s.center);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = borderTile;
        r.drawMode = SpriteDrawMode::Tiled;
        r.size = s.size;
        r.sortingOrder = -99;
    }

    // Templates: the snake head with its two horns, a body segment, the name label.
    Prefab& headT = NewTemplate(templates, "SnakeHead");
    {
        auto& r = headT.Root().AddComponent<SpriteRenderer>();
        r.sprite = defaultSkin.Kafa;
        AddHorn(headT, headT.Root(), -1.0f, defaultSkin);
        AddHorn(headT, headT.Root(), 1.0f, defaultSkin);
    }
    Prefab& segmentT = NewTemplate(templates, "BodyPart");
    segmentT.Root().AddComponent<SpriteRenderer>().sprite = defaultSkin.Govde;
    Prefab& foodT = NewTemplate(templates, "Eatable");
    foodT.Root().AddComponent<SpriteRenderer>();
    Prefab& massT = NewTemplate(templates, "EjectedMass");
    massT.Root().AddComponent<SpriteRenderer>();

    // Eggs: a speckled cream egg and a blue one (three in four eggs are blue).
    Prefab& egg1T = NewTemplate(templates, "Egg1");
    {
        auto& r = egg1T.Root().AddComponent<SpriteRenderer>();
        r.sprite = Art::Egg(Color::Hex(0xF7EBCB), Color::Hex(0xC98F4A));
        r.sortingOrder = kEggOrder;
    }
    Prefab& egg4T = NewTemplate(templates, "Egg4");
    {
        auto& r = egg4T.Root().AddComponent<SpriteRenderer>();
        r.sprite = Art::Egg(Color::Hex(0x8FD3F2), Color::Hex(0x3F7FB5));
        r.sortingOrder = kEggOrder;
    }

    // The eating burst: small glowing flecks that fly out and fade.
    Prefab& burstT = NewTemplate(templates, "EatBurst");
    {
        auto& ps = burstT.Root().AddComponent<ParticleSystem>();
        ps.startScale = 1.0f;
        auto fleck = Art::Fleck();
        for (int i = 0; i < kParticlesPerBurst; ++i) {
            SceneObject& f = burstT.AddChild(burstT.Root(), "fleck");
            auto& r = f.AddComponent<SpriteRenderer>();
            r.sprite = fleck;
            r.sortingOrder = kParticleOrder;
        }
    }

    // World canvas for the names: 1 canvas unit = 0.01 world units.
    SceneObject& nameCanvasObj = scene.CreateObject("NameCanvas");
    nameCanvasObj.AddComponent<Canvas>().mode = CanvasMode::World;
    nameCanvasObj.transform.SetLocalScale(0.01f);
    Prefab& labelT = NewTemplate(templates, "NameLabel");
    {
        labelT.Root().AddComponent<RectTransform>().sizeDelta = {600.0f, 60.0f};
        auto& t = labelT.Root().AddComponent<UIText>();
        t.fontSize = 38.0f;
        t.richText = false;  // names are shown exactly as typed
        t.wrap = false;
        t.color = Color::Hex(0xF4F7F2);
        t.outline = Color{0.0f, 0.0f, 0.0f, 0.7f};
    }

    // Game components.
    SceneObject& system = scene.CreateObject("GameSystems");
    auto& pool = system.AddComponent<poolManager>();
    pool.bodyPart = &segmentT.Root();
    pool.eatableObject = &foodT.Root();
    pool.ejectedMass = &massT.Root();
    auto& skins = system.AddComponent<SkinManager>();
    skins.defaultSkin = defaultSkin;
    skins.selectedSkin = defaultSkin;
    auto& grid = system.AddComponent<CollisionSystem>();
    grid.egg1 = &egg1T.Root();
    grid.egg4 = &egg4T.Root();
    system.AddComponent<ParticleManager>().particlePrefab = &burstT.Root();
    scene.CreateObject("EnemyDebugger").AddComponent<EnemyDebugger>();
    system.AddComponent<XpManager>();
    system.AddComponent<AnalyticLogManager>();
    auto& names = system.AddComponent<nameScript>();
    auto& board = system.AddComponent<LeaderboardManager>();

    // Screens.
    SceneObject& canvasObj = scene.CreateObject("Canvas");
    canvasObj.AddComponent<Canvas>().sortingOrder = 0;
    canvasObj.AddComponent<RectTransform>().Stretch();
    auto& gui = system.AddComponent<GUiManager>();

    // Main menu: a title and the start button.
    SceneObject& menu = UiObject(scene, "MainMenuPanel", &canvasObj.transform);
    menu.GetComponent<RectTransform>()->Stretch();
    {
        SceneObject& title = UiObject(scene, "Title", &menu.transform);
        title.GetComponent<RectTransform>()->Anchor({0.5f, 0.72f}, {1000.0f, 200.0f});
        auto& t = AddText(title, "角蛇竞技场", 120.0f, TextAnchor::MiddleCenter, Color::Hex(0xF6F2E4));
        t.bold = true;
        t.outline = Color{0.0f, 0.0f, 0.0f, 0.6f};

        SceneObject& start = UiObject(scene, "StartButton", &menu.transform);
        start.GetComponent<RectTransform>()->Anchor({0.5f, 0.32f}, {560.0f, 180.0f});
        start.AddComponent<UIImage>().sprite =
            Art::RoundedBox(560, 180, 70, Color::Hex(0x35B96B), Color::Hex(0x1D6B3E), 8.0f);
        auto& button = start.AddComponent<Button>();
        SceneObject& label = UiObject(scene, "Label", &start.transform);
        label.GetComponent<RectTransform>()->Stretch();
        AddText(label, "开始游戏", 72.0f, TextAnchor::MiddleCenter, Color::White()).bold = true;
        out.startButton = &button;
    }

    // In-match HUD: scores at the top, the stick at the lower left, the horn button at the lower right.
    SceneObject& hud = UiObject(scene, "InGameMenuPanel", &canvasObj.transform);
    hud.GetComponent<RectTransform>()->Stretch();
    {
        SceneObject& scoreBox = UiObject(scene, "ScoreBox", &hud.transform);
        scoreBox.GetComponent<RectTransform>()->Anchor({0.0f, 1.0f}, {420.0f, 150.0f}, {40.0f, -50.0f});
        scoreBox.AddComponent<UIImage>().sprite =
            Art::RoundedBox(420, 150, 40, Color{0.05f, 0.1f, 0.08f, 0.55f}, Color{1, 1, 1, 0.15f}, 3.0f);
        scoreBox.GetComponent<UIImage>()->raycastTarget = false;
        SceneObject& score = UiObject(scene, "Score", &scoreBox.transform);
        score.GetComponent<RectTransform>()->Anchor({0.08f, 0.68f}, {360.0f, 70.0f});
        score.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        gui.scoreInGameTxt = &AddText(score, "0", 56.0f, TextAnchor::MiddleLeft, Color::White());
        gui.scoreInGameTxt->bold = true;
        SceneObject& best = UiObject(scene, "Best", &scoreBox.transform);
        best.GetComponent<RectTransform>()->Anchor({0.08f, 0.28f}, {360.0f, 50.0f});
        best.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        gui.maxScoreInGameTxt = &AddText(best, "0", 40.0f, TextAnchor::MiddleLeft, Color::Hex(0xF6C343));

        // The stick catches touches anywhere in the lower left, its ring shows where it is centred.
        SceneObject& zone = UiObject(scene, "MoveJoystick", &hud.transform);
        zone.GetComponent<RectTransform>()->Anchor({0.0f, 0.0f}, {560.0f, 760.0f});
        auto& zoneImg = zone.AddComponent<UIImage>();
        zoneImg.color = Color::Clear();
        SceneObject& ring = UiObject(scene, "Back", &zone.transform);
        ring.GetComponent<RectTransform>()->AnchorCentered({0.0f, 0.0f}, {330.0f, 330.0f}, {255.0f, 275.0f});
        auto& ringImg = ring.AddComponent<UIImage>();
        ringImg.sprite = Art::StickRing();
        ringImg.raycastTarget = false;
        SceneObject& knob = UiObject(scene, "Knob", &ring.transform);
        knob.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {150.0f, 150.0f});
        auto& knobImg = knob.AddComponent<UIImage>();
        knobImg.sprite = Art::StickKnob();
        knobImg.raycastTarget = false;
        auto& stick = zone.AddComponent<MoveJoystick>();
        stick.movementRange = 110;
        stick.buttonBack = ring.GetComponent<RectTransform>();
        stick.buttonKnob = knob.GetComponent<RectTransform>();
        out.moveStick = &stick;

        // Booster timers above the horn button: a dimmed icon under a clock-wise fill.
        struct Timer { const char* name; Color color; float x; UIImage** image; };
        const Timer timers[] = {{"GhostBoosterTimer", Color::Hex(0xB9A7FF), -310.0f, &gui.ghostBoosterTimeImage},
                                {"GrowBoosterTimer", Color::Hex(0x7DE07D), -140.0f, &gui.growBoosterTimeImage}};
        for (const Timer& t : timers) {
            SceneObject& back = UiObject(scene, t.name, &hud.transform);
            back.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.0f}, {150.0f, 150.0f}, {t.x, 480.0f});
            auto& backImg = back.AddComponent<UIImage>();
            backImg.sprite = Art::Disc(150, Color{0.05f, 0.1f, 0.08f, 0.6f}, Color{1, 1, 1, 0.25f});
            backImg.raycastTarget = false;
            SceneObject& fill = UiObject(scene, "Fill", &back.transform);
            fill.GetComponent<RectTransform>()->Stretch(10.0f);
            auto& fillImg = fill.AddComponent<UIImage>();
            fillImg.sprite = Art::Disc(130, t.color, t.color);
            fillImg.fillMethod = FillMethod::Radial360;
            fillImg.fillAmount = 0.0f;
            fillImg.raycastTarget = false;
            *t.image = &fillImg;
        }

        SceneObject& fire = UiObject(scene, "FireJoystick", &hud.transform);
        fire.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.0f}, {270.0f, 270.0f}, {-225.0f, 255.0f});
        fire.AddComponent<UIImage>().sprite = Art::FireButton();
        SceneObject& fireKnob = UiObject(scene, "Knob", &fire.transform);
        fireKnob.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {120.0f, 120.0f});
        fireKnob.AddComponent<UIImage>().raycastTarget = false;
        auto& fireStick = fire.AddComponent<FireJoystick>();
        fireStick.isJusrPress = true;
        fireStick.movementRange = 90;
        fireStick.buttonBack = fire.GetComponent<RectTransform>();
        fireStick.buttonKnob = fireKnob.GetComponent<RectTransform>();
        out.fireButton = &fireStick;
    }

    gui.MainMenuPanel = &menu;
    gui.InGameMenuPanel = &hud;

    SceneObject& managerObj = scene.CreateObject("GameManager");
    auto& gm = managerObj.AddComponent<GameManager>();
    gm.myCamera = &camera;
    gm.nameCanvas = &nameCanvasObj.transform;
    gm.nameTxtPrefab = &labelT.Root();
    gm.aiPrefab = &headT.Root();
    gm.names = &names;
    gm.leaderboard = &board;
    gm.guiManager = &gui;

    out.startButton->AddListener([&gm] { gm.StartGame(false); });

    out.gameManager = &gm;
    out.guiManager = &gui;
    out.headTemplate = &headT;
    return out;
}

}  // namespace hs
