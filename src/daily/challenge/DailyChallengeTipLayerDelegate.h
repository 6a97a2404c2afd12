#pragma once

/// The screen that follows up an accepted invitation to the daily challenge.
class DailyChallengeTipLayerDelegate {
public:
    virtual void DailyChallengeTipLayerDelegate_play(int year, int month, int day) = 0;
    virtual void DailyChallengeTipLayerDelegate_showChallengeLayer() = 0;

protected:
    ~DailyChallengeTipLayerDelegate() = default;
};
