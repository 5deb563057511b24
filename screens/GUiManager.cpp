#include "screens/GUiManager.h"

#include "match/GameManager.h"
#include "platform/core/SceneObject.h"

namespace hs {

GUiManager* GUiManager::instance = nullptr;

void GUiManager::Start() {
    if (MainMenuPanel) MainMenuPanel->SetActive(true);
    if (InGameMenuPanel) InGameMenuPanel->SetActive(false);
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
