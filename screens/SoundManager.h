#pragma once
// Plays the game's three sounds (the background music, the button click and
// the eating pop) and carries the sound toggle of the main menu. Nothing
// calls it to play: the skin tiles and the player's snake raise request
// flags that it polls every frame, so each kind plays at most once a frame;
// the scene binds the toggle button to OnSound and every other button of the
// screens to PlayButSound. Sound is on at every launch: the toggle is not
// remembered. The scene sets its sources, the toggle's picture and the two
// pictures of the toggle (scene/Audio.cpp).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Sprite.h"

namespace hs {

class AudioSource;
class UIImage;

class SoundManager : public Behaviour {
public:
    static SoundManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    AudioSource* bgSound = nullptr;
    AudioSource* butSound = nullptr;
    AudioSource* eatSound = nullptr;
    UIImage* soungBut = nullptr;       // the toggle button's picture, which shows the state
    std::vector<SpritePtr> soundImage;  // 0: sound on, 1: sound off
    bool isCanPlayButSound = false;
    bool isCanPlayEatSound = false;

    SoundManager();
    ~SoundManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The toggle: off stops the music and holds back clicks and eating; on
    // plays the music from its beginning and lets them through again.
    void OnSound();
    void PlayButSound();
    bool IsSoundOn() const { return m_on; }

private:
    void ShowState();
    // The click, once a frame however many presses asked for it.
    void Click();
    // The state is kept here, not read back from the toggle's picture: a
    // picture missing, or the same in both slots, would leave it stuck.
    bool m_on = true;
    long long m_clickFrame = -1;
};

}  // namespace hs
