// The skin shop: the template of one tile, and the panel over the menu with
// the coins, the premium skins and the veteran skins in two rows of tiles
// that scroll sideways, each under its caption. The catalogue (SkinManager)
// makes the tiles from the template when the scene starts.
//
// A tile is 525 x 732 units: its card, the skin laid out as a short snake,
// and one button at a time for what the player can do with the skin now.

#include "ads/ADGGType.h"
#include "platform/core/Graphic.h"
#include "platform/core/Prefab.h"
#include "platform/core/RectTransform.h"
#include "platform/core/RectMask.h"
#include "platform/core/ScrollRect.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

constexpr Vector2 kTile{SkinManager::kTileWidth, SkinManager::kTileHeight};
constexpr Vector2 kCard{497.0f, 704.0f};
constexpr Vector2 kStateButton{400.0f, 130.0f};
constexpr float kShelfScale = 0.8f;  // the tiles as they show on the panel
constexpr float kHeader = 150.0f;    // the panel's title, coins and close button

// Adds a child of a template's object with a rectangle, as UiObject does in the scene.
SceneObject& TemplateElement(Prefab& t, SceneObject& parent, std::string name, Vector2 anchor, Vector2 size,
                             Vector2 center) {
    SceneObject& o = t.AddChild(parent, std::move(name));
    o.AddComponent<RectTransform>().AnchorCentered(anchor, size, center);
    return o;
}

UIImage& TemplatePicture(Prefab& t, SceneObject& parent, std::string name, Vector2 center, Vector2 size,
                         SpritePtr sprite, float rotation = 0.0f) {
    SceneObject& o = TemplateElement(t, parent, std::move(name), {0.5f, 0.5f}, size, center);
    o.transform.SetLocalRotation(rotation);
    auto& img = o.AddComponent<UIImage>();
    img.sprite = std::move(sprite);
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

// A state button of the tile at the bottom of its card: a box, an icon and a caption.
SceneObject& StateButton(Prefab& t, SceneObject& card, std::string name, Look look, const char* icon,
                         std::string caption, UIText** captionText) {
    SceneObject& o = TemplateElement(t, card, std::move(name), {0.5f, 0.0f}, kStateButton, {0.0f, 105.0f});
    o.AddComponent<UIImage>().sprite =
        Art::RoundedBox(static_cast<int>(kStateButton.x), static_cast<int>(kStateButton.y), 48, look.fill, look.rim, 6.0f);
    o.AddComponent<Button>();
    float textLeft = 20.0f;
    if (icon) {
        TemplatePicture(t, o, "Icon", {-kStateButton.x * 0.5f + 62.0f, 0.0f}, {70.0f, 70.0f}, Art::Icon(icon, 70));
        textLeft = 104.0f;
    }
    SceneObject& label = t.AddChild(o, "Label");
    auto& rt = label.AddComponent<RectTransform>();
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 1.0f};
    rt.sizeDelta = {-textLeft - 20.0f, 0.0f};
    rt.anchoredPosition = {(textLeft - 20.0f) * 0.5f, 0.0f};
    auto& text = label.AddComponent<UIText>();
    text.text = std::move(caption);
    text.fontSize = 50.0f;
    text.bold = true;
    text.color = Palette::Label;
    text.wrap = false;
    SceneBuilder::FitCaption(text);
    if (captionText) *captionText = &text;
    return o;
}

// A social button: a video earns the skin, with the count of videos watched towards it.
SceneObject& SocialButton(Prefab& t, SceneObject& card, std::string name, Look look, UIText*& freeText,
                          UIText*& times) {
    SceneObject& o = StateButton(t, card, std::move(name), look, "video", "免费", &freeText);
    o.AddComponent<ADGGType>();
    RectTransform& free = *freeText->Object().GetComponent<RectTransform>();
    free.anchorMin = {0.0f, 0.5f};
    free.anchorMax = {1.0f, 1.0f};
    free.anchoredPosition.y = -4.0f;
    freeText->fontSize = 48.0f;
    SceneBuilder::FitCaption(*freeText);
    SceneObject& count = t.AddChild(o, "Times");
    auto& rt = count.AddComponent<RectTransform>();
    rt.anchorMin = {0.0f, 0.0f};
    rt.anchorMax = {1.0f, 0.5f};
    rt.sizeDelta = free.sizeDelta;
    rt.anchoredPosition = {free.anchoredPosition.x, 6.0f};
    times = &count.AddComponent<UIText>();
    times->text = "<color=White>0</color>/5";
    times->fontSize = 48.0f;
    times->bold = true;
    times->color = Palette::LabelFaded;
    times->wrap = false;
    return o;
}

void BuildTileTemplate(SceneBuilder& b) {
    Prefab& t = b.NewTemplate("SkinGridItem");
    SceneObject& root = t.Root();
    root.AddComponent<RectTransform>().AnchorCentered({0.0f, 0.5f}, kTile, {});
    SkinGridItem& tile = root.AddComponent<SkinGridItem>();
    SceneObject& cardObject = TemplateElement(t, root, "Card", {0.5f, 0.5f}, kCard, {});
    UIImage& card = cardObject.AddComponent<UIImage>();
    tile.plainCard = Art::RoundedBox(497, 704, 50, Palette::TileCard, Palette::TileCardRim, 4.0f);
    tile.wornCard = Art::RoundedBox(497, 704, 50, Palette::TileCardWorn, Palette::TileCardWornRim, 10.0f);
    card.sprite = tile.plainCard;
    card.raycastTarget = true;  // a drag that starts on the card scrolls the row
    tile.card = &card;

    // The skin as a short snake, tail at the left, head at the right.
    SceneObject& preview = TemplateElement(t, cardObject, "Preview", {0.5f, 1.0f}, {440.0f, 330.0f}, {18.0f, -250.0f});
    preview.GetComponent<RectTransform>()->overlapping = true;  // the parts of one snake
    preview.transform.SetLocalScale(1.05f);
    const Skin& skin = b.skinArt.defaultSkin;
    tile.kuyruk = &TemplatePicture(t, preview, "kuyruk", {-178.0f, 0.0f}, {80.0f, 100.0f}, skin.Kuyruk, 90.0f);
    tile.govde4 = &TemplatePicture(t, preview, "govde4", {-120.0f, 0.0f}, {92.0f, 92.0f}, skin.Govde);
    tile.govde3 = &TemplatePicture(t, preview, "govde3", {-70.0f, 0.0f}, {92.0f, 92.0f}, skin.Govde);
    tile.govde2 = &TemplatePicture(t, preview, "govde2", {-20.0f, 0.0f}, {92.0f, 92.0f}, skin.Govde);
    tile.govde1 = &TemplatePicture(t, preview, "govde1", {30.0f, 0.0f}, {92.0f, 92.0f}, skin.Govde);
    tile.boynuz1 = &TemplatePicture(t, preview, "boynuz1", {140.0f, 34.0f}, {38.0f, 66.0f}, skin.Boynuz, -80.0f);
    tile.boynuz2 = &TemplatePicture(t, preview, "boynuz2", {140.0f, -34.0f}, {38.0f, 66.0f}, skin.Boynuz, -100.0f);
    tile.kafa = &TemplatePicture(t, preview, "kafa", {95.0f, 0.0f}, {110.0f, 122.0f}, skin.Kafa, -90.0f);

    // One of these at a time.
    tile.useBtn = &StateButton(t, cardObject, "useBtn", Palette::GreenButton, nullptr, "使用", &tile.useTxt);
    tile.cancelBtn = &StateButton(t, cardObject, "cancelBtn", Palette::GoldButton, "check", "卸下", &tile.cancelTxt);
    tile.buyBtn = &StateButton(t, cardObject, "buyBtn", Palette::OrangeButton, "coin", "0", &tile.coinTxt);
    tile.buyBtn1 = &StateButton(t, cardObject, "buyBtn1", Palette::OrangeButton, "coin", "", nullptr);
    tile.buyBtn1->SetActive(false);
    tile.lockedBtn = &StateButton(t, cardObject, "lockedBtn", Palette::GreyButton, "lock", "5Lev", &tile.levelTxt);
    tile.youtube = &SocialButton(t, cardObject, "youtube", Palette::RedButton, tile.freeTxt, tile.youtube_Times);
    tile.facebook = &SocialButton(t, cardObject, "facebook", Palette::BlueButton, tile.freeTxt_1, tile.facebook_Times);
    tile.twitter = &SocialButton(t, cardObject, "twitter", Palette::SkyButton, tile.freeTxt_2, tile.twitter_Times);
    SceneObject& unbuyable = TemplateElement(t, cardObject, "Unbuyable", {0.5f, 0.0f}, kStateButton, {0.0f, 105.0f});
    auto& unbuyableText = unbuyable.AddComponent<UIText>();
    unbuyableText.text = Chinese(OwnRow::NotForSale);
    unbuyableText.fontSize = 44.0f;
    unbuyableText.color = Palette::LabelFaded;
    tile.unbuyable = &unbuyable;
    tile.unbuyableTxt = &unbuyableText;
    for (SceneObject* o : {tile.useBtn, tile.cancelBtn, tile.buyBtn, tile.lockedBtn, tile.youtube, tile.facebook,
                           tile.twitter, tile.unbuyable})
        o->SetActive(false);
    b.skinTile = &t;
}

// A row of tiles under its caption: the viewport clips and scrolls the grid.
RectTransform& BuildShelf(SceneBuilder& b, SceneObject& box, std::string name, const Placement& tall,
                          const Placement& wide, std::string caption, UIText*& captionText, RectTransform*& view) {
    SceneObject& shelf = b.UiObject(std::move(name), &box.transform);
    RectTransform& place = *shelf.GetComponent<RectTransform>();
    place.Apply(tall);
    place.landscape = wide;
    shelf.transform.SetLocalScale(kShelfScale);
    SceneObject& cap = b.Anchored(shelf.transform, "Caption", {0.0f, 1.0f}, {600.0f, 70.0f}, {10.0f, 0.0f});
    captionText = &b.AddText(cap, std::move(caption), 54.0f, TextAnchor::MiddleLeft, Palette::Title);
    captionText->bold = true;
    // As wide as the shelf, whichever its placement.
    SceneObject& viewport = b.UiObject("View", &shelf.transform);
    RectTransform& viewRect = *viewport.GetComponent<RectTransform>();
    viewRect.anchorMin = {0.0f, 0.0f};
    viewRect.anchorMax = {1.0f, 0.0f};
    viewRect.pivot = {0.5f, 0.0f};
    viewRect.sizeDelta = {0.0f, kTile.y + 24.0f};
    auto& back = viewport.AddComponent<UIImage>();
    back.sprite = Art::RoundedBox(1000, static_cast<int>(kTile.y + 24.0f), 40, Palette::ShelfBack, Palette::ShelfRim, 3.0f);
    viewport.AddComponent<RectMask>();
    SceneObject& grid = b.Anchored(viewport.transform, "Grid", {0.0f, 0.5f}, {0.0f, kTile.y}, {0.0f, 0.0f});
    grid.AddComponent<RowLayout>();
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.content = grid.GetComponent<RectTransform>();
    view = viewport.GetComponent<RectTransform>();
    return *grid.GetComponent<RectTransform>();
}

}  // namespace

void BuildSkinShop(SceneBuilder& b) {
    GUiManager& gui = *b.gui;
    SkinManager& shop = *b.skins;
    BuildTileTemplate(b);
    shop.skinGridPrefab = b.skinTile;

    SceneObject& panel = b.UiObject("skinSelect_Panel", b.canvas);
    RectTransform& panelRect = *panel.GetComponent<RectTransform>();
    panelRect.Stretch();
    panelRect.bleed = true;
    panel.AddComponent<UIImage>().sprite = Art::Backdrop(90, 160);
    shop.skinSelect_Panel = &panel;

    // Tall: the header over the two rows. Wide: the header over the rows side by side.
    const Placement whole = RectTransform::Span({0.0f, 0.0f}, {1.0f, 1.0f});
    SceneObject& box = b.FittedGroup(panel.transform, "Content", whole, whole, {1080.0f, 1600.0f});
    box.GetComponent<RectTransform>()->landscape =
        Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1920.0f, 1020.0f}};

    SceneObject& title = b.Anchored(box.transform, "Title", {0.5f, 1.0f}, {400.0f, 120.0f}, {0.0f, -20.0f});
    gui.skinTitle = &b.AddText(title, "皮肤", 80.0f, TextAnchor::MiddleCenter, Palette::Title);
    gui.skinTitle->bold = true;
    gui.skinTitle->outline = Palette::TitleOutline;
    SceneObject& coins = b.Anchored(box.transform, "Coins", {0.0f, 1.0f}, {300.0f, 100.0f}, {30.0f, -30.0f});
    auto& coinsBox = coins.AddComponent<UIImage>();
    coinsBox.sprite = Art::RoundedBox(300, 100, 46, Palette::PanelDim, Palette::CoinBoxRim, 3.0f);
    coinsBox.raycastTarget = false;
    b.Picture(coins.transform, "Icon", {0.0f, 0.5f}, {70.0f, 70.0f}, {52.0f, 0.0f}, Art::Icon("coin", 70));
    SceneObject& coinText = b.Anchored(coins.transform, "Count", {0.0f, 0.5f}, {190.0f, 90.0f}, {100.0f, 0.0f},
                                       {0.0f, 0.5f});
    UIText& count = b.AddText(coinText, "0", 50.0f, TextAnchor::MiddleLeft, Palette::CoinText);
    count.bold = true;
    gui.moreCoinTxts.push_back(&count);
    b.out.skinPanelCloseButton = &b.IconButton(box.transform, "Close", {1.0f, 1.0f}, {-90.0f, -80.0f}, "close");

    // Each row with its caption: 1000 x 842 units, shown at four fifths.
    // Tall: as wide as the panel; wide: two side by side.
    const Vector2 shelf{1300.0f, 70.0f + kTile.y + 24.0f + 16.0f};
    const Vector2 halfShelf{1160.0f, shelf.y};
    const Placement premiumTall{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kHeader}, shelf};
    const Placement premiumWide{{0.25f, 1.0f}, {0.25f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kHeader}, halfShelf};
    const Placement veteranTall{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, shelf};
    const Placement veteranWide{{0.75f, 1.0f}, {0.75f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kHeader}, halfShelf};
    RectTransform& premium =
        BuildShelf(b, box, "Premium", premiumTall, premiumWide, "购买解锁", gui.buyUnLockTxt, b.out.premiumView);
    RectTransform& veteran =
        BuildShelf(b, box, "Veteran", veteranTall, veteranWide, "升级解锁", gui.upUnLockTxt, b.out.veteranView);
    shop.premiumSkinGrid = &premium;
    shop.veteranSkinGrid = &veteran;
    panel.SetActive(false);
}

}  // namespace hs
