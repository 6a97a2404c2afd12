#pragma once

#include "profile/features/daily/DailyChItemData.h"
#include "toolkit/core/QVCoding.h"
#include "toolkit/core/QVDate.h"

#include <map>
#include <string>
#include <string_view>

/// A month's cup: from 10 solved days, from 20, and for every day.
enum CupType : int { kCupNone = 0, kCupBronze = 1, kCupSilver = 2, kCupGold = 3 };

/// The calendar of the daily challenge: the solved days, the months that earned a cup and the selected day.
class DailyChallengeData : public QVCoding {
public:
    static constexpr int kDaysForBronze = 10;
    static constexpr int kDaysForSilver = 20;
    /// The calendar begins in January of this year.
    static constexpr int kFirstYear = 2021;

    static DailyChallengeData* create() { return make<DailyChallengeData>(); }

    /// Marks a day solved, unless it is already.
    void setDailyChallengeItemOfIndex(int year, int month, int day) { markSolved(year, month, day, true); }
    /// Marks every day of a month solved.
    void setDailyChallengeCfg(int year, int month) { markMonthSolved(year, month, true); }
    /// Null for an unsolved day.
    DailyChItemData* getDailyChallengeItemOfIndex(int year, int month, int day) const;
    /// The same by a key such as "2024-2-29".
    DailyChItemData* getDailyChallengeItemOfIndex(const std::string& key) const;
    /// Whether the day has only just been solved.
    bool getIsFistPass(int year, int month, int day) const;
    /// Whether any day is solved.
    bool checkDidPalyDailyChallenge() const { return !dailyDataItemDic_.empty(); }
    /// The solved days of a month.
    int getPassNumOfDate(int year, int month) const;

    /// The length of a month; 31 for a number that is no month.
    static int getMonthAllDayNum(int year, int month);
    /// A copy of the date, moved up to 1 January 2021 when it is earlier. Null for null.
    static QVDate* getSafetyDate(QVDate* date);
    /// Whether the date is today.
    static bool isIntraday(int year, int month, int day);

    /// The selected day. It is not saved, and a new profile has none.
    QVDate* getLastDate() const { return lastDate_; }
    /// Selects the date's day. Ignores null.
    void setLastDate(QVDate* date);
    /// Moves the selection to the best unsolved day of its month and returns it.
    QVDate* getNewDate(bool = true);
    /// The day to preselect in a month.
    int getBtnNewDay(int year, int month) const;

    /// Every day counts as unlocked, so there is nothing to record.
    std::string getAdItemOfIndex(int /*year*/, int /*month*/, int /*day*/) const { return "true"; }
    void setAdItemOfIndex(int /*year*/, int /*month*/, int /*day*/) {}

    /// Records the month's cup when the count stands on a milestone.
    void setCupLevelOfPassNum(int year, int month, int solvedDays);
    /// Records a cup; of two levels the lower stays.
    void setCupLevelOfType(int year, int month, CupType level);
    /// The recorded level as text; empty without a cup.
    std::string getCupLevelOfDate(int year, int month) const;
    int getCupNum() const { return static_cast<int>(cupDateDic_.size()); }
    /// The picture of the cup for that many days (0: as many as are solved); empty below ten.
    std::string getCupNameOfDate(int year, int month, int solvedDays) const;
    /// What the calendar's progress boxes 1 to 3 pay.
    static int getGoldNumOfIndex(int box);

    /// The calendar packed for the cloud, such as "0|1|2021:1-0,2-3-17;2022:3-5". Day 0 stands for a whole month.
    std::string getChallengeData() const;
    /// Replaces the whole calendar. An empty text changes nothing.
    void setChallengeData(const std::string& packed);

    /// How many days were ever solved.
    int getHistoryCont() const { return historyCont_; }
    void setHistoryCont(int value) { historyCont_ = value; }
    bool getHaveNewCup() const { return haveNewCup_; }
    void setHaveNewCup(bool value) { haveNewCup_ = value; }
    bool getFirstShowCup() const { return firstShowCup_; }
    void setFirstShowCup(bool value) { firstShowCup_ = value; }

private:
    void archive(Fields& field) override;
    void didDecode() override;
    static std::string dayKey(int year, int month, int day) { return format("%d-%d-%d", year, month, day); }
    bool isSolved(int year, int month, int day) const { return dailyDataItemDic_.contains(dayKey(year, month, day)); }
    /// The latest unsolved day up to `day`, or 0.
    int lastUnsolvedDay(int year, int month, int day) const;
    void markSolved(int year, int month, int day, bool justNow);
    void markMonthSolved(int year, int month, bool justNow);
    void unpackYear(std::string_view packed);
    void unpackMonth(int year, std::string_view packed);

    std::map<std::string, RefPtr<DailyChItemData>> dailyDataItemDic_;
    std::map<std::string, std::string> cupDateDic_;
    RefPtr<QVDate> lastDate_;
    int historyCont_ = 0;
    bool haveNewCup_ = false;
    bool firstShowCup_ = false;
};
