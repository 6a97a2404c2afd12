#pragma once

#include "engine/Base.h"
#include "platform/ads/AdTypes.h"

namespace quorvanti {

/// One step of a waterfall: a network and one of its units.
class QVAdConfig {
public:
    explicit QVAdConfig(const Dictionary& entry);

    QVAdPlatform getAdPlatform() const { return adPlatform_; }
    const std::string& getAdUnitID() const { return adUnitID_; }

private:
    QVAdPlatform adPlatform_;
    std::string adUnitID_;
};

/// The units to ask for one kind of ad, in order, moving on each time one fails to load.
class AdWaterfall {
public:
    /// Reads that kind's list from the configuration archive.
    explicit AdWaterfall(std::string_view kind);

    /// The unit to ask now; null when the list is empty.
    const QVAdConfig* getAdConfig() const { return getAdConfigForIndex(stepIndex_); }
    /// Beyond the end this is the last unit, which therefore gets a second chance.
    const QVAdConfig* getAdConfigForIndex(int index) const;
    int getMaxNum() const { return static_cast<int>(steps_.size()); }
    int getStepIndex() const { return stepIndex_; }

    /// Notes a failure. False when all have failed: the waterfall is then back at its top.
    bool addStepIndex();

private:
    std::vector<QVAdConfig> steps_;
    int stepIndex_ = 0;
};

/// The three waterfalls, and whether this player's ads come from them.
class QVAdControlHelper : public Object {
public:
    static QVAdControlHelper* sharedAdControlHelper() { return shared<QVAdControlHelper>(); }

    bool checkCustomAdAvailable() const { return userCountryType_ == kCountryCustomAds; }
    CountryType getUserCountryType() const { return userCountryType_; }
    void setUserCountryType(CountryType type) { userCountryType_ = type; }
    bool getIsCanUseLastBanner() const { return isCanUseLastBanner_; }
    void setIsCanUseLastBanner(bool canUse) { isCanUseLastBanner_ = canUse; }

    AdWaterfall& banners() { return banners_; }
    AdWaterfall& interstitials() { return interstitials_; }
    AdWaterfall& rewardVideos() { return rewardVideos_; }

private:
    AdWaterfall banners_{"Banner"};
    AdWaterfall interstitials_{"Interstitial"};
    AdWaterfall rewardVideos_{"RewardVideo"};
    CountryType userCountryType_ = kCountryDefault;
    bool isCanUseLastBanner_ = false;
};

}  // namespace quorvanti

using quorvanti::QVAdControlHelper;
