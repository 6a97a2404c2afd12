/*
 * Checks the rules of the game on small arranged positions: lawful places, moving, scoring,
 * winning, cards that go up by themselves and tips. Most tests arrange a position, ask the deal
 * one question and compare the answer as text or pile numbers. Automatic moves and tips also
 * depend on switches in gameUser(), which have to be set before the deal is asked.
 */
#include "model/ModelTest.h"

#include "profile/DataSource.h"
#include "profile/GameUser.h"

using RulesTest = ModelTest;

TEST_F(RulesTest, EachCardHasExactlyItsLawfulPlaces)
{
    // Tables are 0 to 6 and foundations 7 to 10. KD may go to the empty tables 3, 5 and 6, and AC
    // to the empty foundations 9 and 10, while AS, already on a foundation, may not change to
    // another. Cards deep in the waste get places too, so the check does not ask whether a card is
    // free.
    arrange({{0, "8S"}, {1, "8H"}, {2, "8C"}, {4, "4C"}, {7, "3H"}, {8, "AS"}, {kWaste, "7D 7C KD QD AC 2D 4H 2S"}});
    const std::pair<const char*, std::vector<int>> places[] = {
        {"7D", {0, 2}}, {"7C", {1}}, {"KD", {3, 5, 6}}, {"QD", {}},  {"AC", {9, 10}},
        {"2D", {}},     {"4H", {7}}, {"2S", {8}},       {"3H", {4}}, {"AS", {}},
    };
    for (const auto& [name, expected] : places) {
        std::vector<int> lawful;
        // Starts one below the first pile and ends one past the last, since targets outside the
        // range must be refused as well.
        for (int target = -1; target <= kCardStackCount; ++target) {
            if (deal->checkOperationIsLawful(card(name), static_cast<CardStackIndex>(target)))
                lawful.push_back(target);
        }
        EXPECT_EQ(lawful, expected) << name;
    }
    // Piles 0 and 2 would both take 7D, and the lower one is given.
    EXPECT_EQ(deal->canMoveToTalbleStack(card("7D")), kCardStackTable0);

    // Passing false is what rules a card out: 7D had a table and 4H a foundation just before, and
    // now neither gets a place.
    card("7D")->setIsInvalid(false);
    card("4H")->setIsInvalid(false);
    EXPECT_EQ(deal->canMoveToTalbleStack(card("7D")), kCardStackNone);
    EXPECT_EQ(deal->checkCanMoveToSuit(card("4H")), kCardStackNone);
}

TEST_F(RulesTest, MovedCardsSurviveAndOnlyTheWasteTurnsThemUp)
{
    arrange({{0, "9H 8S"}, {1, "TC"}, {2, "#5D"}, {kStock, "#2C"}});
    // With the pool drained no temporary reference keeps the cards alive, so the moves themselves
    // must not lose them on the way.
    drainAutoreleasePool();
    deal->movedCardToOtherStackForArray(deal->getCardStackData(0)->getCardsArray(), kCardStackTable0, kCardStackTable1);
    deal->movedCardToOtherStack(card("2C"), kCardStackDeck, kCardStackDiscard);
    deal->movedCardToOtherStack(card("5D"), kCardStackTable2, kCardStackDeck);
    // A move to no pile must leave the card where it is.
    deal->movedCardToOtherStack(card("5D"), kCardStackDeck, kCardStackNone);

    EXPECT_EQ(pileText(0), "");
    EXPECT_EQ(pileText(1), "TC 9H 8S");
    EXPECT_EQ(pileText(kWaste), "2C");
    EXPECT_EQ(pileText(kStock), "#5D");
}

TEST_F(RulesTest, UndoTakesBackWhatAMoveScored)
{
    EXPECT_EQ(GameData::moveCardScore(kCardStackTable3, kCardStackSuit1), 15);
    EXPECT_EQ(GameData::moveCardScore(kCardStackDiscard, kCardStackTable6), 5);
    EXPECT_EQ(GameData::moveCardScore(kCardStackDeck, kCardStackSuit3), 10);
    EXPECT_EQ(GameData::moveCardScore(kCardStackNone, kCardStackSuit3), 0);
    EXPECT_EQ(GameData::movePkCardScore(kCardStackDiscard, kCardStackSuit0), 100);
    EXPECT_EQ(GameData::movePkCardScore(kCardStackSuit0, kCardStackTable0), -100);
    // One counter walks through all ordered pairs, with the quotient as source and the remainder
    // as target. Where both are the same pile, the score must be 0 to equal its own negative.
    for (int pair = 0; pair < kCardStackCount * kCardStackCount; ++pair) {
        const auto from = static_cast<CardStackIndex>(pair / kCardStackCount);
        const auto to = static_cast<CardStackIndex>(pair % kCardStackCount);
        EXPECT_EQ(GameData::moveCardScore(from, to), -GameData::moveCardScore(to, from));
    }
}

TEST_F(RulesTest, AWinNeedsFourFullFoundationsAndTheAutomaticFinishAnOpenTableau)
{
    arrange({{0, "KD"}, {7, "KC"}, {8, "KH"}, {9, "KS"}, {10, "QD"}});
    EXPECT_FALSE(deal->checkWin());
    EXPECT_TRUE(deal->checkCanAutoWin());
    // The automatic finish needs the table's cards face up, so turning the one left there is
    // enough to rule it out.
    card("KD")->setIsFaceUp(false);
    EXPECT_FALSE(deal->checkCanAutoWin());
    deal->movedCardToOtherStack(card("KD"), kCardStackTable0, kCardStackSuit3);
    EXPECT_TRUE(deal->checkWin());
}

TEST_F(RulesTest, OnlyCardsThatNothingNeedsGoUpByThemselves)
{
    gameUser()->setDidAutoCard(true);
    // A black five may still need 6H to lie on. With both black fours up, the fives can go up
    // themselves and 6H is free; with spades only at three, it is held back. 2H goes up even with
    // AS still buried. The run 5S 4D holds back a 6H on the table but not one in the waste.
    const std::pair<Piles, const char*> cases[] = {
        {{{0, "AC"}, {kWaste, "AH"}}, "AH"},
        {{{0, "2H"}, {1, "AS 9D"}, {7, "AH"}}, "2H"},
        {{{0, "6H"}, {7, "4C"}, {8, "4S"}, {9, "5H"}}, "6H"},
        {{{0, "6H"}, {7, "4C"}, {8, "3S"}, {9, "5H"}}, "none"},
        {{{0, "6H"}, {7, "4C"}, {9, "5H"}}, "none"},
        {{{0, "6H"}, {1, "5S 4D"}, {7, "4C"}, {8, "4S"}, {9, "5H"}}, "none"},
        {{{kWaste, "6H"}, {1, "5S 4D"}, {7, "4C"}, {8, "4S"}, {9, "5H"}}, "6H"},
    };
    for (const auto& [piles, expected] : cases) {
        arrange(piles);
        EXPECT_EQ(nameOf(deal->chekcCanAuotMoveToSuit()), expected) << testing::PrintToString(piles);
    }
    // The last case is still arranged, and the call has left on the card the foundation it should
    // go to, here the one with 5H.
    EXPECT_EQ(card("6H")->getAutoCardStackIndex(), kCardStackSuit2);

    deal->setGameStatus(kGameStatusAutoFinish);
    EXPECT_EQ(deal->chekcCanAuotMoveToSuit(), nullptr);
    // Playing again, so that the nullptr below can come only from the switch.
    deal->setGameStatus(kGameStatusPlaying);
    gameUser()->setDidAutoCard(false);
    EXPECT_EQ(deal->chekcCanAuotMoveToSuit(), nullptr);
}

TEST_F(RulesTest, MoveTipsOfferEachCardOnce)
{
    const Piles piles{{0, "#2C 8S"}, {1, "9H"}, {2, "#3C 7D 6S"}, {3, "8C 7H"}, {4, "#AD JD"}, {kWaste, "5H"}};
    gameUser()->setDidCardMoveTip(true);
    arrange(piles);
    // 8S can go to 9H, and 7D, with 6S on it, can come to 8S.
    EXPECT_EQ(textOf(deal->checkCanCardMove(card("8S"))), "8S 7D");
    // 8S would fit on 9H as well, but it has been offered already, which leaves 8C.
    EXPECT_EQ(textOf(deal->checkCanCardMove(card("9H"))), "8C");
    EXPECT_EQ(textOf(deal->checkCanCardMove(card("6S"))), "6S 5H");
    EXPECT_EQ(textOf(deal->checkCanCardMove(card("AD"))), "");

    // A new deal forgets which cards were offered, so 5H is offered again.
    arrange(piles);
    EXPECT_EQ(textOf(deal->checkCanCardMove(card("5H"))), "5H");
    gameUser()->setDidCardMoveTip(false);
    EXPECT_EQ(textOf(deal->checkCanCardMove(card("8S"))), "");
}
