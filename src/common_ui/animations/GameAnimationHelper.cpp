/*
 * Maps the numbers of the game's effects to skeleton files, and a few of them to the animation
 * they play. `AnimationData::init` asks `getAnimationFileName` for a base and hands it to
 * `readSkeleton`, so a number without an entry ends as an empty base and no skeleton. The name of
 * the animation is a separate question, which callers put to `getAnimationName`, and a card suit
 * is first turned into an effect number by `getAnimationTypeForCardsType`. The functions only look
 * things up in constant tables, so they keep no state and can be called in any order.
 */
#include "common_ui/animations/GameAnimationHelper.h"

namespace {

// The search goes by the `type` field, so entries may stand in any order, but a type needs its own
// entry even where the files are shared. The four suits name the same skeleton and differ only in
// the animation that `getAnimationName` picks. A base carries no extension, because `readSkeleton`
// appends both ".json" and ".atlas" to it.
constexpr AnimationFile kFiles[] = {
    {kGameAnimationSuitSpades, "GameEffect/CardSuitEffect/CardSuitEffect"},
    {kGameAnimationSuitClubs, "GameEffect/CardSuitEffect/CardSuitEffect"},
    {kGameAnimationSuitDiamonds, "GameEffect/CardSuitEffect/CardSuitEffect"},
    {kGameAnimationSuitHearts, "GameEffect/CardSuitEffect/CardSuitEffect"},
    {kGameAnimationMagicStick, "GameEffect/MagicStick/MagicStick"},
    {kGameAnimationGoldRotation, "GameEffect/GoldRotation/GoldRotation"},
    {kGameAnimationGoldChange, "GameEffect/GoldChange/GoldChange"},
    {kGameAnimationMedalSweep, "GameEffect/medalSweep/medalSweep"},
    {kGameAnimationNumberChange, "GameEffect/numberChange/numberChange"},
    {kGameAnimationLock, "GameEffect/Lock/Lock"},
    {kGameAnimationBoxActivity, "GameEffect/BoxAnimationActivity/BoxAnimation"},
    {kGameAnimationBoxDaily, "GameEffect/BoxDailyActivity/BoxAnimation"},
    {kGameAnimationArrows, "GameEffect/Arrows/Arrows"},
    {kGameAnimationFinger, "GameEffect/NewFinger/Finger"},
    {kGameAnimationFinger1, "GameEffect/NewFinger1/Finger"},
    {kGameAnimationCardSuitSweep, "GameEffect/CardSuit_sweep/CardSuit_sweep"},
    {kGameAnimationClockYellow, "GameEffect/ClockYellow/clock37"},
    {kGameAnimationBgEffGreenLeaves, "GameEffect/MapEff/MapEffect_Green_leaves/MapEffect_Green_leaves"},
    {kGameAnimationBgEffSakura, "GameEffect/MapEff/MapEffect_sakura/MapEffect_sakura"},
    {kGameAnimationBgEffBird, "GameEffect/MapEff/MapEffect_bird/MapEffect_bird"},
    {kGameAnimationBgEffSnow, "GameEffect/MapEff/MapEffect_snow/MapEffect_snow"},
    {kGameAnimationBgEffStars, "GameEffect/MapEff/MapEffect_stars/MapEffect_stars"},
    {kGameAnimationBgEffSun, "GameEffect/MapEff/MapEffect_sun/MapEffect_sun"},
    {kGameAnimationBgEffBubbles, "GameEffect/MapEff/MapEffect_bubbles/MapEffect_bubbles"},
    {kGameAnimationBgEffDandelion, "GameEffect/MapEff/MapEffect_dandelion/MapEffect_dandelion"},
    {kGameAnimationBgEffYellowLeaves, "GameEffect/MapEff/MapEffect_Yellow_leaves/MapEffect_Yellow_leaves"},
    {kGameAnimationClickCardEff, "GameEffect/ClickCardEff/ClickCardEff"},
    {kGameAnimationVideoGold, "GameEffect/VideoGold/VideoGold"},
    {kGameAnimationAwardBox, "GameEffect/AwardBox/AwardBox"},
    {kGameAnimationBgMonster, "GameEffect/GameBgEff/Bg_Monster/Bg_Monster"},
    {kGameAnimationBgCity, "GameEffect/GameBgEff/Bg_City/Bg_City"},
    {kGameAnimationBgForest, "GameEffect/GameBgEff/Bg_Forest/Bg_Forest"},
    {kGameAnimationCupItem, "GameEffect/CupItem/CupItem"},
    {kGameAnimationPuzzleItem, "GameEffect/PuzzleItem/PuzzleItem"},
    {kGameAnimationCupStar, "GameEffect/CupStar/CupStar"},
    {kGameAnimationThemeLight, "GameEffect/Themelight/Themelight"},
    {kGameAnimationGameLogo, "GameEffect/GameLogo/GameLogo"},
    {kGameAnimationNewGame, "GameEffect/NewGame/NewGame"},
    {kGameAnimationGamesSuccess, "GameEffect/GamesSuccess/GamesSuccess"},
    {kGameAnimationBestScoreLight, "GameEffect/BestScoreLight/BestScoreLight"},
    {kGameAnimationDCBoxLight, "GameEffect/DCAwardBox/DCBoxLight"},
    {kGameAnimationDCAwardBoxYellow, "GameEffect/DCAwardBox/DCAwardBox_yellow"},
    {kGameAnimationDCAwardBoxBlue, "GameEffect/DCAwardBox/DCAwardBox_blue"},
    {kGameAnimationDCAwardBoxRed, "GameEffect/DCAwardBox/DCAwardBox_red"},
    {kGameAnimationCourse, "GameEffect/Course/Course"},
    {kGameAnimationLuckySpinFireFlower, "GameEffect/LuckySpin/LuckySpin_FireFlower"},
    {kGameAnimationLuckySpin, "GameEffect/LuckySpin/LuckySpin"},
    {kGameAnimationAutoCard, "GameEffect/AutoCard/AutoCard"},
    {kGameAnimationPuzzleFinish, "GameEffect/PuzzleFinish/PuzzleFinish"},
    {kGameAnimationGameSuccessLight, "GameEffect/GameSuccesslight/GameSuccesslight"},
    {kGameAnimationGameSuccess, "GameEffect/GameSuccess/GameSuccess"},
    {kGameAnimationGameSuccessLow, "GameEffect/GameSuccessLow/GameSuccess"},
    {kGameAnimationGameOverSpinLight, "GameEffect/GameOverSpinLight/GameOverSpinLight"},
    {kGameAnimationTurn, "GameEffect/turn/turn"},
    {kGameAnimationVs, "GameEffect/vs/vs"},
    {kGameAnimationPkFinish, "GameEffect/pkFinish/finish"},
    {kGameAnimationPkIndexUp, "GameEffect/pkIndexUp/top_fx"},
    {kGameAnimationPkLevelUp, "GameEffect/pkLevelUp/level_up"},
    {kGameAnimationPkEnd, "GameEffect/pkEnd/level_up2"},
    {kGameAnimationPkWin, "GameEffect/pkWin/pk_fk"},
    {kGameAnimationPkLead, "GameEffect/pkLead/pk_fk"},
    {kGameAnimationPassBlue, "GameEffect/Pass/merge_blue"},
    {kGameAnimationPassGold, "GameEffect/Pass/merge_gold"},
    {kGameAnimationPassBig, "GameEffect/Pass/merge_pass_big"},
    {kGameAnimationPassLevel, "GameEffect/Pass/merge_pass_lv"},
    {kGameAnimationPassLevelUp, "GameEffect/Pass/merge_lvup"},
    {kGameAnimationPassLock, "GameEffect/Pass/merge_pass_suo"},
    {kGameAnimationPassFx, "GameEffect/Pass/merge_pass_fx"},
};

}  // namespace

std::string GameAnimationData::getAnimationFileName(GameAnimationType type)
{
    return findFileBase(kFiles, type);
}

// An empty result means that the caller has to choose the animation itself; `playSpineAnimation`
// ignores an empty name, so passing it on plays nothing.
std::string GameAnimationData::getAnimationName(GameAnimationType type)
{
    constexpr const char* kSuitNames[] = {"active2", "active", "active3", "active4"};
    // The distance from spades is the index into the names: spades give 0 and so "active2", the
    // next number gives "active". The suit numbers must therefore stay consecutive, from spades to
    // hearts, and no more than four, or the index would leave the array.
    if (type >= kGameAnimationSuitSpades && type <= kGameAnimationSuitHearts)
        return kSuitNames[type - kGameAnimationSuitSpades];
    return type == kGameAnimationNumberChange ? "active" : "";
}

// Works by position: the distance of the suit from clubs selects an entry, so clubs, at distance
// 0, yield effect number 4. The entries are bare numbers cast to `GameAnimationType`, hence
// renumbering that enum means changing them too.
GameAnimationType GameAnimationData::getAnimationTypeForCardsType(CardSuitTypes suit)
{
    constexpr int kBySuit[] = {4, 1, 2, 3};
    // Tested before the table is indexed, since a suit outside this range would read beyond it;
    // such a suit gets `kGameAnimationNone` instead.
    const bool isSuit = suit >= kCardSuitClubs && suit <= kCardSuitDiamonds;
    return isSuit ? GameAnimationType(kBySuit[suit - kCardSuitClubs]) : kGameAnimationNone;
}
