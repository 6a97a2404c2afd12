/*
 * Restores one entrant's standing from saved fields and bounds what play adds to it. After archive
 * has read the fields, didDecode mends the choices that depend on them, while intData starts an
 * entrant anew over whatever it held.
 */
#include "profile/features/ranked/RankedMatchItemData.h"

#include "profile/Counting.h"
#include "profile/features/Mending.h"

void RankedMatchItemData::archive(Fields& field)
{
    field("RankedId", id_, 0);
    field("RankedOldIndex", oldIndex_, -1);
    field("RankedNameId", nameId_, 1);
    // The outcome is kept, so that a caller can still tell a damaged dan or damaged points from
    // ones that play wrote.
    isReadDanSound_ = readWithin(field, "m_eCurDanIndex", curDanIndex_, kRankedMatchDanNewbie, kRankedMatchDanNewbie,
                                 kRankedMatchDanTop1);
    areReadPointsSound_ = readWithin(field, "m_nCurPoints", curPoints_, 0, 0, kLargestCount);
    field("m_nChangePoints", changePoints_, 0);
    field("RankedHeadId", headId_, 1);
    field("RankedNameIdLanguage", nameIdLanguage_, 1);
}

void RankedMatchItemData::didDecode()
{
    mendChoice(oldIndex_, -1, kRankedEntrantCount);
    mendChoice(nameId_, isPlayer() ? 0 : 1, kRankedNameCount);
    mendChoice(nameIdLanguage_, 1, kRankedNameLanguageCount);
    mendChoice(headId_, 1, kRankedHeadCount);
    mendRange(changePoints_, -kLargestCount, kLargestCount);
}

void RankedMatchItemData::intData(int id, int nameId, int nameIdLanguage, int headId, int points)
{
    id_ = id;
    nameId_ = nameId;
    nameIdLanguage_ = nameIdLanguage;
    headId_ = headId;
    curPoints_ = points;
    oldIndex_ = -1;
    // A caller that wants another dan must set it after this call.
    curDanIndex_ = kRankedMatchDanNewbie;
    changePoints_ = 0;
}

void RankedMatchItemData::addPoints(int points)
{
    curPoints_ = countPlus(curPoints_, points);
}

void RankedMatchItemData::addChangePoints(int points)
{
    // The sum saturates before it is clamped, so two large values cannot overflow on the way.
    changePoints_ = std::clamp(saturatingSum(changePoints_, points), -kLargestCount, kLargestCount);
}
