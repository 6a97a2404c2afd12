#pragma once

#include "model/GameTypes.h"
#include "profile/PropData.h"
#include "profile/features/ActivityType.h"
#include "toolkit/core/QVDate.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace quorvanti {
enum QVCountryNum : int;
}  // namespace quorvanti
using quorvanti::QVCountryNum;

class DailyChallengeData;
class DailyMissionData;
class GameData;
class LevelConfig;
class MergeGameData;
class PuzzleLayerData;
class RankedMatchData;
class StatisticsData;
class ThemesData;

enum DailyMissionType : int;
enum RankedMatchState : int;
enum ThemesType : int;

enum CardThemesID : int { kCardThemesDefault = 1 };

enum ShopConfigType : int { kShopConfigVideo = 2, kShopConfigPack1, kShopConfigPack5, kShopConfigPack10 };

/// A pack of the wand shop. A price of 0 is paid with a video.
struct ShopConfig {
    PropID prop{};
    int price = 0;
    int count = 0;
};

/// Why a fish has something to say.
enum FishBubbleType : int { kFishBubbleNone, kFishBubbleBgChanged, kFishBubbleWin, kFishBubbleEnterTable };

/// The player's record, and the door to the data of every feature. Nothing here saves or posts "GoldDidChanged": the
/// screens do. Moments are seconds since 1970. Each heading below is a source file.
class GameUser : public QVCoding {
public:
    static GameUser* create() { return make<GameUser>(); }
    GameUser();

    // ---- The deal of each mode (GameUser.cpp)

    /// The deal of the mode in play (ranked, else daily challenge, else by draw mode), made if need be. Never null.
    GameData* getGameData();
    /// Puts an empty deal in place of the ranked one, or else of the unranked mode's.
    void resetGameData(bool ranked);
    /// Whether that mode has a deal. Makes none.
    bool getNowPlay(GamePatternType pattern) const;
    /// The level id of `getGameData()`.
    int getLastLevelID();

    LevelPatternType getLevelPatternType() const { return levelPatternType_; }
    void setLevelPatternType(LevelPatternType value) { levelPatternType_ = value; }
    CardPatternType getCardPatternType() const { return cardPatternType_; }
    void setCardPatternType(CardPatternType value) { cardPatternType_ = value; }
    /// The current deal is the ranked one.
    bool getPkLevel() const { return pkLevel_; }
    void setPkLevel(bool on) { pkLevel_ = on; }
    /// Every ordinary deal is the test deal.
    bool getIsTestLv() const { return isTestLv_; }
    void setIsTestLv(bool on) { isTestLv_ = on; }
    bool getDidUseTestLevels() const { return didUseTestLevels_; }
    void setDidUseTestLevels(bool on) { didUseTestLevels_ = on; }

    // ---- Choosing the next deal (GameUserDealChoice.cpp)

    /// The next ordinary deal, or with `replay` the one that `deal` holds; `deal` takes its id. Without a `deal` that
    /// is `getGameData()`.
    LevelConfig* getNewLevelConfig(bool replay, CardPatternType pattern, GameData* deal = nullptr);
    /// Likewise the daily challenge of a calendar day; `deal` takes the day too.
    LevelConfig* getChallengeLevelConfig(int year, int month, int day, bool replay, GameData* deal = nullptr);
    /// Takes the next draw-one level id.
    int checkGetFitLevelID(GamePatternType pattern);
    /// Takes the next draw-three number, which is the level id less 10000.
    int checkGetCard3LevelID();
    /// The daily challenge's number on a day, 1 to 366.
    static int chekcGetChLevelID(int year, int month, int day);
    /// The id before the country group's opening deals; 0 without a group.
    int checkDifLvIdOfCountry() const;
    /// Whether the id is a draw-one or a country deal.
    static bool isLevel1CfgExistByID(int id);

    /// Each is null when its tables lack the id.
    static LevelConfig* createLvCfgFromLevel1Cfg(int id);
    static LevelConfig* createLvCfgFromLevel3Cfg(int id);
    static LevelConfig* createLvCfgFromTestLvCfg(int id);
    static LevelConfig* createLvCfgFromCountryCfg(int id);
    static LevelConfig* createLvCfgFromLevelCh1Cfg(int id);

    /// The remote switch that fits the difficulty of draw one to the player.
    bool getLevelDifficultyTest() const { return levelDifficultyTest_; }
    void setLevelDifficultyTest(bool on) { levelDifficultyTest_ = on; }
    /// Recent deals without a dead end, as the table counts them.
    float getConsecutiveNoDeadNum() const { return consecutiveNoDeadNum_; }
    void setConsecutiveNoDeadNum(float value) { consecutiveNoDeadNum_ = value; }
    /// The difficulty of the last fitted deal; 0 when it was dealt in order.
    int getLastDiffType() const { return lastDiffType_; }
    void setLastDiffType(int value) { lastDiffType_ = value; }
    QVCountryNum getCountryNum() const { return countryNum_; }
    void setCountryNum(QVCountryNum value) { countryNum_ = value; }

    // ---- The day, network time and ad timers (GameUserTime.cpp)

    /// Starts the day's counters and missions afresh once midnight has passed. True when it did.
    bool checkTimeOfDay();
    /// Sets the next roll-over to the coming midnight.
    void setNextTimeOfDay();
    double getTimeCoolTimeOfDay() const { return timeCoolTimeOfDay_; }
    /// Days on which the game was used.
    int getLogDayNum() const { return logDayNum_; }
    bool isFirstDay() const { return logDayNum_ == 1; }

    void didReceiveServerTime(Object* date);
    void loadServerTimeFailed(Object* = nullptr) { isLoadedServerTime_ = false; }
    bool getIsLoadedServerTime() const { return isLoadedServerTime_; }
    /// Server time less device time.
    double getServerLocalTime() const { return serverLocalTime_; }
    /// Seconds from the device's now to the server's next midnight, as of the reply.
    double getServerLocalBonusTime() const { return serverLocalBonusTime_; }
    /// 0 without network time.
    double getCurrentLocalServerTime() const;

    /// True once network time is at hand.
    bool canCollectDailyBonus();
    double getDialyBonusTime() const { return dialyBonusTime_; }
    bool getDidClaimDailyBonus() const { return didClaimDailyBonus_; }
    int getDailyDays() const { return dailyDays_; }
    /// Past the seventh day the week starts again.
    void setDailyDays(int days);

    /// Notes now, if the player has won enough to see interstitials.
    void setDidEnterBackgroundTime();
    /// In whole seconds since 1970, as wide as the time itself: an int would run out in 2038.
    double getDidEnterBackgroundTime() const { return std::trunc(didEnterBackgroundTime_); }
    /// Notes now, so that the ranked clock can catch up.
    void setDidPkBackgroundTime() { didPkBackgroundTime_ = now(); }
    double getDidPkBackgroundTime() const { return std::trunc(didPkBackgroundTime_); }
    /// Whether the game went to the background half a minute ago or more.
    bool checkCanShowSuspendLayer() const;
    /// Whether an interstitial may greet the returning player; if so, starts its cool-down.
    bool checkTimeOfBackGame();
    void setBackGameTime();
    double getBackGameTime() const { return backGameTime_; }
    /// False during the cool-down, which it starts when an ad is at hand.
    bool checkCanShowInterstitialAd();
    void setShowInterstitialAdCD();
    double getInterstitialAdCD() const { return interstitialAdCD_; }
    /// Wins before interstitials and banners show.
    int getShowInterstitialAdLevels() const { return showInterstitialAdLevels_; }
    void setShowInterstitialAdLevels(int value) { showInterstitialAdLevels_ = value; }
    /// A video was just watched, so the next interstitial is skipped.
    bool getIsLockAd() const { return isLockAd_; }
    void setIsLockAd(bool on) { isLockAd_ = on; }
    /// A full-screen ad is showing.
    bool getIsBackForAd() const { return isBackForAd_; }
    void setIsBackForAd(bool on) { isBackForAd_ = on; }

    /// Zeroes the four floor prices when their time is up, and keeps the next ones for `days`.
    void checkResetAdPrice(int days);
    double getAdPriceInter() const { return adPriceInter_; }
    void setAdPriceInter(double value) { adPriceInter_ = value; }
    double getAdPriceInterNative() const { return adPriceInterNative_; }
    void setAdPriceInterNative(double value) { adPriceInterNative_ = value; }
    double getAdPriceRV() const { return adPriceRV_; }
    void setAdPriceRV(double value) { adPriceRV_ = value; }
    double getAdPriceRVNative() const { return adPriceRVNative_; }
    void setAdPriceRVNative(double value) { adPriceRVNative_ = value; }

    /// Whether the first week's extra ad is due; ends the offer once the week is over.
    bool checkNew7DayAfInAd();
    /// The week starts now.
    void setNew7DayAfInAdTimeCoolTime();
    void AddNew7DayAfInAdNum();
    int getNew7DayAfInAdNum() const { return new7DayAfInAdNum_; }
    bool getNew7DayAfInAd() const { return new7DayAfInAd_; }
    void setNew7DayAfInAd(bool on) { new7DayAfInAd_ = on; }

    // ---- Wallet, levels and rewards (GameUserWallet.cpp). Adding never goes below 0.

    int getGoldCoinsNum() const { return goldCoinsNum_; }
    void addGoldCoinsNum(int coins);
    /// Coins won and not yet flown into the balance.
    int getGoldChangeNum() const { return goldChangeNum_; }
    void setGoldChangeNum(int coins);
    void addGolChangeNum(int coins);
    /// Wands won and not yet flown in. These alone may go below 0.
    int getMagicChangeNum() const { return magicChangeNum_; }
    void setMagicChangeNum(int value) { magicChangeNum_ = value; }
    void addMagicChangeNum(int wands);

    /// Null when the profile has no record of the prop; such a prop counts 0 and cannot be added to.
    PropData* getPropWithID(PropID id) const;
    int getPropNumber(PropID id) const;
    /// Both return the new count.
    int addPropNumber(PropID id, int count);
    int setPropNumber(PropID id, int count);
    static ShopConfig getShopConfig(ShopConfigType type);

    int getUserLevel() const { return userLevels_; }
    void addUserLevel(int levels);
    int getUserExperience() const { return userExp_; }
    void setUserExperience(int experience);
    void addUserExperience(int experience);
    /// The experience that leaves the current level.
    int getNextUserLevelExperienceNum() const;
    /// Trades experience for one level, if there is enough.
    bool checkIsUserLevelUp();
    /// The coins for reaching the current level.
    int getGoldOfLevels() const;
    static int getTitleIdOfUserLevel(int level);
    /// The text key of a level's title.
    static std::string getLvTitleOfLv(int level);
    /// A title's first level; 0 for no title.
    static int getLevelOfTitleId(int title);
    int getTitleId() const { return titleId_; }
    void setTitleId(int value) { titleId_ = value; }

    /// What winning the current deal earns.
    int getGameSuccessBonusExpNum();
    int getGoldBonusForTime(bool small);
    int getGoldBonusForMove(bool small);
    int getGoldBonusForPattern(bool = false);
    int getGoldBonusForLevel();
    /// What today's count of wins earns: 0 between milestones.
    int getDailyWinActionExpNum() const;
    int getGoldBonusForWinNum(bool on) const;
    int getMagicBonusForWinNum() const;
    /// What the result dialog's video multiplies the coins by.
    static int getGameOverAdMultiple() { return 2; }
    /// The percentage of players that a win in this time is said to beat.
    static float getBeatPlauers(int seconds);

    // ---- Counters and statistics (GameUserStatistics.cpp)

    /// All wins: the measure by which features open.
    int getWinLevelNum() const;
    int getWinCard1Num() const { return winCard1Num_; }
    int getWinCard3Num() const { return winCard3Num_; }
    /// One more than the deals played in draw one, and in draw three.
    int getPlayLevelNum() const { return playLevelNum_; }
    int getPlayLevelNum_3() const { return playLevelNum_3_; }
    int getPlayNum() const;
    /// A deal has ended or been left.
    void addPlayLevelNum();
    /// New deals started.
    int getNewGameNum() const { return newGameNum_; }
    void setNewGameNum(int value) { newGameNum_ = value; }
    void addNewGameNum();
    /// Result dialogs shown.
    int getShowGameOverNum() const { return showGameOverNum_; }
    void setShowGameOverNum(int value) { showGameOverNum_ = value; }
    void addShowGameOverNum();
    /// The result dialog's video was watched.
    void addGameOverAdOfDayNum();
    int getWinNumOfDay() const { return winNumOfDay_; }
    void setWinNumOfDay(int value) { winNumOfDay_ = value; }
    /// Counts a win for the day, the home event, the spin and the pass.
    void addWinNumOfDay();
    /// Today's wins as the daily-win panel shows them.
    int getAllWinNumOfDay() const;

    /// Whether this is the best of the day, which it then becomes.
    bool isBestScore(int score);
    bool isBestTime(int seconds);
    bool isBestMove(int moves);
    int getBestScore() const { return bestScore_; }
    void setBestScore(int value) { bestScore_ = value; }
    int getBestTime() const { return bestTime_; }
    void setBestTime(int value) { bestTime_ = value; }
    int getBestMove() const { return bestMove_; }
    void setBestMove(int value) { bestMove_ = value; }

    /// Counts the current deal as played, once.
    void addAllGameNum();
    /// Records a win in its mode's statistics and in the total.
    void setStatisticsData(CardPatternType pattern, int score, float seconds, int moves, bool challenge);
    /// Records a win in these statistics alone.
    static void setStatisticsAllData(StatisticsData* record, int score, float seconds, int moves);
    /// Records wins without score, time or moves.
    void addWinNum(CardPatternType pattern, int count, bool challenge);
    /// Leaves the total of wins, so that no feature closes again.
    void resetStatisticsData(CardPatternType pattern, bool challenge);
    /// Null for an unknown pattern.
    StatisticsData* getStatisticsData(CardPatternType pattern, bool challenge);
    StatisticsData* getStatisticsData_Nor_1() const { return statisticsData_Nor_1_; }
    StatisticsData* getStatisticsData_Nor_3() const { return statisticsData_Nor_3_; }
    StatisticsData* getStatisticsData_Ch_1() const { return statisticsData_Ch_1_; }

    // ---- Cloud save (GameUserCloud.cpp). An empty string restores nothing.

    /// Coins, counters, once-only flags and statistics.
    std::string getUDEssential() const;
    void setUDEssential(const std::string& packed);
    /// Settings, the look and the owned themes.
    std::string getThemeSetData() const;
    void setThemeSetData(const std::string& packed);
    std::string getPuzzleData() const;
    void setPuzzleData(const std::string& packed);
    std::string getChallengeData() const;
    void setChallengeData(const std::string& packed);

    /// What the cloud holds, shown when the player chooses between it and the device.
    void setCloudSnapshootData(const std::string& time, int wins, int coins);
    const std::string& getCloudTime() const { return cloudTime_; }
    void setCloudTime(const std::string& time) { cloudTime_ = time; }
    int getCloudWinNum() const { return cloudWinNum_; }
    void setCloudWinNum(int value) { cloudWinNum_ = value; }
    int getCloudGoldNum() const { return cloudGoldNum_; }
    void setCloudGoldNum(int value) { cloudGoldNum_ = value; }
    /// The date stamped on an upload; null at first.
    QVDate* getLocalTime() const { return localTime_; }
    void setLocalTime(QVDate* date) { localTime_ = date; }
    /// Signing in is possible on this device.
    bool getIsLoginSaveProgress() const { return isLoginSaveProgress_; }
    void setIsLoginSaveProgress(bool on) { isLoginSaveProgress_ = on; }

    // ---- What the player may see yet (GameUserGates.cpp)

    bool checkCanShowLuckyThemeLayer() const;
    void addShowLuckyThemeLayerNum();
    bool checkCanShowPuzzle() const;
    /// 5 while the puzzle is open and has never been shown; else 0.
    int checkFirstShowPuzzle() const;
    /// Missions are open, and some of today's are left.
    bool checkUnlockMission() const;
    bool checkUnlockMissionActivity() const;
    bool checkCanEnterDailyChallenge() const;
    bool checkCanShowAutoCardTipLayer() const;
    bool checkCanShowDailyChallengeTipLayer() const { return false; }
    bool checkShowThemeGuidLayer() const;
    /// The first win of the new-game flow brings the ocean background.
    bool checkAutoOceanBg() const;
    /// The gift of a wand is due when the player is stuck.
    bool checkCanshowGetStuckLayer() const;
    bool checkShowThemeNew() const { return false; }
    bool checkHavmeNewThemes(ThemesType) const { return false; }
    /// May open a season.
    bool checkOpenRankedMatch();
    /// May start a merge game.
    bool checkMergeGameAvaiable();
    bool checkMergeIAPAvaiable();
    /// True once, at level 3.
    bool checkCanShowNewGameFingerAnimation();
    /// Today's challenge is unsolved.
    bool haveNewChallenge() const;
    /// Today's challenge is solved.
    bool checkTodayDailyChallenge() const;
    bool getNewGameIsHaveNewSp() const;
    /// Counts a tap on the stock; true when it brings an award box.
    bool checkCanShowAwardBox();
    /// The wins still needed for the after-game spin; 0 when it is due.
    int checkCanShowGameOverSpinLayer();
    /// The wins between the last spin and the next.
    int getAllWinNumCanShowSpinLayer() const;

    int getShowLuckyThemeLayerNum() const { return showLuckyThemeLayerNum_; }
    void setShowLuckyThemeLayerNum(int value) { showLuckyThemeLayerNum_ = value; }
    int getShowLuckyThemeLayerNumOfDay() const { return showLuckyThemeLayerNumOfDay_; }
    void setShowLuckyThemeLayerNumOfDay(int value) { showLuckyThemeLayerNumOfDay_ = value; }
    /// Award boxes today.
    int getAwardBoxNum() const { return awardBoxNum_; }
    void setAwardBoxNum(int value) { awardBoxNum_ = value; }
    /// The position in the award box's cycle.
    int getShowLuckySpinPlayNum() const { return showLuckySpinPlayNum_; }
    void setShowLuckySpinPlayNum(int value) { showLuckySpinPlayNum_ = value; }
    /// The due spin has been used.
    bool getDidStopSpin() const { return didStopSpin_; }
    void setDidStopSpin(bool on) { didStopSpin_ = on; }
    /// A due spin opens by itself at home.
    bool getAutoGameOverSpin() const { return autoGameOverSpin_; }
    void setAutoGameOverSpin(bool on) { autoGameOverSpin_ = on; }

    // ---- The home event and the features' data (GameUserFeatures.cpp). The data is never null.

    DailyChallengeData* getDailyChallengeData() const { return dailyChallengeData_; }
    DailyMissionData* getDailyMissionData() const { return dailyMissionData_; }
    MergeGameData* getMergeGameData() const { return mergeGameData_; }
    PuzzleLayerData* getPuzzleLayerData() const { return puzzleLayerData_; }
    RankedMatchData* getRankedMatchData() const { return rankedMatchData_; }
    ThemesData* getThemesData() const { return themesData_; }

    /// The running home event, after ending or starting one as is due. Merge and spin take turns.
    ActivityType checkCurActivityType();
    ActivityType startNewActivity();
    void activityEnd();
    ActivityType getCurActivityType() const { return curActivityType_; }
    void setCurActivityType(ActivityType value) { curActivityType_ = value; }
    int getActivityIndex() const { return activityIndex_; }
    void setActivityIndex(int value) { activityIndex_ = value; }
    /// The end of the running event.
    double getActivityTime() const { return activityTime_; }
    void setActivityTime(int days);
    /// Wins since the day began or the last event ended.
    int getActivityWinDay() const { return activityWinDay_; }
    void setActivityWinDay(int value) { activityWinDay_ = value; }
    bool getFirstShowMerge() const { return firstShowMerge_; }
    void setFirstShowMerge(bool on) { firstShowMerge_ = on; }
    /// Merge energy won and not yet flown in. Outside the merge event it is 0 and stays so.
    int getActivityChangeNum() const;
    void setActivityChangeNum(int energy);
    void addActivityChangeNum(int energy);
    /// As `addActivityChangeNum`; during the spin event it counts one win.
    void addTestActivityChangeNum(int energy);

    void addMergePlayNum(int energy);
    void addMergeWatchVideoNum(int videos);
    bool isMergeVideoForGetMagic() const;
    bool isMergeDidBuyCurIAP() const;
    void setDidBuyMergeGameCurIAP(bool bought);
    void setDidMergeDisplayIAP(bool shown);
    bool getDidGuidOfId(GuideID id) const;
    void finishGuide(GuideID id);
    bool getDidMergeGuideTopProgress() const { return didMergeGuideTopProgress_; }
    void setDidMergeGuideTopProgress(bool on) { didMergeGuideTopProgress_ = on; }
    bool getDidMergeGuideMerge() const { return didMergeGuideMerge_; }
    void setDidMergeGuideMerge(bool on) { didMergeGuideMerge_ = on; }
    /// Freezes the countdowns of the merge bubbles.
    bool getIsPlayingAdsForMerge() const { return isPlayingAdsForMerge_; }
    void setIsPlayingAdsForMerge(bool on) { isPlayingAdsForMerge_ = on; }

    void pkEndPointsChange(RankedMatchState result);
    bool getNewRankedMatchStart() const;
    bool getShowRankedMatchEndLayer() const;
    /// The player has league points that are not yet booked.
    bool getPlayChangePoints() const;

    /// Unless a challenge is in play, moves the selected day on and returns it.
    QVDate* checkDailyChallengeFinished();
    bool getIsFistPassChallenge();
    void setsetDailyChallengeLastDate(QVDate* date);
    QVDate* getSafetyDate(QVDate* date) const;
    /// Some day's challenge is solved.
    bool checkDidPalyDailyChallenge() const;
    bool getHaveNewCup() const;
    void setHaveNewCup(bool isNew);

    /// Rolls the day over, then counts a finished deal. True when a mission stands finished.
    bool checkMission(GameData* deal);
    bool checkHaveNew() const;
    DailyMissionType getDailyMissionType() const;
    /// The end of the running mission event.
    double getDailyMissionCoolTime() const;
    bool getDidHaveNewActivityTheme() const;
    void setDidHaveNewActivityTheme(bool isNew = false);
    /// Opens a mission event that is due; true when any event's themes are marked new.
    bool getAllDailyMissionTypeNew();
    bool getDailyMissionTypeNew(DailyMissionType type) const;
    /// False clears the marks of every event.
    void setDailyMissionTypeNew(DailyMissionType type, bool isNew);

    /// Whether a background (kind 1), card face (2) or card back (3) is owned.
    bool checkThemesIsBuy(int kind, int index) const;

    int getChipNum() const;
    /// Chips that have not been seen flying into the puzzle.
    int getTemPuzzleChipNum() const;
    /// Adds new chips.
    void setPuzzleChip(int count);
    bool checkCollectFull() const;
    /// The chips of the current deal, once its result is shown.
    int getTempChipNum();
    void setTempChipNum(int count);

    // ---- What the fish say (GameUserFishBubbles.cpp). Texts are numbers in the text table.

    /// Picks a text for the pending cause, if one is to be said now.
    bool checkFishBubbleStrIndex();
    /// Picks a text if the player has been idle.
    bool checNoOperationFishBubbleStr();
    /// Picks and returns a text for a touched fish; 0 when it keeps quiet.
    int getTouchFishBubbleStrIndex();
    /// Whether a fish has room for a bubble. A positive direction faces right.
    static bool checkCanShowFishBubbleStr(Point position, float direction, bool keepInside);
    /// With `reset`: a bubble was shown, and the idle time starts again.
    void setShowFishBubbleEndTime(bool reset);
    /// A bubble was shown.
    void setShowFishBubbleTime();
    /// The player did something.
    void setNoOperationTime() { noOperationTime_ = now(); }
    FishBubbleType getFishBubbleType() const { return fishBubbleType_; }
    void setFishBubbleType(FishBubbleType value) { fishBubbleType_ = value; }
    /// The text picked and not yet shown; 0 for none.
    int getFishBubbleStrIndex() const { return fishBubbleStrIndex_; }
    void setFishBubbleStrIndex(int value) { fishBubbleStrIndex_ = value; }

    // ---- The look and the play switches

    // A theme that this version lacks, named by a save of a later one, is shown as the default and saved as it was.

    int getGameBgID() const;
    void setGameBgID(int value) { gameBgID_ = value; }
    /// -1 for no effect.
    int getGameBgEffID() const;
    void setGameBgEffID(int value) { gameBgEffID_ = value; }
    int getClickCardEffID() const;
    void setClickCardEffID(int value) { clickCardEffID_ = value; }
    CardThemesID getCardThemesID() const { return cardThemesID_; }
    void setCardThemesID(CardThemesID value) { cardThemesID_ = value; }
    int getCardFaceType() const;
    void setCardFaceType(int value) { cardFaceType_ = value; }
    int getCardBackType() const;
    void setCardBackType(int value) { cardBackType_ = value; }
    /// Where the current face set puts the number and the suit.
    float getCardNumX() const { return cardNumX_; }
    void setCardNumX(float value) { cardNumX_ = value; }
    float getCardNumY() const { return cardNumY_; }
    void setCardNumY(float value) { cardNumY_ = value; }
    float getCardSuitX() const { return cardSuitX_; }
    void setCardSuitX(float value) { cardSuitX_ = value; }
    float getCardSuitY() const { return cardSuitY_; }
    void setCardSuitY(float value) { cardSuitY_ = value; }
    /// The sizes that the settings offer for the numbers on the cards: regular, and the largest of the large ones.
    static constexpr float kCardNumRegular = 1, kCardNumLargest = 1.19f;
    /// The size of the numbers on the cards, for the face sets of `isCardNumMaxFont`. A stored size outside the
    /// settings' reads as regular, and is saved as it was.
    float getCardNumScael() const;
    void setCardNumScael(float value) { cardNumScael_ = value; }
    static bool isCardNumMaxFont(int face) { return face != 0 && face != 8; }
    bool getIsMaxFontSize() const { return isMaxFontSize_; }
    void setIsMaxFontSize(bool on) { isMaxFontSize_ = on; }
    /// Animation times are divided by this.
    float getActionSpeed() const { return actionSpeed_; }
    void setActionSpeed(float value) { actionSpeed_ = value; }
    /// Cards go to the foundations by themselves.
    bool getDidAutoCard() const { return didAutoCard_; }
    void setDidAutoCard(bool on) { didAutoCard_ = on; }
    bool getDidCardMoveTip() const { return didCardMoveTip_; }
    void setDidCardMoveTip(bool on) { didCardMoveTip_ = on; }
    bool getFingerHints() const { return fingerHints_; }
    void setFingerHints(bool on) { fingerHints_ = on; }
    bool getIsNewMagicStick() const { return isNewMagicStick_; }
    void setIsNewMagicStick(bool on) { isNewMagicStick_ = on; }
    int getShowNewMagicStickNum() const { return showNewMagicStickNum_; }
    void setShowNewMagicStickNum(int value) { showNewMagicStickNum_ = value; }
    void addShowNewMagicStickNum(int count);

    // ---- What the player has seen, and notes from one screen to the next

    bool getIsDidGuide() const { return isDidGuide_; }
    void setIsDidGuide(bool on) { isDidGuide_ = on; }
    bool getDidShowAutoCard() const { return didShowAutoCard_; }
    void setDidShowAutoCard(bool on) { didShowAutoCard_ = on; }
    bool getDidShowMagic() const { return didShowMagic_; }
    void setDidShowMagic(bool on) { didShowMagic_ = on; }
    bool getDidShowOneMoreGame() const { return didShowOneMoreGame_; }
    void setDidShowOneMoreGame(bool on) { didShowOneMoreGame_ = on; }
    bool getDidShowFishTheme() const { return didShowFishTheme_; }
    void setDidShowFishTheme(bool on) { didShowFishTheme_ = on; }
    bool getDidSpinHelpLayer() const { return didSpinHelpLayer_; }
    void setDidSpinHelpLayer(bool on) { didSpinHelpLayer_ = on; }
    bool getDidShowDailyChallengeTipLayer() const { return didShowDailyChallengeTipLayer_; }
    void setDidShowDailyChallengeTipLayer(bool on) { didShowDailyChallengeTipLayer_ = on; }
    bool getDidShowChallengeUnlockLayer() const { return didShowChallengeUnlockLayer_; }
    void setDidShowChallengeUnlockLayer(bool on) { didShowChallengeUnlockLayer_ = on; }
    bool getDidOpenChallengeUnlockLayer() const { return didOpenChallengeUnlockLayer_; }
    void setDidOpenChallengeUnlockLayer(bool on) { didOpenChallengeUnlockLayer_ = on; }
    bool getFirstShowPuzzle() const { return firstShowPuzzle_; }
    void setFirstShowPuzzle(bool on) { firstShowPuzzle_ = on; }
    bool getFirstShowHomeFinger() const { return firstShowHomeFinger_; }
    void setFirstShowHomeFinger(bool on) { firstShowHomeFinger_ = on; }
    bool getNewGameShowNewSp() const { return newGameShowNewSp_; }
    void setNewGameShowNewSp(bool on) { newGameShowNewSp_ = on; }
    /// The result dialog's free doubling has been used.
    bool getGameOVerAdDidShow() const { return gameOVerAdDidShow_; }
    void setGameOVerAdDidShow(bool on) { gameOVerAdDidShow_ = on; }
    /// From a win until the home screen's spin button has counted it.
    bool getDidGameOver() const { return didGameOver_; }
    void setDidGameOver(bool on) { didGameOver_ = on; }
    /// A deal was won since the last visit home.
    bool getGameSucceed() const { return gameSucceed_; }
    void setGameSucceed(bool on) { gameSucceed_ = on; }
    bool getDidFinshDailyMission() const { return didFinshDailyMission_; }
    void setDidFinshDailyMission(bool on) { didFinshDailyMission_ = on; }
    bool getDidFinshDailyChallenge() const { return didFinshDailyChallenge_; }
    void setDidFinshDailyChallenge(bool on) { didFinshDailyChallenge_ = on; }
    bool getDidOneClick() const { return didOneClick_; }
    void setDidOneClick(bool on) { didOneClick_ = on; }

    // ---- This launch

    /// The first launch opens the table at once.
    bool getNowStart() const { return nowStart_; }
    void setNowStart(bool on) { nowStart_ = on; }
    bool getNewGameFlow() const { return newGameFlow_; }
    void setNewGameFlow(bool on) { newGameFlow_ = on; }
    /// The remote switch that holds the daily challenge back.
    bool getDCGuideTest() const { return dcGuideTest_; }
    void setDCGuideTest(bool on) { dcGuideTest_ = on; }
    bool getIsGame() const { return isGame_; }
    void setIsGame(bool on) { isGame_ = on; }
    /// From showing a table until home is shown again.
    bool getIsGameLayer() const { return isGameLayer_; }
    void setIsGameLayer(bool on) { isGameLayer_ = on; }
    /// In megabytes; -1 when unknown.
    int getMemoryTotalSize() const { return memoryTotalSize_; }
    void setMemoryTotalSize(int value) { memoryTotalSize_ = value; }
    bool isIsUnder2G() const { return memoryTotalSize_ > 0 && memoryTotalSize_ <= 2048; }
    bool getUserDataChanged() const { return userDataChanged_; }
    void setUserDataChanged(bool on) { userDataChanged_ = on; }

private:
    /// A mode's statistics and its share of the total wins; both null for no mode.
    struct ModeRecord {
        RefPtr<StatisticsData>* statistics = nullptr;
        int* wins = nullptr;
    };

    void archive(Fields& field) override;
    void didDecode() override;
    /// Brings the counts that a damaged archive or cloud copy may hold back to what play can reach.
    void mendTallies();
    static void packedEssentials(auto& self, auto& field, int& wands);
    static void packedLook(auto& self, auto& field);
    static bool isUsableSpeed(float speed) { return std::isfinite(speed) && speed > 0; }
    /// Gives every prop that has no record one, holding none.
    void makeProps();
    RefPtr<GameData>& dealSlot(bool ranked);
    int chooseFittedLevel();
    ModeRecord modeRecord(CardPatternType pattern, bool challenge);
    void startNewDay();
    bool mayPickFishBubble() const;

    RefPtr<GameData> gameData_1Card_;
    RefPtr<GameData> gameData_3Card_;
    RefPtr<GameData> gameData_RankedCard_;
    RefPtr<GameData> gameData_Ch1_;  // not saved: a challenge is not resumed after a launch
    LevelPatternType levelPatternType_ = kLevelPatternNormal;
    CardPatternType cardPatternType_ = kCardPatternDrawOne;
    int lastLevelID_ = 0;  // where old archives kept the deal's id
    bool pkLevel_ = false;
    bool isTestLv_ = false;
    bool didUseTestLevels_ = false;

    IdSet playedLevelDic_;  // the ids of the current block that are still to be dealt
    IdSet playedCard3LevelDic_;
    int randPlayedLevel_ = 0;  // the current block
    int randCard3PlayedLevel_ = 0;
    bool levelDifficultyTest_ = false;
    float consecutiveNoDeadNum_ = 0;
    int lastDiffType_ = 0;
    std::vector<int> diffTestRecentIDs_;
    std::vector<int> diffTestRecentDiffs_;
    QVCountryNum countryNum_{};

    double timeCoolTimeOfDay_ = 0;
    int logDayNum_ = 0;
    bool isLoadedServerTime_ = false;
    double serverLocalTime_ = 0;
    double serverLocalBonusTime_ = 0;
    double dialyBonusTime_ = 0;
    bool didClaimDailyBonus_ = false;
    int dailyDays_ = 0;
    double didEnterBackgroundTime_ = 0;
    double didPkBackgroundTime_ = 0;
    double backGameTime_ = 0;
    double interstitialAdCD_ = 0;
    int showInterstitialAdLevels_ = 0;
    bool isLockAd_ = false;
    bool isBackForAd_ = false;
    double adPriceInter_ = 0;
    double adPriceInterNative_ = 0;
    double adPriceRV_ = 0;
    double adPriceRVNative_ = 0;
    double adResetCoolTime_ = 0;
    bool new7DayAfInAd_ = false;
    int new7DayAfInAdNum_ = 0;
    double new7DayAfInAdTimeCoolTime_ = 0;

    EncryptValue<int> goldCoinsNum_{0};
    EncryptValue<int> goldChangeNum_{0};
    EncryptValue<int> userLevels_{1};
    EncryptValue<int> userExp_{0};
    int magicChangeNum_ = 0;
    int titleId_ = 1;
    std::map<PropID, RefPtr<PropData>> propDic_;

    int winCard1Num_ = 0;
    int winCard3Num_ = 0;
    int winCh1Num_ = 0;
    int playLevelNum_ = 1;
    int playLevelNum_3_ = 1;
    int newGameNum_ = 0;
    int showGameOverNum_ = 0;
    int gameOverAdOfDay_ = 0;
    int winNumOfDay_ = 0;
    int allWinNumOfDay_ = 0;  // the wins that count towards the spin
    int bestScore_ = 0;
    int bestTime_ = 0;
    int bestMove_ = 0;
    RefPtr<StatisticsData> statisticsData_Nor_1_;
    RefPtr<StatisticsData> statisticsData_Nor_3_;
    RefPtr<StatisticsData> statisticsData_Ch_1_;

    std::string cloudTime_;
    int cloudWinNum_ = 0;
    int cloudGoldNum_ = 0;
    RefPtr<QVDate> localTime_;
    bool isLoginSaveProgress_ = false;

    int showLuckyThemeLayerNum_ = 0;
    int showLuckyThemeLayerNumOfDay_ = 0;
    int awardBoxNum_ = 0;
    int awardBoxCycle_ = 3;
    int showLuckySpinPlayNum_ = 0;
    bool didStopSpin_ = false;
    bool autoGameOverSpin_ = true;
    bool newGameFingerAnimation_ = false;

    RefPtr<DailyChallengeData> dailyChallengeData_;
    RefPtr<DailyMissionData> dailyMissionData_;
    RefPtr<MergeGameData> mergeGameData_;
    RefPtr<PuzzleLayerData> puzzleLayerData_;
    RefPtr<RankedMatchData> rankedMatchData_;
    RefPtr<ThemesData> themesData_;
    ActivityType curActivityType_ = kActivityNone;
    int activityIndex_ = 0;
    double activityTime_ = 0;
    int activityWinDay_ = 0;
    bool firstShowMerge_ = true;
    bool didMergeGuideTopProgress_ = false;
    bool didMergeGuideMerge_ = false;
    bool isPlayingAdsForMerge_ = false;
    IdSet activityThemesNewDic_;

    FishBubbleType fishBubbleType_ = kFishBubbleNone;
    int fishBubbleStrIndex_ = 0;
    double fishBubbleShowTime_ = 0;
    double noOperationTime_ = now();

    int gameBgID_ = 0;
    int gameBgEffID_ = -1;
    int clickCardEffID_ = -1;
    CardThemesID cardThemesID_ = kCardThemesDefault;
    int cardFaceType_ = 0;
    int cardBackType_ = 0;
    float cardNumX_ = 0;
    float cardNumY_ = 0;
    float cardSuitX_ = 0;
    float cardSuitY_ = 0;
    float cardNumScael_ = 1.19f;
    bool isMaxFontSize_ = true;
    float actionSpeed_ = 1;
    bool didAutoCard_ = true;
    bool didCardMoveTip_ = false;
    bool fingerHints_ = true;
    bool isNewMagicStick_ = true;
    int showNewMagicStickNum_ = 0;

    bool isDidGuide_ = false;
    bool didShowAutoCard_ = true;
    bool didShowMagic_ = false;
    bool didShowOneMoreGame_ = true;
    bool didShowFishTheme_ = false;
    bool didSpinHelpLayer_ = false;
    bool didShowDailyChallengeTipLayer_ = false;
    bool didShowChallengeUnlockLayer_ = false;
    bool didOpenChallengeUnlockLayer_ = false;
    bool firstShowPuzzle_ = true;
    bool firstShowHomeFinger_ = true;
    bool newGameShowNewSp_ = true;
    bool gameOVerAdDidShow_ = false;
    bool didGameOver_ = false;
    bool gameSucceed_ = false;
    bool didFinshDailyMission_ = false;
    bool didFinshDailyChallenge_ = false;
    bool didOneClick_ = false;

    bool nowStart_ = false;
    bool newGameFlow_ = false;
    bool dcGuideTest_ = false;
    bool isGame_ = false;
    bool isGameLayer_ = false;
    int memoryTotalSize_ = -1;
    bool userDataChanged_ = false;
};
