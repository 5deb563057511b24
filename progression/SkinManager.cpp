/*
 * Turns the catalogue's two skin lists into shop tiles and keeps four things in step when the
 * player's choice changes: the stored id and list, the look of the tiles, selectedSkin and the
 * menu's skin button. Start builds the tiles first and then puts back the stored choice; after
 * that ChangeMySkin, CancelMySkin and BuySkin carry the changes. Ids are 1-based and come with a
 * list number, 0 for premium and 1 for veteran, while the picture getters take plain 0-based
 * indexes. An id of -1 in the store means the default skin.
 */
#include "progression/SkinManager.h"

#include "ads/AnalyticLogManager.h"
#include "ads/MyAdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TextAssets.h"
#include "platform/core/Time.h"
#include "progression/Items.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinPrices.h"
#include "screens/GUiManager.h"

namespace hs {

SkinManager* SkinManager::instance = nullptr;

void SkinManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(SkinManager)

namespace {

// The video-earned skins and the watched videos each one needs, lowest goal first.
struct VideoSkin {
    int id;
    int goal;
};
// The loop in UnlockReachedVideoSkins stops at the first goal not reached, so the goals must rise
// along the table. With 12 videos watched, skins 15 and 14 are reached and skin 13 is not.
constexpr VideoSkin kVideoSkins[] = {{15, 5}, {14, 10}, {13, 15}};

bool KnownType(int type) { return type == 0 || type == 1; }

}  // namespace

SkinManager::~SkinManager() {
    if (instance == this) instance = nullptr;
}

// Id 3 is entry 2 of its list. Null comes back for an unknown list, for 0 or below, which covers
// the stored -1, and for an id past the end, so a damaged store cannot index outside the vector.
const Skin* SkinManager::Find(int id, int type) const {
    if (!KnownType(type)) return nullptr;
    const std::vector<Skin>& list = type == 1 ? skinsVeteran : skins;
    if (id < 1 || static_cast<size_t>(id) > list.size()) return nullptr;
    return &list[static_cast<size_t>(id - 1)];
}

SkinGridItem* SkinManager::TileOf(int id, int type) const {
    if (!KnownType(type)) return nullptr;
    const std::vector<SkinGridItem*>& tiles = type == 1 ? veteranSkinItems : premiumSkinItems;
    if (id < 1 || static_cast<size_t>(id) > tiles.size()) return nullptr;
    return tiles[static_cast<size_t>(id - 1)];
}

void SkinManager::MakeTiles() {
    costArray.clear();
    costs.clear();
    const std::optional<std::string> text = TextAssets::Load(costAsset);
    if (!text) Log::Error("skins: the price file \"" + costAsset + "\" is missing; no premium skin can be bought");
    std::vector<std::optional<int>> prices = text ? ParseSkinPrices(*text) : std::vector<std::optional<int>>{};
    if (text && prices.size() < skins.size())
        Log::Warn("skins: the price file has " + std::to_string(prices.size()) + " prices for " +
                  std::to_string(skins.size()) + " premium skins; the others cannot be bought");
    for (const auto& p : prices) {
        costArray.push_back(p ? std::to_string(*p) : std::string());
        // The -1 keeps the line's place, so price i still belongs to premium skin i + 1.
        costs.push_back(p ? *p : -1);
    }

    Scene* scene = Object().GetScene();
    auto fillGrid = [&](RectTransform* grid, std::vector<SkinGridItem*>& items, const std::vector<Skin>& list,
                        SkinType type) {
        items.clear();
        if (!grid || !skinGridPrefab || !scene) return;
        grid->sizeDelta = {0.0f, kTileHeight};
        for (size_t i = 0; i < list.size(); ++i) {
            SceneObject& tileObject =
                scene->Instantiate(skinGridPrefab->Root(), {}, 0.0f, &grid->Object().transform);
            tileObject.transform.SetLocalScale(1.0f);
            // The grid starts with no width and grows by one tile each time: three tiles make
            // 1575.
            grid->sizeDelta.x += kTileWidth;
            SkinGridItem* tile = tileObject.GetComponent<SkinGridItem>();
            if (!tile) continue;
            if (bindTile) bindTile(*tile);
            const int id = static_cast<int>(i) + 1;
            int price = kVeteranPrice;
            if (type == SkinType::premium) {
                price = i < costs.size() ? costs[i] : -1;
                // Set before Fill, which is handed a cost of 0 for an unpriced tile instead of the
                // -1.
                tile->priced = price >= 0;
            }
            tile->Fill(list[i], type, id, tile->priced ? price : 0, std::to_string(5 * id));
            items.push_back(tile);
        }
    };
    fillGrid(premiumSkinGrid, premiumSkinItems, skins, SkinType::premium);
    fillGrid(veteranSkinGrid, veteranSkinItems, skinsVeteran, SkinType::veteran);
}

void SkinManager::Start() {
    // The tiles have to exist before the stored skin is put back, because TileOf looks the worn
    // one up among them.
    MakeTiles();
    if (!useSkinManager) {
        selectedSkin = GetRandomSkin();
        return;
    }
    const int id = Items::lastSelectedSkinID();
    const int type = Items::lastSelectedSkinTypeIndex();
    if (id == -1) {
        selectedSkin = defaultSkin;
    } else if (KnownType(type)) {
        if (const Skin* worn = Find(id, type)) {
            selectedSkin = *worn;
            if (SkinGridItem* tile = TileOf(id, type)) tile->SetAsCancel();
        } else {
            // A skin the catalogue does not have (a damaged store, a smaller catalogue).
            Log::Warn("skins: the worn skin " + std::to_string(id) + " of list " + std::to_string(type) +
                      " is not in the catalogue; the default skin is worn");
            selectedSkin = defaultSkin;
        }
    }
    if (GUiManager::instance) GUiManager::instance->SetSkinButtonUI(selectedSkin);
}

void SkinManager::ReturnPreviousTileToUse() const {
    const int previous = Items::lastSelectedSkinID();
    if (previous == -1) return;
    if (SkinGridItem* tile = TileOf(previous, Items::lastSelectedSkinTypeIndex())) tile->SetAsUse();
}

void SkinManager::ChangeMySkin(int _skinID, int _typeId) {
    Items::Batch batch;  // the skin and its list are saved together
    // Has to run before the store is overwritten: it finds the old tile through the stored id and
    // list.
    ReturnPreviousTileToUse();
    Items::lastSelectedSkinID(_skinID);
    Items::lastSelectedSkinTypeIndex(_typeId);
    if (const Skin* worn = Find(_skinID, _typeId)) {
        selectedSkin = *worn;
        if (SkinGridItem* tile = TileOf(_skinID, _typeId)) tile->SetAsCancel();
    }
    if (GUiManager::instance) GUiManager::instance->SetSkinButtonUI(selectedSkin);
}

void SkinManager::CancelMySkin() {
    ReturnPreviousTileToUse();
    // The stored list number may stay as it is, since an id of -1 is tested before the list is
    // looked at.
    Items::lastSelectedSkinID(-1);
    selectedSkin = defaultSkin;
    if (GUiManager::instance) GUiManager::instance->SetSkinButtonUI(selectedSkin);
}

void SkinManager::BuySkin(SkinGridItem& newSkinItem) {
    if (!newSkinItem.priced) {
        Log::Warn("skins: premium skin " + std::to_string(newSkinItem.skinId) + " has no price and cannot be bought");
        return;
    }
    // Having exactly the price is enough: 50 coins buy a skin of 50 and leave 0. With fewer,
    // coinBuyPanel opens and nothing is spent.
    if (Items::coinCountPlayerHas() < newSkinItem.cost) {
        if (GUiManager* gui = GUiManager::instance; gui && gui->coinBuyPanel) gui->coinBuyPanel->SetActive(true);
        return;
    }
    // The coins, the unlock list and the worn skin: one commit, all or nothing.
    Items::Batch batch;
    Items::coinCountPlayerHas(Items::coinCountPlayerHas() - newSkinItem.cost);
    Items::unlockedPrimativeSkins(Items::AddToUnlockList(Items::unlockedPrimativeSkins(), newSkinItem.skinId));
    ChangeMySkin(newSkinItem.skinId, static_cast<int>(newSkinItem.type));
    if (AnalyticLogManager::instance) AnalyticLogManager::instance->UnlockPremiumSkin(newSkinItem.skinId);
}

Skin SkinManager::GetRandomSkin() const {
    // 0 to 19 gives the default skin, 20 to 59 a premium one and 60 to 99 a veteran one, so 20, 40
    // and 40 in a hundred. The index draws below need the upper bound left out, or the size itself
    // could come up.
    int r = Random::Range(0, 100);
    // An empty list (a catalogue still being filled) falls back to the default skin.
    if (r < 20) return defaultSkin;
    if (r < 60) return skins.empty() ? defaultSkin : skins[static_cast<size_t>(Random::Range(0, static_cast<int>(skins.size())))];
    return skinsVeteran.empty()
               ? defaultSkin
               : skinsVeteran[static_cast<size_t>(Random::Range(0, static_cast<int>(skinsVeteran.size())))];
}

namespace {
// Unlike Find this takes a 0-based index, and a type other than premium reads the veteran list.
// Out of range gives null, which the getters below pass on as an empty sprite.
const Skin* At(const std::vector<Skin>& premium, const std::vector<Skin>& veteran, int index, SkinType type) {
    const std::vector<Skin>& list = type != SkinType::premium ? veteran : premium;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(index)];
}
}  // namespace

SpritePtr SkinManager::GetKafa(int index, SkinType type) const {
    const Skin* s = At(skins, skinsVeteran, index, type);
    return s ? s->Kafa : nullptr;
}
SpritePtr SkinManager::GetGovde(int index, SkinType type) const {
    const Skin* s = At(skins, skinsVeteran, index, type);
    return s ? s->Govde : nullptr;
}
SpritePtr SkinManager::GetBoynuz(int index, SkinType type) const {
    const Skin* s = At(skins, skinsVeteran, index, type);
    return s ? s->Boynuz : nullptr;
}
SpritePtr SkinManager::GetKuyruk(int index, SkinType type) const {
    const Skin* s = At(skins, skinsVeteran, index, type);
    return s ? s->Kuyruk : nullptr;
}

void SkinManager::OnOpenSkinSelectPanel() {
    if (skinSelect_Panel && !skinSelect_Panel->ActiveSelf()) skinSelect_Panel->SetActive(true);
    if (MyAdsManager::_instance) MyAdsManager::_instance->PlayCommonInsert();
}

void SkinManager::OnCloseSkinSelectPanel() {
    if (skinSelect_Panel && skinSelect_Panel->ActiveSelf()) skinSelect_Panel->SetActive(false);
    if (MyAdsManager::_instance) MyAdsManager::_instance->PlayCommonInsert();
}

int SkinManager::WatchedVideosThisFrame() {
    // Many tiles may ask in one frame; the first call reads the store and runs the unlocks, and
    // the rest get the number kept from it. The starting value of -1 matches no frame, so the very
    // first call reads.
    if (m_totalReadAt != Time::frameCount) {
        // Noted before the unlocks run, so that a call made from within them returns the kept
        // total instead of starting over.
        m_totalReadAt = Time::frameCount;
        lookAudioTimes = Items::Get(StoreKeys::lookAudioTimesSave);
        UnlockReachedVideoSkins(lookAudioTimes);
    }
    return lookAudioTimes;
}

void SkinManager::UnlockReachedVideoSkins(int n) {
    if (MyAdsManager::_instance && MyAdsManager::_instance->isAds_GG0) return;  // bought with coins then
    // Every goal reached unlocks its skin, even when the total jumped past a
    // band while the shop was closed. Lowest goal first, each one worn as it
    // unlocks: the highest one newly unlocked is the one left on.
    Items::Batch batch;
    for (const VideoSkin& v : kVideoSkins) {
        if (n < v.goal) break;
        SkinGridItem* tile = TileOf(v.id, 0);
        if (!tile || !tile->skin.isSocialReward) continue;
        // Without this test a skin already earned would be put on again each frame, over whatever
        // the player has chosen since.
        if (Items::IsInUnlockList(Items::unlockedPrimativeSkins(), v.id)) continue;
        tile->ShowUnlocked();
        tile->UnlockSocialMedia1(v.id, 0);
    }
}

}  // namespace hs
