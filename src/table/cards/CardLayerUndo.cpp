#include "table/cards/CardLayer.h"

#include "table/cards/shows/MagicWand.h"

#include <ranges>

namespace {

constexpr float kUndoStagger = 0.05f;
constexpr float kPauseAfterWandUndo = 0.2f;

}  // namespace

void CardLayer::regertMoveCardToOtherStack(RegretStackData* entry)
{
    if (!entry || entry != gameData_->getLastRegertCardStack() || isLock_)
        return;
    isRegertAction_ = true;
    stopAutoHints();
    layerIsLock();

    // Off the list at once: a card that returns to a foundation may set off an auto-move, with an entry of its own.
    const RefPtr<RegretStackData> replayed = entry;
    gameData_->removeRegertLastCardStack();
    runAfter(replayBackwards(*replayed), [this] { regertMoveCardToOtherStackDone(); });
    updateDeckCardNum(true);
}

float CardLayer::replayBackwards(const RegretStackData& entry)
{
    // An entry may come from a damaged save.
    const auto namesCard = [this](const RegretData* record) { return getCardSpriteForIndex(record->getCardIndex()); };
    if (entry.isEmpty() || !gameData_->getCardStackData(entry.getRegretStackIndex()) ||
        !std::ranges::all_of(entry.getRegretsArray(), namesCard))
        return 0;

    if (entry.getDidUsedMagicStick())
        return regretMagicStick(entry);
    if (entry.isDeckStack())
        return regretDraw(entry);
    const bool isRecycle = entry.isDiscardStack() && entry.getFirstRegretCard()->getToStackIndex() == kCardStackDeck;
    return isRecycle ? regretRecycle(entry) : regretNormal(entry);
}

/// Hides the card that the move uncovered, then brings the run back from its bottom card up.
float CardLayer::regretNormal(const RegretStackData& entry)
{
    const CardStackIndex origin = entry.getRegretStackIndex();
    RefVector<RegretData> records = entry.getRegretsArray();
    if (!records.back()->getIsFaceUp())
        std::ranges::rotate(records, records.end() - 1);

    float wait = 0;
    float seconds = 0;
    for (const RegretData* record : records) {
        CardSprite* sprite = getCardSpriteForIndex(record->getCardIndex());
        CardData* card = sprite->getCardData();
        const CardStackIndex from = card->getCardStackIndex();
        if (record->getIsFaceUp()) {
            gameData_->movedCardToOtherStack(card, from, origin);
            seconds = sprite->moveToTargetStack(wait, layout_.getRestingPos(*card));
        } else {
            sprite->showRegertCardRollingAction();
        }
        reportMove(nullptr, from, origin, layout_.getRestingPos(*card), seconds, card->getCardSuitType(),
                   record == records.front());
        wait += kUndoStagger;
    }
    refreshAllCardPos(origin);
    return seconds + wait;
}

/// Rolls the drawn cards back into the stock, newest first.
float CardLayer::regretDraw(const RegretStackData& entry)
{
    const Point stock = layout_.getPosForIndex_Deck();
    float wait = 0;
    float seconds = 0;
    for (const RegretData* record : entry.getRegretsArray() | std::views::reverse) {
        CardSprite* sprite = getCardSpriteForIndex(record->getCardIndex());
        gameData_->movedCardToOtherStack(sprite->getCardData(), sprite->getCardStackIndex(), kCardStackDeck);
        seconds = sprite->showDiscardToDeckRollingAction(wait, stock, false);
        wait += kUndoStagger;
    }
    refreshAllCardPos(kCardStackDiscard);
    reportMove(nullptr, kCardStackDiscard, kCardStackDeck, stock, seconds,
               entry.getFirstRegretCard()->getCardSuitTypes(), true);
    return seconds + wait;
}

/// Spreads the whole stock out as the waste again, all at once.
float CardLayer::regretRecycle(const RegretStackData& entry)
{
    float seconds = 0;
    for (const RegretData* record : entry.getRegretsArray() | std::views::reverse) {
        CardSprite* sprite = getCardSpriteForIndex(record->getCardIndex());
        gameData_->movedCardToOtherStack(sprite->getCardData(), sprite->getCardStackIndex(), kCardStackDiscard);
        const Point place = layout_.getPosForIndex_Discard(record->getRankIndex());
        seconds = sprite->showFastCardRollingAction(place, layout_.isLeftHanded(), 0);
        reportMove(nullptr, kCardStackDeck, kCardStackDiscard, place, seconds, record->getCardSuitTypes(),
                   record == entry.getLastRegretCard());
    }
    return seconds;
}

/// Tucks the wand's card back in where it lay, and takes its points back. The wand stays spent.
float CardLayer::regretMagicStick(const RegretStackData& entry)
{
    const RegretData* record = entry.getFirstRegretCard();
    CardSprite* sprite = getCardSpriteForIndex(record->getCardIndex());
    CardData* card = sprite->getCardData();
    const CardStackIndex from = card->getCardStackIndex();
    const CardStackIndex origin = entry.getRegretStackIndex();
    CardStackData* pile = gameData_->getCardStackData(origin);

    if (CardData* uncovered = pile->getLastCard(); uncovered && record->getIsBackSLCard()) {
        uncovered->setIsFaceUp(false);
        getCardSprite(uncovered)->showCardBackRollingAction();
    }
    gameData_->getCardStackData(from)->removeCard(card);
    card->setIsFaceUp(record->getIsFaceUp());
    pile->addCard(card, std::clamp(record->getRankIndex(), 0, pile->getCardsCount()));

    const Point place = layout_.getRestingPos(*card);
    const float seconds = origin == kCardStackDeck ? sprite->showDiscardToDeckRollingAction(0, place, true)
                                                   : sprite->regretMoveToTargetStackOfMagic(place);
    refreshAllCardPos(origin);
    addCardTurnScore(place, wand_->getMoveScore(from, origin), 0);
    return seconds + kPauseAfterWandUndo;
}

void CardLayer::regertMoveCardToOtherStackDone()
{
    isRegertAction_ = false;
    gameData_->clearAllHintsData();
    if (!gameData_->checkCanAutoWin())
        hiddenAutonWinItem();
    if (isFinishing())
        return;
    startAutoHints();
    layerIsUnlock();
}
