#include "app/SkinSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/GameSession.h"
#include "platform/core/Camera.h"
#include "platform/core/Canvas.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Graphic.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/sdl/Screenshot.h"
#include "progression/SkinManager.h"
#include "scene/Art.h"
#include "scene/Palette.h"

namespace hs {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 8;
constexpr float kPixelsPerUnit = 70.0f;  // the sheet's zoom: a little closer than the field's
constexpr float kSpacing = 0.53f;        // segment spacing at scale 1, as on the field
constexpr int kSegments = 4;

struct Entry {
    Skin skin;
    std::string label;
};

// One drawn part of a snake heading +x, at `at` in its parent.
Transform& Part(Scene& scene, Transform* parent, const SpritePtr& sprite, Vector2 at, float degrees, float scale, int order) {
    SceneObject& o = scene.CreateObject(sprite ? sprite->name : "part", parent);
    o.transform.SetLocalPosition({at.x, at.y, 0.0f});
    o.transform.SetLocalRotation(degrees);
    o.transform.SetLocalScale(scale);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
    return o.transform;
}

// The snake as the field lays it out, in world sprites so the parts turn as
// on the field: the tail under the segments, each segment under the one in
// front, the head, and its two horns where the head template puts them
// (scene/SceneBuilder.cpp AddHorn).
void Snake(Scene& scene, Vector2 head, const Skin& skin) {
    const float tailScale = 1.0f - 0.04f * static_cast<float>(kSegments);
    float back = 0.0f;
    for (int i = 0; i < kSegments; ++i) {
        const float scale = 1.0f - 0.04f * static_cast<float>(i);
        back += kSpacing * scale;
        Part(scene, nullptr, skin.Govde, head - Vector2{back, 0.0f}, -90.0f, scale, 10 - i);
    }
    Part(scene, nullptr, skin.Kuyruk, head - Vector2{back + kSpacing * tailScale, 0.0f}, -90.0f, tailScale, 10 - kSegments);
    Transform& h = Part(scene, nullptr, skin.Kafa, head, -90.0f, 1.0f, 20);
    for (float side : {-1.0f, 1.0f}) Part(scene, &h, skin.Boynuz, {side * 0.27f, -0.06f}, side * -12.0f, 0.85f, 30);
}

}  // namespace

bool RenderSkinSheet(const std::string& assetFolder, int width, int height, const std::string& pngPath) {
    SessionOptions o;
    o.assetFolder = assetFolder;
    GameSession session(o);  // the catalogue, as the game makes it
    const SkinManager* shop = SkinManager::instance;
    if (!shop) return false;
    std::vector<Entry> entries{{shop->defaultSkin, "Default"}};
    for (size_t i = 0; i < shop->skins.size(); ++i) entries.push_back({shop->skins[i], "P" + std::to_string(i + 1)});
    for (size_t i = 0; i < shop->skinsVeteran.size(); ++i)
        entries.push_back({shop->skinsVeteran[i], "V" + std::to_string(i + 1) + "  (level " + std::to_string(5 * (i + 1)) + ")"});

    Scene sheet;
    // The camera looks at the sheet's pixels: one world unit is kPixelsPerUnit of them.
    SceneObject& camObj = sheet.CreateObject("SheetCamera");
    const Vector2 view{static_cast<float>(width) / kPixelsPerUnit, static_cast<float>(height) / kPixelsPerUnit};
    camObj.transform.SetPosition({view.x * 0.5f, view.y * 0.5f, -10.0f});
    auto& camera = camObj.AddComponent<Camera>();
    camera.orthographicSize = view.y * 0.5f;
    camera.background = Palette::CameraBackground;
    // The field's own floor under the snakes, to judge them against.
    SceneObject& ground = sheet.CreateObject("Ground");
    ground.transform.SetPosition({view.x * 0.5f, view.y * 0.5f, 0.0f});
    auto& floor = ground.AddComponent<SpriteRenderer>();
    floor.sprite = Art::GroundTile();
    floor.drawMode = SpriteDrawMode::Tiled;
    floor.size = view;
    floor.sortingOrder = -100;

    // Cells over the safe area the labels hang from, so each label sits under its snake.
    SceneObject& canvasObj = sheet.CreateObject("SkinSheet");
    canvasObj.AddComponent<Canvas>();
    canvasObj.AddComponent<RectTransform>().Stretch();
    const float margin = std::round(0.02f * static_cast<float>(std::min(width, height))) / kPixelsPerUnit;
    const Vector2 cell{(view.x - 2.0f * margin) / kColumns, (view.y - 2.0f * margin) / kRows};
    for (size_t k = 0; k < entries.size(); ++k) {
        const int col = static_cast<int>(k) % kColumns, row = static_cast<int>(k) / kColumns;
        const Vector2 corner{margin + cell.x * static_cast<float>(col), view.y - margin - cell.y * static_cast<float>(row + 1)};
        // the head's pivot, so that the snake from its tail to its snout is centred
        Snake(sheet, corner + Vector2{cell.x * 0.5f + 1.2f, cell.y * 0.6f}, entries[k].skin);
        SceneObject& label = sheet.CreateObject(entries[k].label, &canvasObj.transform);
        label.AddComponent<RectTransform>().SetSpan(
            {static_cast<float>(col) / kColumns, 1.0f - static_cast<float>(row + 1) / kRows},
            {static_cast<float>(col + 1) / kColumns, 1.0f - static_cast<float>(row + 1) / kRows + 0.3f / kRows});
        auto& text = label.AddComponent<UIText>();
        text.text = entries[k].label;
        text.fontSize = 28.0f;
        text.color = Palette::Label;
        text.outline = Palette::LabelOutline;
    }
    Camera* const was = Camera::main;
    Camera::main = &camera;
    const bool written = RenderScreenshot(sheet, width, height, pngPath);
    Camera::main = was;
    return written;
}

}  // namespace hs
