#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace hs {

// The game's texts in its eight languages, kept as data so the screens can be
// re-texted for a player who does not read Chinese. Columns follow the language
// number: 0 Chinese, 1 English, 2 Russian, 3 French, 4 German, 5 Arabic,
// 6 Indonesian, 7 Spanish. TranslationRows() are the ad manager's rows lan_0 …
// lan_45 by number; OwnRows() are the captions our own screens added (kit
// overlays, exit dialog, privacy page, coin panel, game centre gift …), kept
// apart so the numbered rows stay exactly the ones the caption list refers to.
// Column 0 is what the scene already shows; nothing reads column 0 to draw.
inline constexpr int kLanguageCount = 8;
inline constexpr std::size_t kTranslationRowCount = 46;

using TranslationRow = std::array<std::string_view, kLanguageCount>;

const std::array<TranslationRow, kTranslationRowCount>& TranslationRows();

// Our own rows, by what they label. The comment in TranslationTable.cpp names
// the screen each one shows on.
enum class OwnRow : std::size_t {
    PrivacyTitle,
    ExitQuestion,
    ExitConfirm,
    ExitCancel,
    AdTag,
    Close,
    ClaimReward,
    RewardReady,
    SecondsToReward,
    MoreGames,
    HouseAdLine,
    GameCentre,
    GameCentreLine,
    Enter,
    BrowserFailed,
    NotForSale,
    CoinPanelLineStart,
    CoinPanelLineEnd,
    GameCentreGiftTitle,
    GameCentreGiftLine,
    TakeALook,
    Continue,
    Okay,
    NameHint,
    RewardToast,
    NoVideoToast,
    HealthNotice,
    LevelSuffix,
    PrivacyBody,
    Count
};

inline constexpr std::size_t kOwnRowCount = static_cast<std::size_t>(OwnRow::Count);

const std::array<TranslationRow, kOwnRowCount>& OwnRows();

// One of our own rows.
const TranslationRow& Own(OwnRow row);

}  // namespace hs
