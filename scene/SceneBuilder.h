#pragma once
// What the scene's builders share while the scene is made: the scene and its
// templates, the screen canvas, the game's components as they get made (so a
// later part can set its references on an earlier one) and the handful of
// widgets every screen is put together from. BuildArenaScene makes one and
// hands it to each part in turn; a new screen is a new Build... function that
// takes it.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Button.h"
#include "platform/core/Graphic.h"
#include "platform/core/Prefab.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "ads/TranslationTable.h"
#include "progression/Skin.h"
#include "scene/ArenaScene.h"
#include "scene/Palette.h"

namespace hs {

class Camera;
class ParticleSystem;
class GUiManager;
class LeaderboardManager;
class nameScript;
class SkinManager;
class MyAdsManager;
class SoundManager;

// The scene's Chinese caption for one of our own rows: the text the other
// languages replace, kept once in the translation table.
inline std::string Chinese(OwnRow row) { return std::string(Own(row)[0]); }

// The snakes' looks: the default one and the recolourings the skin catalogue offers.
struct SkinArt {
    Skin defaultSkin;
    std::vector<Skin> premium;
    std::vector<Skin> veteran;
};

// The templates the match copies from.
struct SceneTemplates {
    Prefab* head = nullptr;
    Prefab* bodyPart = nullptr;
    Prefab* eatable = nullptr;
    Prefab* ejectedMass = nullptr;
    Prefab* egg1 = nullptr;
    Prefab* egg4 = nullptr;
    Prefab* eatBurst = nullptr;
    Prefab* nameLabel = nullptr;
};

// A captioned button and its caption, which the screens component keeps.
struct CaptionedButton {
    Button& button;
    UIText& caption;
};

class SceneBuilder {
public:
    SceneBuilder(Scene& s, std::vector<std::unique_ptr<Prefab>>& t) : scene(s), templates(t) {}

    Scene& scene;
    std::vector<std::unique_ptr<Prefab>>& templates;
    ArenaScene out;  // what the app and the tests reach

    SkinArt skinArt;
    SceneTemplates prefabs;
    Camera* camera = nullptr;
    Transform* nameCanvas = nullptr;  // the world canvas of the snakes' names
    SceneObject* systems = nullptr;   // the object that carries the game's components
    nameScript* names = nullptr;
    LeaderboardManager* leaderboard = nullptr;
    GUiManager* gui = nullptr;
    Transform* canvas = nullptr;      // the screen canvas every screen hangs from
    SceneObject* menuFace = nullptr;  // the main menu's group of the emblem, title, best length and skin
    SceneObject* revivalPopUp = nullptr;
    SceneObject* earnedCoinPopUp = nullptr;
    SkinManager* skins = nullptr;
    MyAdsManager* ads = nullptr;
    SoundManager* sound = nullptr;
    Prefab* skinTile = nullptr;  // the template of a shop tile

    // A new template kept alive in `templates`.
    Prefab& NewTemplate(std::string name);

    // An element of a screen: a scene object with a rectangle.
    SceneObject& UiObject(std::string name, Transform* parent);
    // An element anchored at a point of its parent, its pivot on that point.
    SceneObject& Anchored(Transform& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset = {});
    // The same with the pivot moved afterwards, for texts that grow away from a point.
    SceneObject& Anchored(Transform& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset,
                          Vector2 pivot);
    UIText& AddText(SceneObject& o, std::string text, float size, TextAnchor align, Color color);
    // Marks a caption as one that shrinks to fit its rectangle (every
    // language's words must fit the same button), down to kMinCaptionShare of its size.
    static void FitCaption(UIText& text);
    static constexpr float kMinCaptionShare = 0.5f;
    // A picture on a screen, centred `offset` from its anchor.
    UIImage& Picture(Transform& parent, std::string name, Vector2 anchor, Vector2 size, Vector2 offset,
                     SpritePtr sprite);
    // A round button with an icon.
    Button& IconButton(Transform& parent, std::string name, Vector2 anchor, Vector2 offset, const char* icon);
    // A small badge with an icon and a count, on a corner of a button.
    UIText& CountBadge(Transform& parent, Vector2 anchor, Vector2 offset, const char* icon);
    // A round badge with a bold number over it, such as the level or a booster's stock;
    // `textName` names the number's object.
    UIText& NumberDisc(Transform& parent, std::string name, std::string textName, Vector2 anchor, float pixels,
                       Vector2 offset, Look look, std::string number, float fontSize);
    // A group of elements laid out in a box of `design` units that sits in a
    // part of the parent (one placement for a tall window, one for a wide
    // one) and shrinks to fit it; the elements hang from the returned box.
    SceneObject& FittedGroup(Transform& parent, std::string name, const Placement& tall, const Placement& wide,
                             Vector2 design);
    // A burst of `coins` coin pictures of `size` units from a point of `parent`,
    // flying out between the two speeds for `lifetime` seconds when played.
    ParticleSystem& CoinBurst(Transform& parent, std::string name, Vector2 anchor, int coins, float size,
                              float minSpeed, float maxSpeed, float lifetime);
    // A pop-up over a dimmed screen; the dim also keeps presses off what lies under it.
    SceneObject& DimmedPopUp(std::string name, float dim);
    // Every pop-up card shrinks as if it were this big, so in a window too
    // small for it the cards shrink alike and one still covers the other.
    static constexpr Vector2 kPopUpBox{960.0f, 1360.0f};
    static constexpr float kPopUpMargin = 40.0f;
    // The card of a pop-up with its title at the top; the title goes to `title`.
    SceneObject& PopUpCard(SceneObject& popUp, float y, Vector2 size, Look look, std::string titleText, float titleY,
                           float titleSize, Color titleColor, UIText*& title);
    // A rounded button with a caption, centred `offset` from its anchor.
    CaptionedButton AddButton(Transform& parent, std::string name, Vector2 anchor, Vector2 size, Look look,
                              std::string caption, float captionSize, Vector2 offset = {});
    // A button of the experience offer: a caption over the experience it gives.
    Button& OfferButton(Transform& parent, std::string name, Vector2 anchor, Look look, std::string captionText,
                        UIText*& caption, UIText*& value);
};

// A horn of the head template: leans outwards and flicks out and back when it plays.
void AddHorn(Prefab& t, SceneObject& head, float side, const Skin& skin);

}  // namespace hs
