/*
 * Puts puzzle chips on up to three random cards near the top of the tableau piles and the stock.
 * randPuzzleChip first gathers the candidates, then draws among them, with the number capped by
 * the chips the user still lacks.
 */
#include "model/GameData.h"

#include "profile/DataSource.h"
#include "profile/GameUser.h"
#include "profile/features/PuzzleLayerData.h"
#include "toolkit/core/QVRandomHelper.h"

namespace {

constexpr int kChipsOfAllPictures = kPuzzlePictureCount * kPuzzleChipsPerPicture;
constexpr int kMostDraws = 30;
// How deep in a pile a chip may lie.
constexpr int kTableDepth = 3;
constexpr int kStockDepth = 12;

int drawChipCount()
{
    const int percentile = QVRandomHelper::randomIntBetween(0, 100);
    // Of the values 0 to 99, the first 90 give one chip, 90 to 97 give two, and 98 and 99 give
    // three.
    return percentile < 90 ? 1 : percentile < 98 ? 2 : 3;
}

void addTopCards(std::vector<CardData*>& cards, const CardStackData& pile, int depth)
{
    // The clamp turns a negative depth into no cards and one beyond the pile into the whole pile.
    const int count = std::clamp(depth, 0, pile.getCardsCount());
    cards.insert(cards.end(), pile.getCardsArray().end() - count, pile.getCardsArray().end());
}

}  // namespace

void GameData::randPuzzleChip()
{
    int chips = std::min(drawChipCount(), kChipsOfAllPictures - gameUser()->getChipNum());

    std::vector<CardData*> candidates;
    for (const CardStackIndex index : kTableStacks)
        addTopCards(candidates, pile(index), kTableDepth);
    // With 5 cards remaining the depth is 4; with none it is -1, which adds nothing.
    addTopCards(candidates, pile(kCardStackDeck), std::min(kStockDepth, getDeckStackRemainNum() - 1));

    // A card that already has a chip stays listed and uses up a draw, so the limit ends the loop
    // even when all candidates have one.
    for (int draw = 0; draw < kMostDraws && chips > 0 && !candidates.empty(); ++draw) {
        CardData* card = candidates[QVRandomHelper::randomIntBetween(0, static_cast<int>(candidates.size()))];
        if (!card->getHaveChip()) {
            card->setHaveChip(true);
            std::erase(candidates, card);
            --chips;
        }
    }
}
