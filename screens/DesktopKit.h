#pragma once
// The store kit of the desktop edition: what the phone store's advertising
// SDK does for the game, drawn by the game itself over every screen. A
// rewarded video is a full-screen advert with a countdown of videoSeconds and
// a claim button at its end; an interstitial is a card with our own advert
// and a close button; the exit flow is a confirm dialog; the game centre and
// the privacy page are overlays of their own; notices go to the game's
// Notice, the more-games page to the browser.
//
// The window's run installs it as ADManager::_instance before the scene
// starts (GameSession, SessionOptions::desktopKit); headless runs and tests
// keep the scripted kit unless they install this one. It counts its own real
// time from Tick, so its countdowns go on while its overlays pause the game:
// while one shows, CoversGame() is true, and only behaviours that run while
// paused (this one, the privacy page's scroll view, the notice) are stepped.
// Its overlays are built by scene/KitOverlays.cpp, their buttons bound in
// scene/Bindings.cpp. One overlay at a time: a request while one shows is
// failed or declined.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/TranslationTable.h"
#include "platform/core/ADManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector.h"

namespace hs {

class Button;
class SceneObject;
class ScrollRect;
class UIText;

class DesktopKit : public Behaviour, public ADManager {
public:
    // Whether a requested video has an advert to play.
    enum class Fill { Always, Never, Random };

    // The settings (videoSeconds, videoFill, interstitialInterval,
    // moreGamesPage, adStrategy), set before the scene starts.
    int strategy = 1;                    // what getGGType answers
    float videoSeconds = 5.0f;           // of a rewarded video, kit time
    Fill videoFill = Fill::Always;       // Random: its own draws, never the game's random
    float interstitialInterval = 60.0f;  // at least this many kit seconds between two shown
    std::string moreGamesPage;

    // What the kit was asked, under the scripted kit's names.
    int videosRequested = 0;
    int videosCompleted = 0;
    int videosFailed = 0;
    int videosClosed = 0;
    int interstitialsRequested = 0;
    int interstitialsShown = 0;
    int pagesOpened = 0;  // more games and privacy
    int exitRequests = 0;
    std::vector<std::string> toasts;

    // The overlays, each a layer of the screen canvas, hidden until asked for.
    SceneObject* videoPanel = nullptr;
    SceneObject* insertPanel = nullptr;
    SceneObject* exitPanel = nullptr;
    SceneObject* centrePanel = nullptr;
    SceneObject* privacyPanel = nullptr;
    SceneObject* videoCountdown = nullptr;  // the disc with the seconds left, until the end
    Button* videoCloseButton = nullptr;     // before the end: closes, nothing granted
    Button* claimButton = nullptr;          // at the end, in the countdown's place
    Button* insertCloseButton = nullptr;
    Button* exitYesButton = nullptr;
    Button* exitNoButton = nullptr;
    Button* centreVisitButton = nullptr;
    Button* centreCloseButton = nullptr;
    Button* privacyCloseButton = nullptr;
    ScrollRect* privacyScroll = nullptr;
    // Every text of the overlays.
    UIText* videoTagTxt = nullptr;
    UIText* videoCountTxt = nullptr;
    UIText* videoHintTxt = nullptr;
    UIText* videoCloseTxt = nullptr;
    UIText* claimTxt = nullptr;
    UIText* insertTitleTxt = nullptr;
    UIText* insertCloseTxt = nullptr;
    UIText* exitTitleTxt = nullptr;
    UIText* exitYesTxt = nullptr;
    UIText* exitNoTxt = nullptr;
    UIText* centreTitleTxt = nullptr;
    UIText* centreLineTxt = nullptr;
    UIText* centreVisitTxt = nullptr;
    UIText* centreCloseTxt = nullptr;
    UIText* privacyTitleTxt = nullptr;
    UIText* privacyTxt = nullptr;
    UIText* privacyCloseTxt = nullptr;
    std::vector<UIText*> advertTxts;  // the words of our adverts' pictures

    DesktopKit();
    ~DesktopKit() override;
    void Awake() override;
    void Update() override;
    // Re-texts the overlays for the game's language; Chinese keeps the scene's.
    void ChangeText();
    // The labels whose words change with the language, but the privacy page's text.
    std::vector<UIText*> Captions() const;

    int getGGType() override;
    void showVideo(int kind, ADCallback& callback) override;
    void showInsert() override;
    void more() override;
    void yizc() override;
    void exitGame() override;
    void androidToast(std::string_view text) override;
    void enterQuenGameCenter(std::function<void()> onSuccess) override;
    void Tick(float seconds) override;
    bool CoversGame() const override;

    // The overlays' buttons.
    void CloseVideo();
    void ClaimVideo();
    void CloseInsert();
    void AnswerExit(bool quit);
    void VisitGameCentre();
    void CloseGameCentre();
    void ClosePrivacy();

    // Seconds of the video still to play; 0 once it can be claimed or when none plays.
    float VideoSecondsLeft() const;
    // Every text field above that the scene set.
    std::vector<UIText*> Texts() const;

private:
    struct Caption {
        UIText* text;
        OwnRow row;
        bool button;
    };
    static constexpr size_t kCaptionCount = 15;
    std::array<Caption, kCaptionCount> CaptionRows() const;
    // The line under the video: the seconds to the reward, or that it is ready.
    void WriteHint();
    static constexpr float kVideoEndSlack = 0.001f;
    bool AnyOverlay() const;
    bool VideoFills();
    void ShowCountdown();
    void HideAll();

    double m_now = 0.0;  // kit seconds since the scene started
    ADCallback* m_callback = nullptr;
    int m_videoKind = 0;
    float m_videoLeft = 0.0f;
    double m_lastInsertAt = 0.0;
    std::function<void()> m_onCentreVisit;
    Vector2 m_privacyTop;  // where the privacy text rests at its top
    uint64_t m_fillDraws = 0x9E3779B97F4A7C15ull;  // the Random fill's own generator
};

}  // namespace hs
