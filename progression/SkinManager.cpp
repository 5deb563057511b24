#include "progression/SkinManager.h"

#include "progression/Items.h"
#include "screens/GUiManager.h"

namespace hs {

SkinManager* SkinManager::instance = nullptr;

void SkinManager::Start() {
    selectedSkin = defaultSkin;
    // The skin worn last time, as far as the catalogue knows it.
    int id = Items::lastSelectedSkinID();
    int type = Items::lastSelectedSkinTypeIndex();
    const std::vector<Skin>& list = type == 1 ? skinsVeteran : skins;
    if (id >= 1 && static_cast<size_t>(id) <= list.size()) selectedSkin = list[static_cast<size_t>(id - 1)];
    if (GUiManager::instance) GUiManager::instance->SetSkinButtonUI(selectedSkin);
}

void SkinManager::ChangeMySkin(int _skinID, int _typeId) {
    const std::vector<Skin>& list = _typeId != 0 ? skinsVeteran : skins;
    if (_skinID < 1 || static_cast<size_t>(_skinID) > list.size()) return;
    selectedSkin = list[static_cast<size_t>(_skinID - 1)];
    Items::lastSelectedSkinID(_skinID);
    Items::lastSelectedSkinTypeIndex(_typeId != 0 ? 1 : 0);
    if (GUiManager::instance) GUiManager::instance->SetSkinButtonUI(selectedSkin);
}

}  // namespace hs
