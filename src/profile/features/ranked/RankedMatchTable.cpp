/*
 * Fills, moves, ranks and repairs the table of entrants, which allPlayData_ holds by id.
 * ResetRankedMatchData seats the player and the newcomers, and levelUpAiRankedMatchData deals new
 * opponents around the player's points. sortAndUpdatePlayData first moves the opponents for the
 * time away, then may change the player's dan, and only then copies the rows out by points.
 * mendTable files rows under the ids they carry and fills the seats left empty.
 */
#include "profile/features/ranked/RankedMatchData.h"

#include "profile/Counting.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QVRandomHelper.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kFirstOpponentId = kRankedPlayerId + 1;
constexpr int kStartPointsLimit = 20;
constexpr int kTopTenFewestPoints = 2100;
constexpr int kTopTenLargestLead = 2000;

/// Nobody moves while the player is away for only this long.
constexpr double kQuietSeconds = 300;
constexpr double kSecondsPerHour = 3600;
constexpr int kMovePercentPerHour = 30;
constexpr int kLongAbsenceLeastMove = 2;
constexpr int kLongAbsenceMoveSpread = 12;

/// The numbers 1 to `count`, to be drawn without putting back.
class Urn {
public:
    explicit Urn(int count) : numbers_(count) { std::iota(numbers_.begin(), numbers_.end(), 1); }

    void remove(int number) { std::erase(numbers_, number); }
    /// An empty urn gives 1.
    int draw()
    {
        if (numbers_.empty())
            return 1;
        // The upper bound itself is not drawn, so the size can serve as the bound: three numbers
        // left give index 0, 1 or 2.
        const int number = numbers_[QVRandomHelper::randomIntBetween(0, static_cast<int>(numbers_.size()))];
        remove(number);
        return number;
    }

private:
    std::vector<int> numbers_;
};

int drawLanguage()
{
    return QVRandomHelper::randomIntBetween(1, kRankedNameLanguageCount + 1);
}

bool tossCoin()
{
    return QVRandomHelper::randomIntBetween(0, 2) == 1;
}

/// The points that an opponent has won or lost in the player's absence.
int drawMove(double secondsAway, RankedMatchDan playerDan)
{
    const double hours = std::floor(secondsAway / kSecondsPerHour);
    if (secondsAway > kSecondsPerDay) {
        // After more than a day the size of the move depends on the whole hours: 30 hours leave 6
        // after division by 12, so the opponent wins or loses 2 + 6 = 8 points. The result stays
        // within 2 to 13 either way.
        const int points = kLongAbsenceLeastMove + static_cast<int>(std::fmod(hours, kLongAbsenceMoveSpread));
        return tossCoin() ? points : -points;
    }
    // The chance grows with the hours begun. After ten minutes the bound is 30, so draws of 31 to
    // 99 mean no move; from three hours on it is 120 or more and every opponent moves.
    if (QVRandomHelper::randomIntBetween(0, 100) > (hours + 1) * kMovePercentPerHour)
        return 0;
    return RankedMatchData::getPointsOfDanIndex(playerDan, tossCoin() ? kRankedMatchStateWon : kRankedMatchStateLost);
}

}  // namespace

RankedMatchItemData* RankedMatchData::getPlayDataOfId(int id) const
{
    const auto found = allPlayData_.find(id);
    return found == allPlayData_.end() ? nullptr : found->second.get();
}

RankedMatchItemData* RankedMatchData::findOrAddEntrant(int id)
{
    // The reference stores a new entrant straight into the table. It has id 0 and blank values
    // until the caller fills it with intData.
    RefPtr<RankedMatchItemData>& entrant = allPlayData_[id];
    if (!entrant)
        entrant = RankedMatchItemData::create();
    return entrant;
}

void RankedMatchData::ResetRankedMatchData()
{
    findOrAddEntrant(kRankedPlayerId)->intData(kRankedPlayerId, 0, drawLanguage(), headId_, 0);
    for (int id = kFirstOpponentId; id <= kRankedEntrantCount; ++id)
        seatNewcomer(id, QVRandomHelper::randomIntBetween(0, kStartPointsLimit), kRankedMatchDanNewbie);
}

void RankedMatchData::seatNewcomer(int id, int points, RankedMatchDan dan)
{
    RankedMatchItemData* entrant = findOrAddEntrant(id);
    // The name and head are drawn first and handed back through intData, which resets the dan to
    // the lowest; the wanted dan is therefore set last.
    randomPlayData(entrant);
    entrant->intData(id, entrant->getNameId(), entrant->getNameIdLanguage(), entrant->getHeadId(), points);
    entrant->setCurDanIndex(dan);
}

void RankedMatchData::randomPlayData(RankedMatchItemData* entrant)
{
    if (!entrant)
        return;
    Urn heads(kRankedHeadCount);
    Urn names(kRankedNameCount);
    heads.remove(headId_);
    // The entrant's own row is in the table too, so it also loses its former name and head. Blank
    // rows hold 0, which is in neither urn, and remove nothing.
    for (const auto& [id, seated] : allPlayData_) {
        heads.remove(seated->getHeadId());
        names.remove(seated->getNameId());
    }
    entrant->setHeadId(heads.draw());
    entrant->setNameId(names.draw());
    entrant->setNameIdLanguage(drawLanguage());
}

void RankedMatchData::levelUpAiRankedMatchData()
{
    // The top ten is filled once: from then on its members only trade places.
    if (curDanIndex_ > kRankedMatchDanTop10 && rankedMatchIsDidtTo10_)
        return;
    rankedMatchIsDidtTo10_ = curDanIndex_ >= kRankedMatchDanTop10;

    Urn heads(kRankedHeadCount);
    Urn names(kRankedNameCount);
    heads.remove(headId_);
    // The nine opponents are all replaced, so none of the leaving names returns at once. Their
    // heads may, since only the player's is held back.
    for (const auto& [id, leaving] : allPlayData_)
        names.remove(leaving->getNameId());

    const int pointsLimit = getRankedMatchCfgOfDan(curDanIndex_).needPoints - 1;
    for (int id = kFirstOpponentId; id <= kRankedEntrantCount; ++id) {
        const int name = names.draw();
        const int head = heads.draw();
        const int language = drawLanguage();
        // New opponents start ahead of the player but short of the points the dan asks for: with
        // 50 points and a need of 200, the draw gives 51 to 198.
        const int points = QVRandomHelper::randomIntBetween(countPlus(curPoints_, 1), pointsLimit);
        RankedMatchItemData* opponent = findOrAddEntrant(id);
        opponent->intData(id, name, language, head, points);
        opponent->setCurDanIndex(curDanIndex_);
    }
    // This must follow the loop, as it overwrites the dan and points that the loop dealt.
    if (rankedMatchIsDidtTo10_)
        spreadOpponentsOverTopTen();
}

void RankedMatchData::spreadOpponentsOverTopTen()
{
    int id = kFirstOpponentId;
    for (int dan = kRankedMatchDanTop10; dan <= kRankedMatchDanTop1; ++dan) {
        if (dan == curDanIndex_)
            continue;
        // The player's points divide the field. At 2500 points, dans below the player's are drawn
        // between 2100 and 2500, and dans above between 2500 and 4500.
        const int bound = dan < curDanIndex_ ? kTopTenFewestPoints : countPlus(curPoints_, kTopTenLargestLead);
        // The id advances only when a dan is taken, so passing over the player's dan leaves no gap
        // in the ids.
        RankedMatchItemData* opponent = findOrAddEntrant(id++);
        opponent->setCurDanIndex(static_cast<RankedMatchDan>(dan));
        opponent->setCurPoints(QVRandomHelper::randomIntBetween(curPoints_, bound));
    }
}

RefVector<RankedMatchItemData> RankedMatchData::sortAndUpdatePlayData(bool reRank)
{
    moveOpponents();

    RankedMatchItemData* player = getPlayDataOfId(kRankedPlayerId);
    // The place is judged after the opponents have moved. A pending loss or a change of 0 does not
    // alter the dan here.
    if (reRank && player && curDanIndex_ >= kRankedMatchDanTop10 && player->getChangePoints() >= 1)
        setPlayerDan(danOfPlace(*player), *player);

    RefVector<RankedMatchItemData> table;
    for (const auto& [id, entrant] : allPlayData_)
        table.push_back(entrant);
    // Being stable, the sort leaves entrants with equal points in the order of allPlayData_, so
    // ties do not swap about between calls.
    std::ranges::stable_sort(table, std::greater(), [](const auto& entrant) { return entrant->getCurPoints(); });
    return table;
}

void RankedMatchData::moveOpponents()
{
    const double secondsAway = now() - rankedMatchOpenUiTime_;
    // Without a recorded opening time there is no absence to measure. The time is not advanced
    // here, so a second call before it changes moves the opponents again.
    if (rankedMatchOpenUiTime_ <= 0 || secondsAway <= kQuietSeconds || secondsAway == kSecondsPerDay)
        return;
    for (const auto& [id, entrant] : allPlayData_) {
        if (id != kRankedPlayerId && id != pkAiId_)
            addPoints(drawMove(secondsAway, curDanIndex_), entrant);
    }
}

void RankedMatchData::mendTable()
{
    if (allPlayData_.empty())
        return;
    // The table is emptied first and rebuilt from the old rows. If the rows under 1 and 4 both
    // claim id 1, the one under 1 stays in either order of visit, and seat 4 is filled below.
    for (const auto& [key, entrant] : std::exchange(allPlayData_, {})) {
        const int id = entrant->getId();
        if (id < kRankedPlayerId || id > kRankedEntrantCount)
            continue;
        // Of two rows that name one entrant, the one filed under that name is believed, so that a damaged name
        // cannot put an opponent's standing in the player's place.
        if (const auto [seat, isNew] = allPlayData_.try_emplace(id, entrant); !isNew && key == id)
            seat->second = entrant;
    }

    if (!getPlayDataOfId(kRankedPlayerId)) {
        RankedMatchItemData* player = findOrAddEntrant(kRankedPlayerId);
        // A lost player row is rebuilt from the standing that this object keeps beside the table,
        // so neither points nor dan are lost with it.
        player->intData(kRankedPlayerId, 0, drawLanguage(), headId_, curPoints_);
        player->setCurDanIndex(curDanIndex_);
    }
    for (int id = kFirstOpponentId; id <= kRankedEntrantCount; ++id) {
        // A refilled seat starts at the points that the dan below asks for, in the player's
        // present dan.
        if (!getPlayDataOfId(id))
            seatNewcomer(id, getRankedMatchCfgOfDan(curDanIndex_ - 1).needPoints, curDanIndex_);
    }
}
