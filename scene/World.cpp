// The world the snakes roam: the camera over the middle of the field, the
// tiled floor with its striped border, and the templates the match copies
// its snakes, food, eggs, bursts and name labels from.

#include "platform/core/Camera.h"
#include "platform/core/Canvas.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SpriteRenderer.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"

namespace hs {

namespace {

constexpr int kEggOrder = 1;          // eggs lie under every snake
constexpr int kParticleOrder = 1100;  // eating bursts over everything
constexpr int kParticlesPerBurst = 10;
constexpr float kFieldSize = 100.0f;

// The striped border just outside 0..100, one strip a side.
void BuildBorder(SceneBuilder& b, Transform& ground) {
    const float bw = 0.5f;
    struct Strip { Vector2 center, size; };
    const Strip strips[] = {{{50.0f, -bw * 0.5f}, {kFieldSize + 2 * bw, bw}},
                            {{50.0f, kFieldSize + bw * 0.5f}, {kFieldSize + 2 * bw, bw}},
                            {{-bw * 0.5f, 50.0f}, {bw, kFieldSize}},
                            {{kFieldSize + bw * 0.5f, 50.0f}, {bw, kFieldSize}}};
    auto borderTile = Art::BorderTile();
    for (const Strip& s : strips) {
        SceneObject& o = b.scene.CreateObject("Border", &ground);
        o.transform.SetPosition(s.center);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = borderTile;
        r.drawMode = SpriteDrawMode::Tiled;
        r.size = s.size;
        r.sortingOrder = -99;
    }
}

Prefab& EggTemplate(SceneBuilder& b, std::string name, Color shell, Color speckle) {
    Prefab& t = b.NewTemplate(std::move(name));
    auto& r = t.Root().AddComponent<SpriteRenderer>();
    r.sprite = Art::Egg(shell, speckle);
    r.sortingOrder = kEggOrder;
    return t;
}

}  // namespace

void BuildWorld(SceneBuilder& b) {
    SceneObject& camObj = b.scene.CreateObject("Main Camera");
    camObj.transform.SetPosition({50.0f, 50.0f, -10.0f});
    auto& camera = camObj.AddComponent<Camera>();
    camera.orthographicSize = 9.0f;
    camera.background = Palette::CameraBackground;
    Camera::main = &camera;
    b.camera = &camera;

    SceneObject& ground = b.scene.CreateObject("Ground");
    ground.transform.SetPosition({kFieldSize * 0.5f, kFieldSize * 0.5f, 0.0f});
    auto& floor = ground.AddComponent<SpriteRenderer>();
    floor.sprite = Art::GroundTile();
    floor.drawMode = SpriteDrawMode::Tiled;
    floor.size = {kFieldSize, kFieldSize};
    floor.sortingOrder = -100;
    BuildBorder(b, ground.transform);
}

void BuildTemplates(SceneBuilder& b) {
    const Skin& skin = b.skinArt.defaultSkin;
    SceneTemplates& t = b.prefabs;
    // The snake head with its two horns, a body segment, food and ejected mass.
    // A snake under the ghost booster is drawn faint; its rim keeps it in sight.
    t.head = &b.NewTemplate("SnakeHead");
    auto& head = t.head->Root().AddComponent<SpriteRenderer>();
    head.sprite = skin.Kafa;
    head.translucentRim = Palette::GhostRim;
    AddHorn(*t.head, t.head->Root(), -1.0f, skin);
    AddHorn(*t.head, t.head->Root(), 1.0f, skin);
    t.bodyPart = &b.NewTemplate("BodyPart");
    auto& segment = t.bodyPart->Root().AddComponent<SpriteRenderer>();
    segment.sprite = skin.Govde;
    segment.translucentRim = Palette::GhostRim;
    t.eatable = &b.NewTemplate("Eatable");
    t.eatable->Root().AddComponent<SpriteRenderer>();
    t.ejectedMass = &b.NewTemplate("EjectedMass");
    t.ejectedMass->Root().AddComponent<SpriteRenderer>();

    // Eggs: a speckled cream egg and a blue one (three in four eggs are blue).
    t.egg1 = &EggTemplate(b, "Egg1", Palette::CreamEggShell, Palette::CreamEggSpeckle);
    t.egg4 = &EggTemplate(b, "Egg4", Palette::BlueEggShell, Palette::BlueEggSpeckle);

    // The eating burst: small glowing flecks that fly out and fade.
    t.eatBurst = &b.NewTemplate("EatBurst");
    auto& ps = t.eatBurst->Root().AddComponent<ParticleSystem>();
    ps.startScale = 1.0f;
    ps.sprite = Art::Fleck();
    ps.count = kParticlesPerBurst;
    ps.sortingOrder = kParticleOrder;

    // World canvas for the names: 1 canvas unit = 0.01 world units, and never
    // smaller than 14 pixels on a small window or a far camera.
    SceneObject& nameCanvasObj = b.scene.CreateObject("NameCanvas");
    auto& nameCanvas = nameCanvasObj.AddComponent<Canvas>();
    nameCanvas.mode = CanvasMode::World;
    nameCanvas.minTextPixels = 14.0f;
    nameCanvasObj.transform.SetLocalScale(0.01f);
    b.nameCanvas = &nameCanvasObj.transform;
    t.nameLabel = &b.NewTemplate("NameLabel");
    t.nameLabel->Root().AddComponent<RectTransform>().sizeDelta = {600.0f, 60.0f};
    auto& label = t.nameLabel->Root().AddComponent<UIText>();
    label.fontSize = 38.0f;
    label.richText = false;  // names are shown exactly as typed
    label.wrap = false;
    label.color = Palette::NameLabel;
    label.outline = Palette::LabelOutline;
}

}  // namespace hs
