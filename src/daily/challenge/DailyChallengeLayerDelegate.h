#pragma once

/// The screen that starts a day's deal for the calendar.
class DailyChallengeLayerDelegate {
public:
    /// The calendar has selected the date and is closing.
    virtual void dailyChallengeLayerDelegate_play(int year, int month, int day) = 0;

protected:
    ~DailyChallengeLayerDelegate() = default;
};
