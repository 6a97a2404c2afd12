// The play screen's side of the magic wand: it finds up to two moves, and the table shows them.

#include "common_ui/Effects.h"
#include "platform/Notifications.h"
#include "platform/QVFirebaseHelper.h"
#include "profile/DataSource.h"
#include "table/GameLayer.h"
#include "table/cards/CardLayer.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

constexpr float kFirstCardWait = 1;
constexpr float kSecondCardStart = 1.5f;
constexpr float kSecondCardWait = 1.5f;
constexpr float kLastWave = 1.46f;
constexpr int kWandZOrder = 3;

// A negative count spends wands. The notification lets whatever displays the number refresh.
void addWands(int count)
{
    gameUser()->addPropNumber(kPropMagicStick, count);
    notifications().post(kGoldDidChanged);
}

}  // namespace

void GameLayer::cardLayerDelegate_usePropMagicStick()
{
    // The wand is paid for only after it has found a move, so a fruitless use costs nothing.
    if (useWand())
        addWands(-1);
}

// The opposite order to cardLayerDelegate_usePropMagicStick(): this wand is already paid for, so
// one is given back if it finds no move.
void GameLayer::useSpentWand()
{
    if (!useWand())
        addWands(1);
}

void GameLayer::useWandSoon(std::function<void()> use)
{
    // Set at once, so that the table counts as under the wand during the wait too. waveWand()
    // clears it again if there is no move to show.
    cardLayer_->setIsUseMagic(true);
    dealSteps_->runAfter(gameUser()->getIsNewMagicStick() ? 0.4f : 0.2f, std::move(use));
}

bool GameLayer::useWand()
{
    return gameUser()->getIsNewMagicStick() ? newUsePropMagicStick() : usePropMagicStick();
}

bool GameLayer::newUsePropMagicStick()
{
    return waveWand(&GameLayer::usePropMagicStickTwoCard, "MagicStick_Use_New");
}

bool GameLayer::usePropMagicStick()
{
    return waveWand(&GameLayer::usePropMagicStickTwoCard1, "MagicStick_Use_Old");
}

// Both styles share this frame: clear the old picks, find the first move, lock the table, then
// hand over to the style. True means a wand was really used, and the callers settle the wand count
// by it.
bool GameLayer::waveWand(void (GameLayer::*style)(RegretData*), std::string_view styleName)
{
    if (winRecorded_)
        return false;
    gameData_->setMagicStickCardIndex(-1);
    gameData_->setMagicStickTwoCardIndex(-1);
    gameData_->setFirstMagicStickCardStackIndex(kCardStackNone);
    RegretData* first = findWandMove();
    // Nothing has been locked by this call yet, but useWandSoon() may have set the flag and a
    // dialog answer may have locked the table, so both are undone.
    if (!first) {
        cardLayer_->setIsUseMagic(false);
        cardLayer_->layerIsUnlock();
        return false;
    }
    if (gameUser()->getLevelDifficultyTest() && gameData_->getDiffTestCurHadDeadEnd())
        gameData_->setDiffTestCurUsedWand(true);

    cardLayer_->layerIsLock();
    cardLayer_->stopAutoHints();
    cardLayer_->setIsUseMagic(true);
    (this->*style)(first);
    // The style has just taken at least one card out of its place, so the stored hints are out of
    // date.
    gameData_->clearAllHintsData();
    startClocks();
    QVFirebaseHelper::firebaseEvents("UseMagicStick", styleName);
    return true;
}

// Tries the sources in order of preference. The two next-step searches are made only when no
// ordinary move is left, and the face-up search is the last resort either way. Null means the wand
// has nothing to do.
RegretData* GameLayer::findWandMove()
{
    RegretData* move = gameData_->checkCanMoveNotUpCardData();
    if (!move && gameData_->checkNoMoreMoves()) {
        move = gameData_->checkCanMoveToSuitCardNextStep();
        if (!move)
            move = gameData_->checkCanMoveToTabelCardNextStep();
    }
    return move ? move : gameData_->checkCanFaceUpCardData();
}

/// The showcase style: the cards wait in the middle for a tap, with which the table ends the use itself.
void GameLayer::usePropMagicStickTwoCard(RegretData* first)
{
    cardLayer_->NewUsePropMagicStick(first, first->getToStackIndex(), kFirstCardWait);
    gameData_->setMagicStickCardIndex(first->getCardIndex());
    // Searched only after the first card has been handed to the table and its index noted, so that
    // the second pick follows from the first. The RefPtr keeps it alive until the delayed call
    // uses it.
    const RefPtr<RegretData> second = findWandMove();
    const float flight = flyWand(first, second);
    showAddChipAction(cardLayer_->getCardSpriteForIndex(first->getCardIndex()), kFirstCardWait);
    if (!second)
        return cardLayer_->noTwoCard();

    gameData_->setMagicStickTwoCardIndex(second->getCardIndex());
    showAddChipAction(cardLayer_->getCardSpriteForIndex(second->getCardIndex()), flight + 1);
    dealSteps_->runAfter(kSecondCardStart, [this, second] {
        cardLayer_->NewUsePropMagicStick1(second, second->getToStackIndex(), kSecondCardWait);
    });
}

/// The plain style: the cards fly straight to their places.
void GameLayer::usePropMagicStickTwoCard1(RegretData* first)
{
    const float firstCard = cardLayer_->usePropMagicStick(first, first->getToStackIndex(), kFirstCardWait);
    const RefPtr<RegretData> second = findWandMove();
    const float longest = std::max(firstCard, flyWand(first, second));
    showAddChipAction(cardLayer_->getCardSpriteForIndex(first->getCardIndex()), kFirstCardWait);

    // The lock must be off and the flag cleared before the table checks whether the game is over,
    // as the wand's cards may have finished the deal.
    const auto finish = [this] {
        cardLayer_->setIsUseMagic(false);
        cardLayer_->layerIsUnlock();
        cardLayer_->checkGameOver();
    };
    if (!second) {
        cardLayer_->noTwoCard();
        dealSteps_->runAfter(longest, finish);
        return;
    }
    dealSteps_->runAfter(kSecondCardStart, [=, this] {
        const float secondCard = cardLayer_->usePropMagicStick(second, second->getToStackIndex(), kSecondCardWait);
        // This runs 1.5 seconds in, so that much is taken off the longest wait. With a longest
        // wait of 3 seconds and a second card that needs 1, the finish comes 1.5 seconds from
        // here, 3 in all.
        dealSteps_->runAfter(std::max(secondCard, longest - kSecondCardStart), finish);
    });
}

/// Returns the seconds for which the table waits for the wand.
float GameLayer::flyWand(const RegretData* first, const RegretData* second)
{
    constexpr float kPointsPerSecond = 800;
    cardLayer_->magicItemAction();
    const Point button = cardLayer_->getMagicItemPos();
    Skeleton* wand = addChildAt(playedEffect(kGameAnimationMagicStick, second ? "active" : "active2", 0.45f),
                                button + resPoint({-80, 25}), kWandZOrder);
    // Without the animation the cards still move, and the table waits as long as one last wave.
    if (!wand)
        return kLastWave;
    wand->setOpacity(128);

    const Point firstCard = cardLayer_->getPosForCardData(first->getCardIndex());
    // Speed sets the time, but the move itself is capped. A card 400 points away takes 0.5 seconds
    // for everything; at 800 the wand arrives after 0.5 while it grows and fades in for 1.
    const float rise = button.distanceTo(firstCard) / kPointsPerSecond;
    Action* toFirst = spawn(sineOut(moveTo(std::min(rise, 0.5f), firstCard)), scaleTo(rise, 1), fadeIn(rise));
    Action* toSecond = second
                           ? sequence(delay(0.8f), moveTo(0.5f, cardLayer_->getPosForCardData(second->getCardIndex())),
                                      call([wand] { wand->play("active2"); }))
                           : nullptr;
    const Action* flight = wand->runAction(sequence(toFirst, toSecond, delay(kLastWave), removeSelf()));
    // With two cards this is the whole flight: a rise of 0.5 gives 0.5 + 0.8 + 0.5 + 1.46 = 3.26
    // seconds. With one card only the way to it counts, and the last wave plays on by itself.
    return (second ? flight : toFirst)->getDuration();
}
