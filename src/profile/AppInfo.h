#pragma once

#include "toolkit/core/QVCoding.h"

#include <array>
#include <string>

/// The record of the installation: the version last run, the pace of the rating prompt and the day's ad revenue.
class AppInfo : public QVCoding {
public:
    static AppInfo* create() { return make<AppInfo>(); }

    /// Records the running version. True when it is not the one recorded before.
    bool updateVersion();
    const std::string& localAppVersion() const { return localAppVersion_; }
    static std::string currentAppVersion();
    static std::string appName();

    /// The first launch is still to be handled.
    bool getIsNewUser() const { return isNewUser_; }
    void setIsNewUser(bool on) { isNewUser_ = on; }
    bool getNewUserDataPost() const { return newUserDataPost_; }
    void setNewUserDataPost(bool on) { newUserDataPost_ = on; }

    /// Whether the rating prompt falls on this total of wins.
    bool checkShowRateUs(int wins) const;
    /// Sets the next prompt, each a little further off than the last.
    void setNextShowRateUsLevelIndex();
    /// The same pair for the invitation that the Java side may ask for.
    bool checkDisplayRateUsAvaible(int wins) const;
    void setNextAutoDisplayRateUsNum();
    bool getDidRate() const { return didRate_; }
    void setDidRate(bool on) { didRate_ = on; }
    int getShowRatePlayTimes() const { return showRatePlayTimes_; }
    /// At most 20.
    void setShowRatePlayTimes(int times);
    int getPlayGameTimes() const { return playGameTimes_; }
    void setPlayGameTimes(int value) { playGameTimes_ = value; }

    /// Starts a new revenue day once midnight has passed.
    void checkUserStartGameTime();
    /// Takes the milestones' thresholds from the remote configuration.
    void getTaiChiOneDayTopData();
    /// Books an impression and reports what that reaches. True when it reached one of the day's milestones.
    bool addUserAdRevenue(double amount);
    void resetTotalAdsRevenue() { totalAdsRevenue_ = 0; }

    float getOneDayTop10() const { return milestones_[0].threshold; }
    void setOneDayTop10(float value) { milestones_[0].threshold = value; }
    float getOneDayTop20() const { return milestones_[1].threshold; }
    void setOneDayTop20(float value) { milestones_[1].threshold = value; }
    float getOneDayTop30() const { return milestones_[2].threshold; }
    void setOneDayTop30(float value) { milestones_[2].threshold = value; }
    float getOneDayTop40() const { return milestones_[3].threshold; }
    void setOneDayTop40(float value) { milestones_[3].threshold = value; }
    float getOneDayTop50() const { return milestones_[4].threshold; }
    void setOneDayTop50(float value) { milestones_[4].threshold = value; }
    bool getDidPostTop10() const { return milestones_[0].posted; }
    void setDidPostTop10(bool on) { milestones_[0].posted = on; }
    bool getDidPostTop20() const { return milestones_[1].posted; }
    void setDidPostTop20(bool on) { milestones_[1].posted = on; }
    bool getDidPostTop30() const { return milestones_[2].posted; }
    void setDidPostTop30(bool on) { milestones_[2].posted = on; }
    bool getDidPostTop40() const { return milestones_[3].posted; }
    void setDidPostTop40(bool on) { milestones_[3].posted = on; }
    bool getDidPostTop50() const { return milestones_[4].posted; }
    void setDidPostTop50(bool on) { milestones_[4].posted = on; }

private:
    /// A day's revenue that puts the player among the top so many percent.
    struct Milestone {
        int percent;
        float threshold;
        bool posted = false;
    };

    void archive(Fields& field) override;

    std::string localAppVersion_;
    bool isNewUser_ = true;
    bool newUserDataPost_ = false;
    bool didRate_ = false;
    int showRatePlayTimes_ = 5;
    int playGameTimes_ = 0;
    int rateUsLevelIndex_ = 5;
    int delayLevelIndex_ = 10;
    int nextRateUsNum_ = 9;
    double localCoolTime_ = 0;
    float oneDayRevenue_ = 0;
    float totalAdsRevenue_ = 0;  // not yet reported
    std::array<Milestone, 5> milestones_{{{10, 5}, {20, 4}, {30, 3}, {40, 2}, {50, 1}}};
};
