/*
 * Compares the cards as the game data holds them with their pictures on the table, and lists the
 * differences as text. Each pile is first judged by which faces are up, then card by card by its
 * sprite; the columns and the whole pack come last. An empty string from a helper means no fault,
 * and the caller adds the pile and card to any other.
 */
#include "TableLooks.h"

#include "drive/SceneView.h"
#include "engine/base/Format.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/CardSprite.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

/// With a little room for rounding.
bool holds(const Rect& outer, const Rect& inner)
{
    const Rect room = outer.grown(0.5f);
    // Testing two opposite corners is enough for upright rectangles. An empty box never counts as
    // held, so a picture without size fails.
    return !inner.isEmpty() && room.contains(inner.origin) && room.contains(inner.origin + inner.size.at({1, 1}));
}

/// Empty, or what is wrong with the card's picture.
std::string looksOf(const CardSprite* sprite, const CardData& card)
{
    if (!sprite)
        return "has no picture";
    for (const Node* node = sprite; node; node = node->getParent()) {
        if (!node->isVisible())
            return "is hidden";
    }
    const Rect box = sprite->getWorldBox();
    if (!holds({{}, windowSize()}, box))
        return "lies off the screen";
    bool hasBlank = false, hasBack = false, hasRank = false;
    // The slash before the number matters to ends_with: without it, rank 2 would also match a
    // frame ending in 12.png.
    const std::string rank =
        format("/%s/%d.png", isRedSuit(card.getCardSuitType()) ? "NumRed" : "NumBlack", card.getCardNumTypes());
    for (const drive::SeenNode& seen : drive::lookAt(const_cast<CardSprite*>(sprite))) {
        const std::string& frame = seen.facts.frame;
        // A part counts only if it lies within the card's box, so a rank that has slipped off the
        // card is reported as absent.
        const bool inside = holds(box, seen.box);
        hasBlank |= frame.starts_with("CardBack/cardFace") && inside;
        hasBack |= frame.starts_with("CardBack/cardback_") && inside;
        hasRank |= frame.ends_with(rank) && inside;
    }
    if (!card.getIsFaceUp())
        return hasBack ? "" : "shows no back";
    if (!hasBlank)
        return "shows no face";
    return hasRank ? "" : "shows no rank inside it";
}

/// Empty, or how the pile's faces differ from what play leaves: in a column the cards face down are a run at its foot
/// under at least one face up, the stock is all face down, and the rest all face up.
std::string facesOf(const CardStackData& pile)
{
    const RefVector<CardData>& cards = pile.getCardsArray();
    const auto up = std::ranges::count_if(cards, &CardData::getIsFaceUp);
    if (pile.isDeckStack())
        return up == 0 ? "" : format("holds %d cards face up", int(up));
    if (!pile.isTableStack())
        return std::ssize(cards) == up ? "" : format("holds %d cards face down", int(std::ssize(cards) - up));
    if (cards.empty())
        return "";
    if (!cards.back()->getIsFaceUp())
        return format("has card %d face down on top", cards.back()->getCardIndex());
    // The top card is known to be up, so a first one exists and everything from there on must be
    // up: down, down, up, up passes, and down, up, down, up does not.
    const auto firstUp = std::ranges::find_if(cards, &CardData::getIsFaceUp);
    return std::all_of(firstUp, cards.end(), std::mem_fn(&CardData::getIsFaceUp))
               ? ""
               : "has a card face down between cards face up";
}

}  // namespace

std::vector<std::string> faultsOfTheTable(const CardLayer& table)
{
    std::vector<std::string> faults;
    std::set<int> codes;
    int count = 0;
    for (int stack = 0; stack < kCardStackCount; ++stack) {
        const CardStackData& pile = *table.getGameData()->getCardStackData(stack);
        if (const std::string fault = facesOf(pile); !fault.empty())
            faults.push_back(format("pile %d %s", stack, fault.c_str()));
        for (CardData* card : pile.getCardsArray()) {
            ++count;
            codes.insert(card->getCardIndex());
            if (const std::string fault = looksOf(table.getCardSprite(card), *card); !fault.empty())
                faults.push_back(format("card %d in pile %d %s", card->getCardIndex(), stack, fault.c_str()));
        }
    }
    for (const CardStackIndex column : kTableStacks) {
        if (!table.getGameData()->isPlayable(column))
            faults.push_back(format("pile %d is no column that play leaves, its top face up", column));
    }
    // The size tests come first, so begin and rbegin are not read on an empty set. A full count,
    // as many different codes, and both ends within the pack together mean that each code occurs
    // once.
    if (count != kCardsInPack || codes.size() != kCardsInPack || *codes.begin() < 1 || *codes.rbegin() > kCardsInPack)
        faults.push_back(format("the table holds %d cards, %zu of them different", count, codes.size()));
    return faults;
}
