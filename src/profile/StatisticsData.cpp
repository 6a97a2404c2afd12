#include "profile/StatisticsData.h"

#include "profile/Counting.h"
#include "profile/PackedFields.h"
#include "profile/features/Mending.h"

namespace {

template <class T>
void widen(T& lowest, T& highest, T value)
{
    if (highest < value || highest <= 0)
        highest = value;
    if (lowest > value || lowest <= 0)
        lowest = value;
}

/// The most that a sum over so many wins can hold, each of which adds at most the largest count. A player who wins
/// often passes the largest count itself: 60,000 wins of 1,700 points do.
float largestSum(int wins)
{
    return static_cast<float>(std::max(1, wins)) * static_cast<float>(kLargestCount);
}

float average(float sum, int wins, float latest)
{
    // A deal's figures stop at the largest count, and so does their average, which rounding could carry past it.
    return sum > 0 ? std::min(sum / static_cast<float>(std::max(1, wins)), static_cast<float>(kLargestCount)) : latest;
}

}  // namespace

void StatisticsData::archive(Fields& field)
{
    field("AllGames", allGames_, 0);
    field("WinGames", winGames_, 0);
    field("WinGames1", winGames1_, 0);
    field("AllScore1", allScore_, 0);
    field("AllTime1", allTime_, 0);
    field("AllMove1", allMove_, 0);
    field("HighTimes", highTimes_, 0);
    field("MinTimes", minTimes_, 0);
    field("MidTimes", midTimes_, 0);
    field("HighScore", highScore_, 0);
    field("MinScore", minScore_, 0);
    field("MidScore", midScore_, 0);
    field("HighMoves", highMoves_, 0);
    field("MinMoves", minMoves_, 0);
    field("MidMoves", midMoves_, 0);
}

// A count past what play reaches stops there; a best, a worst, a sum or an average that no won deal can give, such
// as a negative time, reads as none yet. The next win then sets it afresh. Play writes none of them past these bounds.
void StatisticsData::didDecode()
{
    mendCounts(allGames_, winGames_, winGames1_);
    for (int* record : {&highScore_, &minScore_, &highMoves_, &minMoves_})
        mendChoice(*record, 0, kLargestCount);
    for (float* figure : {&highTimes_, &minTimes_, &midTimes_, &midScore_, &midMoves_})
        mendChoice(*figure, 0.0f, static_cast<float>(kLargestCount));
    for (float* sum : {&allScore_, &allTime_, &allMove_})
        mendChoice(*sum, 0.0f, largestSum(winGames1_));
}

void StatisticsData::packedFields(auto& self, auto& field)
{
    for (auto* count : {&self.allGames_, &self.winGames_, &self.winGames1_, &self.highScore_, &self.minScore_,
                        &self.highMoves_, &self.minMoves_})
        field(*count, 0);
    for (auto* figure : {&self.allScore_, &self.allTime_, &self.allMove_, &self.highTimes_, &self.minTimes_,
                         &self.midTimes_, &self.midScore_, &self.midMoves_})
        field(*figure, 0);
}

std::string StatisticsData::getStatisticsData() const
{
    Packer packer(kWithinShare);
    packedFields(*this, packer);
    return packer.text() + kBetweenFields;
}

void StatisticsData::setStatisticsData(const std::string& packed)
{
    if (packed.empty())
        return;
    Unpacker unpacker(packed, kWithinShare);
    packedFields(*this, unpacker);
    didDecode();
}

void StatisticsData::recordWin(int score, float seconds, int moves)
{
    addWinGames1(1);
    allGames_ = std::max(allGames_, getWinGames());

    widen(minScore_, highScore_, score);
    addAllScore(static_cast<float>(score));
    midScore_ = average(allScore_, winGames1_, static_cast<float>(score));

    widen(minTimes_, highTimes_, seconds);
    addAllTime(seconds);
    midTimes_ = average(allTime_, winGames1_, seconds);

    widen(minMoves_, highMoves_, moves);
    addAllMove(static_cast<float>(moves));
    midMoves_ = average(allMove_, winGames1_, static_cast<float>(moves));
}

int StatisticsData::getWinGames() const
{
    return countPlus(winGames_, winGames1_);
}

void StatisticsData::addAllGames(int games)
{
    allGames_ = countPlus(allGames_, games);
}

void StatisticsData::addWinGames1(int wins)
{
    winGames1_ = countPlus(winGames1_, wins);
}

void StatisticsData::addToSum(float& sum, float amount) const
{
    sum = std::clamp(sum + amount, 0.0f, largestSum(winGames1_));
}

void StatisticsData::addAllScore(float score)
{
    addToSum(allScore_, score);
}

void StatisticsData::addAllTime(float seconds)
{
    addToSum(allTime_, seconds);
}

void StatisticsData::addAllMove(float moves)
{
    addToSum(allMove_, moves);
}
