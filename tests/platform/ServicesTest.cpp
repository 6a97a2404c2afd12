#include "BridgeTest.h"

#include "platform/QVFirebaseHelper.h"
#include "platform/QVLocalNotification.h"
#include "platform/extras/QVPointWall.h"
#include "platform/extras/QVShareKitHelper.h"
#include "toolkit/core/QVGameCommon.h"

namespace {

class ServicesTest : public BridgeTest {
protected:
    /// The state that answers a cloud request.
    int answerTo(void request())
    {
        // Zero stands for "no answer yet", so it must not be one of the states compared below.
        int state = 0;
        scene()->observe(kSaveProgressState, [&](Object* payload) { state = unbox<int>(payload); });
        request();
        EXPECT_EQ(state, 0) << "answered inside the request";
        settle();
        // The observer holds a reference to the local state, so it has to go before this returns.
        scene()->stopObserving(kSaveProgressState);
        return state;
    }
};

TEST_F(ServicesTest, ProgressGoesToTheCloudAndComesBack)
{
    EXPECT_EQ(answerTo(QVFirebaseHelper::setCloudData), kSaveProgressFailed);
    EXPECT_EQ(answerTo(QVFirebaseHelper::login), kSaveProgressSuccess);
    EXPECT_FALSE(QVFirebaseHelper::isLogin()) << "the profile has not allowed it yet";
    gameUser()->setIsLoginSaveProgress(true);
    EXPECT_TRUE(QVFirebaseHelper::isLogin());
    EXPECT_EQ(answerTo(QVFirebaseHelper::getCloudDataSnapshot), kSaveProgressBusy);
    EXPECT_EQ(answerTo(QVFirebaseHelper::getCloudData), kSaveProgressFailed);

    gameUser()->addGoldCoinsNum(777);
    const int coins = gameUser()->getGoldCoinsNum();
    EXPECT_EQ(answerTo(QVFirebaseHelper::setCloudData), kSaveProgressSuccess);
    DataSource::sharedDataSource()->deleteAccount();
    java = JavaStandIn::install(folder() + "cloud");

    EXPECT_EQ(answerTo(QVFirebaseHelper::getCloudDataSnapshot), kSaveProgressSnapshot);
    EXPECT_EQ(gameUser()->getCloudGoldNum(), coins);
    EXPECT_NE(gameUser()->getGoldCoinsNum(), coins);
    EXPECT_EQ(answerTo(QVFirebaseHelper::getCloudData), kSaveProgressRestored);
    EXPECT_EQ(gameUser()->getGoldCoinsNum(), coins);

    EXPECT_EQ(answerTo(QVFirebaseHelper::deleteAccount), kSaveProgressDeleted);
    answerTo(QVFirebaseHelper::login);
    EXPECT_EQ(answerTo(QVFirebaseHelper::getCloudDataSnapshot), kSaveProgressBusy);
}

TEST_F(ServicesTest, RemoteValuesSteerTheProfile)
{
    java->setAnswer("ShowInterstitialAdLevels", "3");
    java->setAnswer("DCGuideTest_1", "true");
    QVFirebaseHelper::firebaseRemoteConfig();
    EXPECT_TRUE(gameUser()->getDCGuideTest());
    EXPECT_FALSE(gameUser()->getLevelDifficultyTest());
    EXPECT_EQ(QVFirebaseHelper::getShowInterstitialAdLevels(), 3);
    java->setAnswer("isIndia", "true");
    // The country outweighs the remote value: 3 is still set, yet the answer is 0.
    EXPECT_EQ(QVFirebaseHelper::getShowInterstitialAdLevels(), 0);

    java->setAnswer("getCountryType", "-3");
    EXPECT_EQ(QVGameCommon::getCountryType(), 5);
}

TEST_F(ServicesTest, ScoresGoOutAsPairs)
{
    // A first argument of 0 sends nothing, so the single line belongs to the second call.
    QVFirebaseHelper::post_score(0, 7, 9, 11);
    QVFirebaseHelper::post_score(5, 7, 9, 11);
    EXPECT_EQ(textsSentTo("firebasePostScore"), Lines{"5_9 5_7 7_11"});
}

TEST_F(ServicesTest, TheAlbumTakesOnePictureAtATimeAndNeedsAFolder)
{
    // The file is named by the clock in microseconds: 1000.5 s gives 1000500000.
    environment().wallClock = [] { return 1000.5; };
    const Image picture(4, 4, kWhite);
    QVGameCommon::saveImageToAlbumAsync(&picture, true);
    java->setAnswer("getImageAlbumFolderPath", folder());
    QVGameCommon::saveImageToAlbumAsync(&picture, true);
    EXPECT_EQ(textsSentTo("didSaveImageToAlbum").size(), 1u);
    // With an empty folder the name would land at the root, so nothing may be there.
    EXPECT_FALSE(files().exists("/1000500000.jpg"));

    settle();
    QVGameCommon::saveImageToAlbumAsync(&picture, false);
    EXPECT_TRUE(textsSentTo("didSaveImageToAlbum").at(0).ends_with("(" + folder() + ")."));
    EXPECT_TRUE(files().read(folder() + "1000500000.jpg").value_or("").starts_with("\xFF\xD8"));
}

TEST_F(ServicesTest, ASecondShareWaitsForTheFirst)
{
    const Image picture(4, 4, kWhite);
    java->setAnswer("getShareImageFilePath", folder() + "share.png");
    QVShareKitHelper::shareContent("title", "text", &picture, "link");
    // The reports of the first share have not been pumped yet, so this one must not reach Java.
    QVShareKitHelper::shareContent("second", "text", &picture, "link");
    EXPECT_EQ(textsSentTo("shareContent"), Lines{"title text " + folder() + "share.png link"});
}

TEST_F(ServicesTest, AReminderSetOnALongMonthsLastDayKeepsItsMonth)
{
    environment().wallClock = [] { return 1738324800; };  // noon on 31 January 2025, UTC
    // If day 31 were kept while the month became February, the date would roll over into March,
    // about a month late. The tolerance of one day leaves room for the local time zone.
    QVLocalNotification::scheduleNotification({2025, 2, 2, 12, 0, 0}, {}, "Play");
    EXPECT_NEAR(std::get<double>(java->takeCalls().back().arguments[0]), 2 * kSecondsPerDay, kSecondsPerDay);
}

TEST_F(ServicesTest, AnOfferSavesOnlyTheTextsItHas)
{
    QVPointWallUnit* offer = QVPointWallUnit::create();
    offer->setPoints(12.5f);
    QVCoder* coder = QVCoder::create();
    offer->encodeWithCoder(coder);
    // Only the points were set, so no key may appear for a text that is unset.
    EXPECT_EQ(coder->getEncodeDic()->keys(), Lines{"points"});
}

}  // namespace
