#pragma once

#include "engine/Engine.h"

class GameData;
class QVLabel;

inline constexpr Color kResultGold{253, 221, 64};
inline constexpr Color kResultSand{226, 220, 184};

/// What a deal has earned, in one line: the event's currency, pass keys, puzzle chips and, last, the coins.
class RewardRow : public Node {
public:
    /// `sheet` is the frame prefix of the spin and puzzle icons.
    static RewardRow* create(const GameData& deal, int coins, const std::string& sheet)
    {
        return make<RewardRow>(deal, coins, sheet);
    }
    bool init(const GameData& deal, int coins, const std::string& sheet);

    QVLabel* getCoinLabel() const { return coinLabel_; }

private:
    QVLabel* coinLabel_ = nullptr;
};
