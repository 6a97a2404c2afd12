#pragma once

#include "engine/Engine.h"

inline constexpr char kMergeNewItemSheet[] = "AlertLayer/MergeNewItemLayer.plist";

enum MergeBonusType : int {
    kMergeBonusGold = 0,
    kMergeBonusMagic = 1,
    kMergeBonusFish = 2,        ///< a light without picture or amount
    kMergeBonusMergeMagic = 3,  ///< plays
};

/// A reward of the merge game with its amount, anchored at its centre.
class MergeBonusNode : public Node {
public:
    static MergeBonusNode* create(MergeBonusType type, int amount) { return make<MergeBonusNode>(type, amount); }
    bool init(MergeBonusType type, int amount);

    MergeBonusType getBonusType() const { return bonusType_; }
    void setBonusType(MergeBonusType type) { bonusType_ = type; }
    int getBonusNum() const { return bonusNum_; }
    void setBonusNum(int amount) { bonusNum_ = amount; }

    /// After `wait`, pops up to full size in a light that then keeps turning.
    void showLightAnimation(float wait);

private:
    void addAmount();
    void showLightAnimation();
    void showLightDone();

    Sheet sheet_{kMergeNewItemSheet};
    MergeBonusType bonusType_ = kMergeBonusGold;
    int bonusNum_ = 0;
    Skeleton* light_ = nullptr;
};
