// The rules that keep a screen whole at any window shape: the reference
// canvas fits the safe area, landscape placements, shrinking to fit, bleeding
// backdrops and columns that close up around hidden parts.

#include <gtest/gtest.h>

#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"

namespace hs {
namespace {

struct Shape {
    int width;
    int height;
};

class ShapeFixture : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        Screen::width = GetParam().width;
        Screen::height = GetParam().height;
        canvas.AddComponent<Canvas>();
    }
    void TearDown() override { Screen::ResetStatics(); }
    RectTransform& Element(Transform* parent = nullptr) {
        SceneObject& o = scene.CreateObject("e", parent ? parent : &canvas.transform);
        return o.AddComponent<RectTransform>();
    }
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
};

// The whole reference, turned with the window, lies inside the window less its margin.
TEST_P(ShapeFixture, TheReferenceFitsInsideTheSafeArea) {
    const float s = Screen::CanvasScale();
    const Screen::Area safe = Screen::SafeArea();
    const Vector2 ref = Screen::Reference();
    EXPECT_GE(safe.size.x + 1e-3f, ref.x);
    EXPECT_GE(safe.size.y + 1e-3f, ref.y);
    // ...and touches it along one side, so nothing is smaller than it has to be.
    EXPECT_TRUE(std::abs(safe.size.x - ref.x) < 0.5f || std::abs(safe.size.y - ref.y) < 0.5f);
    const float margin = Screen::SafeMarginPixels();
    EXPECT_GT(margin, 0.0f);
    EXPECT_NEAR(safe.origin.x * s, margin, 1e-3f);
    EXPECT_NEAR((safe.origin.x + safe.size.x) * s, static_cast<float>(Screen::width) - margin, 1e-2f);
    EXPECT_EQ(Screen::Landscape(), GetParam().width > GetParam().height);

    // A stretched element covers the safe area; a bleeding one the whole window.
    RectTransform& panel = Element();
    panel.Stretch();
    Rect r = panel.WorldRect();
    EXPECT_NEAR(r.x * s, margin, 1e-2f);
    EXPECT_NEAR((r.y + r.height) * s, static_cast<float>(Screen::height) - margin, 1e-2f);
    RectTransform& backdrop = Element();
    backdrop.Stretch();
    backdrop.bleed = true;
    Rect b = backdrop.WorldRect();
    EXPECT_NEAR(b.x, 0.0f, 1e-3f);
    EXPECT_NEAR(b.width * s, static_cast<float>(Screen::width), 1e-2f);
    EXPECT_NEAR(b.height * s, static_cast<float>(Screen::height), 1e-2f);

    // Pixels and canvas units go back and forth.
    Vector2 px{17.0f, 33.0f};
    Vector2 back = Screen::CanvasToPixel(Screen::PixelToCanvas(px));
    EXPECT_NEAR(back.x, px.x, 1e-3f);
    EXPECT_NEAR(back.y, px.y, 1e-3f);
}

// A card of the reference's size shrinks in any window that cannot hold it and
// keeps its size in one that can; two cards sharing a box shrink alike.
TEST_P(ShapeFixture, CardsShrinkToFitAndNeverGrow) {
    RectTransform& card = Element();
    card.AnchorCentered({0.5f, 0.5f}, {900.0f, 1300.0f}, {});
    card.shrinkToFit = true;
    card.fitMargin = 30.0f;
    RectTransform& small = Element();
    small.AnchorCentered({0.5f, 0.5f}, {400.0f, 300.0f}, {});
    small.shrinkToFit = true;
    small.fitMargin = 30.0f;
    small.fitBox = {900.0f, 1300.0f};
    RectTransform& child = Element(&card.Object().transform);
    child.Stretch();

    const Screen::Area safe = Screen::SafeArea();
    Rect r = card.WorldRect();
    EXPECT_LE(r.width, safe.size.x - 60.0f + 1e-2f);
    EXPECT_LE(r.height, safe.size.y - 60.0f + 1e-2f);
    EXPECT_LE(r.width, 900.0f + 1e-3f);
    const float scale = r.width / 900.0f;
    EXPECT_NEAR(r.height / 1300.0f, scale, 1e-4f);
    EXPECT_NEAR(small.WorldRect().width / 400.0f, scale, 1e-4f);
    EXPECT_NEAR(child.WorldRect().width, r.width, 1e-2f);
    EXPECT_NEAR(child.CanvasScale(), scale, 1e-4f);
    if (!Screen::Landscape()) EXPECT_FLOAT_EQ(scale, 1.0f);  // the reference holds it
    else EXPECT_LT(scale, 1.0f);
}

// The landscape placement is used exactly while the window is wider than tall,
// and moving an element moves it within the placement in use.
TEST_P(ShapeFixture, LandscapePlacementTakesOverInWideWindows) {
    RectTransform& group = Element();
    group.Anchor({0.5f, 0.5f}, {200.0f, 100.0f});
    group.landscape = RectTransform::Span({0.0f, 0.0f}, {0.5f, 1.0f});
    const Screen::Area safe = Screen::SafeArea();
    Rect r = group.WorldRect();
    if (Screen::Landscape()) {
        EXPECT_NEAR(r.x, safe.origin.x, 1e-2f);
        EXPECT_NEAR(r.width, safe.size.x * 0.5f, 1e-2f);
    } else {
        EXPECT_NEAR(r.width, 200.0f, 1e-3f);
        EXPECT_NEAR(r.Center().x, safe.origin.x + safe.size.x * 0.5f, 1e-2f);
    }
    group.SetPosition({300.0f, 400.0f});
    EXPECT_NEAR(group.Position().x, 300.0f, 1e-2f);
    EXPECT_NEAR(group.Position().y, 400.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShapeFixture,
                         ::testing::Values(Shape{540, 960}, Shape{960, 540}, Shape{1080, 2400}, Shape{320, 480},
                                           Shape{2400, 1080}, Shape{700, 720}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

// A column stacks its children from the top and closes up when one hides.
TEST(ColumnLayout, StacksActiveChildrenAndTakesTheirHeight) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& card = scene.CreateObject("card", &canvas.transform);
    auto& cardRect = card.AddComponent<RectTransform>();
    cardRect.AnchorCentered({0.5f, 0.5f}, {800.0f, 0.0f}, {});
    auto& column = card.AddComponent<ColumnLayout>();
    column.paddingTop = 40.0f;
    column.paddingBottom = 20.0f;
    column.spacing = 10.0f;
    RectTransform* parts[3];
    const float heights[3] = {100.0f, 300.0f, 50.0f};
    for (int i = 0; i < 3; ++i) {
        SceneObject& p = scene.CreateObject("part", &card.transform);
        parts[i] = &p.AddComponent<RectTransform>();
        parts[i]->AnchorCentered({0.5f, 0.5f}, {600.0f, heights[i]}, {});
    }
    EXPECT_FLOAT_EQ(column.Height(), 40.0f + 100.0f + 10.0f + 300.0f + 10.0f + 50.0f + 20.0f);
    Rect c = cardRect.WorldRect();
    EXPECT_FLOAT_EQ(c.height, column.Height());
    EXPECT_NEAR(parts[0]->WorldRect().y + 100.0f, c.y + c.height - 40.0f, 1e-2f);
    EXPECT_NEAR(parts[2]->WorldRect().y, c.y + 20.0f, 1e-2f);

    parts[1]->Object().SetActive(false);
    EXPECT_FLOAT_EQ(column.Height(), 40.0f + 100.0f + 10.0f + 50.0f + 20.0f);
    Rect shut = cardRect.WorldRect();
    EXPECT_NEAR(shut.Center().y, c.Center().y, 1e-2f);  // centred: it closes up from both ends
    const Rect last = parts[2]->WorldRect();
    EXPECT_NEAR(last.y + last.height + 10.0f, parts[0]->WorldRect().y, 1e-2f);
}

// A row lines its children up by sibling order; moving one to the front moves it in the row.
TEST(RowLayout, LinesChildrenUpBySiblingOrder) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& grid = scene.CreateObject("grid", &canvas.transform);
    auto& gridRect = grid.AddComponent<RectTransform>();
    gridRect.Anchor({0.0f, 0.5f}, {3 * 525.0f, 732.0f});
    grid.AddComponent<RowLayout>();
    RectTransform* tiles[3];
    for (auto& t : tiles) {
        SceneObject& o = scene.CreateObject("tile", &grid.transform);
        t = &o.AddComponent<RectTransform>();
        t->AnchorCentered({0.0f, 0.5f}, {525.0f, 732.0f}, {});
    }
    const float left = gridRect.WorldRect().x;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(tiles[i]->WorldRect().x, left + 525.0f * static_cast<float>(i), 1e-2f);
    EXPECT_NEAR(tiles[0]->WorldRect().Center().y, gridRect.WorldRect().Center().y, 1e-2f);
    tiles[2]->GetTransform().SetSiblingIndex(0);
    EXPECT_NEAR(tiles[2]->WorldRect().x, left, 1e-2f);
    EXPECT_NEAR(tiles[0]->WorldRect().x, left + 525.0f, 1e-2f);
    tiles[0]->Object().SetActive(false);  // a hidden child takes no room
    EXPECT_NEAR(tiles[1]->WorldRect().x, left + 525.0f, 1e-2f);
}

}  // namespace
}  // namespace hs
