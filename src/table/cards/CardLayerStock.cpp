/*
 * Plays a tap on the stock: it turns cards onto the waste, or brings the whole waste back once the
 * stock is empty. deckItemAction locks the table, then turnStock or recycleWaste moves the cards
 * in the model, starts their animations and files them as one undo entry. When the animation time
 * is over, deckActionDone sets the counter and lets checkGameOver decide whether the table opens
 * again.
 */
#include "table/cards/CardLayer.h"

#include "profile/DataSource.h"
#include "table/cards/bar/TableOffers.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

/// The waste's top card leaves first, then the second, then all the rest.
constexpr float kRecycleStagger = 0.07f;
constexpr int kStaggeredCards = 2;
constexpr float kRecycleLanding = 0.15f;
constexpr int kCardsInFan = 3;

}  // namespace

void CardLayer::updateDeckCardNum(bool stock)
{
    const int count = gameData_->getCardStackData(stock ? kCardStackDeck : kCardStackDiscard)->getCardsCount();
    deckCountLabel_->setVisible(count > 0);
    deckCountLabel_->setString(std::to_string(count));
}

void CardLayer::deckItemAction()
{
    if (isBusy() || !isVisible())
        return;
    stopAutoHints();
    if (gameData_->getGameStatus() == kGameStatusAutoFinish)
        return;

    layerIsLock();
    CardSprite* wasteTop = getCardSprite(gameData_->getDiscardStackLastCard());
    if (wasteTop)
        wasteTop->hiddenTipSprite();
    // With stock and waste both empty nothing is moved and no deckActionDone will follow, so the
    // lock must be lifted right here.
    if (!gameData_->getIsEmpty_DeckStack())
        turnStock();
    else if (wasteTop)
        recycleWaste();
    else
        layerIsUnlock();
}

void CardLayer::turnStock()
{
    offers_->startAwardBox();
    if (gameUser()->checkCanShowAwardBox())
        offers_->showAwardBox();

    const int fullTurn = cardsPerTurn(gameData_->getCardType());
    const int inStock = gameData_->getDeckStackRemainNum();
    if (inStock <= fullTurn)
        gameData_->setClickNum(kClicksBeforeDeadEndDialog);

    // Must be read before the loop puts new cards on the waste. It marks the old top card, which
    // has to slide aside in the fan afterwards.
    const int formerTop = gameData_->getCardStackData(kCardStackDiscard)->getLastCardIndexInArray();
    RegretStackData* entry = RegretStackData::create(kCardStackDeck);
    CardSprite* top = nullptr;
    float seconds = 0;
    // Counts down so that the card turned last, the new top, gets place 0. A full turn of three
    // uses places 2, 1 and 0; with two cards left it is 1 and 0.
    for (int depth = std::min(inStock, fullTurn) - 1; depth >= 0; --depth) {
        CardData* card = gameData_->getDeckStackLastCard();
        // The remaining number less one is the card's own position in the stock, so this has to
        // come before the move.
        entry->addRegretCard(card, kCardStackDiscard, gameData_->getDeckStackRemainNum() - 1);
        gameData_->movedCardToOtherStack(card, kCardStackDeck, kCardStackDiscard);
        top = getCardSprite(card);
        seconds = top->showFastCardRollingAction(layout_.getPosForIndex_Discard(depth), layout_.isLeftHanded(), 0);
    }
    gameData_->addRegertCardStack(entry);
    discardStackMoveLastCard(formerTop);

    // The stock's last one or two cards in draw three are no move, and hold nothing up.
    if (inStock < fullTurn) {
        layerIsUnlock();
    } else {
        isDeckAction_ = true;
        reportMove(nullptr, kCardStackNone, kCardStackNone, {}, 0, top->getCardData()->getCardSuitType(), true);
        runAfter(seconds, [this, top] { checkCardMoveTip(top); });
    }
    runAfter(seconds, [this] { deckActionDone(); });
}

void CardLayer::recycleWaste()
{
    isDeckAction_ = true;
    offers_->startAwardBox();
    // Must run before the cards move: the waste still holds them, and its count is what the stock
    // is about to have.
    updateDeckCardNum(false);
    reportMove(nullptr, kCardStackNone, kCardStackNone, {}, 0, {}, true);
    runAfter(goBackAllDiscardStackCrads(), [this] { deckActionDone(); });
}

float CardLayer::goBackAllDiscardStackCrads()
{
    RegretStackData* entry = RegretStackData::create(kCardStackDiscard);
    int depth = 0;
    // Taking the last card each time ends the loop with an empty waste. The depth saved in the
    // entry is the card's distance from the old top, which the undo uses as its place in the fan.
    for (; CardData* card = gameData_->getDiscardStackLastCard(); ++depth) {
        entry->addRegretCard(card, kCardStackDeck, depth);
        gameData_->movedCardToOtherStack(card, kCardStackDiscard, kCardStackDeck);
        getCardSprite(card)->showDiscardToDeckRollingAction(std::min(depth, kStaggeredCards) * kRecycleStagger,
                                                            layout_.getPosForIndex_Deck(), false);
    }
    gameData_->addRegertCardStack(entry);
    // Five cards start after 0, 0.07, 0.14, 0.14 and 0.14 seconds, and the result is 0.14 + 0.15 =
    // 0.29.
    return std::min(depth, kStaggeredCards) * kRecycleStagger + kRecycleLanding;
}

/// Slides the waste's card at that position, and the two under it, to where the fan now has them.
void CardLayer::discardStackMoveLastCard(int formerTop)
{
    for (int depth = 0; depth < kCardsInFan; ++depth)
        refreshCardPosForIndex(*gameData_->getCardStackData(kCardStackDiscard), formerTop - depth);
}

void CardLayer::deckActionDone()
{
    // The flag drops before checkGameOver, which may open the table to the next action.
    isDeckAction_ = false;
    updateDeckCardNum(true);
    checkGameOver();
}
