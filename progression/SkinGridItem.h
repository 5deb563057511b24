#pragma once
// One tile of the skin shop: a preview of one skin from its four pictures,
// its price or its level, and the buttons that say what the player can do
// with it now (buy, wear, take off; nothing while a veteran skin is locked).
// Three premium skins are earned with videos instead: their tile shows a
// social button with the count of videos watched towards it. The catalogue
// (SkinManager) makes one tile per skin from a template and tells the tiles
// to change state; the tiles pass the player's presses on to it.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Graphic.h"
#include "progression/Skin.h"

namespace hs {

class SkinGridItem : public ComponentOf<SkinGridItem, Behaviour> {
public:
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    Skin skin;
    SkinType type = SkinType::premium;
    int skinId = 0;
    UIText* coinTxt = nullptr;
    UIText* levelTxt = nullptr;
    UIText* youtube_Times = nullptr;
    UIText* facebook_Times = nullptr;
    UIText* twitter_Times = nullptr;
    SceneObject* useBtn = nullptr;
    SceneObject* cancelBtn = nullptr;
    SceneObject* buyBtn = nullptr;
    SceneObject* buyBtn1 = nullptr;  // a second buy object of the template, only ever hidden
    SceneObject* lockedBtn = nullptr;
    SceneObject* youtube = nullptr;
    SceneObject* facebook = nullptr;
    SceneObject* twitter = nullptr;
    int cost = 0;
    UIImage* boynuz1 = nullptr;
    UIImage* boynuz2 = nullptr;
    UIImage* kafa = nullptr;
    UIImage* kuyruk = nullptr;
    UIImage* govde1 = nullptr;
    UIImage* govde2 = nullptr;
    UIImage* govde3 = nullptr;
    UIImage* govde4 = nullptr;
    static bool isCanPlayButSou;    // raised by every press; the sound plays the click and lowers it
    static SkinGridItem* instance;  // the tile made last
    UIText* cancelTxt = nullptr;
    UIText* useTxt = nullptr;
    UIText* freeTxt = nullptr;
    UIText* freeTxt_1 = nullptr;
    UIText* freeTxt_2 = nullptr;

    // The tile's card, and its look while its skin is worn and otherwise.
    UIImage* card = nullptr;
    SpritePtr wornCard;
    SpritePtr plainCard;
    // A skin without a usable price cannot be bought: its buy object stays
    // hidden and the tile says so here.
    SceneObject* unbuyable = nullptr;
    UIText* unbuyableTxt = nullptr;
    bool priced = true;

    SkinGridItem() = default;
    SkinGridItem(const SkinGridItem&) = default;
    ~SkinGridItem() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCopied(const InstanceMap& map) override;

    void Fill(const Skin& _skin, SkinType _type, int id, int _cost, const std::string& levelNumber);
    void SetAsUse();
    void SetAsCancel();

    void Select();
    void Cancel();
    void Buy();
    void OpenYoutube();
    void OpenFacebook();
    void OpenTwitter();

    // The object that buys the skin: the buy button, or the social button of a video-earned skin.
    SceneObject* BuyObject() const { return m_buyObject; }
    // The tile's part of the shared video-unlock step: its skin is now owned and worn or not.
    void ShowUnlocked();

private:
    friend class SkinManager;  // runs the video unlocks of all tiles once a frame
    // Unlocks and wears a premium skin earned with videos.
    void UnlockSocialMedia1(int skinID, int type);
    void OpenSocial(const char* idLine, const char* typeLine);
    void WriteCounts(int n);
    SceneObject* m_buyObject = nullptr;
    int m_countsShown = -1;  // the video total the count texts were last written for
};

}  // namespace hs
