/*
 * Shows one row of the statistics, with its name on the left and a figure on the right. The row
 * number given to init() picks an entry of kFigures, which supplies both the name's key and the
 * function that turns a record into text. refreshWithData() can then be called again for another
 * record and replaces the figure alone.
 */
#include "settings/statistics/ItemNode.h"

#include "common_ui/Buttons.h"
#include "common_ui/Countdown.h"
#include "profile/Counting.h"
#include "profile/StatisticsData.h"
#include "toolkit/core/NumberText.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

using Record = const StatisticsData&;

// One decimal only where there is a fraction: 50 gives "50%" and 33.33 gives "33.3%". Rounding
// comes after that test, so 99.96 reads "100.0%".
std::string percentText(float percent)
{
    return percent > std::trunc(percent) ? format("%.1f%%", percent) : format("%.0f%%", percent);
}

std::string timeText(float time)
{
    return clockText(saturated<int>(time));
}

struct Figure {
    const char* key;
    std::string (*text)(Record, GameTally);
};

// The position in this table is the row number. With fewer entries than kRowCount, the remaining
// rows would have a null key and a null function.
constexpr Figure kFigures[ItemNode::kRowCount] = {
    {"StatisticsLayer_Des_GamesWon", [](Record, GameTally games) { return std::to_string(games.wins); }},
    {"StatisticsLayer_Des_TotalGames", [](Record, GameTally games) { return std::to_string(games.total); }},
    {"StatisticsLayer_Des_WinningRatio", [](Record, GameTally games) { return percentText(games.winPercent()); }},
    {"StatisticsLayer_Des_FastestTime", [](Record record, GameTally) { return timeText(record.getMinTimes()); }},
    {"StatisticsLayer_Des_AverageTime", [](Record record, GameTally) { return timeText(record.getMidTimes()); }},
    {"StatisticsLayer_Des_FewestMoves", [](Record record, GameTally) { return std::to_string(record.getMinMoves()); }},
    {"StatisticsLayer_Des_AverageMoves",
     [](Record record, GameTally) { return std::to_string(saturated<int>(record.getMidMoves())); }},
};

}  // namespace

// Takes nowPlay off the games but never goes below the wins: 10 games, 4 wins and 1 give 9, while
// 3 games, 3 wins and 1 give 3. As total reads wins, wins must be declared before it in the class.
GameTally::GameTally(const StatisticsData& record, int nowPlay)
    : wins(record.getWinGames()), total(std::max(saturatingSum(record.getAllGames(), -nowPlay), wins))
{
}

Size ItemNode::rowSize()
{
    return resSize({670, 94}, {670, 124});
}

bool ItemNode::init(int row, const StatisticsData* record, int nowPlay)
{
    // Guards the lookups in kFigures here and in refreshWithData().
    if (row < 0 || row >= kRowCount)
        return false;
    constexpr Point kInset{8, 0};
    const Size size = rowSize();
    row_ = row;
    setContentSize(size);
    setAnchorPoint(kAnchorCenter);
    addChildAt(boldLabel(kFigures[row].key, 42, 440), size.at(kAnchorLeft) + kInset)->setAnchorPoint(kAnchorLeft);
    value_ = addChildAt(plainLabel({}, 44, 190, {253, 221, 64}), size.at(kAnchorRight) - kInset);
    value_->setAnchorPoint(kAnchorRight);
    // The last row has nothing below it to be separated from.
    if (row < kRowCount - 1)
        addChildAt(Sprite::createWithFrame("StatisticsLayer/line.png"), size.at(kAnchorBottom));
    refreshWithData(record, nowPlay);
    return true;
}

void ItemNode::refreshWithData(const StatisticsData* record, int nowPlay)
{
    // Without a record the old figure stays; after init() that is an empty text.
    if (record)
        value_->setPlainText(kFigures[row_].text(*record, {*record, nowPlay}));
}
