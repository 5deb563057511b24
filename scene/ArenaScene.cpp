#include "scene/ArenaScene.h"

#include <memory>

#include "ads/AnalyticLogManager.h"
#include "ads/MyAdsManager.h"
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
#include "platform/core/InputField.h"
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

// A rounded button with a caption; returns the button.
Button& AddButton(Scene& scene, Transform* parent, std::string name, Vector2 anchor, Vector2 size, Color fill,
                  Color rim, std::string caption, float captionSize) {
    SceneObject& o = UiObject(scene, std::move(name), parent);
    o.GetComponent<RectTransform>()->Anchor(anchor, size);
    o.AddComponent<UIImage>().sprite = Art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y),
                                                       static_cast<int>(size.y * 0.38f), fill, rim, 8.0f);
    auto& button = o.AddComponent<Button>();
    SceneObject& label = UiObject(scene, "Label", &o.transform);
    label.GetComponent<RectTransform>()->Stretch();
    AddText(label, std::move(caption), captionSize, TextAnchor::MiddleCenter, Color::White()).bold = true;
    return button;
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

    system.AddComponent<MyAdsManager>();
    UIText* leaderList = nullptr;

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

        // Coins at the upper left.
        SceneObject& coins = UiObject(scene, "Coins", &menu.transform);
        coins.GetComponent<RectTransform>()->Anchor({0.0f, 1.0f}, {330.0f, 110.0f}, {40.0f, -50.0f});
        auto& coinsBox = coins.AddComponent<UIImage>();
        coinsBox.sprite = Art::RoundedBox(330, 110, 50, Color{0.05f, 0.1f, 0.08f, 0.6f}, Color{1, 1, 1, 0.18f}, 3.0f);
        coinsBox.raycastTarget = false;
        SceneObject& coinIcon = UiObject(scene, "Icon", &coins.transform);
        coinIcon.GetComponent<RectTransform>()->Anchor({0.0f, 0.5f}, {76.0f, 76.0f}, {18.0f, 0.0f});
        coinIcon.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        auto& coinImg = coinIcon.AddComponent<UIImage>();
        coinImg.sprite = Art::Disc(76, Color::Hex(0xF6C343), Color::Hex(0xB07A12));
        coinImg.raycastTarget = false;
        SceneObject& coinText = UiObject(scene, "Count", &coins.transform);
        coinText.GetComponent<RectTransform>()->Anchor({0.0f, 0.5f}, {210.0f, 90.0f}, {110.0f, 0.0f});
        coinText.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        gui.coinCountTxt = &AddText(coinText, "0", 54.0f, TextAnchor::MiddleLeft, Color::Hex(0xFFE9A8));
        gui.coinCountTxt->bold = true;

        // The last match and the best length under the title.
        SceneObject& last = UiObject(scene, "YourScore", &menu.transform);
        last.GetComponent<RectTransform>()->Anchor({0.5f, 0.655f}, {900.0f, 70.0f});
        gui.yourScore = &AddText(last, "", 48.0f, TextAnchor::MiddleCenter, Color::Hex(0xDDE8DF));
        SceneObject& best = UiObject(scene, "BestScore", &menu.transform);
        best.GetComponent<RectTransform>()->Anchor({0.5f, 0.615f}, {900.0f, 70.0f});
        gui.higheScoreEndGameTxt = &AddText(best, "0", 48.0f, TextAnchor::MiddleCenter, Color::Hex(0xF6C343));

        // The name field.
        SceneObject& field = UiObject(scene, "NameField", &menu.transform);
        field.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {680.0f, 130.0f});
        field.AddComponent<UIImage>().sprite =
            Art::RoundedBox(680, 130, 50, Color{0.04f, 0.08f, 0.07f, 0.75f}, Color{1, 1, 1, 0.35f}, 4.0f);
        SceneObject& fieldText = UiObject(scene, "Text", &field.transform);
        fieldText.GetComponent<RectTransform>()->Stretch(24.0f);
        auto& typed = AddText(fieldText, "", 56.0f, TextAnchor::MiddleCenter, Color::White());
        typed.wrap = false;
        SceneObject& hint = UiObject(scene, "Placeholder", &field.transform);
        hint.GetComponent<RectTransform>()->Stretch(24.0f);
        auto& hintText = AddText(hint, "点这里输入你的名字", 50.0f, TextAnchor::MiddleCenter, Color{1, 1, 1, 0.45f});
        auto& input = field.AddComponent<InputField>();
        input.textComponent = &typed;
        input.placeholder = &hintText;
        input.characterLimit = 12;
        out.nameField = &input;

        Button& start = AddButton(scene, &menu.transform, "StartButton", {0.5f, 0.34f}, {560.0f, 180.0f},
                                  Color::Hex(0x35B96B), Color::Hex(0x1D6B3E), "开始游戏", 72.0f);
        out.startButton = &start;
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

        // The top five at the upper right.
        SceneObject& boardPanel = UiObject(scene, "Leaderboard", &hud.transform);
        boardPanel.GetComponent<RectTransform>()->Anchor({1.0f, 1.0f}, {430.0f, 330.0f}, {-30.0f, -50.0f});
        auto& boardBox = boardPanel.AddComponent<UIImage>();
        boardBox.sprite = Art::RoundedBox(430, 330, 36, Color{0.05f, 0.1f, 0.08f, 0.55f}, Color{1, 1, 1, 0.15f}, 3.0f);
        boardBox.raycastTarget = false;
        SceneObject& boardText = UiObject(scene, "Lines", &boardPanel.transform);
        boardText.GetComponent<RectTransform>()->Stretch(22.0f);
        auto& lines = AddText(boardText, "", 38.0f, TextAnchor::UpperLeft, Color::White());
        lines.wrap = false;
        leaderList = &lines;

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

    // The revival offer: over a dimmed field, shown when the player's snake dies.
    SceneObject& revive = UiObject(scene, "ResurgencePopUp", &canvasObj.transform);
    revive.GetComponent<RectTransform>()->Stretch();
    revive.AddComponent<UIImage>().color = Color{0.0f, 0.0f, 0.0f, 0.62f};  // also keeps presses off the HUD
    Button* reviveButton = nullptr;
    Button* declineButton = nullptr;
    {
        SceneObject& card = UiObject(scene, "Card", &revive.transform);
        card.GetComponent<RectTransform>()->Anchor({0.5f, 0.52f}, {860.0f, 820.0f});
        card.AddComponent<UIImage>().sprite =
            Art::RoundedBox(860, 820, 60, Color::Hex(0x1F3B30), Color::Hex(0x7FD19A), 6.0f);
        SceneObject& title = UiObject(scene, "Title", &card.transform);
        title.GetComponent<RectTransform>()->Anchor({0.5f, 0.84f}, {760.0f, 130.0f});
        AddText(title, "再来一次？", 84.0f, TextAnchor::MiddleCenter, Color::Hex(0xF6F2E4)).bold = true;
        SceneObject& body = UiObject(scene, "Text", &card.transform);
        body.GetComponent<RectTransform>()->Anchor({0.5f, 0.64f}, {740.0f, 180.0f});
        AddText(body, "看一段视频，带着本局最佳长度复活", 50.0f, TextAnchor::MiddleCenter, Color::Hex(0xDDE8DF));
        reviveButton = &AddButton(scene, &card.transform, "ReviveButton", {0.5f, 0.36f}, {600.0f, 170.0f},
                                  Color::Hex(0xF0A431), Color::Hex(0x9C5F0E), "看视频复活", 66.0f);
        declineButton = &AddButton(scene, &card.transform, "NoButton", {0.5f, 0.13f}, {460.0f, 120.0f},
                                   Color{0.3f, 0.36f, 0.34f, 1.0f}, Color{0.15f, 0.2f, 0.18f, 1.0f}, "不了，结束本局", 46.0f);
    }
    revive.SetActive(false);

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
    gm.resurgencePopUp = &revive;
    gm.no_But = &declineButton->Object();
    board.leaderList = leaderList;
    names.nameText = out.nameField;

    out.startButton->AddListener([&gm] { gm.StartGame(false); });
    reviveButton->AddListener([&gm] { gm.OnResurgenceDeal(); });
    declineButton->AddListener([&gm] { gm.OnNoResurgenceDeal(); });
    out.reviveButton = reviveButton;
    out.declineButton = declineButton;

    out.gameManager = &gm;
    out.guiManager = &gui;
    out.headTemplate = &headT;
    return out;
}

}  // namespace hs
