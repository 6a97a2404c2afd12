/*
 * Shows the piles of a level as card sprites and lets two taps swap two cards. A touch finds the
 * sprite under it; the first one picked waits in pending_, and a second one trades places with it
 * both in the level's piles and on the screen. The level is edited directly, so whoever holds it
 * sees each swap. After a shuffle all sprites are built anew.
 */
#include "editor/EditCardLayer.h"

#include "editor/EditCardSprite.h"

bool EditCardLayer::init(LevelConfig* level)
{
    if (!level)
        return false;
    level_ = level;
    placeCards();
    setTouchEnabled(true);
    // The layer claims touches but does not swallow them, so they stay available to the rest of
    // the screen.
    setSwallowsTouches(false);
    return true;
}

Point EditCardLayer::getCardPos_Deck(int position)
{
    constexpr int kCardsInRow = 12;
    const int row = position / kCardsInRow;
    // Position 13 falls in row 1, column 1: x is 60 and y is 244 below the top.
    return {20 + 40.0f * (position % kCardsInRow), windowSize().height - 178 - 66.0f * row};
}

Point EditCardLayer::getCardPos_Table(int pile, int position)
{
    return {30 + 70.0f * pile, windowSize().height - 350 - 63.0f * position};
}

void EditCardLayer::placeCards()
{
    removeAllChildren();
    // cards_ and pending_ point at children without owning them, so both must be reset once the
    // children are removed.
    cards_.clear();
    pending_ = nullptr;
    for (const auto& [index, pile] : level_->getStackDic()) {
        for (int position = 0; position < pile->getCardsCount(); ++position) {
            const Point place = index == kCardStackDeck ? getCardPos_Deck(position) : getCardPos_Table(index, position);
            cards_.push_back(addChildAt(EditCardSprite::create(pile->getCardConfigIndex(position)), place));
        }
    }
}

bool EditCardLayer::isExistCardSprite(int cardIndex) const
{
    return std::ranges::find(cards_, cardIndex, &EditCardSprite::getCardIndex) != cards_.end();
}

void EditCardLayer::crateAllRandomCards()
{
    level_->crateRandomAllCards();
    placeCards();
}

bool EditCardLayer::onTouchBegan(const Touch& touch)
{
    const auto card =
        std::ranges::find_if(cards_, [&](const Node* each) { return each->containsWorldPoint(touch.location); });
    if (card != cards_.end())
        select(*card);
    return true;
}

void EditCardLayer::select(EditCardSprite* card)
{
    if (card == pending_) {
        // A second tap on the marked card takes the mark back.
        std::exchange(pending_, nullptr)->setDidSelected(false);
    } else if (pending_) {
        replaceCardConfig(card, pending_);
    } else {
        pending_ = card;
        card->setDidSelected(true);
    }
}

void EditCardLayer::replaceCardConfig(EditCardSprite* first, EditCardSprite* second)
{
    if (!first || !second)
        return;
    CardConfig* firstCard = first->getCardConfig();
    CardConfig* secondCard = second->getCardConfig();
    CardStackConfig* firstPile = level_->getCardStackConfig(firstCard->getStackIndex());
    CardStackConfig* secondPile = level_->getCardStackConfig(secondCard->getStackIndex());
    // Both places are looked up before either pile is written. With two cards of one pile, the
    // first write would put the second card in two places and could mislead a later lookup.
    const int firstPlace = firstPile->getCardsAtStackRankIndex(firstCard);
    const int secondPlace = secondPile->getCardsAtStackRankIndex(secondCard);
    firstPile->replaceCardConfigForIndex(firstPlace, secondCard);
    secondPile->replaceCardConfigForIndex(secondPlace, firstCard);

    const Point firstPosition = first->getPosition();
    // The sprites keep their own cards and trade positions, which matches the swap in the piles
    // without a new layout.
    first->setPosition(second->getPosition());
    second->setPosition(firstPosition);
    first->setDidSelected(false);
    second->setDidSelected(false);
    pending_ = nullptr;
}
