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

}  // namespace

void GameLayer::cardLayerDelegate_usePropMagicStick()
{
    if (!usePropMagicStick())
        return;
    gameUser()->addPropNumber(kPropMagicStick, -1);
    notifications().post(kGoldDidChanged);
}

void GameLayer::useWandSoon()
{
    cardLayer_->setIsUseMagic(true);
    dealSteps_->runAfter(gameUser()->getIsNewMagicStick() ? 0.4f : 0.2f, [this] { usePropMagicStick(); });
}

bool GameLayer::usePropMagicStick()
{
    if (winRecorded_)
        return false;
    gameData_->setMagicStickCardIndex(-1);
    gameData_->setMagicStickTwoCardIndex(-1);
    gameData_->setFirstMagicStickCardStackIndex(kCardStackNone);
    RegretData* first = findWandMove();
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
    const bool showcase = gameUser()->getIsNewMagicStick();
    if (showcase)
        usePropMagicStickTwoCard(first);
    else
        usePropMagicStickTwoCard1(first);
    gameData_->clearAllHintsData();
    startClocks();
    QVFirebaseHelper::firebaseEvents("UseMagicStick", showcase ? "MagicStick_Use_New" : "MagicStick_Use_Old");
    return true;
}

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
        dealSteps_->runAfter(std::max(secondCard, longest - kSecondCardStart), finish);
    });
}

float GameLayer::flyWand(const RegretData* first, const RegretData* second)
{
    constexpr float kPointsPerSecond = 800;
    cardLayer_->magicItemAction();
    const Point button = cardLayer_->getMagicItemPos();
    Skeleton* wand = addChildAt(playedEffect(kGameAnimationMagicStick, second ? "active" : "active2", 0.45f),
                                button + resPoint({-80, 25}), 3);
    if (!wand)
        return kLastWave;
    wand->setOpacity(128);

    const Point firstCard = cardLayer_->getPosForCardData(first->getCardIndex());
    const float rise = button.distanceTo(firstCard) / kPointsPerSecond;
    Action* toFirst = spawn(sineOut(moveTo(std::min(rise, 0.5f), firstCard)), scaleTo(rise, 1), fadeIn(rise));
    Action* toSecond = second ? sequence(delay(0.8f), moveTo(0.5f, cardLayer_->getPosForCardData(second->getCardIndex())),
                                         call([wand] { wand->play("active2"); }))
                              : nullptr;
    return wand->runAction(sequence(toFirst, toSecond, delay(kLastWave), removeSelf()))->getDuration();
}
