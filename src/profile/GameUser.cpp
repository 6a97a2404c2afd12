/*
 * Holds the player's record: wallet, themes, statistics, progress and the deals in play. The
 * constructor gives a new player's state, archive overwrites it with whatever was saved, and
 * didDecode then repairs values that cannot be right before the game uses them. Deals sit in
 * separate slots, and dealSlot picks one from the ranked flag, the level pattern and the card
 * pattern. An empty slot means that no deal is in progress; getGameData fills it on demand.
 */
#include "profile/GameUser.h"

#include "model/GameData.h"
#include "profile/StatisticsData.h"
#include "profile/features/Mending.h"
#include "profile/features/PuzzleLayerData.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/daily/DailyMissionData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "toolkit/core/QVDateKitHelper.h"

GameUser::GameUser()
{
    // The records are made before any decoding, so one without a saved key is still there to use.
    // The deal slots are left empty on purpose, since a deal made here would look like a game in
    // progress.
    makeProps();
    dailyChallengeData_ = DailyChallengeData::create();
    themesData_ = ThemesData::create();
    statisticsData_Nor_1_ = StatisticsData::create();
    statisticsData_Nor_3_ = StatisticsData::create();
    statisticsData_Ch_1_ = StatisticsData::create();
    dailyMissionData_ = DailyMissionData::create();
    puzzleLayerData_ = PuzzleLayerData::create();
    mergeGameData_ = MergeGameData::create();
    rankedMatchData_ = RankedMatchData::create();

    // Decoding works on an object already constructed, so a loaded player is registered here just
    // like a new one.
    notifications().observe(this, kNotificationQVDateKitDidLoadServerTime,
                            [this](Object* date) { didReceiveServerTime(date); });
    notifications().observe(this, kNotificationQVDateKitLoadServerTimeFailed, [this] { loadServerTimeFailed(); });
}

void GameUser::makeProps()
{
    // Adds just the records that are missing, so it can run again after decoding without touching
    // the saved ones. The constructor relies on it for a full set, didDecode for filling gaps.
    for (PropID id : {kPropUndo, kPropHint, kPropSlot3, kPropMagicStick})
        if (!propDic_.contains(id))
            propDic_[id] = PropData::create(id);
}

// A missing key leaves the new player's value. The few fallbacks are for profiles older than their key, whose
// players are past the beginner's steps.
void GameUser::archive(Fields& field)
{
    // The keys are the saved format, odd spellings and prefixes included. A renamed key counts as
    // missing, and the player would lose that value at the next load.
    field("GoldCoinsNum", goldCoinsNum_);
    field("GoldChangeNum", goldChangeNum_);
    field("UserLevels", userLevels_);
    field("UserExp", userExp_);
    field("MagicChangeNum", magicChangeNum_);
    field("GameBgID", gameBgID_);
    field("GameBgEffID", gameBgEffID_);
    field("ClickCardEffID", clickCardEffID_);
    field("CardThemesID", cardThemesID_);
    field("LastLevelID", lastLevelID_);
    // Three deals are saved. The daily challenge's slot, gameData_Ch1_, is not among them, so such
    // a deal lasts no longer than the run of the program.
    field("GameData_1Card", gameData_1Card_);
    field("m_pGameData_RankedCard", gameData_RankedCard_);
    field("GameData_3Card", gameData_3Card_);
    field("DailyChallengeData", dailyChallengeData_);
    field("ThemesData", themesData_);
    field("DailyMissionData", dailyMissionData_);
    field("PuzzleLayerData", puzzleLayerData_);
    field("LevelPatternType", levelPatternType_);
    field("CardPatternType", cardPatternType_);
    field("PlayLevelNum", playLevelNum_);
    field("PlayLevelNum_3", playLevelNum_3_);
    field("CardFaceType", cardFaceType_);
    field("CardBackType", cardBackType_);
    field("StatisticsData_Card1", statisticsData_Nor_1_);
    field("StatisticsData_Card3", statisticsData_Nor_3_);
    field("StatisticsData_Challenge_1", statisticsData_Ch_1_);
    field("PlayedLevelDic", playedLevelDic_);
    field("PlayedCard3LevelDic", playedCard3LevelDic_);
    field("PropDic", propDic_);
    field("IsDidGuide", isDidGuide_);
    field("TimeCoolTimeOfDay", timeCoolTimeOfDay_);
    field("LogDayNum", logDayNum_);
    field("IsMaxFontSize", isMaxFontSize_, false);
    field("IsNewMagicStick", isNewMagicStick_);
    field("ShowNewMagicStickNum", showNewMagicStickNum_);
    // Where a third argument is given, a profile without the key gets that value and not the one
    // the member starts with.
    field("GameOVerAdDidShow", gameOVerAdDidShow_, true);
    field("ShowGameOverNum", showGameOverNum_, 1);
    field("BackGameTime", backGameTime_);
    field("WinNumOfDay", winNumOfDay_);
    field("AllWinNumOfDay", allWinNumOfDay_);
    field("GameOverAdOfDay", gameOverAdOfDay_);
    // A profile that lacks these keys goes on from 12, 11 and 11.
    field("WinCard1Num", winCard1Num_, 12);
    field("WinCard3Num", winCard3Num_, 11);
    field("WinCh1Num", winCh1Num_, 11);
    field("DidAutoCard", didAutoCard_);
    field("DidShowAutoCard", didShowAutoCard_);
    field("DidCardMoveTip", didCardMoveTip_);
    field("DidShowDailyChallengeTipLayer", didShowDailyChallengeTipLayer_);
    field("m_bDidFingerHints", fingerHints_);
    field("ShowLuckyThemeLayerNum", showLuckyThemeLayerNum_);
    field("ShowLuckyThemeLayerNumOfDay", showLuckyThemeLayerNumOfDay_);
    field("AwardBoxNum", awardBoxNum_);
    field("TitleId", titleId_);
    field("NewGameFingerAnimation", newGameFingerAnimation_);
    field("FirstShowPuzzle", firstShowPuzzle_);
    field("AutoGameOverSpin", autoGameOverSpin_);
    field("DidShowMagic", didShowMagic_, true);
    field("CardNumScael", cardNumScael_, 1.0f);
    field("ActionSpeed", actionSpeed_);
    field("NewGameNum", newGameNum_);
    field("DidShowOneMoreGame", didShowOneMoreGame_, false);
    field("DidSpinHelpLayer", didSpinHelpLayer_);
    field("RandPlayedLevel", randPlayedLevel_);
    field("RandCard3PlayedLevel", randCard3PlayedLevel_);
    field("DidShowFishTheme", didShowFishTheme_);
    field("DidGameOver", didGameOver_);
    field("DidStopSpin", didStopSpin_);
    field("DidFinshDailyMission", didFinshDailyMission_);
    field("DidFinshDailyChallenge", didFinshDailyChallenge_);
    field("BestScore", bestScore_);
    field("BestMove", bestMove_);
    field("BestTime", bestTime_);
    field("FirstShowHomeFinger", firstShowHomeFinger_);
    field("New7DayAfInAd", new7DayAfInAd_);
    field("New7DayAfInAdNum", new7DayAfInAdNum_);
    field("New7DayAfInAdTimeCoolTime", new7DayAfInAdTimeCoolTime_);
    field("MergeGameData", mergeGameData_);
    field("RankedMatchData", rankedMatchData_);
    field("m_nActivityIndex", activityIndex_);
    field("m_eCurActivityType", curActivityType_);
    field("m_dActivityTime", activityTime_);
    field("m_bFirstShowMerge", firstShowMerge_);
    field("m_nActivityWinDay", activityWinDay_);
    field("m_bDidMergeGuideTopProgress", didMergeGuideTopProgress_);
    field("m_bDidMergeGuideMerge", didMergeGuideMerge_);
    field("m_dAdResetCoolTime", adResetCoolTime_);
    field("m_dAdPriceInter", adPriceInter_);
    field("m_dAdPriceInterNative", adPriceInterNative_);
    field("m_dAdPriceRV", adPriceRV_);
    field("m_dAdPriceRVNative", adPriceRVNative_);
    field("ActivityThemesNewDic", activityThemesNewDic_);
    field("ConsecutiveNoDeadNum", consecutiveNoDeadNum_);
    field("LastDiffType", lastDiffType_);
    field("DiffTestRecentIDs", diffTestRecentIDs_);
    field("DiffTestRecentDiffs", diffTestRecentDiffs_);
    field("DidShowChallengeUnlockLayer", didShowChallengeUnlockLayer_);
    field("DidOpenChallengeUnlockLayer", didOpenChallengeUnlockLayer_);
}

// Runs once the fields are read, because the repairs depend on several of them together: a deal on
// its slot, a level id on the profile's old one, a prop on its key. A player with no saved record
// does not come through here and keeps the constructor's values.
void GameUser::didDecode()
{
    // A deal that a damaged save broke is not resumed: its mode deals anew, as though none had been saved. Nor is one
    // that says it is a daily challenge, as no daily challenge is: its win would pass a day of the calendar. Faces,
    // states and undo steps that play could not have left are mended rather than cost the player the deal. The mode
    // picks the slot and deals into it, so the slot tells the draw; a ranked deal is dealt in either.
    static constexpr std::pair<RefPtr<GameData> GameUser::*, std::optional<CardPatternType>> kSavedDeals[] = {
        {&GameUser::gameData_1Card_, kCardPatternDrawOne},
        {&GameUser::gameData_RankedCard_, std::nullopt},
        {&GameUser::gameData_3Card_, kCardPatternDrawThree},
    };
    for (const auto& [slot, draw] : kSavedDeals) {
        // A reference to the member itself, so that clearing it below empties the slot.
        RefPtr<GameData>& deal = this->*slot;
        if (!deal)
            continue;
        // The draw is set before mending, so that both the repair and the test after it see the
        // slot's draw and not the one saved. The ranked slot has no fixed draw and keeps what the
        // deal says.
        if (draw)
            deal->setCardType(*draw);
        // Mending comes before the test, so a deal is dropped only for damage that mending could
        // not put right.
        deal->mendAfterReading();
        // An emptied slot gets a new deal the next time getGameData asks for it.
        if (!deal->isIntact() || deal->getIsChallenge())
            deal = nullptr;
    }
    // Some profiles hold one level id for the whole player and deals with id 0. With 57 stored, a
    // deal with id 0 becomes level 57, while one with id 12 stays as it is. This follows the loop
    // above, so slots emptied there are passed over.
    for (GameData* deal : {gameData_1Card_, gameData_RankedCard_, gameData_3Card_})
        if (deal && deal->getLevelId() == 0 && lastLevelID_ > 0)
            deal->setLevelId(lastLevelID_);
    // Cleared once handed out, so that the next save stores 0 and the old id cannot reach a later
    // deal.
    lastLevelID_ = 0;

    // The key a record is filed under is its id, whatever id the record itself says: that is where the wallet
    // looks, and where the next save puts it again.
    for (const auto& [id, prop] : propDic_)
        prop->setPropID(id);
    // The wallet counts only into a record that exists, so one that is missing would swallow every wand to come.
    makeProps();

    // A saved speed that fails the test goes back to 1.
    if (!isUsableSpeed(actionSpeed_))
        actionSpeed_ = 1;
    // The list holds pointers, so the repair changes the members and not copies of them.
    for (double* moment :
         {&timeCoolTimeOfDay_, &activityTime_, &backGameTime_, &adResetCoolTime_, &new7DayAfInAdTimeCoolTime_})
        mendMoment(*moment);
    mendTallies();
}

// Brings loaded numbers back into the range that play keeps to, so that later sums start from
// something sensible. A damaged or edited save may hold any int.
void GameUser::mendTallies()
{
    // Gold of -50 becomes 0, and 2,000,000,000 becomes 100,000,000. These values are wrapped, so
    // they are read with get and written back by assignment.
    for (EncryptValue<int>* count : {&goldCoinsNum_, &goldChangeNum_, &userExp_})
        *count = std::clamp(count->get(), 0, kLargestCount);
    // Levels count from 1, so a saved 0 becomes 1.
    userLevels_ = std::clamp(userLevels_.get(), 1, kLargestCount);
    mendCounts(winCard1Num_, winCard3Num_, winCh1Num_, playLevelNum_, playLevelNum_3_, newGameNum_, showGameOverNum_,
               winNumOfDay_, allWinNumOfDay_, gameOverAdOfDay_, activityWinDay_, logDayNum_, awardBoxNum_,
               showLuckyThemeLayerNum_, showLuckyThemeLayerNumOfDay_, new7DayAfInAdNum_, showNewMagicStickNum_);
    // A best that no deal can give is none yet.
    for (int* best : {&bestScore_, &bestTime_, &bestMove_})
        mendChoice(*best, 0, kLargestCount);
}

// The order of the tests matters: ranked wins over everything, and a daily challenge has one slot
// whichever draw is set. Otherwise draw three has its own slot and any other card pattern shares
// the draw-one slot. The result is a reference, so that resetGameData can put a new deal into the
// slot.
RefPtr<GameData>& GameUser::dealSlot(bool ranked)
{
    if (ranked)
        return gameData_RankedCard_;
    if (levelPatternType_ == kLevelPatternDailyChallenge)
        return gameData_Ch1_;
    return cardPatternType_ == kCardPatternDrawThree ? gameData_3Card_ : gameData_1Card_;
}

// Gives the deal of the current mode, making one if the slot is empty. Which deal that is changes
// with pkLevel_ and the two patterns, so a pointer kept across a change of mode may belong to
// another game.
GameData* GameUser::getGameData()
{
    if (!dealSlot(pkLevel_))
        resetGameData(pkLevel_);
    return dealSlot(pkLevel_);
}

// Replaces whatever the slot held, finished or not. The caller names ranked or not, independent of
// pkLevel_, but the other slots still follow the current patterns.
void GameUser::resetGameData(bool ranked)
{
    dealSlot(ranked) = GameData::create();
}

// Looks into the slots without filling them, unlike getGameData, so asking does not start a game.
// A ranked deal is not considered, and a pattern other than these three gives false.
bool GameUser::getNowPlay(GamePatternType pattern) const
{
    return (pattern == kGamePatternDrawOne && gameData_1Card_) ||
           (pattern == kGamePatternDrawThree && gameData_3Card_) ||
           (pattern == kGamePatternDailyChallenge && gameData_Ch1_);
}

// Reads the id from the current deal, not from lastLevelID_, which is 0 after decoding. With an
// empty slot this makes a new deal first, so it is not a pure query.
int GameUser::getLastLevelID()
{
    return getGameData()->getLevelId();
}
