#pragma once

#include "engine/Base.h"

/// Knows how hard each level is, from the table that holds it.
class LevelHelp {
public:
    static LevelHelp* instance() { return shared<LevelHelp>(); }

    /// A random factor for a ranked opponent's time: under 1 for an easy level, over 1 for a hard one, and exactly 1
    /// for a level outside the difficulty tables.
    float getDifficultyCoefficientOfLevelId(bool drawThree, int id) const;
};
