/*
 * Keeps the expected balance from fixed reward tables. bookWin() pays the deal, then a daily-wins
 * box, then the missions, and each payment goes through book(), which updates balance, tally and
 * today's entries together. startDay() must run between days, or the daily counts carry over.
 */
#include "drive/player/Ledger.h"

#include "engine/Base.h"

namespace drive {
namespace {

constexpr std::pair<int, Purse> kBoxesOfTheDay[] = {{3, {30}}, {8, {50}}, {18, {70, 1}}, {33, {80}}, {53, {100, 1}}};
constexpr Purse kMissionBoxes[] = {{150}, {200}, {300, 1}};
constexpr int kWinsBeforeMissions = 14;
constexpr int kDealsOfLongMission = 10;

}  // namespace

Purse Ledger::rewardFor(Deal deal)
{
    return {deal == Deal::challenge ? 100 : deal == Deal::drawThree ? 120 : 80};
}

void Ledger::book(const std::string& what, Purse amount)
{
    balance_ = {balance_.coins + amount.coins, balance_.wands + amount.wands};
    ++tally_[what];
    today_.entries.push_back(format("%s: %+d coins, %+d wands", what.c_str(), amount.coins, amount.wands));
}

void Ledger::bookWin(Deal deal)
{
    book("win", rewardFor(deal));
    ++today_.wins;
    for (const auto& [wins, box] : kBoxesOfTheDay) {
        if (wins == today_.wins)
            book("daily-wins box", box);
    }
    // The 15th win is the first to count towards missions. This total runs on across days.
    if (++wins_ > kWinsBeforeMissions)
        countTowardsMissions(deal);
}

void Ledger::countTowardsMissions(Deal deal)
{
    const int count = deal == Deal::challenge ? ++today_.missionChallenges : ++today_.missionDeals;
    // Boxes open at the first and tenth ordinary deal and the first challenge, so at most three a
    // day, paid in table order whichever mission comes first.
    if (count == 1 || (deal != Deal::challenge && count == kDealsOfLongMission))
        book("mission box", kMissionBoxes[today_.missionsDone++]);
}

void Ledger::bookSolvedDay(int month, int daysInMonth)
{
    book("challenge");
    const int solved = ++solvedByMonth_[month];
    for (const auto& [days, coins] : {std::pair{10, 300}, {20, 500}, {daysInMonth, 800}}) {
        if (solved == days)
            book("calendar box", {coins});
    }
}

void Ledger::startDay()
{
    today_ = {};
}

std::string Ledger::describeDay() const
{
    std::string lines;
    for (const std::string& entry : today_.entries)
        lines += "\n  " + entry;
    return lines;
}

}  // namespace drive
