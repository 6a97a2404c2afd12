/*
 * Registers three scenes that show card faces by set, six sets to a scene and one to a column.
 * Each scene passes its first set number to showFaceSets, and the column index is added to it.
 */
#include "common_ui/CardFace.h"
#include "gallery/Gallery.h"

namespace {

// Also the number of sets a scene covers, so the scenes' first sets, 0, 6 and 12, must stay this
// far apart.
constexpr int kColumns = 6;
constexpr float kCoveredHeight = 33;

/// Each set as a run from the king down to the ace, as it would lie on the table.
void showFaceSets(Driver& driver, int firstSet)
{
    Node* felt = driver.showStage();
    const Size size = felt->getContentSize();
    for (int column = 0; column < kColumns; ++column) {
        Point place = size.at({(column + 0.5f) / kColumns, 0.9f});
        for (int number = kCardNumKing; number >= kCardNumAce; --number) {
            constexpr CardSuitTypes suits[] = {kCardSuitHearts, kCardSuitSpades, kCardSuitDiamonds, kCardSuitClubs};
            // The suit order makes neighbouring ranks alternate between red and black, also where
            // the index wraps from 0 to 3.
            felt->addChildAt(CardFace::create(suits[number % 4], CardNumTypes(number), firstSet + column), place);
            // King, queen and jack leave 102.3 free below their top edge instead of 33, which
            // uncovers more of the picture.
            place.y -= number >= kCardNumJack ? 3.1f * kCoveredHeight : kCoveredHeight;
        }
    }
}

const gallery::Scenes kScenes("faces", {
                                           {"0-5", [](Driver& driver) { showFaceSets(driver, 0); }},
                                           {"6-11", [](Driver& driver) { showFaceSets(driver, 6); }},
                                           {"12-17", [](Driver& driver) { showFaceSets(driver, 12); }},
                                       });

}  // namespace
