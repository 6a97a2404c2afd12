/*
 * Prepares a deal in the profile, shows it on a table and offers the steps and checks that the
 * card tests share. openNewDeal() and openPosition() change the deal first and end in openTable(),
 * which builds the screen from whatever the profile then holds. Cards are written as codes
 * throughout, negative when face down, both in the positions given and in the text that describes
 * them.
 */
#include "CardTableTest.h"

void CardTableTest::openTable()
{
    gameUser()->setIsDidGuide(true);
    Node* felt = showStage();
    screen_ = felt->addChild(make<QuietGameLayer>(gameUser()->getGameData()));
    screen_->setBackKeyHandler(nullptr);
    ASSERT_TRUE(waitForTable());
}

void CardTableTest::openNewDeal()
{
    gameUser()->getGameData()->gotoPlayNextLevel();
    openTable();
}

void CardTableTest::openPosition(const Piles& piles)
{
    gameUser()->resetGameData(false);
    // Fetched after the reset, so that it is the deal the table will show.
    GameData* position = gameUser()->getGameData();
    const auto put = [&](CardStackIndex stack, int code) {
        // The sign carries only the side: -5 makes the card of code 5, face down.
        CardData* card = CardData::create(suitOfCode(std::abs(code)), numberOfCode(std::abs(code)));
        card->setIsFaceUp(code > 0);
        position->getCardStackData(stack)->addCard(card);
    };
    std::set<int> named;
    for (const auto& [stack, codes] : piles) {
        for (const int code : codes) {
            put(stack, code);
            named.insert(std::abs(code));
        }
    }
    // Completes the pack with the cards not named, face down in the stock by rising code. Without
    // them spritesMatchModel() would report missing cards.
    for (int code = 1; code <= kCardsInPack; ++code) {
        if (!named.contains(code))
            put(kCardStackDeck, -code);
    }
    // Taken from the profile, so a test picks the pattern before it calls this.
    position->setCardType(gameUser()->getCardPatternType());
    position->setGameStatus(kGameStatusPlaying);
    openTable();
}

void CardTableTest::play(int code)
{
    card(code);
    ASSERT_TRUE(waitForTable());
}

void CardTableTest::pressAndSettle(std::string_view button)
{
    ASSERT_TRUE(press(button)) << button;
    ASSERT_TRUE(waitForTable());
}

void CardTableTest::giveWands(int count)
{
    gameUser()->setDidShowMagic(true);
    gameUser()->setPropNumber(kPropMagicStick, count);
}

std::string CardTableTest::describeCards() const
{
    std::string words;
    for (int stack = 0; stack < kCardStackCount; ++stack) {
        // A stack with 5 face down under 9 face up reads " [0] -5 9"; an empty one leaves just its
        // number.
        words += format(" [%d]", stack);
        for (const CardData* card : deal().getCardStackData(stack)->getCardsArray())
            words += format(" %d", card->getIsFaceUp() ? card->getCardIndex() : -card->getCardIndex());
    }
    return words;
}

testing::AssertionResult CardTableTest::spritesMatchModel() const
{
    const RefVector<Node> backToFront = table().getChildren();
    std::set<int> seen;
    for (int stack = 0; stack < kCardStackCount; ++stack) {
        // The search for a card's sprite starts at the sprite of the card below it. One drawn
        // earlier is therefore not found, and the iterator reaches the end.
        auto below = backToFront.begin();
        for (const CardData* card : deal().getCardStackData(stack)->getCardsArray()) {
            const CardSprite* sprite = table().getCardSprite(card);
            below = std::find_if(below, backToFront.end(), [&](const Node* node) { return node == sprite; });
            // All the conditions are worked out first, then the first that holds is reported.
            // Entering the code in seen also tells whether it was there before.
            const std::pair<bool, const char*> faults[] = {
                {!seen.insert(card->getCardIndex()).second, "is there twice"},
                {card->getCardStackIndex() != stack, "names another pile"},
                {sprite->getPosition().distanceTo(table().getLayout().getRestingPos(*card)) > 0.01f, "lies elsewhere"},
                {sprite->showsFace() != card->getIsFaceUp(), "shows the wrong side"},
                {!sprite->isVisible() || sprite->getScale() != 1, "is hidden or enlarged"},
                {below == backToFront.end(), "is drawn under the card below it"},
            };
            for (const auto& [isFault, words] : faults) {
                if (isFault)
                    return testing::AssertionFailure()
                           << "card " << card->getCardIndex() << " " << words << describeCards();
            }
        }
    }
    // Repeated cards have already failed above, so the size alone shows whether the pack is
    // complete.
    return seen.size() == kCardsInPack ? testing::AssertionSuccess()
                                       : testing::AssertionFailure() << "cards are missing:" << describeCards();
}
