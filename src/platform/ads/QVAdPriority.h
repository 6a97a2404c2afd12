/*
 * Keeps how the ad networks rank, as numbers read once from texts and then only queried. The
 * constructors do the parsing, and the getters return the stored figures without judging which
 * priority goes first. Networks that a text does not mention keep the defaults given here.
 */
#pragma once

#include "engine/Base.h"
#include "platform/ads/AdTypes.h"

namespace quorvanti {

/// Read from items NETWORK-PRIORITY, as in "1-3_2-5".
class QVInterstitialAdPriority : public Object {
public:
    static QVInterstitialAdPriority* create(std::string_view text) { return make<QVInterstitialAdPriority>(text); }
    explicit QVInterstitialAdPriority(std::string_view text);

    int getAdmobPriority() const { return admobPriority_; }
    int getFacebookPriority() const { return facebookPriority_; }

private:
    // Stays 0 when the text has no item for the network, so that case looks the same as a listed
    // priority of 0.
    int admobPriority_ = 0;
    int facebookPriority_ = 0;
};

/// Read from items NETWORK-PRIORITY-PLAYS, as in "5-1-3_6-2-1", and switches NETWORK-FLAG, as in "5-1_6-0".
class QVVideoAdPriority : public Object {
public:
    static QVVideoAdPriority* create(std::string_view priorities, std::string_view switches)
    {
        return make<QVVideoAdPriority>(priorities, switches);
    }
    // With the two examples above, Admob gets priority 1 and 3 plays and stays on, while Facebook
    // gets priority 2 and 1 play and is turned off.
    QVVideoAdPriority(std::string_view priorities, std::string_view switches);

    int getAdmobPriority() const { return admob_.priority; }
    int getAdmobPlayTimes() const { return admob_.playTimes; }
    bool getIsAdmobEnable() const { return admob_.isEnabled; }
    int getFacebookPriority() const { return facebook_.priority; }
    int getFacebookPlayTimes() const { return facebook_.playTimes; }
    bool getIsFacebookEnable() const { return facebook_.isEnabled; }
    int getVunglePriority() const { return vungle_.priority; }
    int getVunglePlayTimes() const { return vungle_.playTimes; }
    bool getIsVungleEnable() const { return vungle_.isEnabled; }
    int getUnityPriority() const { return unity_.priority; }
    int getUnityPlayTimes() const { return unity_.playTimes; }
    bool getIsUnityEnable() const { return unity_.isEnabled; }

private:
    struct Network {
        int priority = 0;
        int playTimes = 0;
        // On unless a switch says 0, so a network missing from the switches can still be used.
        bool isEnabled = true;
    };

    // Points into this object, so the result lives no longer than it does; null for a network
    // without a record here.
    Network* findNetwork(int platform);

    Network admob_;
    Network facebook_;
    Network vungle_;
    Network unity_;
};

}  // namespace quorvanti

using quorvanti::QVInterstitialAdPriority;
using quorvanti::QVVideoAdPriority;
