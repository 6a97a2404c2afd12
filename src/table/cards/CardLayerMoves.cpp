#include "table/cards/CardLayer.h"

#include "table/cards/bar/BottomBar.h"
#include "table/cards/shows/WinAnimation.h"
#include "table/cards/sprites/ScoreFigure.h"

namespace {

constexpr float kRunStagger = 0.02f;
constexpr float kTurnHalf = 0.1f;
/// The table answers again just before the cards have landed.
constexpr float kLockedShare = 0.9f;

}  // namespace

/// Moves the card with all that lies on it, as one undo entry.
float CardLayer::moveCardToOtherStack(CardData* card, CardStackIndex target)
{
    const CardStackIndex from = card->getCardStackIndex();
    const CardStackData* source = gameData_->getCardStackData(from);
    const int position = source->getCardIndexInArray(card);
    RegretStackData* entry = RegretStackData::create(from);

    float wait = 0;
    float seconds = 0;
    for (int moved = 0; CardData* next = source->getCard(position); ++moved, wait += kRunStagger) {
        entry->addRegretCard(next, target, position + moved);
        const Point place = layout_.getLandingPos(target);
        gameData_->movedCardToOtherStack(next, from, target);
        CardSprite* sprite = getCardSprite(next);
        seconds = sprite->moveToTargetStack(wait, place);
        reportMove(sprite, from, target, place, seconds, next->getCardSuitType(), moved == 0);
    }
    if (CardSprite* uncovered = uncoverTopCard(from, target, entry))
        seconds = std::max(seconds, showCardRollingAction(uncovered));
    refreshAllCardPos(from);
    gameData_->addRegertCardStack(entry);
    return kLockedShare * seconds + wait;
}

/// Turns up, in the model, a face-down card that a move has left on top. Returns its sprite, or null.
CardSprite* CardLayer::uncoverTopCard(CardStackIndex source, CardStackIndex target, RegretStackData* entry)
{
    const CardStackData* pile = gameData_->getTableStackData(source);
    CardData* top = pile ? pile->getLastCard() : nullptr;
    if (!top || top->getIsFaceUp())
        return nullptr;
    entry->addRegretCard(top, target, pile->getLastCardIndexInArray());
    top->setIsFaceUp(true);
    return getCardSprite(top);
}

float CardLayer::showCardRollingAction(CardSprite* sprite, bool mayCelebrate)
{
    const bool isLast = mayCelebrate && CheckIsLasfCard(gameData_->getCardStackData(sprite->getCardStackIndex()));
    const float seconds = sprite->showCardRollingAction(kTurnHalf, isLast);
    runAfter(seconds, [this, sprite] { checkCardMoveTip(sprite); });
    return seconds;
}

/// The pile's only card, just turned up, was the last hidden one of the deal.
bool CardLayer::CheckIsLasfCard(const CardStackData* pile) const
{
    return pile->isTableStack() && pile->getCardsCount() == 1 && gameData_->checkCanAutoWin();
}

void CardLayer::checkCardMoveTip(CardSprite* sprite)
{
    if (!sprite || isAutoCard_)
        return;
    for (CardData* card : gameData_->checkCanCardMove(sprite->getCardData())) {
        card->setIsAdd(false);
        getCardSprite(card)->showTipSprite();
    }
}

void CardLayer::reportMove(CardSprite* sprite, CardStackIndex from, CardStackIndex to, Point target, float duration,
                           CardSuitTypes suit, bool first)
{
    if (delegate_)
        delegate_->cardLayerDelegate_movedCards(sprite, from, to, target, duration, suit, 0, first);
    // The delegate scores the move when it lands, which is just before this.
    ++cardsInFlight_;
    runAfter(duration, [this] {
        if (--cardsInFlight_ == 0 && isWinWaiting_)
            startGameSuccessAction();
    });
}

void CardLayer::addCardTurnScore(Point at, int score, float wait)
{
    if (score == 0 || (score < 0 && gameData_->getScore() < 1))
        return;
    gameData_->addScore(score);
    gameData_->addPkScore(score);
    tell(&CardLayerDelegate::cardLayerDelegate_UpdateScoreLabel);
    addChild(risingScoreFigure(score, at, wait), CardSprite::kFlyingZ);
}

// ---- The end of an action

void CardLayer::checkGameOver()
{
    // A touch or a wand that began meanwhile ends with a check of its own.
    if (touchPhase_ != TouchPhase::none || isUseMagic_)
        return;
    if (gameData_->checkWin()) {
        startGameSuccessAction();
    } else if (gameData_->getGameStatus() == kGameStatusAutoFinish) {
        return;
    } else if (gameData_->checkNoMoreMoves()) {
        hiddenAutonWinItem();
        bar_->setNewGameCalling(true);
        tell(&CardLayerDelegate::cardLayerDelegate_DidNoMoreMoves);
    } else {
        startAutoHints();
        bar_->setNewGameCalling(false);
        if (gameData_->checkCanAutoWin())
            showAutoWinItem();
        layerIsUnlock();
    }
}

void CardLayer::startGameSuccessAction()
{
    hiddenAutonWinItem();
    if (isAutoCard_ || win_->hasStarted())
        return;
    // The win is booked with the score as it stands, so the last card's points must be in.
    isWinWaiting_ = cardsInFlight_ > 0;
    if (isWinWaiting_)
        return;

    layerIsLock();
    gameData_->setGameStatus(kGameStatusWinAnimation);
    if (gameData_->getIsPkLevel())
        gameData_->setPkStatus(kGameStatusPkWon);
    win_->start();
}

bool CardLayer::getIsClickSkip() const
{
    return win_->getIsClickSkip();
}

bool CardLayer::getIsCanClickSkip() const
{
    return win_->getIsCanClickSkip();
}

void CardLayer::setIsCanClickSkip(bool on)
{
    win_->setIsCanClickSkip(on);
}
