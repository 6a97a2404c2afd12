#pragma once

#include "engine/Engine.h"

class GoldSprite;
class QVLabel;

enum AwardItemType : int { kAwardItemGold, kAwardItemMagic };

/// A reward out of a box: its picture in a turning light, over "+amount".
class AwardItem : public Node {
public:
    /// Null for an unknown type.
    static AwardItem* create(AwardItemType type, int amount) { return make<AwardItem>(type, amount); }
    bool init(AwardItemType type, int amount);

    /// After `wait`, swells the figure and shows it multiplied. Returns the seconds that takes in all.
    float goldNumDidChange(float wait, int multiplier);
    /// Grows out of the box that it stands in, on its way to a place in its parent.
    void riseTo(Point place);
    /// Jumps into the counter and vanishes. Returns the seconds of the flight.
    float flyInto(const GoldSprite& counter);

private:
    QVLabel* label_ = nullptr;
    int amount_ = 0;
};
