/*
 * Turns a match's counters into experience, levels and veteran skins. The level table is loaded at
 * Start; ResetValuesForStart opens a match, CalculateXPtoAdd turns survival time and kills into
 * earnedXP and shows it, and CalculateXPlevel then adds that to the stored experience, so they
 * have to run in this order. A level-up goes on to CheckNewExperienceSkins, which can hand a new
 * veteran skin to SkinManager to wear. The threshold for leaving a level is the table entry whose
 * index is that level.
 */
#include "progression/XpManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "ads/AnalyticLogManager.h"
#include "ads/MyAdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TextAssets.h"
#include "platform/core/Time.h"
#include "progression/Items.h"
#include "progression/SkinManager.h"
#include "screens/GUiManager.h"

namespace hs {

XpManager* XpManager::instance = nullptr;

void XpManager::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(XpManager)

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

XpManager::~XpManager() {
    if (instance == this) instance = nullptr;
}

void XpManager::Start() {
    instance = this;
    std::optional<std::string> text = TextAssets::Load(xpLimitsAssetName);
    if (!text) {
        Log::Warn("XpManager: the text asset \"" + xpLimitsAssetName + "\" is missing; levels stay off");
        return;
    }
    if (LoadLimits(*text)) PrintXpProgressValues();
}

bool XpManager::LoadLimits(const std::string& text) {
    xpLimitsArray.clear();
    xpLevelLimits.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        xpLimitsArray.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // A file saved with a line feed after its last number has an empty last
    // line: that one is not an error.
    if (xpLimitsArray.size() > 1 && Trim(xpLimitsArray.back()).empty()) xpLimitsArray.pop_back();
    for (size_t i = 0; i < xpLimitsArray.size(); ++i) {
        std::string_view line = Trim(xpLimitsArray[i]);
        int value = 0;
        auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
        const bool number = !line.empty() && ec == std::errc() && ptr == line.data() + line.size();
        // A threshold of 0 or less would never let a level end, or would
        // give experience back at every level-up.
        if (!number || value <= 0) {
            Log::Warn("XpManager: line " + std::to_string(i + 1) + " of " + xpLimitsAssetName + " is not " +
                       (number ? "above 0" : "a whole number") + ": \"" + std::string(line) +
                       "\"; the table ends before it");
            return false;
        }
        xpLevelLimits.push_back(value);
    }
    // Levels 0, 1 and 2 need an entry each before level 2 can be reached: with two entries the
    // highest level is 1.
    if (xpLevelLimits.size() < 3)
        Log::Warn("XpManager: " + xpLimitsAssetName + " has " + std::to_string(xpLevelLimits.size()) +
                   " entries; no level can be reached past level 1");
    return true;
}

// The highest level is the last index of the table, so 4 entries give 3. An empty table sets no
// limit, and a table of one entry still gives 1.
int XpManager::HighestLevel() const {
    if (xpLevelLimits.empty()) return INT_MAX;
    return std::max(1, static_cast<int>(xpLevelLimits.size()) - 1);
}

// A level below 0 reads the first entry, one past the end reads the last, and an empty table gives
// 0, which PrintXpProgressValues has to expect.
int XpManager::Threshold(int level) const {
    if (xpLevelLimits.empty()) return 0;
    if (level < 0) level = 0;
    size_t i = static_cast<size_t>(level);
    return i < xpLevelLimits.size() ? xpLevelLimits[i] : xpLevelLimits.back();
}

// Must run at the start of each match: CalculateXPtoAdd adds to earnedXP rather than setting it,
// and survival time is measured from the moment taken here.
void XpManager::ResetValuesForStart() {
    _killCount = 0;
    _eatableCount = 0;
    _ejectedEatableCount = 0;
    earnedXP = 0;
    gameStartTime = static_cast<float>(Time::time);
}

void XpManager::CalculateXPtoAdd() {
    const float t = static_cast<float>(Time::time) - gameStartTime;
    const int seconds = static_cast<int>(std::trunc(t));
    GUiManager* gui = GUiManager::instance;
    if (gui) {
        if (gui->statisticsPopUp) gui->statisticsPopUp->SetActive(true);
        if (gui->eatenMass) gui->eatenMass->text = std::to_string(_eatableCount + _ejectedEatableCount);
        if (gui->eatenEnemy) gui->eatenEnemy->text = std::to_string(_killCount);
        if (gui->survivalTime) gui->survivalTime->text = std::to_string(seconds) + " 秒";
    }
    if (AnalyticLogManager* a = AnalyticLogManager::instance) {
        a->ClassicSurviveTime(seconds);
        a->ClassicKillCount(_killCount);
    }
    SkinManager* skins = SkinManager::instance;
    if (skins && !skins->useSkinManager) return;
    const int veterans = skins ? static_cast<int>(skins->skinsVeteran.size()) : 0;
    // Experience stops once the level has reached the last veteran skin: with 4 skins, level 20
    // and up earn nothing. Without a SkinManager the count is 0 and nothing is earned either. The
    // statistics above are shown regardless.
    if (Items::currentXpLevel() / 5 >= veterans) return;
    // Added without overflowing, however long the match ran.
    const int survival = static_cast<int>(std::clamp(std::trunc(t * 0.6f), -1e9f, 1e9f));
    const int kills = static_cast<int>(std::clamp<long long>(5LL * _killCount, INT_MIN, INT_MAX));
    earnedXP = Items::SaturatingAdd(earnedXP, survival);
    const int sum = Items::SaturatingAdd(earnedXP, kills);
    // 100 seconds and 3 kills: 60 for survival and 15 for kills make 75, and adding the sum to
    // itself gives 150.
    earnedXP = Items::SaturatingAdd(sum, sum);
    if (gui) gui->SetDoubleXpPopUp(true, earnedXP);
}

void XpManager::CalculateXPlevel(bool isDouble) {
    if (!isDouble) {
        if (MyAdsManager* ads = MyAdsManager::_instance) {
            if (ads->isAds_GG2 && ads->isCanPlayVideo) {
                ads->CommonInsertAds();
                // Lowered at once, so the isAds_GG3 block below cannot show a second one in the
                // same call; the routine raises it again after 10 seconds.
                ads->isCanPlayVideo = false;
                StartRoutine(ResetTimeGG(10.0f));
            }
            if (ads->isAds_GG3 && ads->isCanPlayVideo) {
                ads->CommonInsertAds();
                ads->isCanPlayVideo = false;
                StartRoutine(ResetTimeGG(5.0f));
            }
        }
    }
    GUiManager* gui = GUiManager::instance;
    if (gui) gui->SetDoubleXpPopUp(false, 0);
    // The experience, the level, the level's coins, the veteran skins and the
    // skin put on: one save, so a kill half-way through never loses a level's
    // worth of experience.
    Items::Batch batch;
    // This comes on top of the doubling already done in CalculateXPtoAdd: an earnedXP of 150
    // becomes 300.
    if (isDouble) earnedXP = Items::SaturatingAdd(earnedXP, earnedXP);
    Items::currentInterXp(Items::SaturatingAdd(Items::currentInterXp(), earnedXP));

    const int L = Items::currentXpLevel();
    const int last = static_cast<int>(xpLevelLimits.size()) - 1;  // the highest level the table can take
    int c = Items::currentInterXp();
    // Strictly more than the threshold is needed, so a level-up leaves at least 1 in the new
    // level. With the table 10, 20, 30, 40, level 1 and 55 stored: 55 - 20 = 35, then 35 - 30 = 5,
    // ending in level 3 with 5.
    if (!xpLevelLimits.empty() && L < last && c > Threshold(L)) {
        int i = 0;
        // A level-up stops at the last level the table has; the experience
        // beyond it stays in that level.
        while (L + i < last && c > Threshold(L + i)) {
            c -= Threshold(L + i);
            ++i;
        }
        Items::currentInterXp(c);
        // Stored before CheckNewExperienceSkins runs, since that reads the level back from Items.
        Items::currentXpLevel(L + i);
        if (i >= 1 && AnalyticLogManager::instance) AnalyticLogManager::instance->UserLevels(L + i);
        CheckNewExperienceSkins();
        PrintXpProgressValues();
    } else if (gui) {
        gui->StartRoutine(gui->PlayEarnedXPAnim(std::to_string(earnedXP)));
    } else {
        PrintXpProgressValues();
    }
}

void XpManager::CheckNewExperienceSkins() {
    const int level = Items::currentXpLevel();
    const int k = level / 5;
    std::string list = Items::unlockedExperienceSkins();
    GUiManager* gui = GUiManager::instance;
    if (list.find(std::to_string(k)) != std::string::npos) {
        if (gui) gui->ShowXpLevelReachedPopUp(level, false);
        return;
    }
    // A jump can pass several multiples of five: from level 4 to 11, k is 2 and skins 1 and 2 are
    // both added, while only skin 2 is put on below.
    for (int j = 1; j <= k; ++j) {
        if (Items::IsInUnlockList(list, j)) continue;
        list = Items::AddToUnlockList(list, j);
        Items::unlockedExperienceSkins(list);
        if (AnalyticLogManager::instance) AnalyticLogManager::instance->UnlockVeteranSkin(j);
    }
    if (gui) gui->ShowXpLevelReachedPopUp(level, true);
    if (SkinManager::instance) SkinManager::instance->ChangeMySkin(k, 1);
}

void XpManager::PrintXpProgressValues() {
    GUiManager* gui = GUiManager::instance;
    if (!gui) return;
    const int level = Items::currentXpLevel();
    const int inter = Items::currentInterXp();
    const int need = Threshold(level);
    if (gui->currentInterXpText) gui->currentInterXpText->text = std::to_string(inter);
    if (gui->nextXpLevelText) gui->nextXpLevelText->text = std::to_string(need);
    if (gui->currentXpLevelText) gui->currentXpLevelText->text = std::to_string(level);
    // A threshold of 0 (a bad table) shows a full bar rather than dividing by zero.
    if (gui->currentInterXpProgresImage)
        gui->currentInterXpProgresImage->fillAmount =
            need > 0 ? static_cast<float>(inter) / static_cast<float>(need) : 1.0f;
}

Routine XpManager::ResetTimeGG(float t) {
    // MyAdsManager is looked up only after the wait, because one seen before it may be gone by
    // then.
    co_await WaitForSeconds{t};
    // The gate opens again: t seconds are the least time between two of these interstitials.
    if (MyAdsManager* ads = MyAdsManager::_instance) {
        ads->isCanshowInsert = true;
        ads->isCanPlayVideo = true;
    }
}

}  // namespace hs
