/*
 * Draws scenes into memory through the SDL renderer and checks the pixels, the frame's counters or
 * the record of drawn elements. A table of small scenes with probed pixels covers placement,
 * order, fills, rims and masks; the later tests cover culling, text and recording. They all depend
 * on the static screen size and many on the static main camera, so these are set before drawing
 * and put back afterwards. A target has to exist before the renderer made on it and be flushed
 * before its pixels are read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Button.h"
#include "platform/core/Camera.h"
#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/RectMask.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"

namespace hs {
namespace {

constexpr unsigned kRed = 0xFF0000;
constexpr unsigned kBlue = 0x0000FF;
constexpr unsigned kGreen = 0x00FF00;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;  // the camera's background in every case

// A picture of one colour, or of two: the left half and the right half.
SpritePtr Solid(int w, int h, float ppu, Vector2 pivot, unsigned left, unsigned right) {
    auto image = std::make_shared<Image>(w, h);
    // Columns below w / 2 take the left colour: a 20-pixel picture has columns 0 to 9 in one
    // colour and 10 to 19 in the other.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->Set(x, y, Image::Pack(Color::Hex(x < w / 2 ? left : right)));
    auto s = std::make_shared<Sprite>();
    s->image = image;
    s->pixelsPerUnit = ppu;
    s->pivot = pivot;
    return s;
}

SpritePtr Solid(int w, int h, float ppu, Vector2 pivot, unsigned rgb) { return Solid(w, h, ppu, pivot, rgb, rgb); }

// Sprites join the scene in the order of these calls, which the cases with equal sorting orders
// rely on.
SpriteRenderer& AddSprite(Scene& scene, SpritePtr sprite, Vector3 at, int order = 0) {
    SceneObject& o = scene.CreateObject("sprite");
    o.transform.SetPosition(at);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = std::move(sprite);
    sr.sortingOrder = order;
    return sr;
}

Transform& AddCanvas(Scene& scene, int order = 0) {
    SceneObject& o = scene.CreateObject("canvas");
    o.AddComponent<Canvas>().sortingOrder = order;
    return o.transform;
}

// Anchored at the middle of its parent with no offset, so under a canvas it is centred on the
// screen until a case moves it.
SceneObject& AddElement(Scene& scene, Transform& parent, Vector2 size) {
    SceneObject& o = scene.CreateObject("element", &parent);
    o.AddComponent<RectTransform>().Anchor({0.5f, 0.5f}, size);
    return o;
}

UIImage& AddImage(Scene& scene, Transform& parent, Vector2 size, unsigned rgb) {
    auto& image = AddElement(scene, parent, size).AddComponent<UIImage>();
    image.color = Color::Hex(rgb);
    return image;
}

// A pixel counted from the top left with y downwards, while world y goes up: a sprite two units
// above the origin is found near y = 60, not 140.
struct Probe {
    int x;
    int y;
    unsigned rgb;
};

// One scene and what it must look like: build fills a scene that already has its camera, and the
// probes name pixels inside and just outside the shapes.
struct Case {
    const char* name;
    int width;
    int height;
    std::function<void(Scene&)> build;
    std::vector<Probe> probes;
};

// World cases: a 100 x 200 picture, the camera at the origin with a size of
// 5, so 20 pixels to a world unit and the origin at pixel (50, 100).
// Screen cases: 108 x 192 pixels, one pixel to 10 canvas units.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"pivot_bottom_left", 100, 200,
         [](Scene& s) { AddSprite(s, Solid(20, 20, 20, {0, 0}, kRed), {1, 2}); },
         {{80, 50, kRed}, {65, 50, kBlack}, {80, 65, kBlack}, {80, 35, kBlack}}},
        {"pivot_centre", 100, 200,
         [](Scene& s) { AddSprite(s, Solid(40, 20, 20, {0.5f, 0.5f}, kRed), {0, 0}); },
         {{50, 100, kRed}, {32, 100, kRed}, {50, 115, kBlack}, {25, 100, kBlack}}},
        {"quarter_turn_is_counter_clockwise", 100, 200,
         [](Scene& s) {
             // Two units long with its pivot at the left end. Turned counter-clockwise it stands
             // up from pixel (50, 100) to y = 60, so the probe at y = 70 is red; a clockwise turn
             // would light y = 125 instead.
             auto& sr = AddSprite(s, Solid(40, 20, 20, {0, 0.5f}, kRed), {0, 0});
             sr.Object().transform.SetLocalRotation(90.0f);
         },
         {{50, 70, kRed}, {80, 100, kBlack}, {50, 125, kBlack}}},
        {"scale_grows_the_sprite", 100, 200,
         [](Scene& s) {
             // One unit is 20 pixels, three times that is 60, from x = 20 to 80. The probes at 25
             // and 75 fall inside and the one at 85 outside.
             auto& sr = AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {0, 0});
             sr.Object().transform.SetLocalScale(3.0f);
         },
         {{50 - 25, 100, kRed}, {50 + 25, 100 - 25, kRed}, {50 + 35, 100, kBlack}}},
        {"camera_position_moves_the_view", 100, 200,
         [](Scene& s) {
             // The view is centred on (10, -3), so the red sprite is in the middle. The blue one
             // at the origin lies 200 pixels to the left of it, out of the picture; the probe at
             // (50, 40) would find it if only the height had moved.
             Camera::main->GetTransform().SetPosition({10, -3, 0});
             AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {10, -3});
             AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kBlue), {0, 0});
         },
         {{50, 100, kRed}, {50, 40, kBlack}}},
        {"colour_multiplies", 100, 200,
         [](Scene& s) { AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kWhite), {0, 0}).color = Color::Hex(kGreen); },
         {{50, 100, kGreen}}},
        {"alpha_blends_over_the_background", 100, 200,
         [](Scene& s) { AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kWhite), {0, 0}).color = {1, 1, 1, 0.5f}; },
         {{50, 100, 0x808080}}},
        {"higher_sorting_order_on_top", 100, 200,
         [](Scene& s) {
             // The red sprite joins first but has the higher order, so joining order alone would
             // put blue on top.
             AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {0, 0}, 5);
             AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kBlue), {0, 0}, 1);
         },
         {{50, 100, kRed}}},
        {"burst_flecks_drawn_at_their_place_by_sorting_order", 100, 200,
         [](Scene& s) {
             // Blue covers x from 30 to 70 and y from 80 to 120, and the burst sits on its top
             // right corner at (70, 80). The probe at (67, 83) lies in both and must be red, as 5
             // goes over 1.
             AddSprite(s, Solid(40, 40, 20, {0.5f, 0.5f}, kBlue), {0, 0}, 1);
             SceneObject& o = s.CreateObject("burst");
             o.transform.SetPosition({1, 1, 0});
             auto& burst = o.AddComponent<ParticleSystem>();
             burst.sprite = Solid(10, 10, 20, {0.5f, 0.5f}, kRed);
             burst.count = 3;
             burst.minSpeed = burst.maxSpeed = 0.0f;  // all three stay on the burst's point
             burst.sortingOrder = 5;
             burst.Play();
             AddSprite(s, Solid(10, 10, 20, {0.5f, 0.5f}, kGreen), {-1, -1}, 9);
         },
         {{70, 80, kRed}, {67, 83, kRed}, {60, 100, kBlue}, {30, 120, kGreen}, {80, 80, kBlack}}},
        {"equal_orders_keep_joining_order", 100, 200,
         [](Scene& s) {
             // Red and blue share order 2, so the later one, blue, is on top. Green joins last of
             // all but has the lower order and stays beneath them.
             AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {0, 0}, 2);
             AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kBlue), {0, 0}, 2);
             AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kGreen), {0, 0}, 1);
         },
         {{50, 100, kBlue}}},
        {"equal_orders_keep_joining_order_among_many", 100, 200,
         [](Scene& s) {
             // Enough renderers that an unstable sort would shuffle the equal ones.
             for (int i = 0; i < 60; ++i) {
                 const bool front = i % 2 == 0;
                 // Number 58 is the last with the front order, so it alone is blue and must end up
                 // on top. Number 59 joins after it, but with the lower order.
                 const unsigned rgb = i == 58 ? kBlue : (front ? kRed : kGreen);
                 AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, rgb), {0, 0}, front ? 3 : 1);
             }
         },
         {{50, 100, kBlue}}},
        // A see-through sprite with a rim colour keeps an opaque outline two
        // pixels deep (a 20-pixel picture's rim) over its faint inside.
        {"see_through_sprite_keeps_its_rim", 100, 200,
         [](Scene& s) {
             // The sprite covers x from 40 to 59. The rim lies within that, so 40, 41 and 59 are
             // red and 38 stays black, while the inside is white at 0.35 over black: 0.35 * 255 is
             // about 89, or 0x59.
             auto& sr = AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kWhite), {0, 0});
             sr.color = {1, 1, 1, 0.35f};
             sr.translucentRim = Color::Hex(kRed);
         },
         {{40, 100, kRed}, {41, 100, kRed}, {59, 100, kRed}, {50, 90, kRed}, {50, 100, 0x595959}, {38, 100, kBlack}}},
        {"opaque_sprite_draws_no_rim", 100, 200,
         [](Scene& s) { AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kWhite), {0, 0}).translucentRim = Color::Hex(kRed); },
         {{40, 100, kWhite}, {50, 100, kWhite}}},
        {"see_through_sprite_without_rim_colour", 100, 200,
         [](Scene& s) { AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kWhite), {0, 0}).color = {1, 1, 1, 0.35f}; },
         {{40, 100, 0x595959}, {50, 100, 0x595959}}},
        {"rim_turns_with_its_sprite", 100, 200,
         [](Scene& s) {
             // After the turn it covers x from 40 to 60 and y from 80 to 120, so the probes at y =
             // 81 and 118 find the rim at its new ends.
             auto& sr = AddSprite(s, Solid(40, 20, 20, {0.5f, 0.5f}, kWhite), {0, 0});
             sr.Object().transform.SetLocalRotation(90.0f);  // now 20 wide and 40 tall
             sr.color = {1, 1, 1, 0.35f};
             sr.translucentRim = Color::Hex(kRed);
         },
         {{40, 100, kRed}, {50, 81, kRed}, {50, 118, kRed}, {50, 100, 0x595959}, {30, 100, kBlack}}},
        {"inactive_parent_hides", 100, 200,
         [](Scene& s) {
             // The sprite's own object stays active; it is hidden through its parent alone.
             SceneObject& parent = s.CreateObject("parent");
             auto& sr = AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {0, 0});
             sr.Object().transform.SetParent(&parent.transform);
             parent.SetActive(false);
         },
         {{50, 100, kBlack}}},
        {"tiled_repeats_over_its_area", 100, 200,
         [](Scene& s) {
             // The area runs from pixel 10 to 90 in tiles of 20, each red and then blue: 15 is in
             // the first red half, 25 in the first blue one and 85 in the last blue one.
             auto& sr = AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kRed, kBlue), {0, 0});
             sr.drawMode = SpriteDrawMode::Tiled;
             sr.size = {4, 4};  // tiles of one unit from -2 to 2
         },
         {{15, 100, kRed}, {25, 100, kBlue}, {55, 70, kRed}, {85, 130, kBlue}, {5, 100, kBlack}, {50, 145, kBlack}}},
        {"tiled_cuts_the_last_tile", 100, 200,
         [](Scene& s) {
             // The area runs from pixel 25 to 75. Whole tiles start at 25 and 45; the third starts
             // at 65 and is cut after its red half, so 72 is red and 77 is black.
             auto& sr = AddSprite(s, Solid(20, 20, 20, {0.5f, 0.5f}, kRed, kBlue), {0, 0});
             sr.drawMode = SpriteDrawMode::Tiled;
             sr.size = {2.5f, 1};  // tiles start at -1.25; the third keeps its left half
         },
         {{27, 100, kRed}, {72, 100, kRed}, {77, 100, kBlack}}},
        {"ui_plain_rectangle", 108, 192,
         [](Scene& s) { AddImage(s, AddCanvas(s), {400, 400}, kRed); },
         {{54, 96, kRed}, {36, 96, kRed}, {30, 96, kBlack}, {54, 120, kBlack}}},
        {"ui_horizontal_fill_keeps_the_left", 108, 192,
         [](Scene& s) {
             // Centred on x = 54, the image reaches about 40 pixels to either side. Half of it,
             // kept from the left, ends in the middle: 50 is red and 60 is black.
             auto& im = AddImage(s, AddCanvas(s), {800, 400}, kRed);
             im.fillMethod = FillMethod::Horizontal;
             im.fillAmount = 0.5f;
         },
         {{20, 96, kRed}, {50, 96, kRed}, {60, 96, kBlack}, {90, 96, kBlack}}},
        {"ui_vertical_fill_keeps_the_bottom", 108, 192,
         [](Scene& s) {
             // The image is close to 80 pixels tall, so a quarter is nearly 20, measured up from
             // its lower edge near y = 135. That puts 118 inside the fill and 110 above it.
             auto& im = AddImage(s, AddCanvas(s), {400, 800}, kRed);
             im.fillMethod = FillMethod::Vertical;
             im.fillAmount = 0.25f;
         },
         {{54, 130, kRed}, {54, 118, kRed}, {54, 110, kBlack}, {54, 60, kBlack}}},
        {"ui_radial_quarter_is_top_right", 108, 192,
         [](Scene& s) {
             // Together with the next case this fixes the direction: the fill starts at the top
             // and goes clockwise, so a quarter is the top right and the top left is filled last.
             auto& im = AddImage(s, AddCanvas(s), {800, 800}, kRed);
             im.fillMethod = FillMethod::Radial360;
             im.fillAmount = 0.25f;
         },
         {{74, 76, kRed}, {34, 76, kBlack}, {74, 116, kBlack}, {34, 116, kBlack}}},
        {"ui_radial_three_quarters_leaves_top_left", 108, 192,
         [](Scene& s) {
             auto& im = AddImage(s, AddCanvas(s), {800, 800}, kRed);
             // A white sprite leaves the image's red unchanged, so this case also runs the radial
             // fill with a picture, where the one before has none.
             im.sprite = Solid(8, 8, 100, {0.5f, 0.5f}, kWhite);
             im.fillMethod = FillMethod::Radial360;
             im.fillAmount = 0.75f;
         },
         {{74, 76, kRed}, {74, 116, kRed}, {34, 116, kRed}, {34, 76, kBlack}}},
        {"ui_sprite_keeps_its_aspect", 108, 192,
         [](Scene& s) {
             // A 2:1 picture in a square box keeps the full width and takes half the height, about
             // 19 pixels around y = 96. The probes at 84 and 108 are inside the box but outside
             // the picture.
             auto& im = AddImage(s, AddCanvas(s), {400, 400}, kWhite);
             im.sprite = Solid(20, 10, 100, {0.5f, 0.5f}, kBlue);
             im.preserveAspect = true;
         },
         {{54, 96, kBlue}, {36, 96, kBlue}, {54, 84, kBlack}, {54, 108, kBlack}}},
        {"ui_button_tint_reaches_children", 108, 192,
         [](Scene& s) {
             // The button has no image of its own, so the colour comes from the tint handed down
             // to its child: 0.55 * 0.7 * 255 is about 98, or 0x62, over black.
             SceneObject& button = AddElement(s, AddCanvas(s), {400, 400});
             button.AddComponent<Button>().interactable = false;  // disabled: 0.55 grey at 0.7 alpha
             AddImage(s, button.transform, {400, 400}, kWhite);
         },
         {{54, 96, 0x626262}}},
        {"ui_canvas_group_fades", 108, 192,
         [](Scene& s) {
             Transform& canvas = AddCanvas(s);
             SceneObject& group = AddElement(s, canvas, {400, 400});
             group.AddComponent<CanvasGroup>().alpha = 0.5f;
             AddImage(s, group.transform, {400, 400}, kWhite);
         },
         {{54, 96, 0x808080}}},
        {"ui_canvases_in_sorting_order", 108, 192,
         [](Scene& s) {
             // The canvas with the higher order is made first, so joining order alone would put
             // blue on top.
             AddImage(s, AddCanvas(s, 2), {400, 400}, kRed);
             AddImage(s, AddCanvas(s, 1), {400, 400}, kBlue);
         },
         {{54, 96, kRed}}},
        // A mask 400 units square in the middle (about 38 pixels): a wide
        // picture under it shows only inside it; a sibling after the mask is
        // drawn whole again.
        {"ui_mask_clips_its_branch", 108, 192,
         [](Scene& s) {
             Transform& canvas = AddCanvas(s);
             SceneObject& mask = AddElement(s, canvas, {400, 400});
             mask.AddComponent<RectMask>();
             AddImage(s, mask.transform, {1000, 200}, kRed);
             AddImage(s, canvas, {1000, 100}, kBlue).Object().GetComponent<RectTransform>()->anchoredPosition = {0, -600};
         },
         {{54, 96, kRed}, {40, 96, kRed}, {68, 96, kRed}, {28, 96, kBlack}, {80, 96, kBlack}, {10, 154, kBlue},
          {98, 154, kBlue}}},
        // A mask inside a mask keeps what both show: the outer in the middle,
        // the inner half a mask to the right.
        {"ui_nested_masks_intersect", 108, 192,
         [](Scene& s) {
             SceneObject& outer = AddElement(s, AddCanvas(s), {400, 400});
             outer.AddComponent<RectMask>();
             SceneObject& inner = AddElement(s, outer.transform, {400, 400});
             // Moves the inner mask about 19 pixels to the right, so the two share x from about 54
             // to 73. The probe at 64 is in both, 44 only in the outer and 84 only in the inner.
             inner.GetComponent<RectTransform>()->anchoredPosition = {200, 0};
             inner.AddComponent<RectMask>();
             AddImage(s, inner.transform, {1000, 1000}, kRed);
         },
         {{64, 96, kRed}, {64, 86, kRed}, {44, 96, kBlack}, {84, 96, kBlack}, {64, 70, kBlack}, {64, 122, kBlack}}},
        {"ui_over_the_world", 108, 192,
         [](Scene& s) {
             // The sprite is 20 units wide in a view 10 units high, so it fills the picture, and
             // its order is far above the canvas's. The interface still has to cover it.
             AddImage(s, AddCanvas(s, -5), {400, 400}, kRed);
             AddSprite(s, Solid(20, 20, 1, {0.5f, 0.5f}, kBlue), {0, 0}, 100);
         },
         {{54, 96, kRed}}},
    };
    return cases;
}

class SdlRendererPixels : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        m_oldWidth = Screen::width;
        m_oldHeight = Screen::height;
    }
    void TearDown() override {
        Screen::width = m_oldWidth;
        Screen::height = m_oldHeight;
        // The camera belongs to the scene inside the test body, which is gone by now, so the
        // static pointer must not be kept.
        Camera::main = nullptr;
    }
    int m_oldWidth = 0;
    int m_oldHeight = 0;
};

TEST_P(SdlRendererPixels, DrawsWhereTheSceneSays) {
    const Case& c = GetParam();
    Scene scene;
    SceneObject& camera = scene.CreateObject("camera");
    Camera& cam = camera.AddComponent<Camera>();
    cam.orthographicSize = 5.0f;
    cam.background = Color::Black();
    Camera::main = &cam;
    // Built after the main camera is set, because a case may move that camera.
    c.build(scene);

    SoftwareTarget target(c.width, c.height);
    ASSERT_TRUE(target.Ok()) << target.Error();
    // The renderer lays the scene out by the static screen size, so it has to match the target for
    // the probes to be at the right pixels.
    Screen::width = c.width;
    Screen::height = c.height;
    SdlRenderer renderer(target.Renderer());
    renderer.Draw(scene);
    target.Flush();

    for (const Probe& p : c.probes) {
        const Color want = Color::Hex(p.rgb);
        const Color got = Image::Unpack(target.Pixel(p.x, p.y));
        // Ten steps out of 255 for each channel leave room for rounding when colours are blended.
        const float tolerance = 10.0f / 255.0f;
        EXPECT_NEAR(got.r, want.r, tolerance) << "red at (" << p.x << ", " << p.y << ")";
        EXPECT_NEAR(got.g, want.g, tolerance) << "green at (" << p.x << ", " << p.y << ")";
        EXPECT_NEAR(got.b, want.b, tolerance) << "blue at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SdlRendererPixels, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(SdlRendererCulling, LeavesOutSpritesOffTheView) {
    Scene scene;
    SceneObject& camera = scene.CreateObject("camera");
    Camera& cam = camera.AddComponent<Camera>();
    Camera::main = &cam;
    AddSprite(scene, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {0, 0});
    // One sprite is far off to the side and the next far below, so both directions of the view are
    // tested; the first, in the middle, is the one counted as drawn.
    AddSprite(scene, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {40, 0});
    AddSprite(scene, Solid(20, 20, 20, {0.5f, 0.5f}, kRed), {0, -40});
    const int oldW = Screen::width;
    const int oldH = Screen::height;
    Screen::width = 100;
    Screen::height = 200;
    SoftwareTarget target(100, 200);
    ASSERT_TRUE(target.Ok()) << target.Error();
    SdlRenderer renderer(target.Renderer());
    renderer.Draw(scene);
    EXPECT_EQ(renderer.LastFrame().sprites, 1);
    EXPECT_EQ(renderer.LastFrame().culled, 2);
    Screen::width = oldW;
    Screen::height = oldH;
    Camera::main = nullptr;
}

// A scene with a camera over the origin (20 pixels to a world unit on the
// 100 x 200 target) and a way to draw it and read what was drawn.
class SdlRendererScene : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldWidth = Screen::width;
        m_oldHeight = Screen::height;
        Screen::width = kWidth;
        Screen::height = kHeight;
        Camera& cam = scene.CreateObject("camera").AddComponent<Camera>();
        cam.orthographicSize = 5.0f;
        cam.background = Color::Black();
        Camera::main = &cam;
        ASSERT_TRUE(target.Ok()) << target.Error();
    }
    void TearDown() override {
        Screen::width = m_oldWidth;
        Screen::height = m_oldHeight;
        Camera::main = nullptr;
    }
    std::vector<uint32_t> Draw() {
        renderer.Draw(scene);
        target.Flush();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(target.Pixel(x, y) & 0xFFFFFFu);
        return pixels;
    }
    // Counts the pixels whose colour satisfies the given test.
    static int Count(const std::vector<uint32_t>& pixels, const std::function<bool(Color)>& keep) {
        int n = 0;
        for (uint32_t p : pixels) n += keep(Image::Unpack(p)) ? 1 : 0;
        return n;
    }
    // Rows holding a lit pixel: the height of what a label drew.
    static int LitRows(const std::vector<uint32_t>& pixels) {
        int rows = 0;
        // The pixels are stored row by row from the top, so a pixel is found at y * kWidth + x. A
        // row is left at its first lit pixel.
        for (int y = 0; y < kHeight; ++y) {
            bool lit = false;
            for (int x = 0; x < kWidth && !lit; ++x)
                lit = Image::Unpack(pixels[static_cast<size_t>(y * kWidth + x)]).g > 0.5f;
            rows += lit ? 1 : 0;
        }
        return rows;
    }
    // A world canvas at the names' scale (a canvas unit is 0.01 world units)
    // with one white label at the origin.
    UIText& WorldLabel(float fontSize, float minTextPixels) {
        // Each call makes a new canvas with its label, and both stay in the scene, so a case that
        // draws several labels hides each one after its picture. A minimum of 0 leaves labels at
        // their own size.
        SceneObject& canvasObj = scene.CreateObject("names");
        auto& canvas = canvasObj.AddComponent<Canvas>();
        canvas.mode = CanvasMode::World;
        canvas.minTextPixels = minTextPixels;
        canvasObj.transform.SetLocalScale(0.01f);
        SceneObject& label = scene.CreateObject("label", &canvasObj.transform);
        auto& text = label.AddComponent<UIText>();
        text.text = "HH";
        text.fontSize = fontSize;
        text.richText = false;
        text.wrap = false;
        return text;
    }

    static constexpr int kWidth = 100;
    static constexpr int kHeight = 200;
    // Declared so that the target exists when the renderer is made from it and goes after the
    // renderer on the way out.
    Scene scene;
    SoftwareTarget target{kWidth, kHeight};
    SdlRenderer renderer{target.Renderer()};

private:
    int m_oldWidth = 0;
    int m_oldHeight = 0;
};

using SdlRendererRim = SdlRendererScene;

// The rim costs nothing until a sprite is drawn see-through on screen, and
// is painted and uploaded once however often it is drawn.
TEST_F(SdlRendererRim, IsPaintedOnceAndOnlyForASeeThroughSpriteOnScreen) {
    SpritePtr picture = Solid(20, 20, 20, {0.5f, 0.5f}, kWhite);
    auto& sr = AddSprite(scene, picture, {0, 0});
    sr.translucentRim = Color::Hex(kRed);
    // See-through with a rim colour, but 40 units off to the side. With the opaque sprite in view,
    // each of the two lacks one of the conditions for a rim.
    auto& far = AddSprite(scene, Solid(20, 20, 20, {0.5f, 0.5f}, kWhite), {40, 0});
    far.translucentRim = Color::Hex(kRed);
    far.color = {1, 1, 1, 0.35f};

    Draw();
    EXPECT_EQ(renderer.LastFrame().rims, 0);
    EXPECT_FALSE(picture->Rim()->Painted()) << "an opaque sprite needs no rim";
    EXPECT_FALSE(far.sprite->Rim()->Painted()) << "a sprite off the view is not drawn, nor its rim";
    // Taken after the first draw, so the picture's own texture is already in the count and the
    // rim's is the one that gets added.
    const size_t textures = renderer.Images().Count();

    sr.color = {1, 1, 1, 0.35f};
    Draw();
    EXPECT_EQ(renderer.LastFrame().rims, 1);
    EXPECT_EQ(renderer.LastFrame().sprites, 1) << "the rim is part of its sprite, not another one";
    EXPECT_TRUE(picture->Rim()->Painted());
    EXPECT_EQ(renderer.Images().Count(), textures + 1) << "one texture more: the rim";
    const long long uploads = renderer.Images().UploadCount();
    Draw();
    Draw();
    EXPECT_EQ(renderer.LastFrame().rims, 1);
    EXPECT_EQ(renderer.Images().UploadCount(), uploads) << "the rim is painted and uploaded once";
    EXPECT_FALSE(far.sprite->Rim()->Painted());
}

using SdlRendererWorldText = SdlRendererScene;

// A name label at 0.01 world units a canvas unit is 38 * 0.01 * 20 = 7.6
// pixels here; the canvas's minimum draws it as a 14-pixel label would be,
// and leaves labels already larger alone.
TEST_F(SdlRendererWorldText, KeepsLabelsOfAWorldCanvasAtTheirMinimumSize) {
    if (!renderer.Text().HasFonts()) GTEST_SKIP() << "no fonts on this machine";
    struct Label {
        float fontSize;
        float minTextPixels;
    };
    auto drawLabel = [&](Label l) {
        UIText& text = WorldLabel(l.fontSize, l.minTextPixels);
        std::vector<uint32_t> pixels = Draw();
        // Hidden once it is drawn, so the next picture holds just its own label and whole pictures
        // can be compared.
        text.Object().SetActive(false);
        return pixels;
    };
    const std::vector<uint32_t> shrunk = drawLabel({38.0f, 0.0f});
    const std::vector<uint32_t> kept = drawLabel({38.0f, 14.0f});
    const std::vector<uint32_t> native = drawLabel({70.0f, 0.0f});  // 70 * 0.01 * 20 = 14 pixels
    const std::vector<uint32_t> large = drawLabel({100.0f, 0.0f});
    const std::vector<uint32_t> largeWithMinimum = drawLabel({100.0f, 14.0f});
    ASSERT_GT(LitRows(shrunk), 0);
    // Compares the pictures pixel by pixel, so place and letter shapes have to agree and not
    // merely the height.
    EXPECT_TRUE(kept == native) << "the minimum draws the label as a 14-pixel one";
    EXPECT_GT(LitRows(kept), LitRows(shrunk) + 2);
    EXPECT_TRUE(large == largeWithMinimum) << "a label above the minimum keeps its size";
    EXPECT_GT(LitRows(large), LitRows(kept));
}

// World canvases are drawn before the screen canvases: the interface covers
// the names over the field, whatever the sorting orders say.
TEST_F(SdlRendererWorldText, ScreenCanvasesCoverWorldLabels) {
    if (!renderer.Text().HasFonts()) GTEST_SKIP() << "no fonts on this machine";
    UIText& label = WorldLabel(200.0f, 0.0f);
    label.color = Color::Hex(kGreen);
    // Gives the label's canvas the higher order, 50 against -50, so sorting orders alone would
    // leave the label on top.
    label.GetTransform().Parent()->Object().GetComponent<Canvas>()->sortingOrder = 50;
    UIImage& cover = AddImage(scene, AddCanvas(scene, -50), {4000, 4000}, kBlue);
    auto green = [](Color c) { return c.g > 0.5f; };

    // Drawn first without the cover: finding no green afterwards proves nothing unless the label
    // is known to show.
    cover.Object().SetActive(false);
    ASSERT_GT(Count(Draw(), green), 30) << "the label must show when nothing covers it";
    cover.Object().SetActive(true);
    const std::vector<uint32_t> covered = Draw();
    EXPECT_EQ(Count(covered, green), 0);
    EXPECT_EQ(Count(covered, [](Color c) { return c.b > 0.9f; }), kWidth * kHeight);
}

TEST(SdlRendererText, DrawsALabelInsideItsRectangle) {
    Scene scene;
    Transform& canvas = AddCanvas(scene);
    SceneObject& label = AddElement(scene, canvas, {800, 300});
    auto& text = label.AddComponent<UIText>();
    text.text = "Score 分数";
    text.fontSize = 120;
    const int oldW = Screen::width;
    const int oldH = Screen::height;
    Screen::width = 108;
    Screen::height = 192;
    SoftwareTarget target(108, 192);
    ASSERT_TRUE(target.Ok()) << target.Error();
    SdlRenderer renderer(target.Renderer());
    if (!renderer.Text().HasFonts()) GTEST_SKIP() << "no fonts on this machine";
    renderer.Draw(scene);
    target.Flush();
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 108; ++x) {
            // Faint pixels at the edges of the letters are not counted on either side.
            if (Image::Unpack(target.Pixel(x, y)).r < 0.5f) continue;
            const bool inRect = x >= 14 && x < 94 && y >= 81 && y < 111;  // 800 x 300 units about the centre
            ++(inRect ? inside : outside);
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    Screen::width = oldW;
    Screen::height = oldH;
}

// A label that fits itself, as the renderer draws it: the size it was laid
// out at and where its block went in its 400 x 150 pixel box.
TEST(SdlRendererText, FitsLabelsThatAskAndMirrorsRightToLeftOnes) {
    struct FitCase {
        const char* name;
        std::string text;
        bool fit;
        TextAnchor alignment;
        // At half a pixel to the unit, size 100 is 50 pixels and the smallest size of 50 is 25. A
        // label that shrank is therefore laid out at 25 to 49.
        int minPixels;  // the size laid out at, inclusive range
        int maxPixels;
        // False for the long label that does not fit itself: it keeps its 50 pixels and runs out
        // of its box.
        bool inside;    // the block within the box
        bool atRight;   // the block against the box's right edge
    };
    const std::vector<FitCase> cases{
        {"short_caption_keeps_its_size", "Score", true, TextAnchor::MiddleCenter, 50, 50, true, false},
        {"long_caption_shrinks", "Wachstumsbeschleunigung aktivieren", true, TextAnchor::MiddleCenter, 25, 49, true,
         false},
        {"long_label_that_does_not_fit_itself", "Wachstumsbeschleunigung aktivieren", false, TextAnchor::MiddleCenter,
         50, 50, false, false},
        {"arabic_aligned_left_goes_right", "لاعب 12", false, TextAnchor::MiddleLeft, 50, 50, true, true},
    };
    const int oldW = Screen::width;
    const int oldH = Screen::height;
    Screen::width = 562;  // half a pixel per canvas unit
    Screen::height = 1002;
    SoftwareTarget target(562, 1002);
    ASSERT_TRUE(target.Ok()) << target.Error();
    SdlRenderer renderer(target.Renderer());
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so the record holds exactly one element.
        Scene scene;
        Transform& canvas = AddCanvas(scene);
        SceneObject& label = AddElement(scene, canvas, {800, 300});
        auto& text = label.AddComponent<UIText>();
        text.text = c.text;
        text.fontSize = 100;
        text.bold = true;
        text.alignment = c.alignment;
        text.fit = c.fit;
        text.minFontSize = 50;
        std::vector<SdlRenderer::DrawnElement> drawn;
        renderer.RecordInto(&drawn);
        renderer.Draw(scene);
        // Recording is turned off before the list goes out of scope at the end of this round, as
        // the renderer lives on and draws again.
        renderer.RecordInto(nullptr);
        // Leaves the loop rather than the test, so the screen size is still put back below.
        if (!renderer.Text().HasFonts()) break;
        ASSERT_EQ(drawn.size(), 1u);
        const SdlRenderer::DrawnElement& d = drawn[0];
        EXPECT_GE(d.fontPixels, c.minPixels);
        EXPECT_LE(d.fontPixels, c.maxPixels);
        // Half a pixel of slack at the right and bottom edges, where a position and a size are
        // added up.
        const bool inside = d.textRect.x >= d.rect.x && d.textRect.y >= d.rect.y &&
                            d.textRect.x + d.textRect.w <= d.rect.x + d.rect.w + 0.5f &&
                            d.textRect.y + d.textRect.h <= d.rect.y + d.rect.h + 0.5f;
        EXPECT_EQ(inside, c.inside);
        if (c.atRight) {
            EXPECT_NEAR(d.textRect.x + d.textRect.w, d.rect.x + d.rect.w, 1.0f);
        }
    }
    Screen::width = oldW;
    Screen::height = oldH;
}

// What the layout check reads: each element where it was drawn, in order;
// nothing at all while recording is off.
TEST(SdlRendererRecording, NotesEachElementWhereItWasDrawn) {
    Scene scene;
    Transform& canvas = AddCanvas(scene);
    UIImage& wide = AddImage(scene, canvas, {400, 400}, kRed);  // a 2:1 picture kept in shape
    wide.sprite = Solid(20, 10, 100.0f, {0.5f, 0.5f}, kRed);
    wide.preserveAspect = true;
    // In pixels the bar is 200 wide, and the quarter kept from its left side is 50.
    UIImage& bar = AddImage(scene, canvas, {400, 100}, kBlue);
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    UIImage& empty = AddImage(scene, canvas, {400, 100}, kBlue);  // a fill of nothing draws nothing
    empty.fillMethod = FillMethod::Vertical;
    empty.fillAmount = 0.0f;
    SceneObject& label = AddElement(scene, canvas, {800, 300});
    auto& text = label.AddComponent<UIText>();
    text.text = "Score";
    text.fontSize = 100;
    text.alignment = TextAnchor::UpperLeft;
    // Moved far out of the window. It is still recorded, marked as off the screen, unlike the
    // empty fill before it, so five elements give four entries.
    UIImage& gone = AddImage(scene, canvas, {100, 100}, kGreen);
    gone.Object().GetComponent<RectTransform>()->anchoredPosition = {5000.0f, 0.0f};

    const int oldW = Screen::width;
    const int oldH = Screen::height;
    Screen::width = 562;  // half a pixel per canvas unit, the middle at (281, 501)
    Screen::height = 1002;
    SoftwareTarget target(562, 1002);
    ASSERT_TRUE(target.Ok()) << target.Error();
    SdlRenderer renderer(target.Renderer());
    std::vector<SdlRenderer::DrawnElement> drawn;
    renderer.Draw(scene);
    EXPECT_TRUE(drawn.empty());
    renderer.RecordInto(&drawn);
    renderer.Draw(scene);
    renderer.RecordInto(nullptr);
    // Draws once more with recording off; entries added by this draw would show in the count of
    // four.
    renderer.Draw(scene);
    Screen::width = oldW;
    Screen::height = oldH;

    using Kind = SdlRenderer::DrawnElement::Kind;
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].sequence, static_cast<int>(i));
    const auto& w = drawn[0];
    EXPECT_EQ(w.object, &wide.Object());
    EXPECT_EQ(w.kind, Kind::Image);
    // The box of 200 pixels is centred on 281 and so starts at 181. The 2:1 picture in it is 100
    // tall, so it starts at 501 - 50 = 451.
    EXPECT_FLOAT_EQ(w.rect.x, 181.0f);
    EXPECT_FLOAT_EQ(w.rect.y, 451.0f);
    EXPECT_FLOAT_EQ(w.rect.w, 200.0f);
    EXPECT_FLOAT_EQ(w.rect.h, 100.0f);
    EXPECT_FLOAT_EQ(drawn[1].rect.x, 181.0f);
    EXPECT_FLOAT_EQ(drawn[1].rect.w, 50.0f);  // the quarter the fill keeps
    const auto& last = drawn.back();
    EXPECT_EQ(last.object, &gone.Object());
    EXPECT_TRUE(last.offScreen);
    // The text entry is there without fonts too, so the count and the image checks come first and
    // only the measured text depends on fonts.
    if (!renderer.Text().HasFonts()) GTEST_SKIP() << "no fonts on this machine";
    const auto& t = drawn[2];
    EXPECT_EQ(t.object, &label);
    EXPECT_EQ(t.kind, Kind::Text);
    EXPECT_EQ(t.fontPixels, 50);
    // The box is 400 x 150 pixels about (281, 501): 281 - 200 = 81 and 501 - 75 = 426.
    EXPECT_FLOAT_EQ(t.rect.x, 81.0f);
    EXPECT_FLOAT_EQ(t.rect.y, 426.0f);
    EXPECT_FLOAT_EQ(t.textRect.x, 81.0f);  // upper left: at the box's corner
    EXPECT_FLOAT_EQ(t.textRect.y, 426.0f);
    EXPECT_GT(t.textRect.w, 50.0f);
    EXPECT_LT(t.textRect.w, 400.0f);
    EXPECT_GT(t.textRect.h, 40.0f);
}

// Under a mask the record says what shows: each element with the masks'
// rectangle; one wholly clipped away is noted but not drawn.
TEST(SdlRendererRecording, NotesTheMasksClip) {
    Scene scene;
    Transform& canvas = AddCanvas(scene);
    SceneObject& mask = AddElement(scene, canvas, {400, 400});
    mask.AddComponent<RectMask>();
    // 300 pixels wide under a mask of 200, so it sticks out by 50 on either side: the record keeps
    // the whole rectangle from 131 and, apart from it, the clip from 181.
    UIImage& half = AddImage(scene, mask.transform, {600, 100}, kRed);
    UIImage& away = AddImage(scene, mask.transform, {100, 100}, kGreen);
    // Centred 200 pixels right of the middle, at x = 481, while the mask ends at 381 and the
    // window at 562.
    away.Object().GetComponent<RectTransform>()->anchoredPosition = {400.0f, 0.0f};  // in the window, out of the mask
    // Hangs on the canvas and not under the mask, so it shows whether the clip is lifted again
    // after the masked branch.
    UIImage& after = AddImage(scene, canvas, {100, 100}, kBlue);

    const int oldW = Screen::width;
    const int oldH = Screen::height;
    Screen::width = 562;  // half a pixel per canvas unit, the middle at (281, 501)
    Screen::height = 1002;
    SoftwareTarget target(562, 1002);
    ASSERT_TRUE(target.Ok()) << target.Error();
    SdlRenderer renderer(target.Renderer());
    std::vector<SdlRenderer::DrawnElement> drawn;
    renderer.RecordInto(&drawn);
    renderer.Draw(scene);
    target.Flush();
    Screen::width = oldW;
    Screen::height = oldH;

    ASSERT_EQ(drawn.size(), 3u);
    const auto& h = drawn[0];
    EXPECT_EQ(h.object, &half.Object());
    EXPECT_TRUE(h.clipped);
    EXPECT_FLOAT_EQ(h.rect.x, 131.0f);  // the whole picture
    EXPECT_FLOAT_EQ(h.rect.w, 300.0f);
    EXPECT_FLOAT_EQ(h.clip.x, 181.0f);  // and the part the mask keeps
    EXPECT_FLOAT_EQ(h.clip.y, 401.0f);
    EXPECT_FLOAT_EQ(h.clip.w, 200.0f);
    EXPECT_FLOAT_EQ(h.clip.h, 200.0f);
    EXPECT_EQ(drawn[1].object, &away.Object());
    EXPECT_TRUE(drawn[1].clipped);
    // This flag is about the window and not the mask: the element lies inside the window although
    // none of it shows.
    EXPECT_FALSE(drawn[1].offScreen);
    EXPECT_EQ(drawn[2].object, &after.Object());
    EXPECT_FALSE(drawn[2].clipped);
    EXPECT_EQ(renderer.LastFrame().images, 2);  // the one clipped away cost nothing
    EXPECT_EQ(target.Pixel(281 + 200, 501), Image::Pack(Color::Black()));  // where it would be: nothing drawn
}

}  // namespace
}  // namespace hs
