#pragma once

#include "model/GameTypes.h"

class QVAlertLayer;

/// The screen that sends the player from the daily missions to a deal.
class DailyMissionLayerDelegate {
public:
    /// A mission's Go button was pressed. The receiver closes the dialog.
    virtual void dailyMissionLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                                    CardPatternType cards) = 0;

protected:
    ~DailyMissionLayerDelegate() = default;
};
