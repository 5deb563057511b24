// The layout rules on small made-up screens: each rule finds the fault it
// is for and says it in one line, and the layouts it allows pass.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Button.h"
#include "platform/core/Canvas.h"
#include "platform/core/Graphic.h"
#include "platform/core/RectMask.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareTarget.h"
#include "tests/scene/LayoutCheck.h"

namespace hs {
namespace {

// In a window of 562 x 1002 pixels the reference fits its safe area at half a
// pixel a unit; the layers below bleed to the window's edges, so a box centred
// at (x, y) units is drawn centred at (x / 2, 1002 - y / 2) pixels.
constexpr int kWidth = 562;
constexpr int kHeight = 1002;

SceneObject& Stretched(Scene& scene, Transform* parent, std::string name, float inset = 0.0f) {
    SceneObject& o = scene.CreateObject(std::move(name), parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.Stretch(inset);
    rt.bleed = true;
    return o;
}

// A plain picture centred at `center` units from its parent's lower left corner.
SceneObject& Box(Scene& scene, SceneObject& parent, std::string name, Vector2 center, Vector2 size) {
    SceneObject& o = scene.CreateObject(std::move(name), &parent.transform);
    o.AddComponent<RectTransform>().AnchorCentered({0.0f, 0.0f}, size, center);
    o.AddComponent<UIImage>();
    return o;
}

SceneObject& Dim(Scene& scene, Transform& canvas, std::string name, float inset = 0.0f) {
    SceneObject& o = Stretched(scene, &canvas, std::move(name), inset);
    o.AddComponent<UIImage>().color = Color{0.0f, 0.0f, 0.0f, 0.5f};
    return o;
}

struct Case {
    const char* name;
    std::function<void(Scene&, Transform& canvas)> build;
    std::vector<std::string> failures;  // the lines expected, in order
    std::string onlyLayer;
};

std::vector<std::string> CheckDrawn(const std::function<void(Scene&, Transform&)>& build, const std::string& onlyLayer,
                             bool& fonts) {
    Scene scene;
    SceneObject& canvas = Stretched(scene, nullptr, "Canvas");
    canvas.AddComponent<Canvas>();
    build(scene, canvas.transform);
    const int oldW = Screen::width;
    const int oldH = Screen::height;
    Screen::width = kWidth;
    Screen::height = kHeight;
    SoftwareTarget target(kWidth, kHeight);
    SdlRenderer renderer(target.Renderer());
    std::vector<SdlRenderer::DrawnElement> drawn;
    renderer.RecordInto(&drawn);
    renderer.Draw(scene);
    Screen::width = oldW;
    Screen::height = oldH;
    fonts = renderer.Text().HasFonts();
    LayoutCheckOptions options;
    options.screen = "test";
    options.width = kWidth;
    options.height = kHeight;
    options.onlyLayer = onlyLayer;
    return CheckLayout(drawn, options);
}

std::vector<Case> Cases() {
    return {
        {"ElementsApartPass",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             Box(s, l, "A", {200, 200}, {200, 200});
             Box(s, l, "B", {600, 200}, {200, 200});
         },
         {}, ""},
        {"SiblingsOverlapping",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             Box(s, l, "A", {200, 200}, {200, 200});
             Box(s, l, "B", {300, 200}, {200, 200});
         },
         {"test 562x1002: overlap: L/A [50,852 100x100] and L/B [100,852 100x100]"}, ""},
        {"SharingOnePixelPasses",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             Box(s, l, "A", {200, 200}, {200, 200});
             Box(s, l, "B", {398, 200}, {200, 200});
         },
         {}, ""},
        {"PartsOfOnePicturePass",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             SceneObject& g = Stretched(s, &l.transform, "Group");
             g.GetComponent<RectTransform>()->overlapping = true;
             Box(s, g, "A", {200, 200}, {200, 200});
             Box(s, g, "B", {300, 200}, {200, 200});
         },
         {}, ""},
        {"PartOfAPictureOverItsCousin",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             SceneObject& g = Stretched(s, &l.transform, "Group");
             g.GetComponent<RectTransform>()->overlapping = true;
             Box(s, g, "A", {200, 200}, {200, 200});
             Box(s, l, "B", {300, 200}, {200, 200});
         },
         {"test 562x1002: overlap: L/Group/A [50,852 100x100] and L/B [100,852 100x100]"}, ""},
        {"ChildOnItsParentPasses",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             SceneObject& a = Box(s, l, "A", {300, 300}, {400, 400});
             Box(s, a, "Icon", {200, 200}, {100, 100});
         },
         {}, ""},
        {"OtherLayersMayOverlap",
         [](Scene& s, Transform& c) {
             Box(s, Stretched(s, &c, "L"), "A", {200, 200}, {200, 200});
             Box(s, Stretched(s, &c, "M"), "B", {300, 200}, {200, 200});
         },
         {}, ""},
        {"PastTheWindowsEdge",
         [](Scene& s, Transform& c) { Box(s, Stretched(s, &c, "L"), "A", {20, 200}, {200, 200}); },
         {"test 562x1002: outside the window: L/A [-40,852 100x100]"}, ""},
        {"WhollyOffTheWindow",
         [](Scene& s, Transform& c) { Box(s, Stretched(s, &c, "L"), "A", {-500, 200}, {200, 200}); },
         {"test 562x1002: outside the window: L/A [-300,852 100x100]"}, ""},
        {"BackdropLargerThanTheWindowPasses", [](Scene& s, Transform& c) { Dim(s, c, "Backdrop", -100.0f); }, {}, ""},
        {"ButtonHalfUnderAPopUpCard",  // a pop-up's control peeking out from under the next pop-up
         [](Scene& s, Transform& c) {
             Box(s, Dim(s, c, "M"), "B", {540, 300}, {400, 200}).AddComponent<Button>();
             Box(s, Dim(s, c, "P"), "K", {540, 500}, {800, 400});
         },
         {"test 562x1002: button half under a pop-up card: M/B [170,802 200x100] under P/K [70,652 400x200]"}, ""},
        {"AScreenShowsAroundAPopUpsCard",  // the menu dimmed around a card, cut where the card ends
         [](Scene& s, Transform& c) {
             Box(s, Stretched(s, &c, "M"), "B", {540, 300}, {400, 200}).AddComponent<Button>();
             Box(s, Dim(s, c, "P"), "K", {540, 500}, {800, 400});
         },
         {}, ""},
        {"ButtonWhollyUnderOrClearOfACardPasses",
         [](Scene& s, Transform& c) {
             SceneObject& m = Dim(s, c, "M");
             Box(s, m, "Under", {540, 300}, {400, 200}).AddComponent<Button>();
             Box(s, m, "Clear", {540, 1500}, {400, 200}).AddComponent<Button>();
             Box(s, Dim(s, c, "P"), "K", {540, 400}, {800, 600});
         },
         {}, ""},
        {"ACardOfNoPopUpIsNoCard",  // a panel without its dim hides nothing on purpose
         [](Scene& s, Transform& c) {
             Box(s, Stretched(s, &c, "M"), "B", {540, 300}, {400, 200}).AddComponent<Button>();
             Box(s, Stretched(s, &c, "P"), "K", {540, 500}, {800, 400});
         },
         {}, ""},
        // A scroll view's tiles count by what its mask keeps of them: one
        // half out of the view does not overlap what lies beside the view,
        // nor one scrolled out of the window leave it; the parts that show
        // are held to the rules.
        {"MaskedTilesAreJudgedByWhatShows",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             SceneObject& view = Box(s, l, "V", {540, 1000}, {400, 400});  // 340 to 740 across
             view.AddComponent<RectMask>();
             Box(s, view, "HalfOut", {400, 200}, {400, 200});  // 540 to 940, the view shows to 740
             Box(s, view, "Away", {3000, 200}, {400, 200});
             Box(s, l, "Beside", {900, 1000}, {200, 200});  // 800 to 1000
         },
         {}, ""},
        {"MaskedTilesOverlappingInTheView",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             SceneObject& view = Box(s, l, "V", {540, 1000}, {400, 400});
             view.AddComponent<RectMask>();
             Box(s, view, "T", {0, 200}, {300, 200});    // 190 to 490, the view shows from 340
             Box(s, view, "U", {200, 200}, {200, 200});  // 440 to 640
         },
         {"test 562x1002: overlap: L/V/T [170,452 75x100] and L/V/U [220,452 100x100]"}, ""},
        {"OnlyTheOverlaysLayer",
         [](Scene& s, Transform& c) {
             SceneObject& l = Stretched(s, &c, "L");
             Box(s, l, "A", {200, 200}, {200, 200});
             Box(s, l, "B", {300, 200}, {200, 200});
             Box(s, Dim(s, c, "Overlay"), "C", {20, 200}, {200, 200});
         },
         {"test 562x1002: outside the window: Overlay/C [-40,852 100x100]"},
         "Overlay"},
    };
}

class LayoutCheckRule : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCheckRule, SaysEachFaultInOneLine) {
    const Case& c = GetParam();
    bool fonts = false;
    const std::vector<std::string> got = CheckDrawn(c.build, c.onlyLayer, fonts);
    EXPECT_EQ(got, c.failures);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutCheckRule, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// Labels: a block wider than its box, a font too small to read, and one that fits.
TEST(LayoutCheckLabels, FindLabelsTooBigForTheirBoxAndTooSmallToRead) {
    auto label = [](Scene& s, SceneObject& parent, std::string name, Vector2 center, Vector2 size, float font) {
        SceneObject& o = s.CreateObject(std::move(name), &parent.transform);
        o.AddComponent<RectTransform>().AnchorCentered({0.0f, 0.0f}, size, center);
        auto& t = o.AddComponent<UIText>();
        t.text = "Score";
        t.fontSize = font;
    };
    bool fonts = false;
    const std::vector<std::string> got = CheckDrawn(
        [&](Scene& s, Transform& c) {
            SceneObject& l = Stretched(s, &c, "L");
            label(s, l, "Fits", {540, 1700}, {900, 200}, 80.0f);
            label(s, l, "Wide", {540, 1200}, {100, 200}, 80.0f);
            label(s, l, "Tiny", {540, 700}, {900, 200}, 16.0f);
        },
        "", fonts);
    if (!fonts) GTEST_SKIP() << "no fonts on this machine";
    ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
    EXPECT_EQ(got[0].rfind("test 562x1002: label outgrows its box: L/Wide [", 0), 0u) << got[0];
    EXPECT_NE(got[0].find("in its box [245,352 50x100]"), std::string::npos) << got[0];
    EXPECT_EQ(got[1].rfind("test 562x1002: label of 8 px, below 9: L/Tiny [", 0), 0u) << got[1];
}

}  // namespace
}  // namespace hs
