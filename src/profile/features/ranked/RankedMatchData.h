#pragma once

#include "profile/features/ranked/RankedMatchDan.h"
#include "profile/features/ranked/RankedMatchItemData.h"
#include "toolkit/core/QVCoding.h"

#include <map>
#include <string>

/// The ranked league: a season of thirty days in a table of ten, the player and nine simulated opponents.
class RankedMatchData : public QVCoding {
public:
    static RankedMatchData* create() { return make<RankedMatchData>(); }

    // The catalogue

    /// The text key and the icon of a dan; those of the lowest for an unknown one.
    static std::string getRankedMatchDanTextName(int dan);
    static std::string getRankedMatchDanIconName(int dan);
    static RankedMatchDanCfg getRankedMatchCfgOfDan(int dan);
    /// What one result is worth at a dan.
    static int getPointsOfDanIndex(int dan, RankedMatchState state);

    // The season

    /// Whether a season runs; starts the next when it is due.
    bool checkCanOpen();
    /// Starts a season at once.
    void startNewActivity();
    /// Marks the season ended at that dan and begins the pause.
    void activityEnd(RankedMatchDan dan);
    /// Lets the pause end a day from now.
    void setRankedMatchCoolTime();
    /// Lets the season end thirty days from now.
    void setRankedMatchContinueTime();

    // The table

    /// Null before the first season.
    RankedMatchItemData* getPlayDataOfId(int id) const;
    /// Fills the table for a new season.
    void ResetRankedMatchData();
    /// Gives an entrant an avatar and a name that nobody in the table has.
    void randomPlayData(RankedMatchItemData* entrant);
    /// Brings in nine new opponents around the player's new dan.
    void levelUpAiRankedMatchData();
    /// Moves the opponents by the time since the league screen was last opened, and lists everyone, best first.
    /// With `reRank`, a player in the top ten whose win is pending takes the dan of his place.
    RefVector<RankedMatchItemData> sortAndUpdatePlayData(bool reRank);

    // Points

    /// Adds points and applies the rules of the dans. True only when the player rose.
    bool addPoints(int points, RankedMatchItemData* entrant);
    /// Books a ranked deal: the player's points stay pending, the opponent gets its own at once.
    void pkEndPointsChange(RankedMatchState state);
    /// Adds to the player's pending points. An opponent's are applied at once.
    void addChangePoints(int points, RankedMatchItemData* entrant);
    void addChangePoints(int points) { addChangePoints(points, getPlayDataOfId(kRankedPlayerId)); }
    /// Raises an entrant to the dan that its points have earned. True when it rose.
    bool checkCanLevelUp(RankedMatchItemData* entrant);
    /// Whether a result waits to be shown.
    bool getPlayChangePoints() const;
    /// The points that the player still needs to leave the dan.
    int getUpdateNeed() const { return getRankedMatchCfgOfDan(curDanIndex_).needPoints - curPoints_; }
    /// Lengthens the run of wins or of losses, and ends the other.
    void addWinNum();
    void addFailNum();

    int getHeadId() const { return headId_; }
    void setHeadId(int value) { headId_ = value; }
    /// The id of the opponent in the current ranked deal. Not saved.
    int getPkAiId() const { return pkAiId_; }
    void setPkAiId(int value) { pkAiId_ = value; }
    int getWinNum() const { return winNum_; }
    void setWinNum(int value) { winNum_ = value; }
    int getFailNum() const { return failNum_; }
    void setFailNum(int value) { failNum_ = value; }
    RankedMatchDan getCurDanIndex() const { return curDanIndex_; }
    void setCurDanIndex(RankedMatchDan value) { curDanIndex_ = value; }
    RankedMatchDan getBestDanIndex() const { return bestDanIndex_; }
    void setBestDanIndex(RankedMatchDan value) { bestDanIndex_ = value; }
    /// The dan at which the last season ended.
    RankedMatchDan getEndDanIndex() const { return endDanIndex_; }
    void setEndDanIndex(RankedMatchDan value) { endDanIndex_ = value; }
    int getCurPoints() const { return curPoints_; }
    void setCurPoints(int value) { curPoints_ = value; }
    /// The end of the pause after a season.
    double getRankedMatchCoolTime() const { return rankedMatchCoolTime_; }
    /// The end of the running season.
    double getRankedMatchContinueTime() const { return rankedMatchContinueTime_; }
    /// When the league screen was last opened.
    double getRankedMatchOpenUiTime() const { return rankedMatchOpenUiTime_; }
    void setRankedMatchOpenUiTime(double value) { rankedMatchOpenUiTime_ = value; }
    bool getDidShowHelp() const { return didShowHelp_; }
    void setDidShowHelp(bool value) { didShowHelp_ = value; }
    /// A season's start, or its end, waits to be announced.
    bool getNewRankedMatchStart() const { return newRankedMatchStart_; }
    void setNewRankedMatchStart(bool value) { newRankedMatchStart_ = value; }
    bool getActivityEnd() const { return activityEnd_; }
    void setActivityEnd(bool value) { activityEnd_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;
    RankedMatchItemData* findOrAddEntrant(int id);
    void seatNewcomer(int id, int points, RankedMatchDan dan);
    /// Seats the decoded entrants by their own ids, and fills the gaps that a damaged archive has left.
    void mendTable();
    /// Brings the league's copy of the player's dan and points, and the player's row, to one standing.
    void agreeWithPlayerRow();
    void spreadOpponentsOverTopTen();
    void moveOpponents();
    bool addPlayerPoints(int points, RankedMatchItemData& player);
    void addOpponentPoints(int points, RankedMatchItemData& opponent);
    RankedMatchDan danOfPlace(const RankedMatchItemData& player) const;
    void setPlayerDan(RankedMatchDan dan, RankedMatchItemData& player);

    std::map<int, RefPtr<RankedMatchItemData>> allPlayData_;
    int headId_ = 0;
    int pkAiId_ = 0;
    int winNum_ = 0;
    int failNum_ = 0;
    RankedMatchDan curDanIndex_ = kRankedMatchDanNewbie;
    RankedMatchDan bestDanIndex_ = kRankedMatchDanNewbie;
    RankedMatchDan endDanIndex_ = kRankedMatchDanNewbie;
    int curPoints_ = 0;
    double rankedMatchCoolTime_ = 0;
    double rankedMatchContinueTime_ = 0;
    double rankedMatchOpenUiTime_ = 0;
    bool didShowHelp_ = false;
    bool newRankedMatchStart_ = false;
    bool activityEnd_ = false;
    bool rankedMatchIsDidtTo10_ = false;  // the table was last refilled for a player in the top ten
    bool isReadDanSound_ = true;
    bool areReadPointsSound_ = true;
};
