/*
 * Turns a few numbers for each widget into scene objects that carry a rectangle, an image, a text
 * or a button. Every screen element starts in UiObject, which adds the RectTransform that the
 * calling method then places, and larger widgets nest smaller ones, as OfferButton does with
 * AddButton. What a caller has to fill in or wire up later comes back as a reference, or through a
 * pointer argument where there is more than one. New objects go into the scene, while AddHorn adds
 * its child to a prefab. DimmedPopUp also reads the canvas member, so that must be set first.
 */
#include "scene/SceneBuilder.h"

#include "platform/core/Animation.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SpriteRenderer.h"
#include "scene/Art.h"

namespace hs {

namespace {
constexpr int kHornOrder = 1000;  // horns read over every body they cross
}  // namespace

// The vector holds pointers, so when it grows only those move and the returned reference stays
// good for as long as the entry is kept.
Prefab& SceneBuilder::NewTemplate(std::string name) {
    templates.push_back(std::make_unique<Prefab>(std::move(name)));
    return *templates.back();
}

// The sign of side mirrors the horn: -1 gives horn1 at x -0.27 turned by 12, and 1 gives horn2 at
// x 0.27 turned by -12. The look is read from the skin once, when the template is made.
void AddHorn(Prefab& t, SceneObject& head, float side, const Skin& skin) {
    SceneObject& horn = t.AddChild(head, side < 0 ? "horn1" : "horn2");
    horn.transform.SetLocalPosition({side * 0.27f, -0.06f, 0.0f});
    horn.transform.SetLocalRotation(side * -12.0f);
    horn.transform.SetLocalScale(0.85f);
    auto& r = horn.AddComponent<SpriteRenderer>();
    r.sprite = skin.Boynuz;
    r.sortingOrder = kHornOrder;
    auto& anim = horn.AddComponent<Animation>();
    // The first number of each key must rise, here from 0 to 0.32. The middle one carries side, so
    // the pair swings in mirror image, 28 against -28, and the last key repeats the resting values
    // of the first so the horn ends where it began.
    anim.clip = {{0.0f, 0.0f, 1.0f}, {0.08f, side * 28.0f, 1.3f}, {0.22f, side * -6.0f, 1.05f}, {0.32f, 0.0f, 1.0f}};
}

// Callers fetch the RectTransform and use it without a null check, so it has to be added here.
SceneObject& SceneBuilder::UiObject(std::string name, Transform* parent) {
    SceneObject& o = scene.CreateObject(std::move(name), parent);
    o.AddComponent<RectTransform>();
    return o;
}

SceneObject& SceneBuilder::Anchored(Transform& parent, std::string name, Vector2 anchor, Vector2 size,
                                    Vector2 offset) {
    SceneObject& o = UiObject(std::move(name), &parent);
    o.GetComponent<RectTransform>()->Anchor(anchor, size, offset);
    return o;
}

SceneObject& SceneBuilder::Anchored(Transform& parent, std::string name, Vector2 anchor, Vector2 size,
                                    Vector2 offset, Vector2 pivot) {
    SceneObject& o = Anchored(parent, std::move(name), anchor, size, offset);
    o.GetComponent<RectTransform>()->pivot = pivot;
    return o;
}

UIText& SceneBuilder::AddText(SceneObject& o, std::string text, float size, TextAnchor align, Color color) {
    auto& t = o.AddComponent<UIText>();
    t.text = std::move(text);
    t.fontSize = size;
    t.alignment = align;
    t.color = color;
    return t;
}

// Reads fontSize as it stands, so call it after AddText: a size of 44 gives a minimum of 22. A
// later change of fontSize leaves that minimum behind.
void SceneBuilder::FitCaption(UIText& text) {
    text.fit = true;
    text.minFontSize = text.fontSize * kMinCaptionShare;
}

UIImage& SceneBuilder::Picture(Transform& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset,
                               SpritePtr sprite) {
    SceneObject& o = UiObject(std::move(name), &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, size, offset);
    auto& img = o.AddComponent<UIImage>();
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    // Pictures sit on top of buttons and badges, so they must not take the press meant for what
    // lies beneath.
    img.raycastTarget = false;
    return img;
}

Button& SceneBuilder::IconButton(Transform& parent, std::string name, Vector2 anchor, Vector2 offset,
                                 const char* icon) {
    SceneObject& o = UiObject(std::move(name), &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, {120.0f, 120.0f}, offset);
    o.AddComponent<UIImage>().sprite = Art::Disc(120, Palette::PanelDim, Palette::RimLight);
    Picture(o.transform, "Icon", {0.5f, 0.5f}, {76.0f, 76.0f}, {}, Art::Icon(icon, 76));
    return o.AddComponent<Button>();
}

UIText& SceneBuilder::CountBadge(Transform& parent, Vector2 anchor, Vector2 offset, const char* icon) {
    SceneObject& o = UiObject("Badge", &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, {84.0f, 64.0f}, offset);
    auto& box = o.AddComponent<UIImage>();
    box.sprite = Art::RoundedBox(84, 64, 30, Palette::CountBadge, Palette::CountBadgeRim, 3.0f);
    box.raycastTarget = false;
    // In the 84 wide badge the icon is centred 22 from the left edge and covers 2 to 42. The count
    // is centred 26 from the right edge, at 58, and covers 36 to 80.
    Picture(o.transform, "Icon", {0.0f, 0.5f}, {40.0f, 40.0f}, {22.0f, 0.0f}, Art::Icon(icon, 40));
    SceneObject& t = UiObject("Count", &o.transform);
    t.GetComponent<RectTransform>()->AnchorCentered({1.0f, 0.5f}, {44.0f, 60.0f}, {-26.0f, 0.0f});
    UIText& text = AddText(t, "0", 40.0f, TextAnchor::MiddleCenter, Palette::Label);
    text.bold = true;
    return text;
}

UIText& SceneBuilder::NumberDisc(Transform& parent, std::string name, std::string textName, Vector2 anchor,
                                 float pixels, Vector2 offset, Look look, std::string number, float fontSize) {
    SceneObject& o = UiObject(std::move(name), &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, {pixels, pixels}, offset);
    auto& disc = o.AddComponent<UIImage>();
    // The cast drops any fraction, so 63.5 would paint a 63 pixel disc for a 63.5 unit rectangle;
    // whole sizes match exactly.
    disc.sprite = Art::Disc(static_cast<int>(pixels), look.fill, look.rim);
    disc.raycastTarget = false;
    SceneObject& t = UiObject(std::move(textName), &o.transform);
    t.GetComponent<RectTransform>()->Stretch();
    UIText& text = AddText(t, std::move(number), fontSize, TextAnchor::MiddleCenter, Palette::Label);
    text.bold = true;
    return text;
}

SceneObject& SceneBuilder::FittedGroup(Transform& parent, std::string name, const Placement& tall,
                                       const Placement& wide, Vector2 design) {
    // The name is copied here because it is used again for the box below, where it can be moved:
    // "Top" would give "Top" and "TopBox".
    SceneObject& slot = UiObject(name, &parent);
    RectTransform& place = *slot.GetComponent<RectTransform>();
    place.Apply(tall);
    // The tall placement is applied at once, while the wide one is only stored on the rectangle.
    place.landscape = wide;
    SceneObject& box = Anchored(slot.transform, std::move(name) + "Box", {0.5f, 0.5f}, design);
    // The slot takes the share of the parent and the box keeps the design size, so children can be
    // placed in fixed design units while the box as a whole shrinks.
    box.GetComponent<RectTransform>()->shrinkToFit = true;
    return box;
}

ParticleSystem& SceneBuilder::CoinBurst(Transform& parent, std::string name, Vector2 anchor, int coins, float size,
                                        float minSpeed, float maxSpeed, float lifetime) {
    SceneObject& burst = Anchored(parent, std::move(name), anchor, {10.0f, 10.0f});
    burst.GetComponent<RectTransform>()->overlapping = true;  // coins fly over one another
    auto& ps = burst.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.minSpeed = minSpeed;
    ps.maxSpeed = maxSpeed;
    ps.lifetime = lifetime;
    // Made once before the loop and given to every coin. The picture is 6 pixels larger than the
    // coin's whole size, so a size of 40 asks for 46.
    auto coin = Art::Icon("coin", static_cast<int>(size) + 6);
    for (int k = 0; k < coins; ++k) {
        SceneObject& c = Anchored(burst.transform, "Coin", {0.5f, 0.5f}, {size, size});
        auto& img = c.AddComponent<UIImage>();
        img.sprite = coin;
        img.raycastTarget = false;
        // Coins start inactive so that none shows at the burst's point before it is played; the
        // system does not play by itself either.
        c.SetActive(false);
    }
    return ps;
}

SceneObject& SceneBuilder::DimmedPopUp(std::string name, float dim) {
    // The canvas pointer starts as null in the builder, so the screen canvas has to exist before
    // any pop-up is made.
    SceneObject& o = UiObject(std::move(name), canvas);
    RectTransform& rt = *o.GetComponent<RectTransform>();
    rt.Stretch();
    rt.bleed = true;
    o.AddComponent<UIImage>().color = Palette::ScreenDim(dim);
    return o;
}

SceneObject& SceneBuilder::PopUpCard(SceneObject& popUp, float y, Vector2 size, Look look, std::string titleText,
                                     float titleY, float titleSize, Color titleColor, UIText*& title) {
    SceneObject& card = Anchored(popUp.transform, "Card", {0.5f, y}, size);
    RectTransform& rt = *card.GetComponent<RectTransform>();
    rt.shrinkToFit = true;
    rt.fitBox = kPopUpBox;
    rt.fitMargin = kPopUpMargin;
    card.AddComponent<UIImage>().sprite =
        Art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y), 60, look.fill, look.rim, 6.0f);
    // Leaves 50 units free on each side, so a card 860 wide gets a title 760 wide. A card of 100
    // or less would leave no width at all.
    SceneObject& t = Anchored(card.transform, "Title", {0.5f, titleY}, {size.x - 100.0f, 130.0f});
    title = &AddText(t, std::move(titleText), titleSize, TextAnchor::MiddleCenter, titleColor);
    title->bold = true;
    FitCaption(*title);
    return card;
}

CaptionedButton SceneBuilder::AddButton(Transform& parent, std::string name, Vector2 anchor, Vector2 size, Look look,
                                        std::string caption, float captionSize, Vector2 offset) {
    SceneObject& o = UiObject(std::move(name), &parent);
    o.GetComponent<RectTransform>()->AnchorCentered(anchor, size, offset);
    // The third argument follows the height, so buttons of different sizes keep the same
    // roundness: 210 gives 79.8, cut to 79.
    o.AddComponent<UIImage>().sprite = Art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y),
                                                       static_cast<int>(size.y * 0.38f), look.fill, look.rim, 8.0f);
    auto& button = o.AddComponent<Button>();
    SceneObject& label = UiObject("Label", &o.transform);
    label.GetComponent<RectTransform>()->Stretch();
    UIText& text = AddText(label, std::move(caption), captionSize, TextAnchor::MiddleCenter, Palette::Label);
    text.bold = true;
    FitCaption(text);
    // The pair holds references and owns nothing, so it is only good while the button's objects
    // live.
    return {button, text};
}

Button& SceneBuilder::OfferButton(Transform& parent, std::string name, Vector2 anchor, Look look,
                                  std::string captionText, UIText*& caption, UIText*& value) {
    // Two lines with air between them: what the button does, and what it gives.
    Button& b = AddButton(parent, std::move(name), anchor, {340.0f, 210.0f}, look, "", 44.0f).button;
    const Vector2 middle{0.5f, 0.5f};
    // With the pivot in the middle, the caption's centre is 151.2 up the 210 high button and it
    // covers 105.2 to 197.2. The value below covers 16.5 to 88.5, which leaves a gap of 16.7;
    // changing a height or an anchor eats into it.
    SceneObject& cap = Anchored(b.GetTransform(), "Caption", {0.5f, 0.72f}, {310.0f, 92.0f}, {}, middle);
    caption = &AddText(cap, std::move(captionText), 38.0f, TextAnchor::MiddleCenter, Palette::Label);
    FitCaption(*caption);
    SceneObject& val = Anchored(b.GetTransform(), "Value", {0.5f, 0.25f}, {310.0f, 72.0f}, {}, middle);
    // Only the caption varies with the language, so the value is not passed to FitCaption and
    // keeps its size of 56.
    value = &AddText(val, "+0", 56.0f, TextAnchor::MiddleCenter, Palette::Label);
    value->bold = true;
    return b;
}

}  // namespace hs
