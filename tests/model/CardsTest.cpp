/*
 * Checks the card model apart from any screen: the picture names a card derives from its suit,
 * rank and theme, and how piles behave when copied or asked for positions they lack. Deals are
 * written as text, where "#" marks a card lying face down and the last card is the top of the
 * pile.
 */
#include "model/ModelTest.h"

#include "profile/DataSource.h"
#include "profile/GameUser.h"

using CardsTest = ModelTest;

TEST_F(CardsTest, PicturesFollowTheCardAndTheChosenTheme)
{
    // Face and back are separate choices. The calls without a theme argument have to follow these
    // two.
    gameUser()->setCardFaceType(3);
    gameUser()->setCardBackType(12);
    arrange({{0, "KH 7S"}});

    EXPECT_EQ(card("KH")->getCardNumFileName(), "CardSuit_3/NumRed/13.png");
    EXPECT_EQ(card("7S")->getCardNumFileName(), "CardSuit_3/NumBlack/7.png");
    // The flag asks for the large symbol. For a king that is the role picture, while the small one
    // stays the plain suit; the seven has its suit in the large place as well.
    EXPECT_EQ(card("KH")->getCardSuitFileName(true), "CardSuit_3/RoleK.png");
    EXPECT_EQ(card("KH")->getCardSuitFileName(false), "CardSuit_3/HeartsSmall.png");
    EXPECT_EQ(card("7S")->getCardSuitFileName(true), "CardSuit_3/Spades.png");
    // A theme passed in wins over the chosen one: 9 here, although the profile says 3.
    EXPECT_EQ(CardData::getCardSuitFileName(kCardSuitDiamonds, kCardNumTen, true, 9), "CardSuit_9/Diamonds.png");
    EXPECT_EQ(CardData::getCardPictureFileName(kCardSuitHearts, kCardNumKing, 3), "CardSuit_3/RoleK/Hearts.png");
    EXPECT_EQ(CardData::getCardPictureFileName(kCardSuitClubs, kCardNumTen, 3), "CardSuit_3/Clubs.png");
    // A suit outside the known ones, or a card without any, gives an empty name and no made-up
    // path.
    EXPECT_EQ(CardData::getCardPictureFileName(CardSuitTypes(5), kCardNumQueen, 3), "");
    EXPECT_EQ(CardData::create()->getCardSuitFileName(true), "");
    EXPECT_EQ(CardData::getCardBackFileName(), "CardBack/cardback_12.png");
}

TEST_F(CardsTest, AFaceTellsTheProfileWhereItsSymbolsGo)
{
    using Offsets = std::array<float, 4>;
    const std::tuple<int, std::string, Offsets> faces[] = {
        {4, "CardBack/cardFace4.png", {7, 2, 2, 9.4f}},
        {8, "CardBack/cardFace0.png", {5, 0, 0, 0}},
        {9, "CardBack/cardFace0.png", {0, -5, -5, -3}},
        {15, "CardBack/cardFace0.png", {0, -5, -8, -3}},
    };
    for (const auto& [type, picture, offsets] : faces) {
        // Asking for the name also writes the symbol offsets of that face into the profile, so
        // this call has to come before they are read. Three of the faces share one picture and
        // differ only in these offsets.
        EXPECT_EQ(CardData::getCardFaceFileName(type), picture);
        const GameUser* user = gameUser();
        EXPECT_EQ((Offsets{user->getCardSuitX(), user->getCardNumY(), user->getCardNumX(), user->getCardSuitY()}),
                  offsets);
    }
}

TEST_F(CardsTest, ADetachedPileSharesNothingWithTheDeal)
{
    arrange({{3, "#2C #5D 9H 8S 7D"}});
    // Copies from position 2 upwards, past the two cards lying face down. The copy takes the pile
    // index it is given but remembers the column it came from.
    const CardStackData* hint = deal->getCardStackData(3)->getCardStackAtAfterIndex(2, kCardStackSuit2);

    EXPECT_EQ(textOf(hint->getCardsArray()), "9H 8S 7D");
    EXPECT_EQ(hint->getOriginStackIndex(), kCardStackTable3);
    EXPECT_EQ(hint->getFirstCard()->getCardStackIndex(), kCardStackSuit2);
    // Turning the copied card must not turn the 9H in the deal, so the pile has to hold cards of
    // its own.
    hint->getFirstCard()->setIsFaceUp(false);
    EXPECT_EQ(pileText(3), "#2C #5D 9H 8S 7D");
    EXPECT_EQ(card("9H")->getCardStackIndex(), kCardStackTable3);
}

TEST_F(CardsTest, PositionsOutOfRangeAreHarmless)
{
    arrange({{0, "#2C 9H"}});
    CardStackData* pile = deal->getCardStackData(0);
    // The pile holds two cards, so index 2 is the first one past its end.
    pile->removeCardForIndex(2);
    pile->removeCard(nullptr);
    pile->addCard(nullptr);
    deal->getCardStackData(1)->removeLastCard();
    deal->removeRegertLastCardStack();

    EXPECT_EQ(pileText(0), "#2C 9H");
    EXPECT_EQ(pile->getCard(-1), nullptr);
    EXPECT_EQ(pile->getCardStackSingleCard(2, kCardStackSuit0), nullptr);
    EXPECT_EQ(deal->getCardStackData(kCardStackCount), nullptr);
    // A foundation is a pile but not a column, so asking for it as one gives null.
    EXPECT_EQ(deal->getTableStackData(kCardStackSuit0), nullptr);
    EXPECT_EQ(deal->getLastRegertCardStack(), nullptr);
}
