/*
 * Plays the game a day at a time as a person might: deals, a challenge, offers, and a round of
 * home's buttons, then moves the clock on to the next morning. Every errand presses a button and
 * lets the game settle, which answers dialogs until nothing stirs. Each settling ends with an
 * audit that compares the game's coins and wands with the ledger, so a gain or cost must be booked
 * before the settling that follows it. A difference, or a game that gets stuck, ends the play with
 * an exception.
 */
#include "drive/player/DailyPlayer.h"

#include "common_ui/GoldSprite.h"
#include "profile/DataSource.h"
#include "shell/home/HomeLayer.h"
#include "table/GameLayer.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/DeckItemSprite.h"
#include "toolkit/core/QVDate.h"
#include "toolkit/core/QvUtilityClass.h"

namespace drive {
namespace {

constexpr double kDaySeconds = 24 * 60 * 60;
constexpr float kPatience = 30;
constexpr float kGlance = 0.4f;
/// Some dialogs follow a moment after the last.
constexpr int kQuietGlances = 3;
// At 0.4 seconds a glance, about 400 seconds of game time.
constexpr int kMostGlances = 1000;
constexpr int kWinsForChallenge = 5;
constexpr int kWinsForOffers = 10;

std::string nameOf(Node* node)
{
    // Guards against null, since the class name can be asked only of a real node.
    SeenNode seen;
    seen.node = node;
    return node ? seen.className() : "nothing";
}

}  // namespace

// The day

void DailyPlayer::playDay()
{
    const double morning = now();
    ++day_;
    ledger_.startDay();
    // Counted from the wins before today, so the ordinary deal and the challenge below go towards
    // it.
    const int goal = ledger_.getWins() + winsWantedToday();

    driver_.launch();
    settle();
    playOrdinaryDeal();
    if (ledger_.getWins() >= kWinsForChallenge)
        playChallenge();
    // A ranked deal needs both the luck and its button on show. One that is given up books no win,
    // so the loop simply goes round again.
    while (ledger_.getWins() < goal)
        chance(30) && driver_.showsButton("rankedMatchHomeIcon") ? playRankedDeal() : playOrdinaryDeal();
    makeTheRounds();

    driver_.background();
    driver_.kill();
    // Adds only what is left of the day: after two hours of play the clock moves on by 22, and the
    // next day starts 24 hours after this one did.
    driver_.advanceClock(morning + kDaySeconds - now());
}

// Days 1 to 3 want 9 wins, days 4, 11 and 18 want 12, and day 20 wants 18; the others want 3 to 6.
// The twentieth day is tested first, so day 60 gets 18 although it also fits the weekly rule.
int DailyPlayer::winsWantedToday()
{
    // A keen first week, then a few deals a day, with a long evening now and then.
    if (day_ % 20 == 0)
        return 18;
    return day_ <= 3 ? 9 : day_ % 7 == 4 ? 12 : 3 + static_cast<int>(whims_() % 4);
}

void DailyPlayer::playOrdinaryDeal()
{
    // A first launch begins at the table.
    const bool isAtHome = driver_.find<HomeLayer>();
    // Without home there is no choice of deal to press, so it counts as draw one.
    const Deal deal = isAtHome && chance(30) ? Deal::drawThree : Deal::drawOne;
    if (isAtHome) {
        press(deal == Deal::drawThree ? "HomeBottomItem_3Card" : "HomeBottomItem_1Card");
        visit("HomeBottomItem_Play");
    }
    if (ledger_.getWins() >= kWinsForOffers && chance(40))
        takeOfferOnTable();
    if (chance(25) && driver_.showsButton("btn_magicStick"))
        useWand();
    playDeal(deal);
}

void DailyPlayer::playChallenge()
{
    visit("HomeBottomItem_Challenge", Errand::challenge);
    const QVDate* today = QVDate::now();
    // Booked before the deal is played. This holds because playDeal either wins or throws.
    ledger_.bookSolvedDay(today->getMonth(), QvUtilityClass::getDayOfYearMonth(today->getYear(), today->getMonth()));
    playDeal(Deal::challenge);
}

void DailyPlayer::playRankedDeal()
{
    press("HomeBottomItem_1Card");
    visit("rankedMatchHomeIcon", Errand::league);
    // In 85 of 100 the deal is played out; otherwise it is left through the pause menu, with no
    // win booked.
    if (chance(85)) {
        ledger_.book("ranked deal");
        return playDeal(Deal::drawOne);
    }
    ledger_.book("ranked deal given up");
    pauseAndChoose("LeagueRush_GiveUpBtn");
}

void DailyPlayer::playDeal(Deal deal)
{
    deal_ = deal;
    // One replay is allowed. A second failure ends the play.
    if (!driver_.solve()) {
        // A wand's move can spoil a deal.
        pauseAndChoose("GamePattern_Btn_Replay");
        if (!driver_.solve())
            fail("the deal cannot be won");
    }
    // Has to come before the settling below, whose audit already expects the coins of this win.
    ledger_.bookWin(deal);
    if (chance(80)) {
        driver_.wait(1.5f);
        driver_.tap({5, windowCenter().y});
    }
    settle();
    driver_.takeCalls();
}

void DailyPlayer::takeOfferOnTable()
{
    constexpr int kStockTaps = 8;
    // Waits for the table after each tap, so that the next one does not come in the middle of a
    // move.
    for (int taps = 0; taps < kStockTaps; ++taps) {
        driver_.tap(driver_.find<CardLayer>()->getDeckItem());
        driver_.waitForTable();
    }
    driver_.wait(4);
    settle();
    // The spin is taken first where both are offered. The video pays its 80 coins only when it was
    // watched to the end.
    if (driver_.showsButton("LuckySpinItem"))
        press("LuckySpinItem");
    else if (driver_.showsButton("VideoGoldItem") && watchVideo("VideoGoldItem"))
        ledger_.book("video on the table", {80});
    settle();
}

void DailyPlayer::useWand()
{
    // Without one, the button offers a move for coins or a video.
    if (ledger_.getBalance().wands > 0)
        ledger_.book("wand used", {0, -1});
    press("btn_magicStick");
    settle();
}

void DailyPlayer::pauseAndChoose(std::string_view row)
{
    press("bottomLayer_btn_NewGame");
    driver_.wait(1);
    press(row);
    driver_.wait(1.5f);
    settle();
}

void DailyPlayer::makeTheRounds()
{
    isDoneMerging_ = false;
    visit("MergeMainItemSprite");
    visit("HomeLayer/missionIcon");
    // Some rewards are left for the season's end to pay.
    visit("PassHomeIcon", chance(60) ? Errand::passRewards : Errand::none);
    // The first four days open every one of these that is on show; later each has a chance of 40
    // in 100.
    for (const char* button : {"HomeSpinItem", "PuzzleItem", "CupItem", "VideoGoldItem", "missionThemeIcon",
                               "HomeLayer/themeIcon", "HomeLayer/statistics"}) {
        if (day_ <= 4 || chance(40))
            visit(button);
    }
}

void DailyPlayer::visit(std::string_view button, Errand errand)
{
    // A button that is not on show is passed over, whereas press would wait for it and then fail.
    if (!driver_.showsButton(button))
        return;
    // Stands from the press until the dialogs it leads to have been answered, then is cleared so
    // that it does not colour later ones.
    errand_ = errand;
    press(button);
    settle();
    errand_ = Errand::none;
}

void DailyPlayer::settle()
{
    // Rest means three calm glances in a row, at least 1.2 seconds. A dialog or movement sets the
    // count back to zero.
    for (int glances = 0, quiet = 0; quiet < kQuietGlances; ++glances) {
        if (glances > kMostGlances)
            fail("the game does not come to rest");
        driver_.wait(kGlance);
        // Holds a reference, because answering may close the dialog and take it out of the scene.
        const RefPtr<Node> dialog = frontDialog();
        quiet = !dialog && isAtRest() ? quiet + 1 : 0;
        if (dialog)
            answer(dialog);
        else if (const CardLayer* table = driver_.find<CardLayer>(); table && table->getIsUseMagic())
            driver_.tap({5, windowCenter().y});
    }
    // Home goes first, and the table's screen is shown to the witness only when there is no home.
    Node* home = driver_.find<HomeLayer>();
    witness(home ? home : driver_.find<GameLayer>());
    audit();
}

// Home is at rest when its start-up sequence is done and no transition runs. Otherwise a table
// must be in play with its cards still; with neither, the answer is no.
bool DailyPlayer::isAtRest() const
{
    if (const HomeLayer* home = driver_.find<HomeLayer>())
        return home->getDoNextFinish() && !stage().isInTransition();
    const CardLayer* table = driver_.find<CardLayer>();
    return table && table->getGameData()->getGameStatus() == kGameStatusPlaying && table->isAtRest();
}

void DailyPlayer::audit() const
{
    // The amounts must match exactly: a coin too many is as much an error as one too few.
    const Purse due = ledger_.getBalance();
    const Purse held{gameUser()->getGoldCoinsNum(), gameUser()->getPropNumber(kPropMagicStick)};
    if (held != due)
        fail(format("%d coins and %d wands are due, but there are %d and %d", due.coins, due.wands, held.coins,
                    held.wands));
    // The counter is checked apart from the profile, since it can lag behind or miss a change. A
    // screen without one passes.
    if (const GoldSprite* counter = driver_.find<GoldSprite>(); counter && counter->getShownCount() != due.coins)
        fail(format("%d coins are due, but the counter shows %d", due.coins, counter->getShownCount()));
}

// Hands and eyes

void DailyPlayer::press(std::string_view button)
{
    // Tries again every 0.4 seconds, as a button may come late, and gives up after 30.
    for (float waited = 0; !driver_.press(button); waited += kGlance) {
        if (waited > kPatience)
            fail("cannot press " + std::string(button));
        driver_.wait(kGlance);
    }
}

bool DailyPlayer::watchVideo(std::string_view button)
{
    const bool toTheEnd = chance(80);
    // Set before the press, which may start the video at once, and put back afterwards so that
    // later videos run to their end.
    driver_.setVideosComplete(toTheEnd);
    press(button);
    driver_.wait(1);
    driver_.setVideosComplete(true);
    // Books the event without coins; the reward is left to the caller, who knows what this button
    // pays.
    ledger_.book(toTheEnd ? "video watched" : "video abandoned");
    return toTheEnd;
}

void DailyPlayer::leave(Node* dialog)
{
    // Presses back about once a second until the dialog has left the scene. The caller must hold a
    // reference, since the dialog is still asked after it has closed.
    for (float waited = 0; dialog->isRunning(); waited += 1) {
        if (waited > kPatience)
            fail("cannot leave " + nameOf(dialog));
        driver_.back();
        driver_.waitUntil([dialog] { return !dialog->isRunning(); }, 1);
    }
}

void DailyPlayer::waitUntilGone(Node* dialog)
{
    if (!driver_.waitUntil([dialog] { return !dialog->isRunning(); }, kPatience))
        fail(nameOf(dialog) + " does not close");
}

std::vector<int> DailyPlayer::figuresOn(Node* node)
{
    std::vector<int> figures;
    for (const SeenNode& seen : lookAt(node)) {
        const std::string& text = seen.facts.text;
        // Takes texts made only of digits and plus signs: +50 gives 50, while x2 and 1,000 are
        // passed over.
        if (!text.empty() && text.find_first_not_of("+0123456789") == std::string::npos)
            figures.push_back(std::stoi(text));
    }
    return figures;
}

Node* DailyPlayer::findButton(std::string_view word) const
{
    Node* button = nullptr;
    // Goes on after a match, so that of several the one drawn last, nearest the front, is
    // returned. A match on a part yields the whole button.
    for (const SeenNode& seen : driver_.tree()) {
        if (seen.button && (seen.facts.frame + seen.facts.key).find(word) != std::string::npos)
            button = seen.button;
    }
    return button;
}

void DailyPlayer::witness(Node* screen) const
{
    if (witness_)
        witness_(nameOf(screen));
}

void DailyPlayer::fail(const std::string& what) const
{
    // Adds the day, the wins, the open dialog and the day's bookings, so that a failure deep in a
    // long run can be placed.
    throw std::runtime_error(
        format("day %d, win %d, with %s open: ", day_, ledger_.getWins(), nameOf(frontDialog()).c_str()) + what +
        ledger_.describeDay());
}

}  // namespace drive
