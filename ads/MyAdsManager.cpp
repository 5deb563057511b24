/*
 * Applies the advert strategy, pays out video rewards and serves the translated texts. Start reads
 * the strategy number from the kit, sets the daily gift button and switches offers on or off. An
 * offer goes out through SetRewardAdsVideo as a number; onVideoComplete turns the number back into
 * a kind and runs one reward method, which either refuses a late reward or grants it and finishes
 * with AddLookAudioTime. Free coins also start a cooldown that CountDown works off frame by frame.
 * Callbacks handed to the kit look up _instance when they run, as the component may be gone by
 * then.
 */
#include "ads/MyAdsManager.h"

#include "match/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Button.h"
#include "platform/core/Canvas.h"
#include "platform/core/Time.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "progression/Items.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"

namespace hs {

MyAdsManager* MyAdsManager::_instance = nullptr;

void MyAdsManager::ResetStatics() {
    _instance = nullptr;
}
HS_RESETS_WITH_SESSION(MyAdsManager)

namespace {

using Field = MyAdsManager::LanguageRow MyAdsManager::*;
// Maps a row number to its member, so the order here is the row numbering: entry n must be lan_n,
// or the constructor fills it with another row's texts.
constexpr std::array<Field, MyAdsManager::kRowCount> kRowFields = {
    &MyAdsManager::lan_0,  &MyAdsManager::lan_1,  &MyAdsManager::lan_2,  &MyAdsManager::lan_3,  &MyAdsManager::lan_4,
    &MyAdsManager::lan_5,  &MyAdsManager::lan_6,  &MyAdsManager::lan_7,  &MyAdsManager::lan_8,  &MyAdsManager::lan_9,
    &MyAdsManager::lan_10, &MyAdsManager::lan_11, &MyAdsManager::lan_12, &MyAdsManager::lan_13, &MyAdsManager::lan_14,
    &MyAdsManager::lan_15, &MyAdsManager::lan_16, &MyAdsManager::lan_17, &MyAdsManager::lan_18, &MyAdsManager::lan_19,
    &MyAdsManager::lan_20, &MyAdsManager::lan_21, &MyAdsManager::lan_22, &MyAdsManager::lan_23, &MyAdsManager::lan_24,
    &MyAdsManager::lan_25, &MyAdsManager::lan_26, &MyAdsManager::lan_27, &MyAdsManager::lan_28, &MyAdsManager::lan_29,
    &MyAdsManager::lan_30, &MyAdsManager::lan_31, &MyAdsManager::lan_32, &MyAdsManager::lan_33, &MyAdsManager::lan_34,
    &MyAdsManager::lan_35, &MyAdsManager::lan_36, &MyAdsManager::lan_37, &MyAdsManager::lan_38, &MyAdsManager::lan_39,
    &MyAdsManager::lan_40, &MyAdsManager::lan_41, &MyAdsManager::lan_42, &MyAdsManager::lan_43, &MyAdsManager::lan_44,
    &MyAdsManager::lan_45,
};
// Ties this table to the translations: adding a row to only one of them stops the build instead of
// reading past an end.
static_assert(kRowFields.size() == kTranslationRowCount);

// Row returns a reference, so the empty answer for a bad row number has to outlive the call.
const MyAdsManager::LanguageRow kNoRow{};

// A language number outside the table falls back to column 1, the column English() reads.
size_t Column(int language) { return language >= 0 && language < kLanguageCount ? static_cast<size_t>(language) : 1; }

}  // namespace

// Copies the whole translation table into the rows once, so that lookups can hand out references
// to strings this object owns.
MyAdsManager::MyAdsManager() {
    for (size_t r = 0; r < kRowFields.size(); ++r)
        for (size_t c = 0; c < static_cast<size_t>(kLanguageCount); ++c)
            (this->*kRowFields[r])[c] = std::string(TranslationRows()[r][c]);
}

const MyAdsManager::LanguageRow& MyAdsManager::Row(int row) const {
    if (row < 0 || row >= kRowCount) return kNoRow;
    return this->*kRowFields[static_cast<size_t>(row)];
}

const std::string& MyAdsManager::Chosen(int row) const { return Row(row)[Column(languageType)]; }

const std::string& MyAdsManager::English(int row) const { return Row(row)[1]; }

// Button texts use only columns 0 and 1: for language 3 a button gets column 1 while other text
// gets column 3. With no component alive, column 0 is used.
std::string_view MyAdsManager::OwnText(OwnRow row, bool button) {
    const size_t column = _instance ? Column(_instance->languageType) : 0;
    return Own(row)[button && column != 0 ? 1 : column];
}

void MyAdsManager::GetJudgeLanguageType(const std::string& langNum) {
    Log::Write("当前系统语言种类" + langNum);
    static constexpr std::array<std::string_view, kLanguageCount> kNumbers{"0", "1", "2", "3", "4", "5", "6", "7"};
    // Set first, so that text matching no number exactly leaves 1: "3" gives 3, but "03" or "en"
    // gives 1.
    languageType = 1;
    for (size_t i = 0; i < kNumbers.size(); ++i)
        if (langNum == kNumbers[i]) languageType = static_cast<int32_t>(i);
}

MyAdsManager::~MyAdsManager() {
    if (_instance == this) _instance = nullptr;
    // The listener captured this object, so it must be removed before the object goes; otherwise
    // the next focus change would call into freed memory.
    if (m_focusTicket) Application::RemoveFocusListener(m_focusTicket);
}

// Callers get a reference and need no null check: without a live ADManager they talk to the
// fallback this component owns.
ADManager& MyAdsManager::Kit() { return ADManager::_instance ? *ADManager::_instance : m_fallbackKit; }

void MyAdsManager::Awake() {
    _instance = this;
    isCanPlayVideo = true;
    isCanshowInsert = false;
    Log::Write("MyAdsManager:000");
    Log::Write("MyAdsManager:111");
    m_focusTicket = Application::AddFocusListener([this](bool focused) { OnApplicationFocus(focused); });
}

// The strategy is read once, here, and that value serves both steps. This
// component starts before the skin catalogue, whose tiles read isAds_GG0.
void MyAdsManager::Start() {
    strategy = Kit().getGGType();
    if (strategy == 0) {
        // Other values, 4 among them, set no flag here; GetJudgmentNumberAds deals with them in
        // the last step.
        isAds_GG0 = true;
    } else if (strategy >= 1 && strategy <= 3) {
        isAds_GG0 = false;
        (strategy == 1 ? isAds_GG1 : strategy == 2 ? isAds_GG2 : isAds_GG3) = true;
    }
    CheckGameCenterButton();
    GetJudgmentNumberAds(std::to_string(strategy));
}

void MyAdsManager::Update() { CountDown(); }

void MyAdsManager::CountDown() {
    CanvasGroup* group = freeCoin_But ? freeCoin_But->GetComponent<CanvasGroup>() : nullptr;
    Button* button = freeCoin_But ? freeCoin_But->GetComponent<Button>() : nullptr;
    // While no cooldown runs, each frame puts the free-coin button back to full strength and hides
    // the timer. This is what undoes the dimming done by AddFreeCoins.
    if (totalTime <= 0) {
        if (freeCashTime_Text) freeCashTime_Text->Object().SetActive(false);
        if (group) group->alpha = 1.0f;
        if (button) button->interactable = true;
        return;
    }
    scondTime += Time::deltaTime;
    if (scondTime >= 1.0f) {
        totalTime -= 1;
        // Starts again from zero without carrying the excess: with frames of 0.3 s a counted
        // second takes four frames, 1.2 s.
        scondTime = 0.0f;
    }
    if (freeCashTime_Text)
        freeCashTime_Text->text = languageType == 0 ? "领取时间剩余：\n" + std::to_string(totalTime) + "秒"
                                                    : "Remaining：\n" + std::to_string(totalTime) + "seconds";
}

Routine MyAdsManager::closeMoreVideoPop() {
    co_await WaitForSeconds{1.0f};
    if (moreVideoPop) moreVideoPop->SetActive(false);
}

// The claim day is kept as yyyymmdd. A stored 1 to 31 was written by an older
// version as a day of the month: it counts as claimed on that day only.
bool MyAdsManager::GameCenterGiftOpen(int stored, const LocalDateTime& today) {
    // Year 2030, month 4, day 9 gives 20300000 + 400 + 9 = 20300409.
    const int todayCode = today.year * 10000 + today.month * 100 + today.day;
    // A stored 9 closes the gift on the 9th and leaves it open on the 10th. A stored 0, the
    // default, matches no day, so the gift is open.
    if (stored >= 1 && stored <= 31) return stored != today.day;
    return stored != todayCode;
}

// Called from Start only, so the button follows the day on which the scene started.
void MyAdsManager::CheckGameCenterButton() {
    const int stored = Items::Get(StoreKeys::IntKey{"quen_gamecenter_day", 0});
    Log::Write("=======recourdday:" + std::to_string(stored));
    if (quenbtn) quenbtn->SetActive(GameCenterGiftOpen(stored, LocalClock::Now()));
}

void MyAdsManager::openQuenUi() {
    if (quenUI) quenUI->SetActive(true);
}

void MyAdsManager::quenGameCenter() {
    Kit().enterQuenGameCenter([] {
        if (MyAdsManager* ads = MyAdsManager::_instance) ads->ClaimGameCenterGift();
    });
}

void MyAdsManager::ClaimGameCenterGift() {
    // A claim hides both the button and the panel, so finding both hidden means that a repeated
    // callback has nothing left to grant.
    if (quenbtn && !quenbtn->ActiveSelf() && quenUI && !quenUI->ActiveSelf()) {
        Log::Write("game centre: the gift was already claimed; nothing more");
        return;
    }
    if (quenbtn) quenbtn->SetActive(false);
    if (quenUI) quenUI->SetActive(false);
    Kit().androidToast(std::string(OwnText(OwnRow::RewardToast)));
    const LocalDateTime today = LocalClock::Now();
    // Must stand before the first write: it joins the saves made while it is in scope, so the day
    // cannot be stored without the boosters.
    Items::Batch batch;  // the day and both boosters together
    Items::Set(StoreKeys::IntKey{"quen_gamecenter_day", 0}, today.year * 10000 + today.month * 100 + today.day);
    GetGhost("幽灵道具奖励");
    GetGrow("2倍发育速度道具奖励");
}

// Strategies 1 to 3 differ only in their flag; 4 also starts the repeating interstitials. A number
// outside 1 to 4 ends in the last branch, so an unexpected strategy means no offers.
void MyAdsManager::GetJudgmentNumberAds(const std::string& adsNum) {
    Log::Write("广告策略值）））--" + adsNum);
    if (adsNum == "1") {
        isAds_GG1 = true;
        PreLoadVideo();
    } else if (adsNum == "2") {
        isAds_GG2 = true;
        PreLoadVideo();
    } else if (adsNum == "3") {
        isAds_GG3 = true;
        PreLoadVideo();
    } else if (adsNum == "4") {
        isAds_GG4 = true;
        showInsertAdGG4();
        PreLoadVideo();
    } else {
        // "0" or anything else: no video offers anywhere.
        isAds_GG0 = true;
        // The pointers may be unset in a scene without these buttons, hence the check on each.
        for (SceneObject* o : {freeCoin_But, certainStart_But, doubleXP_But})
            if (o && o->ActiveSelf()) o->SetActive(false);
        if (GUiManager* gui = GUiManager::instance) {
            if (gui->lookAudio_GhostBut) gui->lookAudio_GhostBut->SetActive(false);
            if (gui->lookAudio_GrowBut) gui->lookAudio_GrowBut->SetActive(false);
        }
    }
}

// This object is passed along as the receiver of the result; the number is the form that
// onVideoComplete decodes with RewardKindOf.
void MyAdsManager::SetRewardAdsVideo(RewardKind kind) { Kit().showVideo(RewardNumber(kind), *this); }

void MyAdsManager::PreLoadVideo() { Log::Write("预加载视频"); }

void MyAdsManager::CommonInsertAds() {
    ADManager& kit = Kit();
    // Built on the first call and reused by later ones. It finds the component again when it runs,
    // so a request outliving the component does nothing.
    if (!m_showInsert) m_showInsert = [] {
        if (MyAdsManager* ads = MyAdsManager::_instance) ads->Kit().showInsert();
    };
    kit.setTimeOut(m_showInsert, 1.0f);
}

void MyAdsManager::showInsertAdGG4() {
    Log::Write("播放原生广告-***）））--");
    isCanshowInsert = true;
    // The first request goes out without delay, then one every 30 seconds for as long as the
    // repeat runs.
    InvokeRepeating("CommonInsertAds", 0.0f, 30.0f, [this] { CommonInsertAds(); });
}

void MyAdsManager::MoreGames() { Kit().more(); }
void MyAdsManager::privacy() { Kit().yizc(); }
void MyAdsManager::ExitAds() { Kit().exitGame(); }

void MyAdsManager::SureExitGame(bool s) {
    Log::Write(std::string("确认退出") + (s ? "True" : "False"));
    if (s) Application::Quit();
}

void MyAdsManager::OnApplicationFocus(bool focused) { Log::Write(focused ? "进入前台----" : "进入后台"); }

void MyAdsManager::PlayCommonInsert() {
    Log::Write(std::string("播放原生广告-***--") + (isCanshowInsert ? "True" : "False"));
    CommonInsertAds();
}

void MyAdsManager::onVideoComplete(int adTypeNum) {
    // The number comes from outside the game's own types, so it is checked before the switch,
    // which has a case for each kind it handles and no default.
    const std::optional<RewardKind> kind = RewardKindOf(adTypeNum);
    if (!kind) return;  // a number that names no reward grants nothing
    // What a reward grants and the watched-video total are saved together.
    Items::Batch batch;
    switch (*kind) {
        case RewardKind::FreeCoins:
            AddFreeCoins("免费蛇币");
            break;
        case RewardKind::BiggerStart:
            CertainLengthStart("更大的初始体积");
            break;
        case RewardKind::DoubleExperience:
            DoubleReward("双倍经验奖励");
            break;
        case RewardKind::Revival:
            Resurgence("复活奖励");
            break;
        case RewardKind::WatchedVideo:
            AddAudioTimes("视频累计奖励");
            break;
        case RewardKind::GhostBooster:
            GetGhost("幽灵道具奖励");
            break;
        case RewardKind::DoubleGrowBooster:
            GetGrow("2倍发育速度奖励");
            break;
    }
}

// The reward number is ignored: a failed video gives the same message for every offer and grants
// nothing.
void MyAdsManager::onVideoFailed(int) {
    Kit().androidToast(std::string(OwnText(OwnRow::NoVideoToast)));
}

void MyAdsManager::AddFreeCoins(const std::string& rewardName) {
    Log::Write("免费蛇币" + rewardName);
    if (GUiManager* gui = GUiManager::instance; gui && gui->coinParticleEarndVideo) gui->coinParticleEarndVideo->Play();
    // A balance near the top of the int range stops there instead of wrapping.
    Items::coinCountPlayerHas(Items::SaturatingAdd(Items::coinCountPlayerHas(), kFreeCoinsReward));
    if (moreVideoPop) moreVideoPop->SetActive(true);
    StartRoutine(closeMoreVideoPop());
    // Starts the cooldown in CountDown. Clearing scondTime as well gives the first second its full
    // length, whatever was left from an earlier run.
    totalTime = kFreeCoinCooldown;
    scondTime = 0.0f;
    if (freeCashTime_Text) freeCashTime_Text->Object().SetActive(true);
    if (freeCoin_But) {
        // Dimmed and blocked together; CountDown reverses both once totalTime reaches 0.
        if (CanvasGroup* group = freeCoin_But->GetComponent<CanvasGroup>()) group->alpha = 0.3f;
        if (Button* button = freeCoin_But->GetComponent<Button>()) button->interactable = false;
    }
    AddLookAudioTime();
}

// A completion that arrives when its offer is gone (the player left the menu,
// answered the offer, or the match ended) grants nothing.
void MyAdsManager::CertainLengthStart(const std::string& rewardName) {
    Log::Write("一定长度开始游戏" + rewardName);
    GameManager* gm = GameManager::instance;
    if (gm && gm->gameState != GameState::MainMenu) {
        Log::Write("rewards: the bigger start came during a match; nothing granted");
        return;
    }
    if (gm) {
        gm->StartGame(true);
        // Opens the way to a revival in this match; Resurgence clears the flag when one is used.
        gm->isCanResurgence = true;
    }
    AddLookAudioTime();
}

void MyAdsManager::DoubleReward(const std::string& rewardName) {
    Log::Write("双倍经验奖励" + rewardName);
    GUiManager* gui = GUiManager::instance;
    // A closed popup means that the experience was already settled, so granting now would count it
    // again. The check runs only where the popup exists.
    if (gui && gui->doubleXpPopup && !gui->doubleXpPopup->ActiveSelf()) {
        Log::Write("rewards: the double experience came after the offer was answered; nothing granted");
        return;
    }
    if (XpManager::instance) XpManager::instance->CalculateXPlevel(true);
    AddLookAudioTime();
}

void MyAdsManager::AddAudioTimes(const std::string& rewardName) {
    Log::Write("视频累计奖励" + rewardName);
    AddLookAudioTime();
}

void MyAdsManager::GetGhost(const std::string& rewardName) {
    Log::Write("幽灵道具奖励" + rewardName);
    // The argument picks the booster: true for ghost here, false for grow in GetGrow.
    if (GUiManager* gui = GUiManager::instance) gui->GrantBoosterForVideo(true);
    AddLookAudioTime();
}

void MyAdsManager::GetGrow(const std::string& rewardName) {
    Log::Write("2倍发育速度奖励" + rewardName);
    if (GUiManager* gui = GUiManager::instance) gui->GrantBoosterForVideo(false);
    // Called for the game centre gift as well as for videos, like GetGhost, so the gift also
    // raises this total.
    AddLookAudioTime();
}

void MyAdsManager::Resurgence(const std::string& rewardName) {
    Log::Write("复活奖励" + rewardName);
    GameManager* gm = GameManager::instance;
    // All three must hold: a match in progress, a revival popup in the scene, and that popup open.
    // The grant closes the popup, so a second completion for the same offer stops here.
    if (gm && (gm->gameState != GameState::InGame || !gm->resurgencePopUp || !gm->resurgencePopUp->ActiveSelf())) {
        Log::Write("rewards: the revival came when no revival was offered; nothing granted");
        return;
    }
    if (gm) {
        gm->Resurgence(true);
        gm->isCanResurgence = false;
        if (gm->resurgencePopUp) gm->resurgencePopUp->SetActive(false);
    }
    AddLookAudioTime();
}

void MyAdsManager::AddLookAudioTime() {
    // The stored total is the source, not the shop's copy, so the count is right even when no skin
    // shop exists. The shop's copy is refreshed to match, and at the int maximum the total stays
    // put.
    const int total = Items::SaturatingAdd(Items::Get(StoreKeys::lookAudioTimesSave), 1);
    if (SkinManager* shop = SkinManager::instance) shop->lookAudioTimes = total;
    Items::Set(StoreKeys::lookAudioTimesSave, total);
}

}  // namespace hs
