/*
 * Plays the music and the short sounds, and switches them together. Requests come in two ways:
 * static flags on Player and SkinGridItem, which Update polls and lowers once played, and direct
 * calls to PlayButSound. OnSound flips the switch and the two permissions that gate those
 * requests.
 */
#include "screens/SoundManager.h"

#include "match/Player.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Graphic.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "progression/SkinGridItem.h"

namespace hs {

SoundManager* SoundManager::instance = nullptr;

void SoundManager::ResetStatics() { instance = nullptr; }
HS_RESETS_WITH_SESSION(SoundManager)

SoundManager::SoundManager() : soundImage(2) {}

SoundManager::~SoundManager() {
    // A newer instance may have taken the pointer in Awake, so only its own is cleared.
    if (instance == this) instance = nullptr;
}

void SoundManager::Awake() {
    instance = this;
    isCanPlayButSound = true;
    isCanPlayEatSound = true;
    m_on = true;
    ShowState();
}

// The music plays from the start of the scene, as sound is on at every launch.
void SoundManager::Start() {
    if (bgSound) bgSound->Play();
}

void SoundManager::Update() {
    if (isCanPlayEatSound && Player::isCanPlayEatSou) {
        if (eatSound) eatSound->Play();
        Player::isCanPlayEatSou = false;
    }
    if (isCanPlayButSound && SkinGridItem::isCanPlayButSou) {
        Click();
        SkinGridItem::isCanPlayButSou = false;
    }
}

void SoundManager::OnSound() {
    if (m_on) {
        if (bgSound) bgSound->Stop();
        isCanPlayButSound = false;
        isCanPlayEatSound = false;
    } else {
        if (bgSound) bgSound->Play();
        isCanPlayButSound = true;
        isCanPlayEatSound = true;
    }
    m_on = !m_on;
    ShowState();
}

void SoundManager::PlayButSound() {
    if (isCanPlayButSound) Click();
}

void SoundManager::ShowState() {
    const size_t slot = m_on ? 0 : 1;
    // Slot 0 is the picture for on, slot 1 for off; without a sprite the button keeps its present
    // one.
    if (soungBut && slot < soundImage.size() && soundImage[slot]) soungBut->sprite = soundImage[slot];
}

void SoundManager::Click() {
    // A direct call and a raised flag can fall in one frame; they make one click.
    if (m_clickFrame == Time::frameCount) return;
    m_clickFrame = Time::frameCount;
    if (butSound) butSound->Play();
}

}  // namespace hs
