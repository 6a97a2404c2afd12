#pragma once

#include <map>
#include <string>
#include <vector>

namespace drive {

struct Purse {
    int coins = 0;
    int wands = 0;

    bool operator==(const Purse&) const = default;
};

enum class Deal { drawOne, drawThree, challenge };

/// A player's own book of what was earned and spent. It never looks at the profile, and on purpose it has its own copy
/// of the reward tables: a payment that the game forgets, repeats or gets wrong shows as a difference.
class Ledger {
public:
    static Purse rewardFor(Deal deal);

    /// Negative for what is spent. An entry that moves no money just counts.
    void book(const std::string& what, Purse amount = {});
    /// The deal's coins, and the boxes that it completes among the day's wins and the missions.
    void bookWin(Deal deal);
    /// The calendar's box, when this day completes one.
    void bookSolvedDay(int month, int daysInMonth);
    void startDay();

    Purse getBalance() const { return balance_; }
    int getWins() const { return wins_; }
    /// How often each kind of entry was made.
    const std::map<std::string, int>& getTally() const { return tally_; }
    /// Today's entries, one a line.
    std::string describeDay() const;

private:
    void countTowardsMissions(Deal deal);

    struct Today {
        int wins = 0;
        int missionDeals = 0;
        int missionChallenges = 0;
        int missionsDone = 0;
        std::vector<std::string> entries;
    };

    Purse balance_;
    int wins_ = 0;
    Today today_;
    std::map<int, int> solvedByMonth_;
    std::map<std::string, int> tally_;
};

}  // namespace drive
