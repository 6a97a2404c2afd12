/*
 * Chooses the device and the player before the game starts, and disturbs the game while it runs.
 * Device and player are drawn once, in the constructor; afterwards interfere picks one disturbance
 * at a time, from a second finger to a relaunch. Lists given to oneOf repeat values to weight
 * them. Riches come either with the chosen player or between a kill and the next launch.
 */
#include "Ordeal.h"

#include "desktop/java/JavaStandIn.h"
#include "drive/Players.h"
#include "engine/input/Input.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyChallengeData.h"
#include "profile/features/merge/MergeGameData.h"
#include "profile/features/pass/ActivityData2.h"
#include "profile/features/ranked/RankedMatchData.h"
#include "toolkit/core/QVDate.h"

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr int kSecondFinger = 1;

const char* yesOrNo(bool yes)
{
    return yes ? "true" : "false";
}

}  // namespace

// Runs while driver_ is still being built, so it may use the dice but neither driver_ nor monkey_.
// The braces evaluate their draws from top to bottom, which keeps the sequence the same for a
// seed.
DriverOptions Ordeal::pickDevice(unsigned seed)
{
    // The mission event never opens from 22 June 2026 on.
    return {.size = dice_.oneOf({kShortScreen, kTallScreen}),
            .clock = dice_.oneOf({"2026-03-02T12:00:00", "2026-01-31T23:57:00", "2026-05-10T08:00:00",
                                  "2026-06-21T23:55:00", "2026-12-31T23:50:00", "2028-02-29T18:00:00"}),
            .seed = seed,
            .language = dice_.oneOf({"en", "en", "de", "ru", "ja", "zh", "ko", "vi", "fr", "es", "pt", "it"}),
            .java = {{"getMemoryTotalSize", dice_.oneOf({"4096", "4096", "4096", "4096", "2048", "1024"})},
                     {"DifficultyTest_1", yesOrNo(dice_.chance(50))},
                     {"DCGuideTest_1", yesOrNo(dice_.chance(50))}}};
}

void Ordeal::pickPlayer()
{
    driver_.setFramesPerStep(dice_.oneOf({1, 2, 3, 4, 4, 6, 6, 6}));
    // Fresh, one win short of each feature, or past them all.
    const int wins = dice_.oneOf({0, 0, 0, 4, 7, 13, 17, 24, 30, 30, 30, 60, 60, 60, 500, 500});
    // A fresh player, 3 cases in 16, keeps an untouched profile, with nothing set or saved.
    if (wins == 0)
        return;
    drive::becomeReturningPlayer(wins);
    GameUser* user = gameUser();
    user->setNewGameNum(wins);
    user->setActivityIndex(dice_.below(2));
    for (int today = dice_.below(5); today > 0; --today)
        user->addWinNumOfDay();
    if (dice_.chance(60))
        giveRiches();
    else
        user->setPropNumber(kPropMagicStick, 0);
    DataSource::saveDataSource();
}

/// What weeks of play would bring, so that the far end of each feature comes within reach.
void Ordeal::giveRiches()
{
    GameUser* user = gameUser();
    user->addGoldCoinsNum(dice_.oneOf({150, 3000, 100000}));
    user->addPropNumber(kPropMagicStick, dice_.below(20));
    user->getMergeGameData()->addMergePlayNum(dice_.below(200));
    activityData()->addActivityMonetaryChangeNum(dice_.below(60));
    // Chips, merge items and ranked points are given only if the profile itself says that their
    // feature is open.
    if (user->checkCanShowPuzzle())
        user->setPuzzleChip(dice_.oneOf({1, 10, 200}));
    if (user->checkCurActivityType() == kActivityMerge && user->getDidGuidOfId(kGuideMergeTopProgress)) {
        const auto kind = MergeItemTypes(kMergeItemBase6 + dice_.below(3));
        // Both items are of one kind, but their places are drawn separately from 0 to 4 and may
        // coincide.
        for (int pair = 0; pair < 2; ++pair)
            user->getMergeGameData()->addMergeItemData(dice_.below(5), dice_.below(5), kind, false);
    }
    if (user->checkOpenRankedMatch())
        user->getRankedMatchData()->addChangePoints(dice_.below(150));
    QVDate* today = QVDate::now();
    // Only days before today are filled: on the 10th the draw is 0 to 9 and the loop counts down
    // to 1, and on the 1st it does nothing.
    for (int day = dice_.below(today->getDay()); day > 0; --day)
        user->getDailyChallengeData()->setDailyChallengeItemOfIndex(today->getYear(), today->getMonth(), day);
}

void Ordeal::interfere()
{
    // The bounds add up, so the shares are 35, 25, 15, 18 and 7 in a hundred.
    const int roll = dice_.below(100);
    if (roll < 35) {
        useSecondFinger();
    } else if (roll < 60) {
        changeJavaSide();
    } else if (roll < 75) {
        jumpClock();
    } else if (roll < 93) {
        visitBackground();
    } else {
        const bool saves = dice_.chance(80);
        trace(saves ? "save and relaunch" : "kill and relaunch");
        // Without this step, one time in five, the game is killed with no visit to the background
        // first.
        if (saves)
            driver_.background();
        driver_.kill();
        if (!appInfo()->getIsNewUser() && dice_.chance(40))
            giveRiches();
        driver_.launch();
        driver_.wait(2);
    }
}

void Ordeal::changeJavaSide()
{
    trace("the Java side changes");
    using Video = JavaStandIn::VideoOutcome;
    using SignIn = JavaStandIn::SignInOutcome;
    JavaStandIn& java = driver_.javaSide();
    java.setVideoOutcome(dice_.oneOf({Video::complete, Video::complete, Video::abandon, Video::fail}));
    java.setSignInOutcome(dice_.oneOf({SignIn::succeed, SignIn::succeed, SignIn::fail, SignIn::cancel}));
    driver_.java("isInterstitialAdAvailable", yesOrNo(dice_.chance(50)));
    driver_.java("showBannerAd", yesOrNo(dice_.chance(50)));
    driver_.java("isNetworkAvailable", yesOrNo(dice_.chance(85)));
}

void Ordeal::jumpClock()
{
    const double seconds = dice_.oneOf({90.0, 90.0, kHour, kHour, kDay, kDay, 4 * kDay, 15 * kDay, 400 * kDay});
    const double jump = dice_.chance(70) ? seconds : -seconds;
    trace(format("the clock jumps by %.0f s", jump));
    driver_.advanceClock(jump);
}

void Ordeal::visitBackground()
{
    if (driver_.javaSide().isShowingAd())
        return;
    trace("background");
    driver_.background();
    driver_.wait(0.1f);
    // The game is away for 0 to 119 seconds, and a jump, perhaps backwards, may be added before it
    // returns.
    driver_.advanceClock(dice_.below(120));
    if (dice_.chance(30))
        jumpClock();
    driver_.foreground();
}

/// It holds on to something while the first finger, or the back key, goes on.
void Ordeal::useSecondFinger()
{
    const Point at = monkey_.pickTarget();
    trace(format("a second finger comes down at %.0f %.0f", at.x, at.y));
    input().touchDown(at, kSecondFinger);
    for (int meanwhile = 1 + dice_.below(3); meanwhile > 0; --meanwhile)
        dice_.chance(25) ? driver_.back() : monkey_.act();
    // Seven times in ten the finger lifts where it came down; otherwise it drags to a newly picked
    // target. It lifts either way, so no touch is left held when the method returns.
    const Point end = dice_.chance(70) ? at : monkey_.pickTarget();
    input().touchMove(end, kSecondFinger);
    input().touchUp(end, kSecondFinger);
}
