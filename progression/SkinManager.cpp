#include "progression/SkinManager.h"

#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "progression/Items.h"
#include "screens/GUiManager.h"

namespace hs {

SkinManager* SkinManager::instance = nullptr;

void SkinManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(SkinManager)

void SkinManager::Start() {
    selectedSkin = defaultSkin;
    // The skin worn last time, as far as the catalogue knows it.
    int id = Items::lastSelectedSkinID();
    int type = Items::lastSelectedSkinTypeIndex();
    const std::vector<Skin>& list = type == 1 ? skinsVeteran : skins;
    if (id >= 1 && static_cast<size_t>(id) <= list.size()) selectedSkin = list[static_cast<size_t>(id - 1)];
    if (GUiManager::instance) GUiManager::instance->SetSkinButtonUI(selectedSkin);
}

Skin SkinManager::GetRandomSkin() const {
    int r = Random::Range(0, 100);
    // An empty list (a catalogue still being filled) falls back to the default skin.
    if (r < 20) return defaultSkin;
    if (r < 60) return skins.empty() ? defaultSkin : skins[static_cast<size_t>(Random::Range(0, static_cast<int>(skins.size())))];
    return skinsVeteran.empty()
               ? defaultSkin
               : skinsVeteran[static_cast<size_t>(Random::Range(0, static_cast<int>(skinsVeteran.size())))];
}

void SkinManager::ChangeMySkin(int _skinID, int _typeId) {
    const std::vector<Skin>& list = _typeId != 0 ? skinsVeteran : skins;
    if (_skinID < 1 || static_cast<size_t>(_skinID) > list.size()) return;
    selectedSkin = list[static_cast<size_t>(_skinID - 1)];
    Items::Batch batch;  // the skin and its list are saved together
    Items::lastSelectedSkinID(_skinID);
    Items::lastSelectedSkinTypeIndex(_typeId != 0 ? 1 : 0);
    if (GUiManager::instance) GUiManager::instance->SetSkinButtonUI(selectedSkin);
}

}  // namespace hs
