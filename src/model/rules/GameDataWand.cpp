/*
 * Picks the card that the magic wand lifts and the pile it goes to. The methods that return
 * RegretData only propose a move and return null when they find none; no card is moved here. Some
 * look for a card that opens up a further move, while checkCanMoveNotUpCardData() picks columns at
 * random. That one stores its target in firstMagicStickCardStackIndex_, which steers the next pick
 * elsewhere, and magicStickCardIndex_ names a card to be passed over.
 */
#include "model/GameData.h"

#include "model/rules/StockReach.h"
#include "toolkit/core/QVRandomHelper.h"

namespace {

constexpr std::array kWandSources{kCardStackTable0, kCardStackTable1, kCardStackTable2,
                                  kCardStackTable3, kCardStackTable4, kCardStackTable5,
                                  kCardStackTable6, kCardStackDeck,   kCardStackDiscard};
constexpr int kMostDraws = 50;
/// The wand leaves the top of the waste's fan alone.
constexpr int kWasteCardsSpared = 2;

using Piles = std::vector<CardStackIndex>;

// The list must not be empty, as there would be no element to point at.
Piles::iterator drawFrom(Piles& piles)
{
    return piles.begin() + QVRandomHelper::randomIntBetween(0, static_cast<int>(piles.size()));
}

}  // namespace

/// Taking any other card out of a pile would break its run.
bool GameData::isWandCandidate(const CardData& card) const
{
    return card.getCardIndex() != magicStickCardIndex_ &&
           (!card.getIsFaceUp() || pile(card.getCardStackIndex()).isLastCard(&card));
}

RegretData* GameData::proposeWandMove(const CardData* card, CardStackIndex target) const
{
    return RegretData::create(card, target, pile(card->getCardStackIndex()).getCardIndexInArray(card), true);
}

RegretData* GameData::checkCanFaceUpCardData() const
{
    // On a tie the first one wins: with 3, 0, 2 and 0 cards it is the second foundation. Only a
    // card that fits this one pile is looked for.
    const CardStackIndex emptiest =
        std::ranges::min(kSuitStacks, {}, [this](CardStackIndex index) { return pile(index).getCardsCount(); });
    for (const CardStackIndex source : kWandSources) {
        for (const CardData* card : pile(source).getCardsArray()) {
            // The stock and the waste hold no runs, so a card may be lifted from anywhere in them.
            const bool mayLift =
                isTableStackIndex(source) ? isWandCandidate(*card) : card->getCardIndex() != magicStickCardIndex_;
            if (mayLift && canMoveToSuitStack(card, emptiest))
                return proposeWandMove(card, emptiest);
        }
    }
    return nullptr;
}

// Wants a card that fits a foundation now and whose follower is already the top of a column or
// within reach in the stock or waste, so that a second card can go up after it.
RegretData* GameData::checkCanMoveToSuitCardNextStep() const
{
    for (const CardStackIndex foundation : kSuitStacks) {
        for (const CardStackIndex source : kWandSources) {
            for (const CardData* card : pile(source).getCardsArray()) {
                if (isWandCandidate(*card) && canMoveToSuitStack(card, foundation) &&
                    checkCanMoveToSuitCard(card, foundation))
                    return proposeWandMove(card, foundation);
            }
        }
    }
    return nullptr;
}

RegretData* GameData::checkCanMoveToTabelCardNextStep() const
{
    for (const CardStackIndex source : kWandSources) {
        const bool fromTable = isTableStackIndex(source);
        for (const CardData* card : pile(source).getCardsArray()) {
            const CardStackIndex target = canMoveToTalbleStack(card);
            if ((!fromTable || isWandCandidate(*card)) && checkCanMoveToTabelCard(card, target, fromTable))
                return proposeWandMove(card, target);
        }
    }
    return nullptr;
}

bool GameData::checkCanMoveToTabelCard(const CardData* card, CardStackIndex target, bool fromTable) const
{
    if (!card || target == kCardStackNone)
        return false;
    // Looks for a column whose whole face-up run could move onto the card, which would turn up a
    // hidden card. The target is left out, since the card itself will lie there.
    for (const CardStackIndex index : kTableStacks) {
        const CardData* run = pile(index).getFirstFaceUpCard();
        if (index != target && run && !pile(index).isAllFaceUp() && run->fitsOn(*card))
            return true;
    }
    if (fromTable)
        return std::ranges::any_of(reachableCards(*this), [&](const CardData* next) { return next->fitsOn(*card); });
    if (cardType_ == kCardPatternDrawThree) {
        return std::ranges::any_of(shownAfterRecycling(*this, card), [&](const CardData* shown) {
            return checkCardCanMoveToTabelAndSuit(shown, target, card);
        });
    }
    return std::ranges::any_of(reachableCards(*this), [&](const CardData* other) { return card->fitsOn(*other); });
}

bool GameData::checkCardCanMoveToTabelAndSuit(const CardData* card, CardStackIndex target, const CardData* placed) const
{
    if (!card)
        return true;
    // The target column is not asked, because placed would be its top card by then; card is
    // compared with placed instead.
    const bool fitsElsewhere = std::ranges::any_of(
        kTableStacks, [&](CardStackIndex index) { return index != target && canMoveToTableStack(card, index); });
    return !fitsElsewhere && checkCanMoveToSuit(card) == kCardStackNone && !(placed && card->fitsOn(*placed));
}

RegretData* GameData::checkCanMoveNotUpCardData()
{
    RegretData* proposal = liftHiddenTableCard();
    if (!proposal)
        proposal = liftHiddenStockCard();
    // Without a proposal the last target stays remembered.
    if (proposal)
        firstMagicStickCardStackIndex_ = proposal->getToStackIndex();
    return proposal;
}

RegretData* GameData::liftHiddenTableCard() const
{
    for (Piles piles(kTableStacks.begin(), kTableStacks.end()); !piles.empty();) {
        const auto drawn = drawFrom(piles);
        const CardStackData& source = pile(*drawn);
        piles.erase(drawn);
        // The column that took the last wand card is dropped when drawn, unless it is the only one
        // left. The pile was looked up before the erase, which makes drawn invalid.
        if (source.getCardStackIndex() == firstMagicStickCardStackIndex_ && !piles.empty())
            continue;
        if (RegretData* proposal = liftAmongLowest(source, source.getBackCardsCount()))
            return proposal;
    }
    return nullptr;
}

RegretData* GameData::liftHiddenStockCard() const
{
    const CardStackData& stock = pile(kCardStackDeck);
    const CardStackData& waste = pile(kCardStackDiscard);
    RegretData* proposal = liftAmongLowest(stock, stock.getBackCardsCount());
    return proposal ? proposal : liftAmongLowest(waste, waste.getCardsCount() - kWasteCardsSpared);
}

// Tries the lowest count cards from the bottom up, a foundation before a column for each. A waste
// of 5 passes 3, so positions 0 to 2 are tried; a waste of 1 passes -1 and the loop does not run.
RegretData* GameData::liftAmongLowest(const CardStackData& source, int count) const
{
    for (int position = 0; position < count; ++position) {
        const CardData* card = source.getCard(position);
        if (card->getCardIndex() == magicStickCardIndex_)
            continue;
        CardStackIndex target = checkCanMoveToSuit(card);
        if (target == kCardStackNone)
            target = checkCanMoveToTabel(card);
        if (target != kCardStackNone)
            return proposeWandMove(card, target);
    }
    return nullptr;
}

CardStackIndex GameData::checkCanMoveToTabel(const CardData* card) const
{
    Piles piles(kTableStacks.begin(), kTableStacks.end());
    // A column that refuses the card leaves the list, but the last wand target stays in while
    // others remain, so it is taken only when all the others have refused. It can be drawn again
    // and again, and the limit on draws bounds that; once it is used up, the result is no column.
    for (int draw = 0; card && draw < kMostDraws && !piles.empty(); ++draw) {
        const auto drawn = drawFrom(piles);
        if (!canMoveToTableStack(card, *drawn))
            piles.erase(drawn);
        else if (*drawn != firstMagicStickCardStackIndex_ || piles.size() == 1)
            return *drawn;
    }
    return kCardStackNone;
}
