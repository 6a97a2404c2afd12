#include "profile/features/ranked/RankedMatchData.h"

#include "platform/QVFirebaseHelper.h"
#include "profile/Counting.h"
#include "profile/features/Mending.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QVRandomHelper.h"

#include <algorithm>

namespace {

constexpr int kSeasonDays = 30;

void reportDan(RankedMatchDan dan)
{
    QVFirebaseHelper::firebaseEvents("RankedMatchLevelUp", dan);
}

/// The dan to which the points lead from `dan`.
RankedMatchDan earnedDan(RankedMatchDan dan, int points)
{
    while (dan < kRankedMatchDanTop1 && points >= RankedMatchData::getRankedMatchCfgOfDan(dan).needPoints)
        dan = static_cast<RankedMatchDan>(dan + 1);
    return dan;
}

/// The player's dan as it agrees with the points. Below the top ten, play never leaves the points at or past the foot
/// of a higher dan: they took the player there. A damaged save can, and the points are believed, as the table ranks
/// by them and every result adds to them, while a dan says nothing of how many a player has.
RankedMatchDan danOfPoints(RankedMatchDan dan, int points)
{
    return dan >= kRankedMatchDanTop10 ? dan : std::min(earnedDan(dan, points), kRankedMatchDanTop10);
}

/// Of the row's figure and the league's copy, the row's, unless only the copy was read sound.
template <class T>
T believed(T row, bool isRowSound, T league, bool isLeagueSound)
{
    return isRowSound || !isLeagueSound ? row : league;
}

}  // namespace

void RankedMatchData::archive(Fields& field)
{
    isReadDanSound_ = readWithin(field, "m_eCurDanIndex", curDanIndex_, kRankedMatchDanNewbie, kRankedMatchDanNewbie,
                                 kRankedMatchDanTop1);
    field("m_eBestDanIndex", bestDanIndex_, kRankedMatchDanNewbie);
    field("m_eEndDanIndex", endDanIndex_, kRankedMatchDanNewbie);
    areReadPointsSound_ = readWithin(field, "m_nCurPoints", curPoints_, 0, 0, kLargestCount);
    field("m_dRankedMatchCoolTime", rankedMatchCoolTime_, 0);
    field("m_dRankedMatchContinueTime", rankedMatchContinueTime_, 0);
    field("m_dRankedMatchOpenUiTime", rankedMatchOpenUiTime_, 0);
    field("m_bDidShowHelp", didShowHelp_, false);
    field("m_pAllPlayData", allPlayData_);
    field("m_nHeadId", headId_, 0);
    field("m_nRankedMatchWinNum", winNum_, 0);
    field("m_nRankedMatchFailNum", failNum_, 0);
    field("m_bNewRankedMatchStart", newRankedMatchStart_, false);
    field("m_bRankedMatchIsDidtTo10", rankedMatchIsDidtTo10_, false);
}

void RankedMatchData::didDecode()
{
    for (RankedMatchDan* dan : {&bestDanIndex_, &endDanIndex_})
        mendRange(*dan, kRankedMatchDanNewbie, kRankedMatchDanTop1);
    for (double* moment : {&rankedMatchCoolTime_, &rankedMatchContinueTime_, &rankedMatchOpenUiTime_})
        mendMoment(*moment);
    mendCounts(winNum_, failNum_);
    // The player has no avatar before the first season, and needs one from then on.
    const bool hasPlayed = rankedMatchContinueTime_ > 0 || !allPlayData_.empty();
    mendChoice(headId_, hasPlayed ? 1 : 0, kRankedHeadCount);
    mendTable();
    agreeWithPlayerRow();
}

// The player's dan and points stand twice, in the league and in the player's row, and play keeps the two alike. The
// row is believed: every result is added to the row's points from the row's dan, and the league's copy follows it.
// But a figure of the row that the archive lacked, or held as no whole number within its range, says nothing, and
// the league's own stands in for it where that one is sound.
void RankedMatchData::agreeWithPlayerRow()
{
    RankedMatchItemData* player = getPlayDataOfId(kRankedPlayerId);
    if (player) {
        curPoints_ = believed(player->getCurPoints(), player->areReadPointsSound(), curPoints_, areReadPointsSound_);
        curDanIndex_ = believed(player->getCurDanIndex(), player->isReadDanSound(), curDanIndex_, isReadDanSound_);
        player->setCurPoints(curPoints_);
    }
    if (const RankedMatchDan earned = danOfPoints(curDanIndex_, curPoints_); earned != curDanIndex_) {
        curDanIndex_ = earned;
        bestDanIndex_ = std::max(bestDanIndex_, earned);
    }
    if (player)
        player->setCurDanIndex(curDanIndex_);
}

bool RankedMatchData::checkCanOpen()
{
    const double time = now();
    if (time < rankedMatchContinueTime_)
        return true;
    if (time <= rankedMatchCoolTime_)
        return false;

    const RankedMatchDan lastDan = curDanIndex_;
    const bool marksEnd = rankedMatchCoolTime_ > 0 && time > rankedMatchContinueTime_;
    startNewActivity();
    if (marksEnd)
        activityEnd(lastDan);
    return true;
}

void RankedMatchData::startNewActivity()
{
    if (headId_ == 0)
        headId_ = QVRandomHelper::randomIntBetween(1, kRankedHeadCount + 1);
    winNum_ = 0;
    failNum_ = 0;
    curDanIndex_ = kRankedMatchDanNewbie;
    curPoints_ = 0;
    newRankedMatchStart_ = true;
    activityEnd_ = false;
    rankedMatchIsDidtTo10_ = false;
    setRankedMatchContinueTime();
    ResetRankedMatchData();
    // The opponents move by the time spent away from this season, never by an absence from the last one.
    rankedMatchOpenUiTime_ = now();
    reportDan(curDanIndex_);
}

void RankedMatchData::activityEnd(RankedMatchDan dan)
{
    endDanIndex_ = dan;
    activityEnd_ = true;
    setRankedMatchCoolTime();
}

void RankedMatchData::setRankedMatchCoolTime()
{
    rankedMatchCoolTime_ = now() + kSecondsPerDay;
}

void RankedMatchData::setRankedMatchContinueTime()
{
    rankedMatchContinueTime_ = now() + kSeasonDays * kSecondsPerDay;
}

bool RankedMatchData::addPoints(int points, RankedMatchItemData* entrant)
{
    if (points == 0 || !entrant)
        return false;
    if (entrant->isPlayer())
        return addPlayerPoints(points, *entrant);
    addOpponentPoints(points, *entrant);
    return false;
}

bool RankedMatchData::addPlayerPoints(int points, RankedMatchItemData& player)
{
    player.addPoints(points);
    player.setChangePoints(0);
    curPoints_ = player.getCurPoints();

    // Points lead no further than the foot of the top ten. From there on only the place counts.
    const RankedMatchDan before = player.getCurDanIndex();
    const RankedMatchDan after = before >= kRankedMatchDanTop10
                                     ? danOfPlace(player)
                                     : std::min(earnedDan(before, curPoints_), kRankedMatchDanTop10);
    setPlayerDan(after, player);
    if (after > before)
        reportDan(after);
    return after > before;
}

void RankedMatchData::addOpponentPoints(int points, RankedMatchItemData& opponent)
{
    opponent.addPoints(points);
    const RankedMatchDan dan = opponent.getCurDanIndex();
    if (dan >= kRankedMatchDanTop10) {
        opponent.setCurIndex(std::min<int>(dan + 1, kRankedMatchDanTop1));
    } else if (opponent.getCurPoints() >= getRankedMatchCfgOfDan(dan).needPoints - 1) {
        // About to be promoted, it leaves the table, and a newcomer starts at the foot of the player's dan.
        seatNewcomer(opponent.getId(), getRankedMatchCfgOfDan(curDanIndex_ - 1).needPoints, curDanIndex_);
    }
}

RankedMatchDan RankedMatchData::danOfPlace(const RankedMatchItemData& player) const
{
    const auto isAhead = [&](const auto& entry) { return entry.second->getCurPoints() > player.getCurPoints(); };
    return static_cast<RankedMatchDan>(kRankedMatchDanTop1 - std::ranges::count_if(allPlayData_, isAhead));
}

void RankedMatchData::setPlayerDan(RankedMatchDan dan, RankedMatchItemData& player)
{
    player.setCurDanIndex(dan);
    curDanIndex_ = dan;
    bestDanIndex_ = std::max(bestDanIndex_, dan);
}

void RankedMatchData::pkEndPointsChange(RankedMatchState state)
{
    const RankedMatchState opposite = state == kRankedMatchStateWon ? kRankedMatchStateLost : kRankedMatchStateWon;
    addChangePoints(getPointsOfDanIndex(curDanIndex_, state));
    addPoints(getPointsOfDanIndex(curDanIndex_, opposite), getPlayDataOfId(pkAiId_));
}

void RankedMatchData::addChangePoints(int points, RankedMatchItemData* entrant)
{
    if (entrant && entrant->isPlayer())
        entrant->addChangePoints(points);
    else
        addPoints(points, entrant);
}

bool RankedMatchData::checkCanLevelUp(RankedMatchItemData* entrant)
{
    if (!entrant)
        return false;
    const RankedMatchDan earned = earnedDan(entrant->getCurDanIndex(), entrant->getCurPoints());
    if (earned == entrant->getCurDanIndex())
        return false;
    entrant->setCurDanIndex(earned);
    entrant->setChangePoints(0);
    curPoints_ = entrant->getCurPoints();
    return true;
}

bool RankedMatchData::getPlayChangePoints() const
{
    const RankedMatchItemData* player = getPlayDataOfId(kRankedPlayerId);
    return player && player->getChangePoints() != 0;
}

void RankedMatchData::addWinNum()
{
    winNum_ = countPlus(winNum_, 1);
    failNum_ = 0;
}

void RankedMatchData::addFailNum()
{
    failNum_ = countPlus(failNum_, 1);
    winNum_ = 0;
}
