#include "TableLooks.h"

#include "drive/SceneView.h"
#include "engine/base/Format.h"
#include "table/cards/CardLayer.h"
#include "table/cards/sprites/CardSprite.h"

#include <set>

namespace {

/// With a little room for rounding.
bool holds(const Rect& outer, const Rect& inner)
{
    const Rect room = outer.grown(0.5f);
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
    const std::string rank =
        format("/%s/%d.png", isRedSuit(card.getCardSuitType()) ? "NumRed" : "NumBlack", card.getCardNumTypes());
    for (const drive::SeenNode& seen : drive::lookAt(const_cast<CardSprite*>(sprite))) {
        const std::string& frame = seen.facts.frame;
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

}  // namespace

std::vector<std::string> faultsOfTheTable(const CardLayer& table)
{
    std::vector<std::string> faults;
    std::set<int> codes;
    int count = 0;
    for (int stack = 0; stack < kCardStackCount; ++stack) {
        for (CardData* card : table.getGameData()->getCardStackData(stack)->getCardsArray()) {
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
    if (count != kCardsInPack || codes.size() != kCardsInPack || *codes.begin() < 1 || *codes.rbegin() > kCardsInPack)
        faults.push_back(format("the table holds %d cards, %zu of them different", count, codes.size()));
    return faults;
}
