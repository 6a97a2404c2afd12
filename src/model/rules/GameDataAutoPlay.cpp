/*
 * Finds cards worth moving but leaves the moving to the caller. One path picks a single card to go
 * up to a foundation by itself and notes the target on the card; the other gathers tips around a
 * given card. Each path has its own user setting that turns it off. A tip is marked on the card as
 * well as listed, so the mark outlasts the returned list.
 */
#include "model/GameData.h"

#include "profile/DataSource.h"
#include "profile/GameUser.h"

namespace {

constexpr std::array kAutoMoveSources{kCardStackDiscard, kCardStackTable0, kCardStackTable1, kCardStackTable2,
                                      kCardStackTable3,  kCardStackTable4, kCardStackTable5, kCardStackTable6};

/// Adds a card that has not been offered yet.
void offer(RefVector<CardData>& tips, CardData* card)
{
    if (!card || card->getIsAdd())
        return;
    card->setIsAdd(true);
    tips.emplace_back(card);
}

}  // namespace

CardData* GameData::chekcCanAuotMoveToSuit()
{
    if (!gameUser()->getDidAutoCard() || gameStatus_ == kGameStatusAutoFinish)
        return nullptr;
    clearAllHintsData();
    // The waste is tried before the tableau, and the first card that passes wins.
    for (const CardStackIndex source : kAutoMoveSources) {
        CardData* card = pile(source).getLastCard();
        const CardStackIndex foundation = checkCanMoveToSuit(card);
        // An empty pile gives a null card, so the foundation test must come first: isSafeToSendUp
        // takes a reference.
        if (foundation != kCardStackNone && isSafeToSendUp(*card)) {
            card->setAutoCardStackIndex(foundation);
            return card;
        }
    }
    return nullptr;
}

bool GameData::isSafeToSendUp(const CardData& card) const
{
    // Only an ace could be laid on a two, and aces go up themselves, so nothing in the tableau
    // needs these cards.
    if (card.getCardNumTypes() <= kCardNumTwo)
        return true;
    // Both foundations of the other colour must be at most two ranks behind. A red 7 needs a five
    // or higher on both black ones, so the black sixes it could still carry are up already or next
    // in line. An empty foundation does not count.
    const auto closeBehind = std::ranges::count_if(kSuitStacks, [&](CardStackIndex foundation) {
        const CardData* top = pile(foundation).getLastCard();
        return top && top->isRedCard() != card.isRedCard() && top->getCardNumTypes() >= card.getCardNumTypes() - 2;
    });
    return closeBehind == 2 && (card.getCardStackIndex() == kCardStackDiscard || checkTabelCardCanAuto(&card));
}

bool GameData::checkTabelCardCanAuto(const CardData* card) const
{
    if (!card)
        return false;
    for (const CardStackIndex index : kTableStacks) {
        // A face-up card buried in a pile may still need this one to rest on: a red 7 stays while
        // a black 6 lies under a red 5. The top card of each pile is left out.
        for (const CardData* other : pile(index).getCardsArray()) {
            if (other != pile(index).getLastCard() && other->getIsFaceUp() && other->fitsOn(*card))
                return false;
        }
    }
    return true;
}

RefVector<CardData> GameData::checkCanCardMove(CardData* card)
{
    RefVector<CardData> tips;
    if (!card || !card->getIsFaceUp() || !gameUser()->getDidCardMoveTip())
        return tips;
    const CardStackIndex source = card->getCardStackIndex();
    const bool canMove = checkCanMoveToSuit(card) != kCardStackNone || canMoveToTalbleStack(card) != kCardStackNone;
    // A foundation card is not offered itself, though cards that could be laid on it are offered
    // below.
    if (canMove && (isTableStackIndex(source) || source == kCardStackDiscard))
        offer(tips, card);
    if (isTableStackIndex(source) || isSuitStackIndex(source)) {
        offer(tips, checkDiscardCardCanMoveTo(card));
        checkTabelCardCanMoveTo(tips, card, source);
    }
    return tips;
}

CardData* GameData::checkDiscardCardCanMoveTo(const CardData* card) const
{
    CardData* top = getDiscardStackLastCard();
    return card && top && top->fitsOn(*card) ? top : nullptr;
}

bool GameData::checkTabelCardCanMoveTo(RefVector<CardData>& tips, const CardData* card, CardStackIndex skipped)
{
    // The size is compared because offer drops cards that are already marked.
    const auto before = tips.size();
    for (const CardStackIndex index : kTableStacks) {
        // Only a whole run is worth moving: it turns a card up or empties its pile.
        CardData* run = pile(index).getFirstFaceUpCard();
        if (index != skipped && card && run && run->fitsOn(*card))
            offer(tips, run);
    }
    return tips.size() > before;
}
