#pragma once

#include "engine/Engine.h"
#include "profile/features/daily/DailyChItemData.h"

class IconNode;
class QVLabel;

/// One day of the calendar: its number, or a crown once it is solved. A future day is dimmed and takes no touch.
class DailyChallengeItem : public MenuItem {
public:
    /// A day with a record takes its state from that.
    static DailyChallengeItem* create(DailyChItemData* record, DailyItemType state, int day)
    {
        return make<DailyChallengeItem>(record, state, day);
    }
    bool init(DailyChItemData* record, DailyItemType state, int day);

    int getDay() const { return day_; }
    DailyItemType getDailyItemType() const { return state_; }
    /// Null for a day that was never solved.
    DailyChItemData* getDailyData() const { return record_; }
    /// Solved, and its crown is yet to be shown.
    bool isNewSolve() const { return record_ && record_->getIsTemp(); }

    /// Brings in the crown of a new solve after `wait`.
    float showSweepAction(float wait);
    void showSelected();
    void hiddenSelected();

private:
    int day_ = 0;
    DailyItemType state_ = kDailyItemFuture;
    RefPtr<DailyChItemData> record_;
    IconNode* badge_ = nullptr;
    QVLabel* number_ = nullptr;
    Node* selection_ = nullptr;
};
