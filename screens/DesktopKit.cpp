/*
 * Answers advert, exit and page requests by switching panels on and off; the panels' own active
 * flags are the only record of which overlay is open. A request that needs a panel gives way to an
 * open one, and otherwise stores what its answer will need, such as the callback and reward kind,
 * before the panel shows. The button handlers act only on that state: they hide the panel and then
 * hand the outcome back. Tick moves the clock and the countdown, and Update turns the countdown
 * into text and buttons.
 */
#include "screens/DesktopKit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ads/MyAdsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Browser.h"
#include "platform/core/Button.h"
#include "platform/core/Graphic.h"
#include "platform/core/Input.h"
#include "platform/core/InputField.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScrollRect.h"
#include "screens/GUiManager.h"
#include "screens/Notice.h"

namespace hs {

namespace {


// A panel the scene never set counts as hidden, so a missing overlay can't block the others.
bool Shown(const SceneObject* panel) { return panel && panel->ActiveSelf(); }

}  // namespace

// Without this, Update would stop once an overlay pauses the game, and the countdown text and
// claim button would stay as showVideo left them.
DesktopKit::DesktopKit() { runsWhilePaused = true; }

DesktopKit::~DesktopKit() = default;

void DesktopKit::Awake() {
    HideAll();
    // Taken before anyone can scroll, since yizc puts the text back to this position on each
    // opening.
    if (privacyScroll && privacyScroll->content) m_privacyTop = privacyScroll->content->anchoredPosition;
}

void DesktopKit::HideAll() {
    for (SceneObject* panel : {videoPanel, insertPanel, exitPanel, centrePanel, privacyPanel}) ShowIfSet(panel, false);
}

// The panel list must match the one in HideAll. A panel missing here would let a second overlay
// open on top of it and would not pause the game.
bool DesktopKit::AnyOverlay() const {
    for (const SceneObject* panel : {videoPanel, insertPanel, exitPanel, centrePanel, privacyPanel})
        if (Shown(panel)) return true;
    return false;
}

bool DesktopKit::CoversGame() const { return AnyOverlay(); }

// showInsert tests ggtype, not strategy, so within this class a changed strategy reaches the
// interstitials only through this call.
int DesktopKit::getGGType() {
    ggtype = strategy;
    return strategy;
}

bool DesktopKit::VideoFills() {
    switch (videoFill) {
        case Fill::Always: return true;
        case Fill::Never: return false;
        case Fill::Random: break;
    }
    // A 64-bit linear congruential step of its own; the top bit decides.
    m_fillDraws = m_fillDraws * 6364136223846793005ull + 1442695040888963407ull;
    // About half of the draws come out true. The state starts from a fixed constant, so a new kit
    // repeats the same sequence of answers.
    return (m_fillDraws >> 63) != 0;
}

// Keeps only a pointer to the callback, so the callback must live until CloseVideo or ClaimVideo
// reports the outcome. A refusal is reported from inside this call, before it returns.
void DesktopKit::showVideo(int kind, ADCallback& callback) {
    ++videosRequested;
    // VideoFills comes last because it advances the random state: a request refused for an open
    // overlay or a missing panel uses up no draw.
    if (AnyOverlay() || !videoPanel || !VideoFills()) {
        Log::Write("desktop kit: no video for reward " + std::to_string(kind));
        ++videosFailed;
        callback.onVideoFailed(kind);
        return;
    }
    m_callback = &callback;
    m_videoKind = kind;
    // A length of zero or less becomes 0, which makes the reward claimable at once.
    m_videoLeft = videoSeconds > 0.0f ? videoSeconds : 0.0f;
    ShowIfSet(videoPanel, true);
    ShowCountdown();
    callback.onVideoShow(kind);
}

// An early close leaves the remainder in m_videoLeft, so the panel has to be checked as well.
float DesktopKit::VideoSecondsLeft() const { return Shown(videoPanel) ? m_videoLeft : 0.0f; }

void DesktopKit::ShowCountdown() {
    const bool playing = m_videoLeft > 0.0f;
    ShowIfSet(videoCountdown, playing);
    if (videoCloseButton) ShowIfSet(&videoCloseButton->Object(), playing);
    if (claimButton) ShowIfSet(&claimButton->Object(), !playing);
    // Rounded up so that 0 appears only at the real end: 4.2 seconds left shows 5, and 0.3 shows
    // 1.
    const int seconds = static_cast<int>(std::ceil(m_videoLeft));
    if (videoCountTxt) videoCountTxt->text = std::to_string(seconds);
    WriteHint();
}

void DesktopKit::WriteHint() {
    const bool playing = m_videoLeft > 0.0f;
    const int seconds = static_cast<int>(std::ceil(m_videoLeft));
    if (!videoHintTxt) return;
    if (playing) videoHintTxt->SetText({std::to_string(seconds), MyAdsManager::OwnText(OwnRow::SecondsToReward)});
    else videoHintTxt->SetText({MyAdsManager::OwnText(OwnRow::RewardReady)});
}

// Accepts a close at any point, even after the countdown has ended, and reports it as closed
// rather than completed.
void DesktopKit::CloseVideo() {
    if (!Shown(videoPanel)) return;
    ShowIfSet(videoPanel, false);
    ++videosClosed;
    // The member is emptied before the call, so a callback that starts another video from here
    // keeps the pointer that new request stores.
    if (ADCallback* callback = std::exchange(m_callback, nullptr)) callback->onVideoClose(m_videoKind);
}

// Does nothing until the countdown reaches 0. A second press is ignored too, because the first one
// has hidden the panel.
void DesktopKit::ClaimVideo() {
    if (!Shown(videoPanel) || m_videoLeft > 0.0f) return;
    ShowIfSet(videoPanel, false);
    ++videosCompleted;
    if (ADCallback* callback = std::exchange(m_callback, nullptr)) callback->onVideoComplete(m_videoKind);
}

void DesktopKit::showInsert() {
    ++interstitialsRequested;
    if (ggtype == 0 || AnyOverlay() || !insertPanel) return;
    // The launch counts as the last one: a player is not met by an advert.
    if (m_now - m_lastInsertAt < static_cast<double>(interstitialInterval)) return;
    m_lastInsertAt = m_now;
    ++interstitialsShown;
    ShowIfSet(insertPanel, true);
}

void DesktopKit::CloseInsert() { ShowIfSet(insertPanel, false); }

// Works even while an overlay shows, since it needs no panel, and counts the attempt whether or
// not a browser takes the page.
void DesktopKit::more() {
    ++pagesOpened;
    if (Browser::Open(moreGamesPage)) return;
    androidToast(std::string(MyAdsManager::OwnText(OwnRow::BrowserFailed)));
}

void DesktopKit::yizc() {
    if (AnyOverlay() || !privacyPanel) return;
    ++pagesOpened;
    ShowIfSet(privacyPanel, true);
    // The page opens at its top, at rest.
    if (privacyScroll && privacyScroll->content) {
        privacyScroll->velocity = {};
        privacyScroll->content->anchoredPosition = m_privacyTop;
    }
}

void DesktopKit::ClosePrivacy() { ShowIfSet(privacyPanel, false); }

void DesktopKit::exitGame() {
    ++exitRequests;
    if (AnyOverlay()) return;
    ShowIfSet(exitPanel, true);
}

// Without an ad manager a yes quits directly and a no just closes the dialog.
void DesktopKit::AnswerExit(bool quit) {
    if (!Shown(exitPanel)) return;
    ShowIfSet(exitPanel, false);
    // The ad manager confirms the exit: its log line, and the quit on a yes.
    if (MyAdsManager* ads = MyAdsManager::_instance) ads->SureExitGame(quit);
    else if (quit) Application::Quit();
}

void DesktopKit::androidToast(std::string_view text) {
    // Recorded first, so the list also holds notices that no screen was there to show.
    toasts.emplace_back(text);
    if (GUiManager* gui = GUiManager::instance; gui && gui->notice) gui->notice->Show(std::string(text));
}

// When the request is declined, onSuccess is dropped without being called.
void DesktopKit::enterQuenGameCenter(std::function<void()> onSuccess) {
    if (AnyOverlay() || !centrePanel) return;
    m_onCentreVisit = std::move(onSuccess);
    ShowIfSet(centrePanel, true);
}

void DesktopKit::VisitGameCentre() {
    if (!Shown(centrePanel)) return;
    ShowIfSet(centrePanel, false);
    std::function<void()> visit = std::move(m_onCentreVisit);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. Running
    // the local copy lets the visit store a new function safely through enterQuenGameCenter.
    m_onCentreVisit = nullptr;
    if (visit) visit();
}

void DesktopKit::CloseGameCentre() {
    ShowIfSet(centrePanel, false);
    m_onCentreVisit = nullptr;
}

void DesktopKit::Tick(float seconds) {
    ADManager::Tick(seconds);
    if (seconds > 0.0f) m_now += static_cast<double>(seconds);
    if (Shown(videoPanel) && m_videoLeft > 0.0f) {
        // Snapping to exactly 0 below lets ClaimVideo and ShowCountdown agree on the end through
        // the same comparison with zero.
        m_videoLeft -= seconds;
        // Frame times add up with a float's error; a millisecond short is the end.
        if (m_videoLeft < kVideoEndSlack) m_videoLeft = 0.0f;
    }
    // Escape asks to leave the game, and asked again keeps playing; a text
    // field being typed in takes its Escape for itself.
    if (Input::GetKeyDown(Key::Escape) && !InputField::Focused()) {
        // Under any other overlay Escape does nothing.
        if (Shown(exitPanel)) AnswerExit(false);
        else if (!AnyOverlay()) exitGame();
    }
}

// Captions are rewritten on each update, so a language change needs no signal. The countdown is
// written separately because ChangeText returns early for language 0.
void DesktopKit::Update() {
    ChangeText();
    if (Shown(videoPanel)) ShowCountdown();
}

// Built anew on each call from the current pointers. The flag in the third column picks the button
// wording in OwnText. Should kCaptionCount exceed the rows listed, the extra rows get a null text,
// which the loops over this table skip.
std::array<DesktopKit::Caption, DesktopKit::kCaptionCount> DesktopKit::CaptionRows() const {
    return {{
        {videoTagTxt, OwnRow::AdTag, false},        {videoCloseTxt, OwnRow::Close, true},
        {claimTxt, OwnRow::ClaimReward, true},      {insertTitleTxt, OwnRow::MoreGames, false},
        {insertCloseTxt, OwnRow::Close, true},      {exitTitleTxt, OwnRow::ExitQuestion, false},
        {exitYesTxt, OwnRow::ExitConfirm, true},    {exitNoTxt, OwnRow::ExitCancel, true},
        {centreTitleTxt, OwnRow::GameCentre, false}, {centreLineTxt, OwnRow::GameCentreLine, false},
        {centreVisitTxt, OwnRow::Enter, true},      {centreCloseTxt, OwnRow::Close, true},
        {privacyTitleTxt, OwnRow::PrivacyTitle, false}, {privacyTxt, OwnRow::PrivacyBody, false},
        {privacyCloseTxt, OwnRow::Close, true},
    }};
}

std::vector<UIText*> DesktopKit::Captions() const {
    std::vector<UIText*> all;
    for (const Caption& c : CaptionRows())
        if (c.text && c.text != privacyTxt) all.push_back(c.text);  // the page scrolls instead
    for (UIText* t : advertTxts)
        if (t) all.push_back(t);
    if (videoHintTxt) all.push_back(videoHintTxt);
    return all;
}

// The kit's overlays in the game's language: buttons in English but for
// Chinese, as the game's own; the rest in the player's language.
void DesktopKit::ChangeText() {
    // Entries of advertTxts alternate: 0, 2 and 4 take the game's name, 1, 3 and 5 the advert's
    // line, so the scene must add them in that order.
    const MyAdsManager* ads = MyAdsManager::_instance;
    if (!ads || ads->languageType == 0) return;
    // The video's hint is written whenever the video shows (ShowCountdown).
    for (const Caption& c : CaptionRows())
        if (c.text) c.text->SetText({MyAdsManager::OwnText(c.row, c.button)});
    // Our adverts' pictures: the game's name and its line.
    for (size_t i = 0; i < advertTxts.size(); ++i)
        if (UIText* t = advertTxts[i])
            t->SetText({i % 2 == 0 ? std::string_view(ads->Chosen(37)) : MyAdsManager::OwnText(OwnRow::HouseAdLine)});
}

// Adds back the two texts Captions leaves out: the scrolling privacy page and the countdown
// number, which is digits in any language.
std::vector<UIText*> DesktopKit::Texts() const {
    std::vector<UIText*> all = Captions();
    for (UIText* t : {privacyTxt, videoCountTxt})
        if (t) all.push_back(t);
    return all;
}

}  // namespace hs
