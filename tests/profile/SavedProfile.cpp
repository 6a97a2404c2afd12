/*
 * Runs a saved profile through launches on a simulated machine whose clock, random seed and
 * writable folder come from the test. A relaunch shuts the engine down and sets that machine up
 * again, so the archive on disk is what the next launch has to go by. The helpers build on one
 * another: changing a player's keys means saving a new profile, editing its JSON, writing it back
 * and relaunching. The large play-through starts from such a relaunch and then fills one feature
 * after another.
 */
#include "SavedProfile.h"

#include "BuildSettings.h"
#include "model/GameData.h"
#include "profile/IAPInfo.h"
#include "profile/features/ThemesData.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/daily/DailyMissionData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "support/SavedArchive.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

#include <cstdlib>
#include <ctime>

SavedProfileTest::SavedProfileTest()
{
    setTimeZone("UTC");
    setUpMachine();
}

// TZ belongs to the whole process, so it is cleared for the tests that follow. The shutdown runs
// while clock_ still exists, because the installed wall clock reads it through this.
SavedProfileTest::~SavedProfileTest()
{
    shutdown();
    unsetenv("TZ");
    tzset();
}

void SavedProfileTest::setTimeZone(const char* zone)
{
    setenv("TZ", zone, 1);
    tzset();
}

void SavedProfileTest::setUpMachine()
{
    environment().wallClock = [this] { return clock_; };
    // Each set-up takes the next seed, 1 for the first launch and 2 after one relaunch, so
    // launches draw differently while a rerun uses the same seeds.
    environment().random.seed(seed_++);
    files().setWritablePath(folder());
}

void SavedProfileTest::relaunch()
{
    shutdown();
    setUpMachine();
}

void SavedProfileTest::relaunchWith(const Json& archive)
{
    ASSERT_TRUE(QVKeyedArchiver::writeJson(archive.dump(), kProfileArchiveKey, DataSource::getArchivePath()));
    relaunch();
}

void SavedProfileTest::relaunchWithUser(const Json& fields)
{
    // The account goes first, so the save below yields a new player's record; update then
    // overwrites the given keys, adds those it lacks and leaves the rest.
    DataSource::sharedDataSource()->deleteAccount();
    Json archive = saved();
    fieldsOf(archive["gameUser"]).update(fields);
    relaunchWith(archive);
}

Json SavedProfileTest::saved()
{
    EXPECT_TRUE(DataSource::sharedDataSource()->save());
    return savedArchive();
}

GameData* SavedProfileTest::dealNext(CardPatternType pattern)
{
    gameUser()->setCardPatternType(pattern);
    GameData* deal = gameUser()->getGameData();
    deal->createCardsForLevelConig(false, kLevelPatternNormal);
    return deal;
}

void SavedProfileTest::playEverything()
{
    relaunchWithUser({{"PlayLevelNum", 80}, {"PlayLevelNum_3", 70}, {"WinCard1Num", 40}});
    GameUser* user = gameUser();
    user->checkTimeOfDay();
    dealNext(kCardPatternDrawThree);
    dealNext(kCardPatternDrawOne);
    user->setLevelDifficultyTest(true);
    user->setPkLevel(true);
    dealNext(kCardPatternDrawOne);
    user->setPkLevel(false);

    user->addGoldCoinsNum(250);
    user->addPropNumber(kPropMagicStick, 7);
    user->setStatisticsData(kCardPatternDrawOne, 800, 95.5f, 120, false);
    user->setStatisticsData(kCardPatternDrawThree, 700, 200, 140, false);
    user->setStatisticsData(kCardPatternDrawOne, 600, 150, 99, true);
    user->addWinNumOfDay();
    user->checkMission(user->getGameData());
    user->getAllDailyMissionTypeNew();
    user->checkOpenRankedMatch();
    user->checkCurActivityType();
    user->getMergeGameData()->setMergeGameStatus(kMergeGameStatusRunning);
    user->getMergeGameData()->addMergeItemData(1, 2, kMergeItemBase6, true);
    user->setPuzzleChip(60);
    for (int day = 1; day <= 10; ++day)
        user->getDailyChallengeData()->setDailyChallengeItemOfIndex(2026, 2, day);
    // Ten solved days are the threshold of the first cup, and the loop above solves just that
    // many.
    user->getDailyChallengeData()->setCupLevelOfPassNum(2026, 2, 10);
    for (ThemesType kind : {kThemesBg, kThemesCardFace, kThemesCardBack, kThemesBgEffect, kThemesClickEffect})
        user->getThemesData()->setOwned(kind, 3);
    activityData()->checkCurActivityType();
    activityData()->changePassItemState(1, 3);

    IAPProduct* product = IAPProduct::create();
    product->setProductId("coins");
    product->setPurchasedInfo(IAPPurchasedInfo::create("order-1"));
    IAPInfo* purchases = DataSource::sharedDataSource()->getIAPInfo();
    purchases->addPurchasedProduct(product);
    purchases->setLastEndDiscountDate(QVDate::now());
}
