#pragma once
// The skin catalogue and the player's choice among it. For now: the default
// skin, the premium skins and the veteran skins that levels earn (veteran
// skin k belongs to level 5 k), and the random skins of the opponents. The
// shop comes with the skins.

#include <vector>

#include "platform/core/Behaviour.h"
#include "progression/Skin.h"

namespace hs {

class SkinManager : public Behaviour {
public:
    static SkinManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    bool useSkinManager = true;
    Skin defaultSkin;
    Skin selectedSkin;
    std::vector<Skin> skins;         // premium, bought with coins
    std::vector<Skin> skinsVeteran;  // earned by levels

    ~SkinManager() override {
        if (instance == this) instance = nullptr;
    }
    void Awake() override { instance = this; }
    void Start() override;

    // Wears skin `_skinID` (1-based) of the premium (0) or veteran (1) list.
    void ChangeMySkin(int _skinID, int _typeId);

    // A skin for a computer snake: the default one in five times, else a
    // premium or a veteran skin, whatever the player owns.
    Skin GetRandomSkin() const;
};

}  // namespace hs
