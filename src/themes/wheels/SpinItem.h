#pragma once

#include "engine/Engine.h"

/// What is painted on one segment of a wheel: the prize's picture over its amount.
class SpinItem : public Node {
public:
    /// The prefix is that of the wheel's sheet.
    static SpinItem* create(const std::string& framePrefix, int index) { return make<SpinItem>(framePrefix, index); }
    bool init(const std::string& framePrefix, int index);

    static std::string getIconFramName(const std::string& framePrefix, int index)
    {
        return framePrefix + format("bonusItem%d.png", index + 1);
    }
};

using GameOverSpinItem = SpinItem;
