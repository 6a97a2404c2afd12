/*
 * Checks the search for a hint and for the end of all moves. Small arranged positions pin down
 * which move is offered, and random play then holds each hint against the rules and each stuck
 * verdict against real taps of the stock. The search runs in checkNoMoreMoves(), and the hint
 * getters are read after it, so a changed position needs a new call before they are read again.
 */
#include "model/ModelTest.h"

namespace {

class HintsTest : public ModelTest {
protected:
    /// "9H 8S: 0>3", "stuck", or "open" when the deal needs no hint.
    std::string hint()
    {
        // Has to come before the getters below, which hold what this search found.
        const bool stuck = deal->checkNoMoreMoves();
        const CardStackData* found = deal->getHintsLastStackData();
        EXPECT_LE(deal->getHintsArray().size(), stuck ? 0u : 1u);
        // No hint does not by itself mean stuck: a deal with nothing left to uncover gives none
        // either and reads "open".
        if (!found)
            return stuck ? "stuck" : "open";
        return textOf(found->getCardsArray()) +
               format(": %d>%d", found->getOriginStackIndex(), found->getCardStackIndex());
    }

    void moveWithUndo(CardData* moved, CardStackIndex to)
    {
        // The undo step is recorded while getCardStackIndex() still names the pile that the card
        // is about to leave.
        RegretStackData* step = RegretStackData::create(moved->getCardStackIndex());
        step->addRegretCard(moved, to, 0);
        deal->addRegertCardStack(step);
        deal->movedCardToOtherStack(moved, moved->getCardStackIndex(), to);
    }

    /// Taps twice round the stock, as a player would, and tells whether any card that showed could be played.
    bool tappingFindsAMove()
    {
        for (int tap = 0; tap < 52; ++tap) {
            const CardData* top = deal->getDiscardStackLastCard();
            // The top is tested before the tap, so a card that already shows counts too.
            if (deal->checkCanMoveToSuit(top) != kCardStackNone || deal->canMoveToTalbleStack(top) != kCardStackNone)
                return true;
            // Taps change the deal, so a caller should be finished with the position.
            deals::play(*deal, deals::kStockTap);
        }
        return false;
    }

    void expectLawful(const CardStackData& found)
    {
        // The card is looked up by name, so the checks run on the deal's own card whatever object
        // the hint holds.
        const CardData* picked = card(nameOf(found.getFirstCard()));
        const CardStackData* source = deal->getCardStackData(picked->getCardStackIndex());
        EXPECT_TRUE(deal->checkOperationIsLawful(picked, found.getCardStackIndex())) << nameOf(picked);
        // A stock or waste hint may name a buried or face-down card, to which the checks below do
        // not apply.
        if (isDeckOrDiscardIndex(source->getCardStackIndex()))
            return;
        EXPECT_TRUE(picked->getIsFaceUp());
        EXPECT_EQ(found.getOriginStackIndex(), source->getCardStackIndex());
        // A hint takes the card and all that lie on it: picked at index 3 in a pile of 5, it must
        // carry 2.
        EXPECT_EQ(found.getCardsCount(), source->getCardsCount() - source->getCardIndexInArray(picked));
        EXPECT_TRUE(found.getCardsCount() == 1 || found.isTableStack());
    }
};

TEST_F(HintsTest, FindsTheFirstMoveThatMakesProgress)
{
    // In the third case, moving 9H would uncover only TC, which has nowhere to go, so it is no
    // progress. In the fourth, 9C on a foundation lets TC go up and reach the face-down 2D, so the
    // same move is offered.
    const std::pair<Piles, const char*> cases[] = {
        {{{0, "#2C 9H"}, {1, "TS"}, {2, "AD"}}, "AD: 2>7"},
        {{{0, "#2C 9H 8S"}, {1, "TS"}, {kWaste, "AD"}}, "9H 8S: 0>1"},
        {{{0, "#2C TC 9H"}, {1, "TS"}}, "stuck"},
        {{{0, "#2D TC 9H"}, {1, "TS"}, {7, "9C"}}, "9H: 0>1"},
        {{{0, "KH QS"}, {1, "#2C 5D"}}, "stuck"},
        {{{0, "#2C KH"}}, "KH: 0>1"},
        {{{0, "KH"}, {1, "5D"}}, "open"},
        {{{0, "#2C 5D"}, {kStock, "#AH #9S"}, {kWaste, "4S JD"}}, "4S: 12>0"},
        // A foundation's card comes down when another can then leave a face-down card.
        {{{0, "6S"}, {1, "#9D 4C"}, {7, "5H"}}, "5H: 7>0"},
        {{{0, "6S"}, {1, "#9D 4C 3D"}, {7, "5H"}}, "5H: 7>0"},
        {{{0, "6S"}, {1, "#9D 8C"}, {7, "5H"}}, "stuck"},
    };
    for (const auto& [piles, expected] : cases) {
        arrange(piles);
        EXPECT_EQ(hint(), expected) << testing::PrintToString(piles);
    }
}

TEST_F(HintsTest, ACardJustTakenDownGoesBackOnlyForItsSuccessor)
{
    // Putting 5H back would merely reverse the last move. In the second position 6H waits in the
    // stock for 5H to be on its foundation, which makes the return worthwhile.
    arrange({{0, "#2C 6S"}, {7, "5H"}});
    moveWithUndo(card("5H"), kCardStackTable0);
    EXPECT_EQ(hint(), "stuck");

    arrange({{0, "#2C 6S"}, {7, "5H"}, {kStock, "#6H"}});
    moveWithUndo(card("5H"), kCardStackTable0);
    EXPECT_EQ(hint(), "5H: 0>7");
}

TEST_F(HintsTest, DrawThreeSeesOnlyTheCardsThatTurnsShow)
{
    // Tries the ace at each position among nines. The 5D on the table takes neither, so a hint
    // appears only where the ace can be reached.
    const auto findsAceAt = [this](int index, int count) {
        std::vector<int> positions;
        for (int ace = 0; ace < count; ++ace) {
            std::string cards;
            for (int position = 0; position < count; ++position)
                cards += std::string(index == kStock ? "#" : "") + (position == ace ? "AH " : "9C ");
            arrange({{0, "#2C 5D"}, {index, cards}}, kCardPatternDrawThree);
            if (hint() != "stuck")
                positions.push_back(ace);
        }
        return positions;
    };
    // Position 6 is the top. Turns of three take 6, 5, 4 and show 4, then show 1, and the last
    // card left is 0.
    EXPECT_EQ(findsAceAt(kStock, 7), (std::vector{0, 1, 4}));
    // Position 3 shows already. Once the waste is turned over, the first three cards out are 0, 1
    // and 2, which shows 2.
    EXPECT_EQ(findsAceAt(kWaste, 4), (std::vector{2, 3}));
    // Of two cards, a turn shows the lower one of the stock and never the upper.
    EXPECT_EQ(findsAceAt(kStock, 2), (std::vector{0}));

    // This ace shows only once the waste has been recycled.
    arrange({{0, "#2C 5D"}, {kStock, "#9C #9S #AH #9D"}, {kWaste, "JC"}}, kCardPatternDrawThree);
    // The first pass shows 9S and then 9C. After recycling, JC, 9D and AH come out together with
    // the ace on top. The hint names the stock, where the ace lies now.
    EXPECT_EQ(hint(), "#AH: 11>7");
}

TEST_F(HintsTest, AStockHintPutsTheFoundationsLastButNeverHidesThem)
{
    arrange({{0, "#2C 5D"}, {kStock, "#4S"}});
    EXPECT_EQ(hint(), "#4S: 11>0");
    EXPECT_EQ(deal->getHintsCardIndexInDeck(), card("4S")->getCardIndex());

    arrange({{0, "#2C 5D"}, {1, "#3C AH"}, {kStock, "#4S"}});
    deal->setHintsCardIndexInDeck(30);
    // With an index set, the stock's 4S is offered ahead of the ace on the table, which turns up
    // as soon as the stock is empty.
    EXPECT_EQ(hint(), "#4S: 11>0");
    deal->getCardStackData(kStock)->removeAllCards();
    EXPECT_EQ(hint(), "AH: 1>7");

    deal->setHintsCardIndexInDeck(30);
    deal->layOut(LevelConfig::createFromTable(g_levelTableDiff2, 1));
    // Laying out a level clears the remembered index, so a new deal does not start with the old
    // one's.
    EXPECT_EQ(deal->getHintsCardIndexInDeck(), 0);
}

TEST_F(HintsTest, InRandomPlayEveryHintIsLawfulAndStuckMeansStuck)
{
    int stuckDeals = 0;
    for (const LevelTable* table : {&g_levelTableDiff3, &g_level3TableDiff3}) {
        for (const LevelData& record : table->records.first(30)) {
            SCOPED_TRACE(record.id);
            dealLevel(*table, record);
            bool stuck = false;
            // The limit ends deals that random play neither wins nor blocks.
            for (int move = 0; move < 250 && !stuck; ++move) {
                playAtRandom();
                stuck = deal->checkNoMoreMoves();
                for (const CardStackData* found : deal->getHintsArray())
                    expectLawful(*found);
            }
            stuckDeals += stuck;
            // Tapping changes the deal, so it is done only once the deal is stuck and its loop is
            // over.
            EXPECT_FALSE(stuck && tappingFindsAMove());
        }
    }
    // Of 60 deals more than 5 must get stuck, or the check above would have proved little.
    EXPECT_GT(stuckDeals, 5);
}

}  // namespace
