#pragma once

#include "toolkit/core/QVCoding.h"

#include <string>

/// The state of a day in the calendar. Only the calendar's own cells are ever in the future.
enum DailyItemType : int { kDailyItemFuture = 0, kDailyItemOpen = 1, kDailyItemSolvedAlt = 3, kDailyItemSolved = 4 };

/// The button that the calendar shows for a day.
enum BtnItemType : int { kBtnItemBegin = 1, kBtnItemAgain = 2, kBtnItemUnlock = 3 };

/// One solved day of the daily challenge.
class DailyChItemData : public QVCoding {
public:
    static DailyChItemData* create(int year = 0, int month = 0, int day = 0)
    {
        return make<DailyChItemData>(year, month, day);
    }
    DailyChItemData(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    /// Year, month and day run together.
    std::string getKey() const { return format("%d%d%d", year_, month_, day_); }

    int getYear() const { return year_; }
    void setYear(int value) { year_ = value; }
    int getMonth() const { return month_; }
    void setMonth(int value) { month_ = value; }
    int getDay() const { return day_; }
    void setDay(int value) { day_ = value; }
    DailyItemType getDailyItemType() const { return dailyItemType_; }
    void setDailyItemType(DailyItemType value) { dailyItemType_ = value; }
    BtnItemType getBtnItemType() const { return btnItemType_; }
    void setBtnItemType(BtnItemType value) { btnItemType_ = value; }
    /// Solved since the game started, and not yet shown in the calendar.
    bool getIsTemp() const { return isTemp_; }
    void setIsTemp(bool value) { isTemp_ = value; }
    /// Whether the archive held the whole date. A part it lacks reads as a fallback that names no day of its own.
    bool getIsDateRead() const { return isDateRead_; }

private:
    void archive(Fields& field) override;
    void didDecode() override;

    int year_;
    int month_;
    int day_;
    DailyItemType dailyItemType_ = kDailyItemOpen;
    BtnItemType btnItemType_ = kBtnItemBegin;
    bool isTemp_ = false;
    bool isDateRead_ = true;
};
