#include "model/GameData.h"

#include <ranges>

namespace {

/// The card that the record names lies at that position of the pile.
bool liesAt(const CardStackData& pile, int position, const RegretData& record)
{
    const CardData* card = pile.getCard(position);
    return card && card->getCardIndex() == record.getCardIndex();
}

/// Takes the card at that position out of one pile and puts it into another, at the given position.
CardData* carry(CardStackData& from, int position, CardStackData& to, int landing)
{
    const RefPtr<CardData> card = from.getCard(position);
    from.removeCardForIndex(position);
    to.addCard(card, landing);
    return card;
}

}  // namespace

bool GameData::isPlayable(CardStackIndex index) const
{
    const CardStackData* stack = getCardStackData(index);
    if (!stack)
        return false;
    const RefVector<CardData>& cards = stack->getCardsArray();
    const auto isFaceUp = [](const CardData* card) { return card->getIsFaceUp(); };
    if (index == kCardStackDeck)
        return std::ranges::none_of(cards, isFaceUp);
    if (index == kCardStackDiscard)
        return std::ranges::all_of(cards, isFaceUp);
    if (const SuitStackData* foundation = getSuitStackData(index))
        return foundation->climbsFromAce() && std::ranges::all_of(cards, isFaceUp);

    const int count = stack->getCardsCount();
    const int hidden = stack->getBackCardsCount();
    if (count > 0 && hidden == count)
        return false;
    for (int position = hidden; position < count; ++position) {
        const CardData& card = *cards[position];
        if (!card.getIsFaceUp() || (position > hidden && !card.fitsOn(*cards[position - 1])))
            return false;
    }
    return true;
}

RefPtr<GameData> GameData::copyOfPiles() const
{
    RefPtr<GameData> copy = GameData::create();
    copy->setCardType(cardType_);
    for (int index = 0; index < kCardStackCount; ++index) {
        for (const CardData* card : allCardStackDic_[index]->getCardsArray())
            copy->allCardStackDic_[index]->addCard(card->cloneCardData());
    }
    return copy;
}

void GameData::mendAfterReading()
{
    if (countDifferentCards() != kCardsInPack)
        return;
    mendFaces();
    mendState();
    // Newest first, as undo takes them, on a copy: the first step that does not fit could only misplace cards, and
    // every older one was made on a table that this one no longer leads back to.
    const RefPtr<GameData> trial = copyOfPiles();
    auto oldestKept = allRegretCardStackArray_.end();
    while (oldestKept != allRegretCardStackArray_.begin() && trial->putBack(**std::prev(oldestKept)))
        --oldestKept;
    allRegretCardStackArray_.erase(allRegretCardStackArray_.begin(), oldestKept);
}

/// Play lays a card face up only onto a face-up card that it fits, and turns up the card that a move uncovers. So a
/// column shows the run at its top that is built down in alternate colours, reaching no lower than its lowest card
/// saved face up, and always its top card. The waste and the foundations show their faces, the stock its backs.
void GameData::mendFaces()
{
    for (const CardStackIndex index : kTableStacks) {
        CardStackData& column = pile(index);
        const int top = column.getLastCardIndexInArray();
        const int lowest = std::min(column.getBackCardsCount(), top);
        int foot = top;
        while (foot > lowest && column.getCard(foot)->fitsOn(*column.getCard(foot - 1)))
            --foot;
        for (int position = 0; position <= top; ++position)
            column.getCard(position)->setIsFaceUp(position >= foot);
    }
    for (const CardStackIndex index :
         {kCardStackSuit0, kCardStackSuit1, kCardStackSuit2, kCardStackSuit3, kCardStackDiscard, kCardStackDeck}) {
        for (CardData* card : pile(index).getCardsArray())
            card->setIsFaceUp(index != kCardStackDeck);
    }
}

/// Play writes one of a deal's own states, "not begun" only before the first move, and a won one only over won cards.
/// Where the saved state is none of those, the cards tell: won cards are a win already booked, as a win is booked when
/// it starts, so the deal is over; any others are a deal under way, which the loading scene would otherwise throw away.
void GameData::mendState()
{
    const bool saysWon = gameStatus_ == kGameStatusSuccess || gameStatus_ == kGameStatusWinAnimation;
    const bool saysNotBegun =
        gameStatus_ == kGameStatusNewDeal && (getMoves() > 0 || !allRegretCardStackArray_.empty());
    if (isSavedStatusADealState_ && !saysNotBegun && !(saysWon && !checkWin()))
        return;
    gameStatus_ = checkWin() ? kGameStatusSuccess : kGameStatusPlaying;
}

bool GameData::takeBack(const RegretStackData& step)
{
    // Tried on a copy first, so that a step that does not fit leaves the table as it was.
    return copyOfPiles()->putBack(step) && putBack(step);
}

bool GameData::putBack(const RegretStackData& step)
{
    const CardStackIndex origin = step.getRegretStackIndex();
    const RefVector<RegretData>& records = step.getRegretsArray();
    const auto startsThere = [origin](const RegretData* record) { return record->getOriginStackIndex() == origin; };
    if (records.empty() || !getCardStackData(origin) || !std::ranges::all_of(records, startsThere))
        return false;

    bool fits = false;
    if (step.getDidUsedMagicStick())
        fits = putBackWandCard(step);
    else if (step.isDeckStack())
        fits = putBackDraw(step);
    else if (step.isRecycle())
        fits = putBackRecycle(step);
    else
        fits = putBackMove(step);
    const auto leavesPlayable = [this](const RegretData* record) { return isPlayable(record->getToStackIndex()); };
    return fits && isPlayable(origin) && std::ranges::all_of(records, leavesPlayable);
}

/// The wand's card goes back from the top of its target to where it lay, face up or down as it was. The target may
/// be the pile it came from, when the wand lifted a buried card onto its own column.
bool GameData::putBackWandCard(const RegretStackData& step)
{
    const RegretData& record = *step.getFirstRegretCard();
    CardStackData& origin = pile(step.getRegretStackIndex());
    CardStackData* target = getCardStackData(record.getToStackIndex());
    if (step.getRegretsCount() != 1 || !target || !liesAt(*target, target->getLastCardIndexInArray(), record))
        return false;
    const RefPtr<CardData> card = target->getLastCard();
    target->removeLastCard();
    if (record.getIsBackSLCard()) {
        // The wand took a column's top card and turned up the one under it, which now goes face down again.
        CardData* uncovered = origin.getLastCard();
        if (!origin.isTableStack() || !uncovered || !uncovered->getIsFaceUp() ||
            record.getRankIndex() != origin.getCardsCount())
            return false;
        uncovered->setIsFaceUp(false);
    }
    if (record.getRankIndex() < 0 || record.getRankIndex() > origin.getCardsCount())
        return false;
    card->setIsFaceUp(record.getIsFaceUp());
    origin.addCard(card, record.getRankIndex());
    return true;
}

/// The turned cards go back onto the stock, newest first.
bool GameData::putBackDraw(const RegretStackData& step)
{
    CardStackData& stock = pile(kCardStackDeck);
    CardStackData& waste = pile(kCardStackDiscard);
    // A turn takes a whole turn's cards, or the last that the stock had.
    const int perTurn = cardsPerTurn(cardType_);
    if (step.getRegretsCount() > perTurn || (step.getRegretsCount() < perTurn && !stock.isEmpty()))
        return false;
    const RefVector<RegretData>& records = step.getRegretsArray();
    for (auto each = records.rbegin(); each != records.rend(); ++each) {
        const RegretData* record = *each;
        if (record->getToStackIndex() != kCardStackDiscard || record->getRankIndex() != stock.getCardsCount() ||
            !liesAt(waste, waste.getLastCardIndexInArray(), *record))
            return false;
        carry(waste, waste.getLastCardIndexInArray(), stock, stock.getCardsCount())->setIsFaceUp(false);
    }
    return true;
}

/// The stock is spread out as the waste again. The whole waste went onto an empty stock, its top card first, so the
/// stock holds those cards alone, the waste's top one at its foot.
bool GameData::putBackRecycle(const RegretStackData& step)
{
    CardStackData& stock = pile(kCardStackDeck);
    CardStackData& waste = pile(kCardStackDiscard);
    if (!waste.isEmpty() || stock.getCardsCount() != step.getRegretsCount())
        return false;
    for (int depth = 0; depth < step.getRegretsCount(); ++depth) {
        const RegretData& record = *step.getRegretCard(depth);
        if (record.getToStackIndex() != kCardStackDeck || record.getRankIndex() != depth ||
            !liesAt(stock, depth, record))
            return false;
    }
    while (!stock.isEmpty())
        carry(stock, stock.getLastCardIndexInArray(), waste, waste.getCardsCount())->setIsFaceUp(true);
    return true;
}

/// The card that the move uncovered goes face down again, and the moved cards come back onto it, bottom card first.
bool GameData::putBackMove(const RegretStackData& step)
{
    CardStackData& origin = pile(step.getRegretStackIndex());
    RefVector<RegretData> run = step.getRegretsArray();
    const RefPtr<RegretData> uncovered = run.back()->getIsFaceUp() ? nullptr : run.back();
    if (uncovered)
        run.pop_back();
    if (run.empty())
        return false;
    const CardStackIndex to = run.front()->getToStackIndex();
    CardStackData* target = getCardStackData(to);
    const auto isMovedCard = [to](const RegretData* record) {
        return record->getIsFaceUp() && record->getToStackIndex() == to;
    };
    const bool mayCarry = run.size() == 1 || (origin.isTableStack() && isTableStackIndex(to));
    const int first = target ? target->getCardsCount() - static_cast<int>(run.size()) : -1;
    if (!target || target == &origin || !mayCarry || first < 0 || !std::ranges::all_of(run, isMovedCard))
        return false;

    if (uncovered) {
        CardData* top = origin.getLastCard();
        if (!origin.isTableStack() || uncovered->getRankIndex() != origin.getLastCardIndexInArray() ||
            !liesAt(origin, origin.getLastCardIndexInArray(), *uncovered) || !top->getIsFaceUp())
            return false;
        top->setIsFaceUp(false);
    }
    for (int moved = 0; moved < std::ssize(run); ++moved) {
        const RegretData& record = *run[moved];
        if (!liesAt(*target, first + moved, record) || !target->getCard(first + moved)->getIsFaceUp() ||
            record.getRankIndex() != origin.getCardsCount() + moved)
            return false;
    }
    for (std::size_t moved = 0; moved < run.size(); ++moved)
        carry(*target, first, origin, origin.getCardsCount());
    return true;
}
