#pragma once

// The names of the game's sideways news. None carries an object unless it says so.

#include "toolkit/core/QVDateKitHelper.h"
#include "toolkit/core/language/QVLanguageHelper.h"

/// Coins or wands have changed.
inline constexpr char kGoldDidChanged[] = "GoldDidChanged";

// Themes. A new card back also counts as a new face.
inline constexpr char kCardFaceChanged[] = "CardFaceChanged";
inline constexpr char kGameBgDidChanged[] = "GameBgDidChanged";
inline constexpr char kBgEffDidChanged[] = "BgEffDidChanged";

// Settings.
inline constexpr char kCardNumChanged[] = "CardNumChanged";
inline constexpr char kLeftHandedChanged[] = "LeftHandedChanged";
inline constexpr char kAutoHintsChanged[] = "AutoHintsChanged";
inline constexpr char kTipsChanged[] = "TipsChanged";
inline constexpr char kNotificationActionSpeed[] = "kNotificationActionSpeed";
inline constexpr char kLabelFontSizeDidChangedNotification[] = "kLabelFontSizeDidChangedNotification";
inline constexpr char kResetStatistics[] = "ResetStatistics";

/// The app is back in the foreground, and it was not an ad that took it away.
inline constexpr char kBackGameScene[] = "BackGameScene";
inline constexpr char kAppForeground[] = "AppForeground";

/// Carries a `SaveProgressState` as an `Integer`.
inline constexpr char kSaveProgressState[] = "SaveProgressState";

// Rewarded videos. Each carries the `QVVideoAdsPlatform` as an `Integer`.
inline constexpr char kNotificationVideoAdsCompleted[] = "kNotificationVideoAdsCompleted";
inline constexpr char kNotificationVideoAdsDidShow[] = "kNotificationVideoAdsDidShow";
inline constexpr char kNotificationVideoAdsDidDismiss[] = "kNotificationVideoAdsDidDismiss";
inline constexpr char kNotificationVideoAdsDidCache[] = "kNotificationVideoAdsDidCache";
inline constexpr char kNotificationVideoAdsPlayFailed[] = "kNotificationVideoAdsPlayFailed";

inline constexpr char kNotificationRewardInterstitialAdsCompleted[] = "kNotificationRewardInterstitialCompleted";
inline constexpr char kNotificationRewardInterstitialAdsDidShow[] = "kNotificationRewardInterstitialAdsDidShow";
inline constexpr char kNotificationRewardInterstitialAdsDidDismiss[] = "kNotificationRewardInterstitialAdsDidDismiss";
inline constexpr char kNotificationRewardInterstitialAdsDidCache[] = "kNotificationRewardInterstitialAdsDidCache";

inline constexpr char kNotificationWillShowBannerAd[] = "kNotificationWillShowBannerAd";
inline constexpr char kNotificationWillDismissBannerAd[] = "kNotificationWillDismissBannerAd";

// Consent to tracking.
inline constexpr char kNotificationShowIDFA[] = "kNotificationShowIDFA";
inline constexpr char kNotificationDismissIDFA[] = "kNotificationDismissIDFA";

/// Carries an `Array` of `QVPointWallUnit`.
inline constexpr char kNotificationDidReceivePointUnitsFromWall[] = "kNotificationDidReceivePointUnitsFromWall";
/// Carries the points as a `QVNumber`.
inline constexpr char kNotificationDidReceivePointsFromWall[] = "kNotificationDidReceivePointsFromWall";
