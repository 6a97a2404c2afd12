/*
 * Checks the searches that choose a card for the magic stick, and the placing of puzzle chips. The
 * searches answer with a RegretData, which describe() turns into text, and no test here plays the
 * move. Two values kept in the deal, the last card's index and the last target pile, steer what is
 * found next. Searches and chips that depend on chance are repeated over many rounds.
 */
#include "model/ModelTest.h"

#include "profile/DataSource.h"
#include "profile/GameUser.h"

namespace {

class WandTest : public ModelTest {
protected:
    /// "AH: 2[1]>9" for the ace at position 1 of pile 2, bound for foundation 9.
    static std::string describe(const RegretData* move)
    {
        if (!move)
            return "none";
        // Checked for each move found, since the flag is what marks a move as the stick's.
        EXPECT_TRUE(move->getDidUsedMagicStick());
        return nameOf(CardData::create(move->getCardSuitTypes(), move->getCardNumType())) +
               format(": %d[%d]>%d", move->getOriginStackIndex(), move->getRankIndex(), move->getToStackIndex());
    }

    /// Deals afresh, places chips, and gives for each chip how many cards lie over it, by pile.
    std::multimap<int, int> placeChips()
    {
        // The same level is dealt each time, so differences between rounds come from the placing
        // of the chips.
        dealLevel(g_levelTableTestLv, g_levelTableTestLv.records.front());
        deal->randPuzzleChip();
        std::multimap<int, int> depths;
        for (const CardStackIndex index : kDealtStacks) {
            const CardStackData* pile = deal->getCardStackData(index);
            for (const CardData* each : pile->getCardsArray()) {
                // The top card of a pile has depth 0. A pile may hold several chips, hence the
                // multimap.
                if (each->getHaveChip())
                    depths.emplace(index, pile->getLastCardIndexInArray() - pile->getCardIndexInArray(each));
            }
        }
        return depths;
    }
};

TEST_F(WandTest, FeedsTheEmptiestFoundationWithoutBreakingARun)
{
    // Hearts is the one empty foundation, so its ace is fetched from under 5S. Once that card is
    // recorded as the last one, it is not offered again.
    arrange({{2, "#9C #AH 5S"}, {7, "AC"}, {8, "AS"}, {10, "AD"}});
    EXPECT_EQ(describe(deal->checkCanFaceUpCardData()), "AH: 2[1]>9");
    deal->setMagicStickCardIndex(card("AH")->getCardIndex());
    EXPECT_EQ(describe(deal->checkCanFaceUpCardData()), "none");

    arrange({{0, "#4H KC"}, {kWaste, "4S 9D"}, {7, "5C"}, {8, "3S"}, {9, "3H"}, {10, "7D"}});
    EXPECT_EQ(describe(deal->checkCanFaceUpCardData()), "4S: 12[0]>8");

    // Spades stands lowest and wants 4S, but 3D lies on it in a run that must stay whole.
    arrange({{0, "4S 3D"}, {7, "5C"}, {8, "3S"}, {9, "4H"}, {10, "7D"}});
    EXPECT_EQ(describe(deal->checkCanFaceUpCardData()), "none");
}

TEST_F(WandTest, PrefersACardThatOpensANextStep)
{
    // Either ace could go up, but 2S lies ready to follow AS.
    arrange({{0, "#AH #AS 9D"}, {1, "#JC 2S"}});
    EXPECT_EQ(describe(deal->checkCanMoveToSuitCardNextStep()), "AS: 0[1]>7");

    arrange({{0, "#3H #8S 4C"}, {1, "9D"}, {2, "#JC 7H"}});
    EXPECT_EQ(describe(deal->checkCanMoveToTabelCardNextStep()), "8S: 0[1]>1");

    // 8S on 9D pays off only if 7H can follow. Drawing one card shows it at once; a turn of three
    // takes both stock cards and shows JC.
    const Piles needsStock{{0, "#8S 2C"}, {1, "9D"}, {kStock, "#JC #7H"}};
    arrange(needsStock);
    EXPECT_EQ(describe(deal->checkCanMoveToTabelCardNextStep()), "8S: 0[0]>1");
    arrange(needsStock, kCardPatternDrawThree);
    EXPECT_EQ(describe(deal->checkCanMoveToTabelCardNextStep()), "none");
}

TEST_F(WandTest, InDrawThreeLooksAtTheCardThatATurnOfTwoShows)
{
    const auto opensStep = [this](const char* stock) {
        arrange({{0, "9D"}, {kStock, stock}}, kCardPatternDrawThree);
        return deal->checkCanMoveToTabelCard(card("8S"), kCardStackTable0, false);
    };
    // 8S is the first card of the turn and the one beneath it the second. AH there can go straight
    // up, while 5C has no place.
    EXPECT_TRUE(opensStep("#5C #AH #8S"));
    EXPECT_FALSE(opensStep("#AH #5C #8S"));
}

TEST_F(WandTest, TheRandomSearchAvoidsItsLastTargetAndTheTopOfTheWaste)
{
    // A search that ignored its last target would hardly pick pile 2 thirty times running.
    for (int round = 0; round < 30; ++round) {
        arrange({{0, "#8S 2C"}, {1, "9D"}, {2, "9H"}});
        deal->setFirstMagicStickCardStackIndex(kCardStackTable1);
        EXPECT_EQ(describe(deal->checkCanMoveNotUpCardData()), "8S: 0[0]>2");
        EXPECT_EQ(deal->getFirstMagicStickCardStackIndex(), kCardStackTable2);
    }
    // An ace directly under the waste's top card is passed over too; with two cards on it, it is
    // found.
    arrange({{kWaste, "5C AH 7C"}});
    EXPECT_EQ(describe(deal->checkCanMoveNotUpCardData()), "none");
    arrange({{kWaste, "AH 5C 7C"}});
    EXPECT_EQ(describe(deal->checkCanMoveNotUpCardData()), "AH: 12[0]>7");
}

TEST_F(WandTest, ChipsLieNearTheTopsAndStopWhenThePuzzlesAreComplete)
{
    std::map<std::size_t, int> dealsByChips;
    for (int round = 0; round < 300; ++round) {
        const auto depths = placeChips();
        ++dealsByChips[depths.size()];
        for (const auto& [index, depth] : depths)
            EXPECT_LT(depth, index == kStock ? 12 : 3);
    }
    // No deal may have zero chips or more than three, or the sum would fall short of 300.
    EXPECT_EQ(dealsByChips[1] + dealsByChips[2] + dealsByChips[3], 300);
    EXPECT_NEAR(dealsByChips[1], 270, 20);

    for (int chip = 0; chip < 2447; ++chip)
        gameUser()->setPuzzleChip(1);
    ASSERT_EQ(gameUser()->getChipNum(), 2447);
    // One chip is missing, so no deal may lay more than one. About a tenth of deals would
    // otherwise lay two or three, so sixty rounds are nearly sure to show it.
    for (int round = 0; round < 60; ++round)
        EXPECT_EQ(placeChips().size(), 1u);
    gameUser()->setPuzzleChip(1);
    EXPECT_TRUE(placeChips().empty());
}

}  // namespace
