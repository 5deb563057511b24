/*
 * Runs one tile of the skin shop: its pictures, its price or video counters, and which of its
 * buttons is showing. Fill sets the tile up for a skin and picks the button from the saved unlock
 * lists; SetAsUse, SetAsCancel and ShowUnlocked later switch the buttons without reading those
 * lists. Presses are passed on to SkinManager or, for video-earned skins, to MyAdsManager. Update
 * keeps the video counters in step with the total the shop reports.
 */
#include "progression/SkinGridItem.h"

#include "ads/AnalyticLogManager.h"
#include "ads/MyAdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"
#include "progression/SkinManager.h"

namespace hs {

// Raised by every press handled here, even when there is no shop to act on it; in this code only
// ResetStatics lowers it.
bool SkinGridItem::isCanPlayButSou = false;
SkinGridItem* SkinGridItem::instance = nullptr;

void SkinGridItem::ResetStatics() {
    isCanPlayButSou = false;
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(SkinGridItem)

namespace {

bool StrategyWithoutVideos() { return MyAdsManager::_instance && MyAdsManager::_instance->isAds_GG0; }

std::string Count(int n, int goal) { return "<color=White>" + std::to_string(n) + "</color>/" + std::to_string(goal); }

}  // namespace

// Another tile may have taken over instance since this one awoke, so it is cleared only when it
// still points here.
SkinGridItem::~SkinGridItem() {
    if (instance == this) instance = nullptr;
}

// The lists hold the addresses of the fields, so each pointer is replaced in place by what the map
// gives for it. A new pointer to one of the tile's own parts must be added here too, or a copied
// tile would go on driving the part of the tile it was copied from.
void SkinGridItem::OnCopied(const InstanceMap& map) {
    for (UIText** t : {&coinTxt, &levelTxt, &youtube_Times, &facebook_Times, &twitter_Times, &cancelTxt, &useTxt,
                       &freeTxt, &freeTxt_1, &freeTxt_2, &unbuyableTxt})
        *t = map.Of(*t);
    for (SceneObject** o : {&useBtn, &cancelBtn, &buyBtn, &buyBtn1, &lockedBtn, &youtube, &facebook, &twitter,
                            &unbuyable, &m_buyObject})
        *o = map.Of(*o);
    for (UIImage** i : {&boynuz1, &boynuz2, &kafa, &kuyruk, &govde1, &govde2, &govde3, &govde4, &card}) *i = map.Of(*i);
}

// With several tiles, instance is the one that awoke last. A m_buyObject that is already set, by
// Fill or by copying, is kept.
void SkinGridItem::Awake() {
    instance = this;
    if (!m_buyObject) m_buyObject = buyBtn;
}

void SkinGridItem::Start() {
    const MyAdsManager* ads = MyAdsManager::_instance;
    if (!ads || ads->languageType == 0) return;  // Chinese: the template's own captions
    if (cancelTxt) cancelTxt->text = ads->English(9);
    if (useTxt) useTxt->text = ads->English(8);
    for (UIText* t : {freeTxt, freeTxt_1, freeTxt_2})
        if (t) t->text = "Free";
    if (unbuyableTxt) unbuyableTxt->text = MyAdsManager::OwnText(OwnRow::NotForSale);
}

void SkinGridItem::Fill(const Skin& _skin, SkinType _type, int id, int _cost, const std::string& levelNumber) {
    // All three video buttons are hidden first, because a tile filled before may be showing one
    // that the new skin does not use.
    ShowIfSet(youtube, false);
    ShowIfSet(facebook, false);
    ShowIfSet(twitter, false);
    skin = _skin;
    // m_buyObject is the one button that offers this skin: the coin button, unless the skin is
    // earned by videos and videos are in use. The later steps and the other methods hide or show
    // the offer through it, so it must be chosen before them.
    m_buyObject = buyBtn;
    if (skin.isSocialReward && !StrategyWithoutVideos()) {
        switch (skin.socialMedia) {
            case SocialMedias::youtube: m_buyObject = youtube; break;
            case SocialMedias::facebook: m_buyObject = facebook; break;
            case SocialMedias::twitter: m_buyObject = twitter; break;
        }
        GetTransform().SetSiblingIndex(0);  // video-earned skins lead the grid
    }
    skinId = id;
    type = _type;
    cost = _cost;
    if (coinTxt) coinTxt->text = std::to_string(cost);
    if (levelTxt) levelTxt->text = levelNumber + "Lev";
    ShowIfSet(useBtn, false);
    ShowIfSet(cancelBtn, false);
    ShowIfSet(m_buyObject, false);
    ShowIfSet(lockedBtn, false);
    ShowIfSet(unbuyable, false);
    if (kafa) kafa->sprite = skin.Kafa;
    if (boynuz1) boynuz1->sprite = skin.Boynuz;
    if (boynuz2) boynuz2->sprite = skin.Boynuz;
    for (UIImage* g : {govde1, govde2, govde3, govde4})
        if (g) g->sprite = skin.Govde;
    if (kuyruk) kuyruk->sprite = skin.Kuyruk;
    if (card) card->sprite = plainCard;

    if (type == SkinType::veteran) {
        if (Items::IsInUnlockList(Items::unlockedExperienceSkins(), skinId))
            ShowIfSet(useBtn, true);
        else
            ShowIfSet(lockedBtn, true);
    } else if (type == SkinType::premium) {
        // Ownership is tested first, so an unlocked skin can be used even when it has no price. A
        // missing price blocks only the coin button; a video button is still shown, since it asks
        // for no coins.
        if (Items::IsInUnlockList(Items::unlockedPrimativeSkins(), skinId)) {
            ShowIfSet(useBtn, true);
            ShowIfSet(buyBtn1, false);
        } else if (!priced && m_buyObject == buyBtn) {
            ShowIfSet(unbuyable, true);  // no price to pay: nothing to press
        } else {
            ShowIfSet(m_buyObject, true);
        }
    }
}

void SkinGridItem::SetAsUse() {
    ShowIfSet(useBtn, true);
    ShowIfSet(cancelBtn, false);
    ShowIfSet(m_buyObject, false);
    ShowIfSet(buyBtn1, false);
    ShowIfSet(lockedBtn, false);
    ShowIfSet(unbuyable, false);
    if (card && plainCard) card->sprite = plainCard;
}

// The mirror of SetAsUse for the skin being worn: the cancel button and wornCard take the place of
// the use button and plainCard. A missing card sprite leaves the card as it is.
void SkinGridItem::SetAsCancel() {
    ShowIfSet(cancelBtn, true);
    ShowIfSet(useBtn, false);
    ShowIfSet(m_buyObject, false);
    ShowIfSet(buyBtn1, false);
    ShowIfSet(lockedBtn, false);
    ShowIfSet(unbuyable, false);
    if (card && wornCard) card->sprite = wornCard;
}

void SkinGridItem::ShowUnlocked() {
    ShowIfSet(m_buyObject, false);
    ShowIfSet(useBtn, true);
}

void SkinGridItem::Update() {
    // Tested every frame, so the video buttons also disappear when the flag is turned on after
    // Fill has shown one.
    if (StrategyWithoutVideos()) {
        ShowIfSet(youtube, false);
        ShowIfSet(facebook, false);
        ShowIfSet(twitter, false);
    }
    SkinManager* shop = SkinManager::instance;
    if (!shop) return;
    // One read of the total a frame for every tile, and the unlocks it brings.
    const int n = shop->WatchedVideosThisFrame();
    WriteCounts(n);
}

// m_countsShown remembers the last total written, so the strings are rebuilt only when it changes.
// The total is not capped at the goals: 7 videos read as 7/5, 7/10 and 7/15.
void SkinGridItem::WriteCounts(int n) {
    if (n == m_countsShown) return;  // the texts say it already
    m_countsShown = n;
    if (youtube_Times) youtube_Times->text = Count(n, 5);
    if (facebook_Times) facebook_Times->text = Count(n, 10);
    if (twitter_Times) twitter_Times->text = Count(n, 15);
}

void SkinGridItem::Select() {
    if (SkinManager::instance) SkinManager::instance->ChangeMySkin(skinId, static_cast<int>(type));
    isCanPlayButSou = true;
}

void SkinGridItem::Cancel() {
    if (SkinManager::instance) SkinManager::instance->CancelMySkin();
    isCanPlayButSou = true;
}

void SkinGridItem::Buy() {
    Log::Write("youtube1 id " + std::to_string(skinId));
    Log::Write("youtube1 type " + std::to_string(static_cast<int>(type)));
    if (SkinManager::instance) SkinManager::instance->BuySkin(*this);
    isCanPlayButSou = true;
}

// Only asks for a rewarded video; the skin is not unlocked here, and the buttons stay as they are.
void SkinGridItem::OpenSocial(const char* idLine, const char* typeLine) {
    Log::Write(idLine + std::to_string(skinId));
    Log::Write(typeLine + std::to_string(static_cast<int>(type)));
    isCanPlayButSou = true;
    if (MyAdsManager::_instance) MyAdsManager::_instance->SetRewardAdsVideo(RewardKind::WatchedVideo);
}

// The list is saved before the shop is told to wear the skin, so a read of the list from there on
// already includes it. A skin already in the list is not added twice, but it is still put on and
// still reported to analytics.
void SkinGridItem::UnlockSocialMedia1(int skinID, int _type) {
    Items::unlockedPrimativeSkins(Items::AddToUnlockList(Items::unlockedPrimativeSkins(), skinID));
    if (SkinManager::instance) SkinManager::instance->ChangeMySkin(skinID, _type);
    if (AnalyticLogManager::instance) AnalyticLogManager::instance->UnlockPremiumSkin(skinID);
}

void SkinGridItem::OpenYoutube() { OpenSocial("youtube id ", "youtube type "); }
void SkinGridItem::OpenFacebook() { OpenSocial("fscebook id ", "facebook type "); }
void SkinGridItem::OpenTwitter() { OpenSocial("twitter id ", "twitter type "); }

}  // namespace hs
