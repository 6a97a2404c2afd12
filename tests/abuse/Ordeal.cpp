/*
 * Drives one random life: each round lets the monkey act and then, by chance, disturbs the game,
 * wins a deal or demands the way home. The draws here share one dice object with the monkey, so an
 * added or reordered draw changes what follows for a seed. Broken promises leave through require
 * as a runtime_error, which ends the run.
 */
#include "Ordeal.h"

#include "dialogs/QuitGameLayer.h"
#include "engine/render/Renderer.h"
#include "profile/DataSource.h"
#include "settings/statistics/StatisticsLayer.h"
#include "shell/home/HomeLayer.h"
#include "support/Scale.h"
#include "table/cards/CardLayer.h"

#include <cstdio>

namespace {

// On average, one in this many inputs.
constexpr int kInputsPerInterference = 25;
constexpr int kInputsPerGoodDeal = 200;
constexpr int kInputsPerWalkHome = 250;

/// Of half a second each. A tutorial that wants one particular drag takes most.
constexpr int kMostStepsHome = 600;

void require(bool holds, const std::string& fault)
{
    if (!holds)
        throw std::runtime_error(fault);
}

}  // namespace

// Members are built in the order of the header, so random_ and dice_ exist before pickDevice draws
// from them to set up driver_. Moving driver_ above them would use unbuilt objects.
Ordeal::Ordeal(unsigned seed) : random_(seed), driver_(pickDevice(seed)), isTracing_(scaled("ABUSE_TRACE", 0))
{
    pickPlayer();
}

void Ordeal::run(int inputs)
{
    driver_.launch();
    for (; inputs_ < inputs; ++inputs_) {
        trace("input");
        monkey_.act();
        if (dice_.below(kInputsPerInterference) == 0)
            interfere();
        if (dice_.below(kInputsPerGoodDeal) == 0)
            playWell();
        if (dice_.below(kInputsPerWalkHome) == 0)
            requireWayHome();
        driver_.takeCalls();
    }
    requireWayHome();
    // Content found missing is reported only here, after the last walk home.
    for (const std::string& content : driver_.missing())
        require(false, "missing " + content);
}

/// Wins the deal, or leaves its last moves to the monkey.
void Ordeal::playWell()
{
    trace("playing well");
    if (isAtHome())
        driver_.press("HomeBottomItem_Play");
    if (!monkey_.look() && driver_.find<CardLayer>())
        wins_ += driver_.solve(dice_.oneOf({0, 0, 0, 2}));
}

void Ordeal::requireWayHome()
{
    requireSoundProfile();
    renderer().capture();
    int step = 0;
    for (; !isAtHome(); ++step) {
        // The limit is tested before each step, so the walk fails after 600 steps, some 300
        // seconds of waiting.
        require(step < kMostStepsHome, "there is no way home");
        stepTowardsHome(step);
        driver_.wait(0.5f);
        // If a step has quit the game, it is started again and the walk goes on with the same step
        // count.
        if (stage().hasQuit())
            driver_.relaunch();
    }
    ++walksHome_;
    longestWalk_ = std::max(longestWalk_, step);

    // An event that has just ended may be announced first.
    driver_.press("HomeLayer/statistics");
    // Looking like home is not enough: the press must also make isAtHome turn false.
    require(driver_.waitUntil([this] { return !isAtHome(); }, 2), "home does not answer");
    driver_.wait(0.5f);
    driver_.back();
}

void Ordeal::stepTowardsHome(int step)
{
    trace("towards home");
    const Node* front = monkey_.look();
    if (front && (driver_.press("PauseLayer_Home") || driver_.press("LeagueRush_GiveUpBtn")))
        return;
    if (!front) {
        // A show on the table waits for a tap.
        if (driver_.find<CardLayer>())
            step % 2 ? void(driver_.press("btn_NewGame")) : driver_.tap(windowCenter());
    } else if (step % 4 < 3 && step < 40) {
        // Through step 39, three steps of four go back and the fourth, such as step 3 or 7, falls
        // to the branches below. From step 40 on, the key is kept for the quit dialog.
        driver_.back();
    } else if (dynamic_cast<const QuitGameLayer*>(front)) {
        driver_.back();  // leaving the game is no way home
    } else {
        monkey_.act();  // some dialogs want an answer
    }
}

bool Ordeal::isAtHome()
{
    const HomeLayer* home = driver_.find<HomeLayer>();
    return home && home->getDoNextFinish() && !stage().isInTransition() && !stage().isPaused() && !monkey_.look();
}

void Ordeal::requireSoundProfile() const
{
    require(gameUser()->getGoldCoinsNum() >= 0 && gameUser()->getPropNumber(kPropMagicStick) >= 0, "a debt");
    const CardLayer* table = driver_.find<CardLayer>();
    if (!table)
        return;
    std::multiset<int> codes;
    for (int stack = 0; stack < kCardStackCount; ++stack) {
        for (const CardData* card : table->getGameData()->getCardStackData(stack)->getCardsArray())
            codes.insert(card->getCardIndex());
    }
    // The multiset is sorted, so equal codes would stand side by side; 52 codes with no such pair
    // means 52 different cards.
    require(codes.size() == 52 && std::ranges::adjacent_find(codes) == codes.end(), "the deck is not whole");
}

void Ordeal::trace(std::string_view what)
{
    if (!isTracing_)
        return;
    std::string screens;
    for (const Layer* layer : driver_.findAll<Layer>())
        screens += dynamic_cast<const Menu*>(layer) ? "" : ' ' + drive::classNameOf(layer);
    std::fprintf(stderr, "%d: %s;%s\n", inputs_, std::string(what).c_str(), screens.c_str());
}

std::string Ordeal::summary() const
{
    std::string line =
        format("inputs %d wins %d walks %d longest %d screens", inputs_, wins_, walksHome_, longestWalk_);
    for (const std::string& screen : monkey_.getScreensSeen())
        line += ' ' + screen;
    return line;
}
