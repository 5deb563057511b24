#pragma once
// The skin catalogue and the player's choice among it: the default skin, the
// premium skins bought with coins (three of them earned with videos), and
// the veteran skins that levels earn (veteran skin k belongs to level 5 k).
// When the scene starts it reads the prices, makes one shop tile per skin in
// two grids, puts the worn skin back on and shows it on the menu. It then
// buys, wears and takes off skins for the tiles, and hands the computer
// snakes their random skins.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "progression/Skin.h"

namespace hs {

class Prefab;
class RectTransform;
class SkinGridItem;
class SceneObject;

class SkinManager : public Behaviour {
public:
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    bool useSkinManager = true;
    Skin defaultSkin;
    Skin selectedSkin;
    std::vector<Skin> skins;         // premium, bought with coins
    std::vector<Skin> skinsVeteran;  // earned by levels
    Prefab* skinGridPrefab = nullptr;
    std::vector<SkinGridItem*> premiumSkinItems;
    RectTransform* premiumSkinGrid = nullptr;
    std::vector<SkinGridItem*> veteranSkinItems;
    RectTransform* veteranSkinGrid = nullptr;
    std::string costAsset = "primativeCoins";  // the text asset of the prices, by name
    std::vector<std::string> costArray;
    std::vector<int> costs;  // -1 where a line held no usable price
    std::string lookAudioTimesSave = "LookAudioTimesSave";
    int lookAudioTimes = 0;
    SceneObject* skinSelect_Panel = nullptr;
    static SkinManager* instance;
    // Wires a new tile's buttons to the tile, as the scene's bindings do for
    // every other button (tiles are made at scene start, after the bindings).
    std::function<void(SkinGridItem&)> bindTile;

    static constexpr float kTileWidth = 525.0f;
    static constexpr float kTileHeight = 732.0f;
    static constexpr int kVeteranPrice = 10000;  // shown, never paid: veteran skins come with levels

    ~SkinManager() override;
    void Awake() override { instance = this; }
    void Start() override;

    void BuySkin(SkinGridItem& newSkinItem);
    // Wears skin `_skinID` (1-based) of the premium (0) or veteran (1) list.
    void ChangeMySkin(int _skinID, int _typeId);
    void CancelMySkin();
    // A skin for a computer snake: the default one in five times, else a
    // premium or a veteran skin, whatever the player owns.
    Skin GetRandomSkin() const;
    SpritePtr GetKafa(int index, SkinType type) const;
    SpritePtr GetGovde(int index, SkinType type) const;
    SpritePtr GetBoynuz(int index, SkinType type) const;
    SpritePtr GetKuyruk(int index, SkinType type) const;
    void OnOpenSkinSelectPanel();
    void OnCloseSkinSelectPanel();

    // The watched-video total, read from the store once a frame for all the
    // tiles, with the video-earned skins it has reached unlocked.
    int WatchedVideosThisFrame();

private:
    const Skin* Find(int id, int type) const;
    SkinGridItem* TileOf(int id, int type) const;
    void ReturnPreviousTileToUse() const;
    void MakeTiles();
    void UnlockReachedVideoSkins(int n);
    long long m_totalReadAt = -1;
};

}  // namespace hs
