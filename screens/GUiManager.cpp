#include "screens/GUiManager.h"

#include "match/GameManager.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"

namespace hs {

GUiManager* GUiManager::instance = nullptr;

void GUiManager::Start() {
    if (MainMenuPanel) MainMenuPanel->SetActive(true);
    if (InGameMenuPanel) InGameMenuPanel->SetActive(false);
    Items::coinCountPlayerHas(Items::coinCountPlayerHas());  // fills the coin counter
    if (higheScoreEndGameTxt) higheScoreEndGameTxt->text = std::to_string(Items::bestScore());
}

void GUiManager::SetStartGameUI() {
    if (MainMenuPanel) MainMenuPanel->SetActive(false);
    if (InGameMenuPanel) InGameMenuPanel->SetActive(true);
}

void GUiManager::SetEndGameUI() {
    if (GameManager::instance) GameManager::instance->gameState = GameState::MainMenu;
    if (InGameMenuPanel) InGameMenuPanel->SetActive(false);
    if (MainMenuPanel) MainMenuPanel->SetActive(true);
}

}  // namespace hs
