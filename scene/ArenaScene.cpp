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
#include "platform/core/Log.h"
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
constexpr int kVeteranSkins = 21;    // levels 5 to 105
constexpr int kPremiumSkins = 15;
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

const Color kPanelDim{0.05f, 0.1f, 0.08f, 0.6f};

// A picture on a screen, centred `offset` from its anchor.
UIImage& Picture(Scene& scene, Transform& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset,
                 SpritePtr sprite) {
    SceneObject& o = UiObject(scene, std::move(name), &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, size, offset);
    auto& img = o.AddComponent<UIImage>();
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

// A round button with an icon.
Button& IconButton(Scene& scene, Transform& parent, std::string name, Vector2 anchor, Vector2 offset, const char* icon) {
    SceneObject& o = UiObject(scene, std::move(name), &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, {120.0f, 120.0f}, offset);
    o.AddComponent<UIImage>().sprite = Art::Disc(120, kPanelDim, Color{1, 1, 1, 0.35f});
    Picture(scene, o.transform, "Icon", {0.5f, 0.5f}, {76.0f, 76.0f}, {}, Art::Icon(icon, 76));
    return o.AddComponent<Button>();
}

// A small badge with an icon and a count, on a corner of a button.
UIText& CountBadge(Scene& scene, Transform& parent, Vector2 anchor, Vector2 offset, const char* icon) {
    SceneObject& o = UiObject(scene, "Badge", &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, {84.0f, 64.0f}, offset);
    auto& box = o.AddComponent<UIImage>();
    box.sprite = Art::RoundedBox(84, 64, 30, Color{0.05f, 0.05f, 0.1f, 0.85f}, Color{1, 1, 1, 0.4f}, 3.0f);
    box.raycastTarget = false;
    Picture(scene, o.transform, "Icon", {0.0f, 0.5f}, {40.0f, 40.0f}, {22.0f, 0.0f}, Art::Icon(icon, 40));
    SceneObject& t = UiObject(scene, "Count", &o.transform);
    t.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.5f}, {44.0f, 60.0f}, {-26.0f, 0.0f});
    UIText& text = AddText(t, "0", 36.0f, TextAnchor::MiddleCenter, Color::White());
    text.bold = true;
    return text;
}

// A pop-up over a dimmed screen; the dim also keeps presses off what lies under it.
SceneObject& DimmedPopUp(Scene& scene, Transform& parent, std::string name, float dim) {
    SceneObject& o = UiObject(scene, std::move(name), &parent);
    o.GetComponent<RectTransform>()->Stretch();
    o.AddComponent<UIImage>().color = Color{0.0f, 0.0f, 0.0f, dim};
    return o;
}

// The card of a pop-up with its title at the top.
SceneObject& PopUpCard(Scene& scene, SceneObject& popUp, float y, Vector2 size, Color fill, Color rim,
                       std::string title, float titleY, float titleSize, Color titleColor) {
    SceneObject& card = UiObject(scene, "Card", &popUp.transform);
    card.GetComponent<RectTransform>()->Anchor({0.5f, y}, size);
    card.AddComponent<UIImage>().sprite =
        Art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y), 60, fill, rim, 6.0f);
    SceneObject& t = UiObject(scene, "Title", &card.transform);
    t.GetComponent<RectTransform>()->Anchor({0.5f, titleY}, {size.x - 100.0f, 130.0f});
    AddText(t, std::move(title), titleSize, TextAnchor::MiddleCenter, titleColor).bold = true;
    return card;
}

// A rounded button with a caption; returns the button.
Button& AddButton(Scene& scene, Transform* parent, std::string name, Vector2 anchor, Vector2 size, Color fill,
                  Color rim, std::string caption, float captionSize) {
    SceneObject& o = UiObject(scene, std::move(name), parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, size, {});
    o.AddComponent<UIImage>().sprite = Art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y),
                                                       static_cast<int>(size.y * 0.38f), fill, rim, 8.0f);
    auto& button = o.AddComponent<Button>();
    SceneObject& label = UiObject(scene, "Label", &o.transform);
    label.GetComponent<RectTransform>()->Stretch();
    AddText(label, std::move(caption), captionSize, TextAnchor::MiddleCenter, Color::White()).bold = true;
    return button;
}

// A button of the experience offer: a caption over the experience it gives.
Button& OfferButton(Scene& scene, Transform& parent, std::string name, Vector2 anchor, Color fill, Color rim,
                    std::string caption, UIText*& value) {
    Button& b = AddButton(scene, &parent, std::move(name), anchor, {360.0f, 170.0f}, fill, rim, "", 44.0f);
    SceneObject& cap = UiObject(scene, "Caption", &b.GetTransform());
    cap.GetComponent<RectTransform>()->Anchor({0.5f, 0.72f}, {340.0f, 60.0f});
    AddText(cap, std::move(caption), 40.0f, TextAnchor::MiddleCenter, Color::White());
    SceneObject& val = UiObject(scene, "Value", &b.GetTransform());
    val.GetComponent<RectTransform>()->Anchor({0.5f, 0.32f}, {340.0f, 70.0f});
    value = &AddText(val, "+0", 58.0f, TextAnchor::MiddleCenter, Color::White());
    value->bold = true;
    return b;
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
        ps.sprite = Art::Fleck();
        ps.count = kParticlesPerBurst;
        ps.sortingOrder = kParticleOrder;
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
    // Veteran skins, one for every fifth level up to 105: the default look in
    // turning colours, brighter every round of the colour wheel.
    // Premium skins: the same look in fifteen other colours, more saturated.
    for (int k = 1; k <= kPremiumSkins; ++k)
        skins.skins.push_back(Art::RecolorSkin(defaultSkin, 0.03f + static_cast<float>(k) * 0.0667f, 1.2f));
    for (int k = 1; k <= kVeteranSkins; ++k)
        skins.skinsVeteran.push_back(Art::RecolorSkin(defaultSkin, static_cast<float>(k) * 0.137f, 0.85f + 0.01f * static_cast<float>(k % 7)));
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

    // Main menu over the roaming arena.
    SceneObject& menu = UiObject(scene, "mainMenuPanel", &canvasObj.transform);
    menu.GetComponent<RectTransform>()->Stretch();
    Button* skinsButton = nullptr;
    Button* boostersButton = nullptr;
    Button* freeCoinButton = nullptr;
    Button* biggerStartButton = nullptr;
    Button* soundButton = nullptr;
    Button* socialButton = nullptr;
    {
        // Coins at the upper left (hidden when the skin system is off).
        SceneObject& coins = UiObject(scene, "coinInterface", &menu.transform);
        coins.GetComponent<RectTransform>()->Anchor({0.0f, 1.0f}, {330.0f, 110.0f}, {40.0f, -50.0f});
        auto& coinsBox = coins.AddComponent<UIImage>();
        coinsBox.sprite = Art::RoundedBox(330, 110, 50, kPanelDim, Color{1, 1, 1, 0.18f}, 3.0f);
        coinsBox.raycastTarget = false;
        Picture(scene, coins.transform, "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {56.0f, 0.0f}, Art::Icon("coin", 76));
        SceneObject& coinText = UiObject(scene, "Count", &coins.transform);
        coinText.GetComponent<RectTransform>()->Anchor({0.0f, 0.5f}, {210.0f, 90.0f}, {110.0f, 0.0f});
        coinText.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        gui.coinCountTxt = &AddText(coinText, "0", 54.0f, TextAnchor::MiddleLeft, Color::Hex(0xFFE9A8));
        gui.coinCountTxt->bold = true;
        gui.coinInterface = &coins;

        // Sound and the social page at the upper right.
        soundButton = &IconButton(scene, menu.transform, "SoundButton", {1.0f, 1.0f}, {-100.0f, -105.0f}, "sound");
        socialButton = &IconButton(scene, menu.transform, "SocialButton", {1.0f, 1.0f}, {-240.0f, -105.0f}, "social");

        // Level and experience bar.
        SceneObject& xp = UiObject(scene, "XpBar", &menu.transform);
        xp.GetComponent<RectTransform>()->AnchorCentered({0.5f, 1.0f}, {640.0f, 64.0f}, {40.0f, -250.0f});
        auto& xpBack = xp.AddComponent<UIImage>();
        xpBack.sprite = Art::Bar(640, 64, Color{0.03f, 0.07f, 0.06f, 0.8f});
        xpBack.raycastTarget = false;
        SceneObject& xpFill = UiObject(scene, "Fill", &xp.transform);
        xpFill.GetComponent<RectTransform>()->Stretch(6.0f);
        auto& fill = xpFill.AddComponent<UIImage>();
        fill.sprite = Art::Bar(628, 52, Color::Hex(0x56C7F0));
        fill.fillMethod = FillMethod::Horizontal;
        fill.fillAmount = 0.0f;
        fill.raycastTarget = false;
        gui.currentInterXpProgresImage = &fill;
        SceneObject& xpNums = UiObject(scene, "Numbers", &xp.transform);
        xpNums.GetComponent<RectTransform>()->Stretch();
        SceneObject& inter = UiObject(scene, "Inter", &xpNums.transform);
        inter.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {300.0f, 60.0f}, {-10.0f, 0.0f});
        inter.GetComponent<RectTransform>()->pivot = {1.0f, 0.5f};
        gui.currentInterXpText = &AddText(inter, "0", 40.0f, TextAnchor::MiddleRight, Color::White());
        SceneObject& need = UiObject(scene, "Need", &xpNums.transform);
        need.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {300.0f, 60.0f}, {10.0f, 0.0f});
        need.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        gui.nextXpLevelText = &AddText(need, "100", 40.0f, TextAnchor::MiddleLeft, Color::White());
        SceneObject& slash = UiObject(scene, "Slash", &xpNums.transform);
        slash.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {30.0f, 60.0f});
        AddText(slash, "/", 40.0f, TextAnchor::MiddleCenter, Color{1, 1, 1, 0.7f});
        SceneObject& badge = UiObject(scene, "LevelBadge", &xp.transform);
        badge.GetComponent<RectTransform>()->AnchorCentered({0.0f, 0.5f}, {130.0f, 130.0f}, {-50.0f, 0.0f});
        auto& badgeImg = badge.AddComponent<UIImage>();
        badgeImg.sprite = Art::Disc(130, Color::Hex(0x2E6FB0), Color::Hex(0xBFE6FF));
        badgeImg.raycastTarget = false;
        SceneObject& level = UiObject(scene, "Level", &badge.transform);
        level.GetComponent<RectTransform>()->Stretch();
        gui.currentXpLevelText = &AddText(level, "1", 58.0f, TextAnchor::MiddleCenter, Color::White());
        gui.currentXpLevelText->bold = true;

        // The logo: the emblem (one for Chinese, one for the other languages) and the title.
        gui.logoArr = {Art::Emblem(Color::Hex(0x3DBB6A), Color::Hex(0xF4E9C8)),
                       Art::Emblem(Color::Hex(0x3DA0BB), Color::Hex(0xF4E9C8))};
        gui.logo_1 = &Picture(scene, menu.transform, "logo_1", {0.5f, 0.73f}, {300.0f, 300.0f}, {0.0f, 0.0f}, gui.logoArr[0]);
        SceneObject& title = UiObject(scene, "Title", &menu.transform);
        title.GetComponent<RectTransform>()->Anchor({0.5f, 0.63f}, {1000.0f, 170.0f});
        gui.logoTxt = &AddText(title, "角蛇竞技场", 116.0f, TextAnchor::MiddleCenter, Color::Hex(0xF6F2E4));
        gui.logoTxt->bold = true;
        gui.logoTxt->outline = Color{0.0f, 0.0f, 0.0f, 0.6f};

        // The best length and the worn skin.
        SceneObject& best = UiObject(scene, "BestScore", &menu.transform);
        best.GetComponent<RectTransform>()->Anchor({0.5f, 0.575f}, {900.0f, 70.0f});
        SceneObject& bestCaption = UiObject(scene, "Caption", &best.transform);
        bestCaption.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {400.0f, 70.0f}, {-10.0f, 0.0f});
        bestCaption.GetComponent<RectTransform>()->pivot = {1.0f, 0.5f};
        AddText(bestCaption, "最高长度", 46.0f, TextAnchor::MiddleRight, Color::Hex(0xDDE8DF));
        SceneObject& bestValue = UiObject(scene, "Value", &best.transform);
        bestValue.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {400.0f, 70.0f}, {10.0f, 0.0f});
        bestValue.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        gui.higheScoreEndGameTxt = &AddText(bestValue, "0", 52.0f, TextAnchor::MiddleLeft, Color::Hex(0xF6C343));
        gui.higheScoreEndGameTxt->bold = true;

        SceneObject& preview = UiObject(scene, "SkinPreview", &menu.transform);
        preview.GetComponent<RectTransform>()->Anchor({0.5f, 0.505f}, {520.0f, 150.0f});
        gui.kuyrukUI = &Picture(scene, preview.transform, "kuyrukUI", {0.5f, 0.5f}, {95.0f, 118.0f}, {-190.0f, 0.0f}, defaultSkin.Kuyruk);
        gui.kuyrukUI->GetTransform().SetLocalRotation(90.0f);
        Picture(scene, preview.transform, "govde3", {0.5f, 0.5f}, {106.0f, 106.0f}, {-120.0f, 0.0f}, defaultSkin.Govde);
        Picture(scene, preview.transform, "govde2", {0.5f, 0.5f}, {106.0f, 106.0f}, {-60.0f, 0.0f}, defaultSkin.Govde);
        gui.govdeUI = &Picture(scene, preview.transform, "govdeUI", {0.5f, 0.5f}, {106.0f, 106.0f}, {0.0f, 0.0f}, defaultSkin.Govde);
        gui.boynuz1UI = &Picture(scene, preview.transform, "boynuz1UI", {0.5f, 0.5f}, {44.0f, 76.0f}, {120.0f, 38.0f}, defaultSkin.Boynuz);
        gui.boynuz1UI->GetTransform().SetLocalRotation(-80.0f);
        gui.boynuz2UI = &Picture(scene, preview.transform, "boynuz2UI", {0.5f, 0.5f}, {44.0f, 76.0f}, {120.0f, -38.0f}, defaultSkin.Boynuz);
        gui.boynuz2UI->GetTransform().SetLocalRotation(-100.0f);
        gui.kafaUI = &Picture(scene, preview.transform, "kafaUI", {0.5f, 0.5f}, {125.0f, 138.0f}, {75.0f, 0.0f}, defaultSkin.Kafa);
        gui.kafaUI->GetTransform().SetLocalRotation(-90.0f);

        // The name field.
        SceneObject& field = UiObject(scene, "NameField", &menu.transform);
        field.GetComponent<RectTransform>()->Anchor({0.5f, 0.42f}, {680.0f, 130.0f});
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

        Button& start = AddButton(scene, &menu.transform, "StartButton", {0.5f, 0.315f}, {600.0f, 190.0f},
                                  Color::Hex(0x35B96B), Color::Hex(0x1D6B3E), "开始游戏", 78.0f);
        out.startButton = &start;

        // Skins and boosters, with the boosters owned.
        skinsButton = &AddButton(scene, &menu.transform, "SkinsButton", {0.28f, 0.2f}, {380.0f, 140.0f},
                                 Color::Hex(0x3F7FB5), Color::Hex(0x1E4A70), "  皮肤", 54.0f);
        Picture(scene, skinsButton->GetTransform(), "Icon", {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f}, Art::Icon("skins", 90));
        boostersButton = &AddButton(scene, &menu.transform, "BoostersButton", {0.72f, 0.2f}, {380.0f, 140.0f},
                                    Color::Hex(0x7A5BC9), Color::Hex(0x44307A), "  道具", 54.0f);
        Picture(scene, boostersButton->GetTransform(), "Icon", {0.0f, 0.5f}, {90.0f, 90.0f}, {70.0f, 0.0f}, Art::Icon("boosters", 90));
        gui.ghostBoosterCountTxtInMain = &CountBadge(scene, boostersButton->GetTransform(), {1.0f, 1.0f}, {-20.0f, -10.0f}, "ghost");
        gui.growBoosterCountTxtInMain = &CountBadge(scene, boostersButton->GetTransform(), {1.0f, 1.0f}, {-110.0f, -10.0f}, "grow");

        // Video offers.
        freeCoinButton = &AddButton(scene, &menu.transform, "FreeCoinButton", {0.28f, 0.09f}, {380.0f, 120.0f},
                                    Color::Hex(0xF0A431), Color::Hex(0x9C5F0E), "  免费金币", 46.0f);
        Picture(scene, freeCoinButton->GetTransform(), "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {58.0f, 0.0f}, Art::Icon("video", 76));
        biggerStartButton = &AddButton(scene, &menu.transform, "CertainStartButton", {0.72f, 0.09f}, {380.0f, 120.0f},
                                       Color::Hex(0xF0A431), Color::Hex(0x9C5F0E), "  大体型开局", 46.0f);
        Picture(scene, biggerStartButton->GetTransform(), "Icon", {0.0f, 0.5f}, {76.0f, 76.0f}, {58.0f, 0.0f}, Art::Icon("video", 76));
        gui.videoButton = &biggerStartButton->Object();
    }

    Button* ghostButton = nullptr;
    Button* growButton = nullptr;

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
        // Booster buttons above the horn button: the icon under a clock-wise timer fill and the stock.
        struct Booster { const char* name; const char* icon; Color color; float x; UIImage** timer; UIText** count; Button** button; };
        const Booster boosters[] = {
            {"GhostBooster", "ghost", Color::Hex(0xB9A7FF), -320.0f, &gui.ghostBoosterTimeImage, &gui.ghostBoosterCountTxtInGame, &ghostButton},
            {"GrowBooster", "grow", Color::Hex(0x7DE07D), -140.0f, &gui.growBoosterTimeImage, &gui.growBoosterCountTxtInGame, &growButton}};
        for (const Booster& b : boosters) {
            SceneObject& back = UiObject(scene, b.name, &hud.transform);
            back.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.0f}, {160.0f, 160.0f}, {b.x, 490.0f});
            back.AddComponent<UIImage>().sprite = Art::Disc(160, Color{0.05f, 0.1f, 0.08f, 0.65f}, Color{1, 1, 1, 0.35f});
            SceneObject& fill = UiObject(scene, "Timer", &back.transform);
            fill.GetComponent<RectTransform>()->Stretch(10.0f);
            auto& fillImg = fill.AddComponent<UIImage>();
            fillImg.sprite = Art::Disc(140, b.color.WithAlpha(0.75f), b.color);
            fillImg.fillMethod = FillMethod::Radial360;
            fillImg.fillAmount = 0.0f;
            fillImg.raycastTarget = false;
            *b.timer = &fillImg;
            Picture(scene, back.transform, "Icon", {0.5f, 0.5f}, {90.0f, 90.0f}, {}, Art::Icon(b.icon, 90));
            SceneObject& badge = UiObject(scene, "Count", &back.transform);
            badge.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.0f}, {62.0f, 62.0f}, {-12.0f, 12.0f});
            auto& badgeImg = badge.AddComponent<UIImage>();
            badgeImg.sprite = Art::Disc(62, Color::Hex(0xE0484F), Color::White());
            badgeImg.raycastTarget = false;
            SceneObject& n = UiObject(scene, "Number", &badge.transform);
            n.GetComponent<RectTransform>()->Stretch();
            *b.count = &AddText(n, "1", 36.0f, TextAnchor::MiddleCenter, Color::White());
            (*b.count)->bold = true;
            *b.button = &back.AddComponent<Button>();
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
    SceneObject& revive = DimmedPopUp(scene, canvasObj.transform, "ResurgencePopUp", 0.62f);
    Button* reviveButton = nullptr;
    Button* declineButton = nullptr;
    {
        SceneObject& card = PopUpCard(scene, revive, 0.52f, {860.0f, 820.0f}, Color::Hex(0x1F3B30), Color::Hex(0x7FD19A),
                                      "再来一次？", 0.84f, 84.0f, Color::Hex(0xF6F2E4));
        SceneObject& body = UiObject(scene, "Text", &card.transform);
        body.GetComponent<RectTransform>()->Anchor({0.5f, 0.64f}, {740.0f, 180.0f});
        AddText(body, "看一段视频，带着本局最佳长度复活", 50.0f, TextAnchor::MiddleCenter, Color::Hex(0xDDE8DF));
        reviveButton = &AddButton(scene, &card.transform, "ReviveButton", {0.5f, 0.36f}, {600.0f, 170.0f},
                                  Color::Hex(0xF0A431), Color::Hex(0x9C5F0E), "看视频复活", 66.0f);
        declineButton = &AddButton(scene, &card.transform, "NoButton", {0.5f, 0.13f}, {460.0f, 120.0f},
                                   Color{0.3f, 0.36f, 0.34f, 1.0f}, Color{0.15f, 0.2f, 0.18f, 1.0f}, "不了，结束本局", 46.0f);
    }
    revive.SetActive(false);

    // End of a match: the statistics with the double-experience offer, over a dimmed field.
    SceneObject& stats = DimmedPopUp(scene, canvasObj.transform, "statisticsPopUp", 0.62f);
    Button* statsClose = nullptr;
    Button* doubleYes = nullptr;
    Button* doubleNo = nullptr;
    {
        SceneObject& card = PopUpCard(scene, stats, 0.5f, {900.0f, 1280.0f}, Color::Hex(0x1F3B30), Color::Hex(0x7FD19A),
                                      "本局结束", 0.92f, 80.0f, Color::Hex(0xF6F2E4));
        struct Row { const char* caption; UIText** value; float y; };
        const Row rows[] = {{"长度", &gui.yourScore, 0.79f},
                            {"吃掉", &gui.eatenMass, 0.70f},
                            {"击败", &gui.eatenEnemy, 0.61f},
                            {"存活", &gui.survivalTime, 0.52f}};
        for (const Row& r : rows) {
            SceneObject& row = UiObject(scene, r.caption, &card.transform);
            row.GetComponent<RectTransform>()->Anchor({0.5f, r.y}, {760.0f, 96.0f});
            row.AddComponent<UIImage>().sprite = Art::RoundedBox(760, 96, 40, Color{0, 0, 0, 0.25f}, Color{1, 1, 1, 0.08f}, 2.0f);
            SceneObject& c = UiObject(scene, "Caption", &row.transform);
            c.GetComponent<RectTransform>()->Anchor({0.0f, 0.5f}, {360.0f, 90.0f}, {40.0f, 0.0f});
            c.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
            AddText(c, r.caption, 48.0f, TextAnchor::MiddleLeft, Color::Hex(0xDDE8DF));
            SceneObject& v = UiObject(scene, "Value", &row.transform);
            v.GetComponent<RectTransform>()->Anchor({1.0f, 0.5f}, {360.0f, 90.0f}, {-40.0f, 0.0f});
            v.GetComponent<RectTransform>()->pivot = {1.0f, 0.5f};
            *r.value = &AddText(v, "0", 52.0f, TextAnchor::MiddleRight, Color::White());
            (*r.value)->bold = true;
        }
        // The offer.
        SceneObject& offer = UiObject(scene, "doubleXpPopup", &card.transform);
        offer.GetComponent<RectTransform>()->Anchor({0.5f, 0.24f}, {820.0f, 400.0f});
        offer.AddComponent<UIImage>().sprite = Art::RoundedBox(820, 400, 50, Color::Hex(0x2B5342), Color::Hex(0xF6C343), 4.0f);
        SceneObject& gained = UiObject(scene, "Earned", &offer.transform);
        gained.GetComponent<RectTransform>()->Anchor({0.5f, 0.8f}, {760.0f, 100.0f});
        gui.earnedXPTxtOnDoublePopup = &AddText(gained, "+0 经验", 64.0f, TextAnchor::MiddleCenter, Color::Hex(0x9FE3FF));
        gui.earnedXPTxtOnDoublePopup->bold = true;
        doubleYes = &OfferButton(scene, offer.transform, "YesDouble", {0.27f, 0.33f}, Color::Hex(0xF0A431),
                                 Color::Hex(0x9C5F0E), "看视频 双倍", gui.yesDoubleXpTxt);
        doubleNo = &OfferButton(scene, offer.transform, "NoDouble", {0.73f, 0.33f}, Color::Hex(0x35B96B),
                                Color::Hex(0x1D6B3E), "直接领取", gui.noDoubleXpTxt);
        gui.doubleXpPopup = &offer;
        statsClose = &AddButton(scene, &card.transform, "Close", {0.5f, 0.075f}, {460.0f, 130.0f}, Color::Hex(0x3F7FB5),
                                Color::Hex(0x1E4A70), "继续", 56.0f);
        gui.statisticsCloseButton = &statsClose->Object();
    }
    gui.statisticsPopUp = &stats;

    // The experience label that flies into the bar.
    SceneObject& flying = UiObject(scene, "earnedXpAnimGo", &canvasObj.transform);
    flying.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {700.0f, 140.0f});
    gui.earnedXpAnimText = &AddText(flying, "", 84.0f, TextAnchor::MiddleCenter, Color::Hex(0x9FE3FF));
    gui.earnedXpAnimText->bold = true;
    gui.earnedXpAnimText->outline = Color{0, 0, 0, 0.7f};
    gui.earnedXpAnimGo = &flying;
    flying.SetActive(false);

    // Level reached.
    SceneObject& levelUp = DimmedPopUp(scene, canvasObj.transform, "popUpxpLevelReached", 0.66f);
    Button* levelClose = nullptr;
    {
        SceneObject& card = PopUpCard(scene, levelUp, 0.52f, {860.0f, 1120.0f}, Color::Hex(0x24345A), Color::Hex(0xBFE6FF),
                                      "升级啦！", 0.91f, 84.0f, Color::Hex(0xF6F2E4));
        gui.xpLevelStarImage = &Picture(scene, card.transform, "Star", {0.5f, 0.7f}, {300.0f, 300.0f}, {}, Art::Star(300, Color::Hex(0xF6C343))).Object();
        gui.earnedSkinImage = &Picture(scene, card.transform, "EarnedSkin", {0.5f, 0.7f}, {240.0f, 264.0f}, {}, defaultSkin.Kafa);
        SceneObject& lvl = UiObject(scene, "Level", &card.transform);
        lvl.GetComponent<RectTransform>()->Anchor({0.5f, 0.7f}, {300.0f, 160.0f}, {0.0f, -6.0f});
        gui.reachedXpLevelText = &AddText(lvl, "2", 104.0f, TextAnchor::MiddleCenter, Color::White());
        gui.reachedXpLevelText->bold = true;
        gui.reachedXpLevelText->outline = Color{0.3f, 0.2f, 0.0f, 0.8f};
        // The reward.
        SceneObject& reward = UiObject(scene, "Reward", &card.transform);
        reward.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {420.0f, 100.0f});
        Picture(scene, reward.transform, "Coin", {0.0f, 0.5f}, {84.0f, 84.0f}, {60.0f, 0.0f}, Art::Icon("coin", 84));
        SceneObject& rv = UiObject(scene, "Value", &reward.transform);
        rv.GetComponent<RectTransform>()->Anchor({0.0f, 0.5f}, {260.0f, 100.0f}, {160.0f, 0.0f});
        rv.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        SceneObject& plus = UiObject(scene, "Plus", &reward.transform);
        plus.GetComponent<RectTransform>()->AnchorCentered({0.0f, 0.5f}, {40.0f, 100.0f}, {136.0f, 0.0f});
        AddText(plus, "+", 70.0f, TextAnchor::MiddleCenter, Color::Hex(0xFFE9A8)).bold = true;
        gui.rewordForNewXpLevelText = &AddText(rv, "50", 70.0f, TextAnchor::MiddleLeft, Color::Hex(0xFFE9A8));
        gui.rewordForNewXpLevelText->bold = true;
        // The way to the next veteran skin: a caption, its head and five pips.
        SceneObject& next = UiObject(scene, "nextSkinGos", &card.transform);
        next.GetComponent<RectTransform>()->Anchor({0.5f, 0.3f}, {760.0f, 240.0f});
        next.AddComponent<UIImage>().sprite = Art::RoundedBox(760, 240, 40, Color{0, 0, 0, 0.25f}, Color{1, 1, 1, 0.1f}, 2.0f);
        SceneObject& cap = UiObject(scene, "Caption", &next.transform);
        cap.GetComponent<RectTransform>()->Anchor({0.0f, 0.72f}, {260.0f, 70.0f}, {40.0f, 0.0f});
        cap.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        AddText(cap, "下个皮肤", 44.0f, TextAnchor::MiddleLeft, Color::Hex(0xDDE8DF));
        SceneObject& nl = UiObject(scene, "Level", &next.transform);
        nl.GetComponent<RectTransform>()->Anchor({0.0f, 0.72f}, {200.0f, 70.0f}, {300.0f, 0.0f});
        nl.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        gui.nextXPSkinText = &AddText(nl, "5", 50.0f, TextAnchor::MiddleLeft, Color::Hex(0xF6C343));
        gui.nextXPSkinText->bold = true;
        SceneObject& nlCap = UiObject(scene, "Suffix", &next.transform);
        nlCap.GetComponent<RectTransform>()->Anchor({0.0f, 0.72f}, {120.0f, 70.0f}, {380.0f, 0.0f});
        nlCap.GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
        AddText(nlCap, "级", 44.0f, TextAnchor::MiddleLeft, Color::Hex(0xDDE8DF));
        gui.newxtXpSkinImage = &Picture(scene, next.transform, "NextSkin", {1.0f, 0.5f}, {150.0f, 165.0f}, {-110.0f, 0.0f}, defaultSkin.Kafa);
        gui.newSkinProgresImages.clear();
        auto pip = Art::Disc(60, Color::White(), Color::White());
        for (int k = 0; k < 5; ++k)
            gui.newSkinProgresImages.push_back(
                &Picture(scene, next.transform, "Pip", {0.0f, 0.3f}, {52.0f, 52.0f}, {70.0f + 80.0f * static_cast<float>(k), 0.0f}, pip));
        gui.nextSkinGos = &next;
        levelClose = &AddButton(scene, &card.transform, "Close", {0.5f, 0.09f}, {460.0f, 140.0f}, Color::Hex(0x35B96B),
                                Color::Hex(0x1D6B3E), "好的", 60.0f);
        gui.closeBtnLevelReached = &levelClose->Object();
        // The coin burst.
        SceneObject& burst = UiObject(scene, "CoinBurst", &card.transform);
        burst.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {10.0f, 10.0f});
        auto& ps = burst.AddComponent<ParticleSystem>();
        ps.playOnAwake = false;
        ps.minSpeed = 500.0f;
        ps.maxSpeed = 1100.0f;
        ps.lifetime = 0.9f;
        auto coin = Art::Icon("coin", 70);
        for (int k = 0; k < 16; ++k) {
            SceneObject& c = UiObject(scene, "Coin", &burst.transform);
            c.GetComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {64.0f, 64.0f});
            auto& img = c.AddComponent<UIImage>();
            img.sprite = coin;
            img.raycastTarget = false;
            c.SetActive(false);
        }
        gui.coinParticleNewXpLevel = &ps;
    }
    gui.popUpxpLevelReached = &levelUp;
    levelUp.SetActive(false);

    // Coins earned with a video.
    SceneObject& coinPop = DimmedPopUp(scene, canvasObj.transform, "earndCoinPopUp", 0.6f);
    Button* coinPopClose = nullptr;
    {
        SceneObject& card = PopUpCard(scene, coinPop, 0.52f, {760.0f, 700.0f}, Color::Hex(0x3A2E12), Color::Hex(0xF6C343),
                                      "金币到账！", 0.82f, 80.0f, Color::Hex(0xFFE9A8));
        Picture(scene, card.transform, "Coin", {0.5f, 0.52f}, {200.0f, 200.0f}, {-70.0f, 0.0f}, Art::Icon("coin", 200));
        SceneObject& amount = UiObject(scene, "Amount", &card.transform);
        amount.GetComponent<RectTransform>()->Anchor({0.5f, 0.52f}, {240.0f, 120.0f}, {110.0f, 0.0f});
        AddText(amount, "+25", 84.0f, TextAnchor::MiddleCenter, Color::White()).bold = true;
        coinPopClose = &AddButton(scene, &card.transform, "Close", {0.5f, 0.15f}, {420.0f, 130.0f}, Color::Hex(0x35B96B),
                                  Color::Hex(0x1D6B3E), "好的", 58.0f);
    }
    gui.earndCoinPopUp = &coinPop;
    coinPopClose->AddListener([&coinPop] { coinPop.SetActive(false); });

    // The launch overlay, over everything for the first five seconds.
    SceneObject& launch = UiObject(scene, "loadingPanel", &canvasObj.transform);
    launch.GetComponent<RectTransform>()->Stretch();
    launch.AddComponent<UIImage>().sprite = Art::Backdrop(90, 160);
    {
        Picture(scene, launch.transform, "Emblem", {0.5f, 0.6f}, {420.0f, 420.0f}, {}, gui.logoArr[0]);
        SceneObject& name = UiObject(scene, "Title", &launch.transform);
        name.GetComponent<RectTransform>()->Anchor({0.5f, 0.46f}, {1000.0f, 170.0f});
        auto& t = AddText(name, "角蛇竞技场", 120.0f, TextAnchor::MiddleCenter, Color::Hex(0xF6F2E4));
        t.bold = true;
        SceneObject& loading = UiObject(scene, "Loading", &launch.transform);
        loading.GetComponent<RectTransform>()->Anchor({0.5f, 0.38f}, {800.0f, 80.0f});
        AddText(loading, "加载中…", 50.0f, TextAnchor::MiddleCenter, Color{1, 1, 1, 0.7f});
        SceneObject& notice = UiObject(scene, "healthHit", &launch.transform);
        notice.GetComponent<RectTransform>()->Anchor({0.5f, 0.13f}, {960.0f, 300.0f});
        AddText(notice,
                "健康游戏忠告\n抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n"
                "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
                36.0f, TextAnchor::MiddleCenter, Color{1, 1, 1, 0.75f});
        gui.healthHit = &notice;
    }
    gui.loadingPanel = &launch;

    gui.mainMenuPanel = &menu;
    gui.InGameMenuPanel = &hud;

    SceneObject& managerObj = scene.CreateObject("GameManager");
    auto& gm = managerObj.AddComponent<GameManager>();
    gm.myCamera = &camera;
    gm.nameCanvas = &nameCanvasObj.transform;
    gm.nameTxtPrefab = &labelT.Root();
    gm.aiPrefab = &headT.Root();
    gm.names = &names;
    gm.leaderboard = &board;
    gm.resurgencePopUp = &revive;
    gm.no_But = &declineButton->Object();
    board.leaderList = leaderList;
    names.nameText = out.nameField;

    out.startButton->AddListener([&gm] { gm.StartGame(false); });
    reviveButton->AddListener([&gm] { gm.OnResurgenceDeal(); });
    declineButton->AddListener([&gm] { gm.OnNoResurgenceDeal(); });
    doubleYes->AddListener([] {
        if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(3);
    });
    doubleNo->AddListener([] {
        if (XpManager::instance) XpManager::instance->CalculateXPlevel(false);
    });
    statsClose->AddListener([&gui] { gui.CloseStatistics(); });
    levelClose->AddListener([&gui] { gui.CloseLevelReached(); });
    freeCoinButton->AddListener([] {
        if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(1);
    });
    biggerStartButton->AddListener([] {
        if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(2);
    });
    socialButton->AddListener([&gui] { gui.OpenFace(); });
    ghostButton->AddListener([&gui] { gui.UseGhostBooster(); });
    growButton->AddListener([&gui] { gui.UseDoubleGrowBooster(); });
    // Their panels come with the skins, the boosters and the sound.
    skinsButton->AddListener([] { Log::Write("skins: the shop opens here"); });
    boostersButton->AddListener([] { Log::Write("boosters: the booster pop-up opens here"); });
    soundButton->AddListener([] { Log::Write("sound: the sound toggle switches here"); });
    out.doubleYesButton = doubleYes;
    out.doubleNoButton = doubleNo;
    out.statisticsCloseButton = statsClose;
    out.levelCloseButton = levelClose;
    out.reviveButton = reviveButton;
    out.declineButton = declineButton;

    out.gameManager = &gm;
    out.guiManager = &gui;
    out.headTemplate = &headT;
    return out;
}

}  // namespace hs
