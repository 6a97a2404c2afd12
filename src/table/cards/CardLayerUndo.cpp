#include "table/cards/CardLayer.h"

#include "table/cards/shows/MagicWand.h"

#include <numeric>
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
    std::vector<CardStackIndex> from;
    for (const RegretData* record : entry.getRegretsArray()) {
        if (const CardSprite* sprite = getCardSpriteForIndex(record->getCardIndex()))
            from.push_back(sprite->getCardStackIndex());
    }
    const CardStackData* origin = gameData_->getCardStackData(entry.getRegretStackIndex());
    const RegretData* wandCard = entry.getDidUsedMagicStick() ? entry.getFirstRegretCard() : nullptr;
    CardData* covered = wandCard && wandCard->getIsBackSLCard() && origin ? origin->getLastCard() : nullptr;

    if (std::ssize(from) != entry.getRegretsCount() || !gameData_->takeBack(entry)) {
        // An entry that does not fit the table would misplace cards, and every older one was made on a table that
        // this one no longer leads back to. Reading a save drops such entries; this is the last guard.
        gameData_->clearAllRegertCardStackData();
        return 0;
    }
    if (wandCard)
        return regretMagicStick(entry, from.front(), covered);
    if (entry.isDeckStack())
        return regretDraw(entry);
    return entry.isRecycle() ? regretRecycle(entry) : regretNormal(entry, from);
}

/// Hides the card that the move uncovered, then brings the run back from its bottom card up.
float CardLayer::regretNormal(const RegretStackData& entry, const std::vector<CardStackIndex>& from)
{
    const CardStackIndex origin = entry.getRegretStackIndex();
    const RefVector<RegretData>& records = entry.getRegretsArray();
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    if (!records.back()->getIsFaceUp())
        std::ranges::rotate(order, order.end() - 1);

    float wait = 0;
    float seconds = 0;
    for (const std::size_t each : order) {
        const RegretData* record = records[each];
        CardSprite* sprite = getCardSpriteForIndex(record->getCardIndex());
        const CardData& card = *sprite->getCardData();
        if (record->getIsFaceUp())
            seconds = sprite->moveToTargetStack(wait, layout_.getRestingPos(card));
        else
            sprite->showRegertCardRollingAction();
        reportMove(nullptr, from[each], origin, layout_.getRestingPos(card), seconds, card.getCardSuitType(),
                   each == order.front());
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
        seconds = getCardSpriteForIndex(record->getCardIndex())->showDiscardToDeckRollingAction(wait, stock, false);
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
        const Point place = layout_.getPosForIndex_Discard(record->getRankIndex());
        seconds = sprite->showFastCardRollingAction(place, layout_.isLeftHanded(), 0);
        reportMove(nullptr, kCardStackDeck, kCardStackDiscard, place, seconds, record->getCardSuitTypes(),
                   record == entry.getLastRegretCard());
    }
    return seconds;
}

/// Tucks the wand's card back in where it lay, and takes its points back. The wand stays spent.
float CardLayer::regretMagicStick(const RegretStackData& entry, CardStackIndex from, CardData* covered)
{
    CardSprite* sprite = getCardSpriteForIndex(entry.getFirstRegretCard()->getCardIndex());
    const CardStackIndex origin = entry.getRegretStackIndex();
    if (covered)
        getCardSprite(covered)->showCardBackRollingAction();

    const Point place = layout_.getRestingPos(*sprite->getCardData());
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
