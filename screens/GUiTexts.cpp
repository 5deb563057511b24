#include "screens/GUiTexts.h"

namespace hs {

std::vector<UIText*> GUiTexts(const GUiManager& gui) {
    const std::vector<UIText*> fields = {
        // Launch overlay.
        gui.logoTxt, gui.launchTitleTxt, gui.healthHitTxt,
        // Main menu, its coin display and experience bar.
        gui.higheScoreEndGameTxt, gui.ghostBoosterCountTxtInMain, gui.growBoosterCountTxtInMain, gui.coinCountTxt,
        gui.currentInterXpText, gui.nextXpLevelText, gui.currentXpLevelText, gui.menuTitleTxt, gui.bestScoreTxt, gui.playTxt,
        gui.skinTxt, gui.boosterTxt, gui.freeGoldTxt, gui.moreLargeTxt, gui.namePlaceholderTxt, gui.xpSlashTxt,
        // In-match HUD.
        gui.scoreInGameTxt, gui.maxScoreInGameTxt, gui.ghostBoosterCountTxtInGame, gui.growBoosterCountTxtInGame,
        gui.lengthTxt, gui.scoreTxt, gui.ghostGameTxt, gui.growGameTxt,
        // Revival pop-up.
        gui.resurgenceTitle, gui.dec_1, gui.dec_2, gui.resurgrnceTxt, gui.cancelResurTxt,
        // End-of-match statistics.
        gui.eatenMass, gui.eatenEnemy, gui.survivalTime, gui.yourScore, gui.dataAllTxt, gui.yourScoreTxt,
        gui.eatWeightTxt, gui.eatEnemyTxt, gui.lifeTimeTxt, gui.statisticsCloseTxt,
        // Double-experience offer and the flying label.
        gui.earnedXPTxtOnDoublePopup, gui.yesDoubleXpTxt, gui.noDoubleXpTxt, gui.doubleXPTxt, gui.sureTxt, gui.youGetTxt,
        gui.earnedXpAnimText,
        // Level-reached pop-up.
        gui.reachedXpLevelText, gui.rewordForNewXpLevelText, gui.nextXPSkinText, gui.getNewLevTxt, gui.rewardPlusTxt,
        gui.nextSkinTxt, gui.nextSkinLevelSuffixTxt, gui.levelReachedCloseTxt, gui.unLockSkinDec, gui.unLockSkinTitle,
        gui.rewardTxt,
        // The booster pop-up.
        gui.ghostBoosterCountTxtInPopUp, gui.growBoosterCountTxtInpoUp, gui.lookAudio_BoosterDec, gui.lookAudio_GrowDec,
        gui.lookAudioTimes_Ghost, gui.lookAudioTimes_Grow, gui.title, gui.ghostTitle, gui.addSpeedTitle,
        gui.ghostDec, gui.addSpeedDec, gui.ghostPriceTxt, gui.growPriceTxt, gui.boostersCloseTxt,
        // The skin panel and the coin panel.
        gui.skinTitle, gui.buyUnLockTxt, gui.upUnLockTxt, gui.coinTitle, gui.coinPanelDecTxt,
        gui.freeHitTxt, gui.coinPanelCloseTxt,
        // The free coins' "+25" and the game centre's gift.
        gui.moreVideoPopTxt, gui.quenTitleTxt, gui.quenDecTxt, gui.quenClaimTxt, gui.quenCloseTxt,
        // The free-coin offer.
        gui.sureFreeGoidTxt, gui.sureDec, gui.earnedCoinAmountTxt, gui.sureFreeTxt, gui.cancelTxt,
        // The notice over every screen.
        gui.noticeTxt,
    };
    std::vector<UIText*> set;
    for (UIText* t : fields)
        if (t) set.push_back(t);
    for (UIText* t : gui.moreCoinTxts)
        if (t) set.push_back(t);
    return set;
}

}  // namespace hs
