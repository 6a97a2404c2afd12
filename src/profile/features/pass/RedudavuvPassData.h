#pragma once

#include "toolkit/core/QVCoding.h"

#include <map>

/// Which rewards of the running pass season have been claimed.
/// A level's state packs two flags: bit 0 for its free reward, bit 1 for its video reward.
class RedudavuvPassData : public QVCoding {
public:
    static RedudavuvPassData* create() { return make<RedudavuvPassData>(); }

    /// Forgets every claim.
    void resetData() { itemStates_.clear(); }
    void changeItemState(int level, int state) { itemStates_[level] = state; }
    int getItemState(int level) const;

    /// Whether any reward of the levels 1 to `count` is still unclaimed.
    bool allCanClaimNum(int count) const;
    /// The free rewards that wait for a player on `level`, once `keys` have been counted towards further levels.
    int getCanClaimNum(int level, int keys) const;
    /// Adds what those free rewards are worth to `gold` and `wands`.
    void activityEnd(int level, int keys, int& gold, int& wands) const;

    /// The pass screen has run its first-open guide.
    bool getDisplayAllBonus() const { return displayAllBonus_; }
    void setDisplayAllBonus(bool value) { displayAllBonus_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;
    bool isFreeClaimed(int level) const;
    bool isVideoClaimed(int level) const;

    bool displayAllBonus_ = false;
    std::map<int, int> itemStates_;
};
