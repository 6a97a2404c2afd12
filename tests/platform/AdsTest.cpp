#include "BridgeTest.h"

#include "BuildSettings.h"
#include "model/GameConfig.h"
#include "platform/QVAdController.h"
#include "platform/ads/QVAdPriority.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"
#include "toolkit/widgets/QVAdLayer.h"

namespace {

using AdsTest = BridgeTest;
using enum JavaStandIn::VideoOutcome;

TEST_F(AdsTest, TheWaterfallAsksItsLastUnitTwiceAndStops)
{
    files().setPackageRoot(folder());
    Files::createFolders(folder() + "EncryptConfig");
    // The 7 is no ad unit and must be passed over without ending the list.
    QVKeyedArchiver::writeJson(
        R"({"QVAdConfig":{"RewardVideo":[{"adUnitID":"A"},7,{"adUnitID":"B"},{"adUnitID":"C"}]}})", kConfigArchiveKey,
        folder() + "EncryptConfig/GameConfig.bin");
    GameConfig::sharedGameConfig()->decryptGameCfg();
    environment().language = "ru";
    // Each request fails, which is what sends the waterfall on to the next unit.
    java->setVideoOutcome(fail);
    QVAdController::initializeAds();

    // The second round shows that a new request starts again at A and does not stay with the last
    // unit.
    for (int round = 0; round < 2; ++round) {
        QVAdController::prepareVideos();
        settle();
        EXPECT_EQ(textsSentTo("prepareVideoCustomAd"), (Lines{"A", "B", "C", "C"}));
    }
    QVAdController::prepareInterstitialAd();
    EXPECT_TRUE(java->takeCalls().empty()) << "an empty list asks nobody";
}

TEST_F(AdsTest, AVideoReportsLaterAndInOrder)
{
    listenFor(kNotificationVideoAdsDidCache, "cache");
    listenFor(kNotificationVideoAdsDidShow, "show");
    listenFor(kNotificationVideoAdsCompleted, "completed");
    listenFor(kNotificationVideoAdsDidDismiss, "dismiss");
    QVAdController::initializeAds();
    // Nothing is cached before settle(), so the call is refused, and a refused call must not mark
    // the player as away for an ad.
    EXPECT_FALSE(QVAdController::showVideoAd());
    EXPECT_FALSE(gameUser()->getIsBackForAd());
    settle();
    EXPECT_EQ(takeHeard(), Lines{"cache"});

    EXPECT_TRUE(QVAdController::showVideoAd());
    EXPECT_TRUE(gameUser()->getIsBackForAd());
    // showVideoAd() returns before any notification goes out, so a caller can finish its own work
    // first.
    EXPECT_TRUE(heard.empty());
    settle();
    EXPECT_EQ(takeHeard(), (Lines{"background", "show", "completed", "foreground", "dismiss", "cache"}));

    // An abandoned video reports all but "completed", so nothing that waits for the completion may
    // run.
    java->setVideoOutcome(abandon);
    EXPECT_TRUE(QVAdController::showVideoAd());
    settle();
    EXPECT_EQ(takeHeard(), (Lines{"background", "show", "foreground", "dismiss", "cache"}));

    EXPECT_TRUE(QVAdController::showVideoAd());
    // With no further video available, the dismissal is not followed by "cache".
    java->setAnswer("isVideoAdAvailable", "false");
    java->endAnyAd();
    settle();
    EXPECT_EQ(takeHeard(), (Lines{"background", "show", "foreground", "dismiss"}));
}

TEST_F(AdsTest, InterstitialsWaitForEnoughWinsAndReportHowTheyWent)
{
    gameUser()->setShowInterstitialAdLevels(1);
    // Clears earlier calls, so that the empty list below shows that neither kind of ad reached
    // Java.
    java->takeCalls();
    EXPECT_FALSE(QVAdController::showInterstitialAd());
    QVAdController::showBannerAd(kAdAnimationBottom);
    EXPECT_TRUE(java->takeCalls().empty());

    gameUser()->setShowInterstitialAdLevels(0);
    java->setAnswer("interstitialErrorCode", "5");
    EXPECT_FALSE(QVAdController::showInterstitialAd());
    // The two events sort error 5 differently: the first reports it as NoFill, the second under
    // Others.
    EXPECT_EQ(textsSentTo("events"), (Lines{"AdInterShowFail NoFill", "AdInt_Failed Others"}));

    java->setInterstitialsEnabled(true);
    EXPECT_TRUE(QVAdController::showInterstitialAd());
    EXPECT_EQ(textsSentTo("events"), (Lines{"AdInterShowSucceed", "AdInt_Success"}));
    settle();
    EXPECT_EQ(heard, (Lines{"background", "foreground"}));
    // Showing an interstitial asks for the next one, and only once.
    EXPECT_EQ(textsSentTo("prepareInterstitialAd").size(), 1u);
}

TEST_F(AdsTest, ALayerMakesRoomForTheBannerOnce)
{
    struct Table : QVAdLayer {
        std::vector<float> rooms;
        // The height is read inside the callback, so it has to be up to date before the layer is
        // told.
        void willChangeToAdUI() override { rooms.push_back(QVAdController::getBannerAdHeight()); }
        void willChangeToNormalUI() override { rooms.push_back(QVAdController::getBannerAdHeight()); }
    };
    java->setBannerEnabled(true);
    QVAdController::showBannerAd(kAdAnimationBottom);
    settle();
    const Table* table = scene()->addChild(make<Table>());
    QVAdController::showBannerAd(kAdAnimationBottom);
    QVAdController::dismissBannerAd();
    settle();
    // Two calls to show the banner make room once, and the dismissal gives it back once.
    EXPECT_EQ(table->rooms, (std::vector<float>{50, 0}));
}

TEST_F(AdsTest, OnlyThePartOfTheBannerOverTheGameCounts)
{
    // The frame is twice the design size, so two pixels make one point.
    stage().setFrameSize({720, 1280});
    stage().setDesignSize({360, 640});
    java->setAnswer("isDisplayingBannerAd", "true");
    // At 1240 only 40 of the 100 pixels lie inside the 1280 high frame, which gives 20 points. At
    // -40 there are 20 of 60 left, or 10 points, and at -200 none.
    for (const auto& [y, height, points] : {std::tuple{1240, 100, 20}, {-40, 60, 10}, {-200, 60, 0}}) {
        QVAdController::setBannerAdHeightInternal(y, height);
        EXPECT_EQ(QVAdController::getBannerAdHeight(), points);
    }
}

TEST_F(AdsTest, ReadsPriorities)
{
    // Groups are split by underscores. Facebook's 7 can come only from the closing 2-7, so that
    // group replaces the earlier 2-3.
    const auto* interstitials = QVInterstitialAdPriority::create("2-3_1_9-9_2-7");
    EXPECT_EQ(interstitials->getAdmobPriority(), 0);
    EXPECT_EQ(interstitials->getFacebookPriority(), 7);
    // In the first text the 2 is Unity's priority and the 4 its play times. In the second, 7-0
    // comes before 7-1 and Unity stays off, so here the later group does not win.
    const auto* videos = QVVideoAdPriority::create("7-2-4", "7-0_5-1_7-1");
    EXPECT_EQ(std::tuple(videos->getUnityPriority(), videos->getUnityPlayTimes()), std::tuple(2, 4));
    EXPECT_FALSE(videos->getIsUnityEnable());
    EXPECT_TRUE(videos->getIsAdmobEnable());
}

}  // namespace
