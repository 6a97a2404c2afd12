#pragma once

#include "model/GameTypes.h"

class QVAlertLayer;

/// The screen that sends the player from the mission event to a deal.
class DailyMissionActivityLayerDelegate {
public:
    /// A mission's Go button was pressed. The receiver closes the dialog.
    virtual void DailyMissionActivityLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                                            CardPatternType cards) = 0;

protected:
    ~DailyMissionActivityLayerDelegate() = default;
};
