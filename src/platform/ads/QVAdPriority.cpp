/*
 * Parses the priority texts for interstitials and videos. readItems cuts a text into rows of three
 * numbers, and the constructors copy the rows of known networks into their fields, leaving the
 * others out. When a network is listed twice, the later row wins.
 */
#include "platform/ads/QVAdPriority.h"

#include "toolkit/core/NumberText.h"
#include "toolkit/core/QVStringUtil.h"

namespace quorvanti {
namespace {

/// A network and up to two figures; a missing one is 0.
using Item = std::array<int, 3>;

std::vector<Item> readItems(std::string_view text)
{
    std::vector<Item> items;
    for (const std::string& itemText : QVStringUtil::componentsSeparatedByString(text, "_")) {
        auto numbers = QVStringUtil::componentsSeparatedByString(itemText, "-");
        // Pads a short item with empty texts and drops figures after the third, so the transform
        // fits the array: "1-3" becomes {1, 3, 0}.
        numbers.resize(Item().size());
        std::ranges::transform(numbers, items.emplace_back().begin(), leadingInt);
    }
    return items;
}

}  // namespace

QVInterstitialAdPriority::QVInterstitialAdPriority(std::string_view text)
{
    for (const auto& [platform, priority, unused] : readItems(text)) {
        if (platform == kQVAdInterstitialAdmob)
            admobPriority_ = priority;
        else if (platform == kQVAdInterstitialFacebook)
            facebookPriority_ = priority;
    }
}

QVVideoAdPriority::QVVideoAdPriority(std::string_view priorities, std::string_view switches)
{
    for (const auto& [platform, priority, playTimes] : readItems(priorities)) {
        if (Network* network = findNetwork(platform))
            *network = {priority, playTimes};
    }
    for (const auto& [platform, flag, unused] : readItems(switches)) {
        // A flag other than 0 changes nothing, but an item without a flag reads as 0 and turns its
        // network off.
        if (Network* network = findNetwork(platform); network && flag == 0)
            network->isEnabled = false;
    }
}

QVVideoAdPriority::Network* QVVideoAdPriority::findNetwork(int platform)
{
    switch (platform) {
    case kQVVideoAdsAdmob:
        return &admob_;
    case kQVVideoAdsFacebook:
        return &facebook_;
    case kQVVideoAdsVungle:
        return &vungle_;
    case kQVVideoAdsUnity:
        return &unity_;
    default:
        return nullptr;
    }
}

}  // namespace quorvanti
