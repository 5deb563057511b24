// The screens component in the player's language: every caption it keeps a
// field for, re-texted from the ad manager's translation table and from our
// own rows, and the language data document kept beside them.
//
// Buttons read the English column in every language but Chinese; titles,
// descriptions and captions read the player's own column. With Chinese the
// scene's captions stay as they are.

#include "ads/MyAdsManager.h"
#include "platform/core/AppFiles.h"
#include "platform/core/Log.h"
#include "screens/GUiManager.h"
#include "screens/LanguageData.h"

namespace hs {

namespace {

// Only a changed text is written, so a label is laid out again only when its words change.
void Put(UIText* t, std::initializer_list<std::string_view> parts) {
    if (t) t->SetText(parts);
}

// A caption and where its words come from.
struct TableCaption {
    UIText* GUiManager::*field;
    int row;
    const char* prefix = "";
};

// Titles, descriptions and captions: the chosen column.
const TableCaption kChosenCaptions[] = {
    {&GUiManager::bestScoreTxt, 1},
    {&GUiManager::title, 6},
    {&GUiManager::skinTitle, 7},
    {&GUiManager::lengthTxt, 13},
    {&GUiManager::resurgenceTitle, 14, "\t\t"},
    {&GUiManager::dec_1, 15, "\t"},
    {&GUiManager::dec_2, 16},
    {&GUiManager::unLockSkinTitle, 20, "\t\t"},
    {&GUiManager::sureFreeGoidTxt, 20, "\t\t"},
    {&GUiManager::youGetTxt, 21, "\t"},
    {&GUiManager::logoTxt, 25},
    {&GUiManager::ghostTitle, 26},
    {&GUiManager::addSpeedTitle, 27},
    {&GUiManager::yourScoreTxt, 30},
    {&GUiManager::scoreTxt, 30},
    {&GUiManager::eatWeightTxt, 31},
    {&GUiManager::eatEnemyTxt, 32},
    {&GUiManager::lifeTimeTxt, 33},
    {&GUiManager::dataAllTxt, 34},
    {&GUiManager::launchTitleTxt, 37},
    {&GUiManager::menuTitleTxt, 37},
    {&GUiManager::ghostDec, 38},
    {&GUiManager::addSpeedDec, 39},
    {&GUiManager::unLockSkinDec, 40},
    {&GUiManager::rewardTxt, 41},
    {&GUiManager::nextSkinTxt, 42},
    {&GUiManager::sureDec, 43},
    {&GUiManager::getNewLevTxt, 44},
    {&GUiManager::coinTitle, 45},
};

// Buttons: the English column.
const TableCaption kButtonCaptions[] = {
    {&GUiManager::freeGoldTxt, 0},   {&GUiManager::playTxt, 2},     {&GUiManager::moreLargeTxt, 3},
    {&GUiManager::boosterTxt, 6},    {&GUiManager::skinTxt, 7},     {&GUiManager::cancelTxt, 9},
    {&GUiManager::buyUnLockTxt, 10}, {&GUiManager::upUnLockTxt, 11}, {&GUiManager::doubleXPTxt, 23},
    {&GUiManager::sureTxt, 24},      {&GUiManager::sureFreeTxt, 24},
};

// Buttons with one English caption in every language.
struct FixedCaption {
    UIText* GUiManager::*field;
    const char* text;
};
const FixedCaption kFixedCaptions[] = {
    {&GUiManager::resurgrnceTxt, "Resurrection"}, {&GUiManager::cancelResurTxt, "No, thanks"},
    {&GUiManager::ghostGameTxt, "Ghost"},         {&GUiManager::growGameTxt, "2 times"},
    {&GUiManager::freeHitTxt, "Free"},
};

// Captions our screens added beside the table's: our own rows, chosen column.
struct OwnCaption {
    UIText* GUiManager::*field;
    OwnRow row;
    bool button = false;
};
const OwnCaption kOwnCaptions[] = {
    {&GUiManager::healthHitTxt, OwnRow::HealthNotice},
    {&GUiManager::namePlaceholderTxt, OwnRow::NameHint},
    {&GUiManager::statisticsCloseTxt, OwnRow::Continue, true},
    {&GUiManager::levelReachedCloseTxt, OwnRow::Okay, true},
    {&GUiManager::nextSkinLevelSuffixTxt, OwnRow::LevelSuffix},
    {&GUiManager::boostersCloseTxt, OwnRow::Close, true},
    {&GUiManager::coinPanelCloseTxt, OwnRow::Close, true},
    {&GUiManager::quenTitleTxt, OwnRow::GameCentreGiftTitle},
    {&GUiManager::quenDecTxt, OwnRow::GameCentreGiftLine},
    {&GUiManager::quenClaimTxt, OwnRow::TakeALook, true},
    {&GUiManager::quenCloseTxt, OwnRow::Close, true},
};

}  // namespace

std::vector<UIText*> GUiManager::Captions() const {
    std::vector<UIText*> all;
    auto add = [&all](UIText* t) {
        if (t) all.push_back(t);
    };
    for (const TableCaption& c : kChosenCaptions) add(this->*c.field);
    for (const TableCaption& c : kButtonCaptions) add(this->*c.field);
    for (const FixedCaption& c : kFixedCaptions) add(this->*c.field);
    for (const OwnCaption& c : kOwnCaptions) add(this->*c.field);
    add(coinPanelDecTxt);
    return all;
}

void GUiManager::ApplyLanguage() {
    const MyAdsManager* ads = MyAdsManager::_instance;
    const int language = ads ? ads->languageType : 0;
    const size_t logo = language != 0 ? 1 : 0;
    if (logo < logoArr.size()) {
        if (logo_1) logo_1->sprite = logoArr[logo];
        if (logo_2) logo_2->sprite = logoArr[logo];
    }
    if (language != 0) ChangeText();
}

void GUiManager::ChangeText() {
    const MyAdsManager* ads = MyAdsManager::_instance;
    if (!ads || ads->languageType == 0) return;
    // Said once for each language taken, not on every frame it is re-applied.
    if (m_textedLanguage != ads->languageType) {
        Log::Write("给游戏中文字变语言");
        m_textedLanguage = ads->languageType;
    }
    for (const TableCaption& c : kChosenCaptions) Put(this->*c.field, {c.prefix, ads->Chosen(c.row)});
    for (const TableCaption& c : kButtonCaptions) Put(this->*c.field, {c.prefix, ads->English(c.row)});
    for (const FixedCaption& c : kFixedCaptions) Put(this->*c.field, {c.text});
    for (const OwnCaption& c : kOwnCaptions) Put(this->*c.field, {MyAdsManager::OwnText(c.row, c.button)});
    static const std::string kCoins = std::to_string(kFreeCoinsReward);
    Put(coinPanelDecTxt, {MyAdsManager::OwnText(OwnRow::CoinPanelLineStart), kCoins,
                          MyAdsManager::OwnText(OwnRow::CoinPanelLineEnd)});
}

// The packaged copy is the one the game ships; the profile's copy is made
// from it on first use and read from then on. A copy that cannot be read is
// replaced from the packaged one, so one bad file never sticks.
void GUiManager::AndroidLoadJSON() {
    AppFiles* files = AppFiles::current;
    if (!files) {
        Log::Warn("language data: no game files to read it from");
        return;
    }
    using Root = AppFiles::Root;
    const bool persistent = files->HasRoot(Root::Persistent);
    const std::string persistentName = files->RootPath(Root::Persistent) + "/" + kLanguageDataPath;
    bool haveCopy = false;
    if (persistent && files->Exists(Root::Persistent, kLanguageDataPath)) {
        const std::optional<std::string> text =
            files->Read(Root::Persistent, kLanguageDataPath, JsonDocument::kMaxBytes);
        const std::string error = text ? ParseLanguageData(*text, json) : "it cannot be read";
        if (error.empty()) haveCopy = true;
        else Log::Warn("language data: " + persistentName + " is damaged (" + error + "); writing it again from the packaged copy");
    }
    if (!haveCopy) {
        const std::string packagedName = files->RootPath(Root::Packaged) + "/" + kLanguageDataPath;
        const std::optional<std::string> bytes = files->Read(Root::Packaged, kLanguageDataPath, JsonDocument::kMaxBytes);
        const std::string error = bytes ? ParseLanguageData(*bytes, json) : "it is missing or cannot be read";
        if (!error.empty()) {
            Log::Warn("language data: the packaged " + packagedName + " is not usable (" + error + "); the captions do not need it");
            return;
        }
        if (persistent) {
            if (std::string failed = files->Write(kLanguageDataPath, WithoutByteOrderMark(*bytes)); !failed.empty())
                Log::Warn("language data: cannot keep a copy in the profile: " + failed);
        }
    }
    if (persistent) {
        if (std::string failed = files->Write(kLanguageDumpPath, json.Dump()); !failed.empty())
            Log::Warn("language data: cannot write " + std::string(kLanguageDumpPath) + ": " + failed);
    }
}

void GUiManager::ReadJson() {
    const AppFiles* files = AppFiles::current;
    Log::Write("语言jSON++++" + (files ? files->RootPath(AppFiles::Root::Packaged) : std::string()));
    if (const std::optional<std::string> cell = json.TextAt(1, 1)) {
        Log::Write("语言jSON" + *cell);
        return;
    }
    Log::Warn("language data: no text at element 1 of element 1 to print (the data is not loaded, or not rows of texts)");
}

}  // namespace hs
