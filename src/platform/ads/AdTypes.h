#pragma once

/// An ad network, by the Java side's number.
using QVAdPlatform = int;

/// The Java side's class for the device's country. In all but one, Java chooses networks and units itself.
enum CountryType : int {
    kCountryDefault = 5,
    kCountryCustomAds = 7,
};

/// Where a banner goes.
enum AdAnimationType : int {
    kAdAnimationNone = 0,
    kAdAnimationBottom = 2,
};

namespace quorvanti {

enum kQVAdInterstitialPlatform : int {
    kQVAdInterstitialAdmob = 1,
    kQVAdInterstitialFacebook = 2,
};

enum QVVideoAdsPlatform : int {
    kQVVideoAdsChartboost = 1,
    kQVVideoAdsVungle = 2,
    kQVVideoAdsColony = 4,
    kQVVideoAdsAdmob = 5,
    kQVVideoAdsFacebook = 6,
    kQVVideoAdsUnity = 7,
};

/// Why the last interstitial or video could not be shown.
enum QVAdErrorCode : int {
    kQVAdErrorNone = -2,
    kQVAdErrorLoading = -1,
    kQVAdErrorInternal = 0,
    kQVAdErrorInvalidRequest = 1,
    kQVAdErrorNetwork = 2,
    kQVAdErrorNoFill = 3,
    kQVAdErrorAppIdMissing = 8,
    kQVAdErrorMediationNoFill = 9,
    kQVAdErrorRequestIdMismatch = 10,
    kQVAdErrorInvalidAdString = 11,
};

}  // namespace quorvanti

using quorvanti::QVAdErrorCode;
using quorvanti::QVVideoAdsPlatform;
using enum quorvanti::QVAdErrorCode;
using enum quorvanti::QVVideoAdsPlatform;
