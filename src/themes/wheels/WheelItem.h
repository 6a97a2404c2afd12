#pragma once

#include "engine/Engine.h"
#include "themes/wheels/WheelSegments.h"

/// One segment of a wheel: the prize's picture over its amount, and the rolls that win it.
class WheelItem : public Node {
public:
    /// The prefix is that of the wheel's frames. False for an index that the wheel does not have.
    bool init(const std::string& framePrefix, const WheelWeights& weights, int index);

    int getIndex() const { return index_; }
    SpinBonusType getBonusType() const { return bonus_.type; }
    int getBonusNumber() const { return bonus_.amount; }
    std::string getIconFramName() const { return framePrefix_ + format("bonusItem%d.png", index_ + 1); }

    int getWeight() const { return weight_; }
    int getStartNum() const { return startNum_; }
    int getEndNum() const { return endNum_; }
    /// Both ends belong to the range.
    void setWeightRange(int start, int end);
    bool checkInWeightRange(int roll) const { return startNum_ <= roll && roll <= endNum_; }

private:
    void bonusFit(const WheelWeights& weights);
    void initIconSprite(Point foot);
    void initBonusLabel(Point top);

    std::string framePrefix_;
    int index_ = 0;
    WheelSegment bonus_{};
    int weight_ = 0;
    int startNum_ = 0;
    int endNum_ = 0;
};

/// A segment of the table's wheel.
class SpinItem : public WheelItem {
public:
    static WheelItem* create(int index) { return make<SpinItem>("LuckySpinLayer/", kLuckySpinWeights, index); }
};

/// A segment of the home screen's wheel, on which the two best prizes are rarer.
class GameOverSpinItem : public WheelItem {
public:
    static WheelItem* create(int index)
    {
        return make<GameOverSpinItem>("GameOverSpinLayer/", kGameOverSpinWeights, index);
    }
};
