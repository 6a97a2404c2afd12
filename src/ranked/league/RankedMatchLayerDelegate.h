#pragma once

#include "model/GameTypes.h"

class QVAlertLayer;

class RankedMatchLayerDelegate {
public:
    /// Dismiss the league screen and start a ranked deal.
    virtual void rankedMatchLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType pattern,
                                                   CardPatternType cards) = 0;

protected:
    ~RankedMatchLayerDelegate() = default;
};
