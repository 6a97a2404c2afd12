/*
 * Moves cards to the foundations without the player dragging them. `cardAutoMove` sends a single
 * card and books `autoMoveDone` under a tag, which then starts the win or offers the auto-complete
 * button. That button leads to `autoWinAction`, which moves everything in the model within one
 * call and only staggers the flights. Both ways change the model first and report each flight
 * through `reportMove`. Before one takes over, it must cancel the tagged end of a move still under
 * way.
 */
#include "table/cards/CardLayer.h"

#include "common_ui/Buttons.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr int kAutoMoveEndTag = 1002;
/// How long a card waits for its flourish as the last hidden one.
constexpr float kFlourishHold = 0.867f;
constexpr float kUncoverDelay = 0.05f;
/// After a card has all but landed, the table waits this long for the next of the chain.
constexpr float kChainPause = 0.27f;

constexpr float kCompleteStagger = 0.13f;
constexpr float kPauseBeforeWin = 0.2f;
// The foundations are not among the sources, so a completed card is not picked up again. The stock
// and the waste come last.
constexpr std::array kCompleteSources{kCardStackTable0, kCardStackTable1, kCardStackTable2,
                                      kCardStackTable3, kCardStackTable4, kCardStackTable5,
                                      kCardStackTable6, kCardStackDeck,   kCardStackDiscard};

}  // namespace

// ---- One card that follows by itself

void CardLayer::cardAutoMove(CardData* card)
{
    // Cancels the end of the previous card in a chain, which would otherwise clear `isAutoCard_`
    // in the middle of this move.
    stopActionsByTag(kAutoMoveEndTag);
    if (!card || !mayAutoMove(*card)) {
        autoMoveDone();
        return;
    }
    isAutoCard_ = true;
    // Stopping and starting sets the idle timer back to its beginning.
    stopAutoHints();
    startAutoHints();
    const float seconds = AutoMoveCardToOtherStack(card, card->getAutoCardStackIndex());
    // The model already has the card on its foundation, so the win is known while the sprite still
    // flies. Only the status changes now; the win itself waits for `autoMoveDone`.
    if (gameData_->checkWin()) {
        gameData_->setGameStatus(kGameStatusAutoFinish);
        hiddenAutonWinItem();
    } else if (gameData_->checkCanAutoWin()) {
        showAutoWinItem();
    }
    runAfter(
        seconds, [this] { autoMoveDone(); }, kAutoMoveEndTag);
}

/// The card was chosen a moment ago, and the player may have been quicker.
bool CardLayer::mayAutoMove(const CardData& card) const
{
    const CardStackData* source = gameData_->getCardStackData(card.getCardStackIndex());
    // The card must still be the face-up top of its pile and fit its foundation, with no cards
    // held by the player and no wand in use.
    return gameData_->getPkStatus() == kGameStatusNone && !isHoldingCards() && !isUseMagic_ && source &&
           source->getLastCard() == &card && card.getIsFaceUp() &&
           gameData_->canMoveToSuitStack(&card, card.getAutoCardStackIndex());
}

float CardLayer::AutoMoveCardToOtherStack(CardData* card, CardStackIndex target)
{
    const CardStackIndex from = card->getCardStackIndex();
    RegretStackData* entry = RegretStackData::create(from);
    // The card's index must be read before the model moves it, as it is its place in the old pile:
    // the top of five cards is recorded as 4.
    entry->addRegretCard(card, target, gameData_->getCardStackData(from)->getCardIndexInArray(card));
    const Point place = layout_.getLandingPos(target);
    gameData_->movedCardToOtherStack(card, from, target);

    CardSprite* sprite = getCardSprite(card);
    const float seconds = sprite->moveToTargetStack(0, place, true, sprite->getCardTurn() ? kFlourishHold : 0);
    reportMove(sprite, from, target, place, seconds, card->getCardSuitType(), true);

    CardSprite* uncovered = uncoverTopCard(from, target, entry);
    if (uncovered) {
        runAfter(kUncoverDelay, [this, uncovered] {
            // The uncovered card may have been set in motion during the short delay, and is then
            // left alone.
            if (uncovered->isIdle())
                showCardRollingAction(uncovered);
        });
    }
    refreshAllCardPos(from);
    // Added only after `uncoverTopCard` has had the entry in hand.
    gameData_->addRegertCardStack(entry);
    // For a flight of 0.3 s this is 0.27 + 0.27 = 0.54 s, or 0.59 s when a card was uncovered.
    return (uncovered ? kUncoverDelay : 0) + 0.9f * seconds + kChainPause;
}

void CardLayer::autoMoveDone()
{
    isAutoCard_ = false;
    // Asked again here, because this also runs when a card was refused and no move was made.
    if (gameData_->checkWin())
        startGameSuccessAction();
    else if (gameData_->checkCanAutoWin() && !isFinishing())
        showAutoWinItem();
}

// ---- Auto-complete

void CardLayer::showAutoWinItem()
{
    // A button that already shows does not pop again.
    if (showsAutoWinItem())
        return;
    if (!autoWinItem_) {
        // In a ranked deal it stands above the strip.
        const float y = gameData_->getIsPkLevel() ? resNumber(600, 700) : resNumber(330);
        MenuItem* button =
            textButton(kGreenButtonMid, "GameLayer_btn_Autocomplete", 60, [this] { autoWinItemAction(); });
        autoWinItem_ = autoWinMenu_->addChildAt(button, {getContentCenter().x, y});
    }
    autoWinItem_->setVisible(true);
    popAutoWinItem();
}

void CardLayer::popAutoWinItem()
{
    // A pop still running is dropped first, or two sequences would pull at the same scale. Width
    // and height swing in turn by less and less, and settle at 1 after six steps, 0.6 s in all.
    autoWinItem_->stopAllActions();
    autoWinItem_->setScale(0.5f);
    autoWinItem_->runAction(sequence(scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 1, 1.15f), scaleTo(0.1f, 1.05f, 0.95f),
                                     scaleTo(0.1f, 1, 1.05f), scaleTo(0.1f, 1.03f, 0.97f), scaleTo(0.1f, 1)));
}

void CardLayer::hiddenAutonWinItem()
{
    if (autoWinItem_)
        autoWinItem_->setVisible(false);
}

void CardLayer::autoWinItemAction()
{
    // A single automatic move under way is no obstacle, since `autoWinAction` cancels its end.
    if (touchPhase_ != TouchPhase::none || isRegertAction_ || isUseMagic_ || isFinishing())
        return;
    tell(&CardLayerDelegate::cardLayerDelegate_stopUpdateTime);
    layerIsLock();
    gameData_->setGameStatus(kGameStatusAutoFinish);
    autoWinAction();
}

void CardLayer::autoWinAction()
{
    stopAutoHints();
    hiddenAutonWinItem();
    deckCountLabel_->setVisible(false);
    // Without this the pending `autoMoveDone` would find the deal won and start the win a second
    // time.
    stopActionsByTag(kAutoMoveEndTag);
    isAutoCard_ = false;
    // These moves leave no undo entries, so the older ones no longer fit the piles.
    gameData_->clearAllRegertCardStackData();

    float wait = 0;
    // Each pass clears `moved` and goes on only if a card went up. With hearts built to 5, the 7
    // on a tableau pile and the 6 in the waste, the first pass takes the 6, as the tableau was
    // asked before it, and the next pass takes the 7.
    for (bool moved = true; std::exchange(moved, false);) {
        for (const CardStackIndex foundation : kSuitStacks) {
            for (const CardStackIndex source : kCompleteSources) {
                if (CardData* card = findCardToComplete(source, foundation)) {
                    completeCard(card, foundation, wait);
                    wait += kCompleteStagger;
                    moved = true;
                }
            }
        }
    }
    // `wait` is one stagger past the last start. With ten cards the last sets out at 1.17 s,
    // `wait` is 1.3, and the win begins at 1.5 s.
    runAfter(wait + kPauseBeforeWin, [this] { startGameSuccessAction(); });
}

/// A tableau pile gives its top card; the stock and the waste give any.
CardData* CardLayer::findCardToComplete(CardStackIndex source, CardStackIndex foundation) const
{
    const CardStackData* pile = gameData_->getCardStackData(source);
    for (CardData* card : pile->getCardsArray()) {
        // The search runs from the bottom up and gives the first card that fits, even from the
        // middle of the stock or the waste.
        if ((!pile->isTableStack() || card == pile->getLastCard()) && gameData_->canMoveToSuitStack(card, foundation))
            return card;
    }
    return nullptr;
}

void CardLayer::completeCard(CardData* card, CardStackIndex foundation, float wait)
{
    // Read before the move, which changes the card's pile.
    const CardStackIndex source = card->getCardStackIndex();
    const Point place = layout_.getSlotPos(foundation);
    gameData_->movedCardToOtherStack(card, source, foundation);
    // A card from the stock may still lie face down; it is turned in the model before its sprite
    // sets out.
    card->setIsFaceUp(true);
    CardSprite* sprite = getCardSprite(card);
    reportMove(sprite, source, foundation, place, sprite->moveToTargetStack(wait, place), card->getCardSuitType(),
               true);
}
