/*
 * Sends bursts of random touches to the table, close enough together to fall into running
 * animations, then lets it settle and compares the sprites with the model. The parameter seeds
 * both the game and the touches and also picks the settings, so that one number repeats a failing
 * run.
 */
#include "CardTableTest.h"

#include "table/cards/sprites/DeckItemSprite.h"

namespace {

constexpr int kBursts = 120;
constexpr int kLongestBurst = 25;

class RandomTouchTest : public CardTableTest, public testing::WithParamInterface<unsigned> {
protected:
    RandomTouchTest() : CardTableTest({.seed = GetParam()}), random_(GetParam()) {}

    int below(int bound) { return static_cast<int>(random_() % bound); }

    /// Mostly a card that may well move.
    int anyCard()
    {
        const CardStackData* pile = deal().getCardStackData(below(kCardStackCount));
        // A pile may have no such card to give; then a code from 1 to 52 is drawn, wherever that
        // card lies.
        const CardData* card = below(2) ? pile->getLastCard() : pile->getFirstFaceUpCard();
        return card ? card->getCardIndex() : 1 + below(kCardsInPack);
    }

    /// One action, and at most a few frames after it, so that the next falls into its animation.
    void actHastily()
    {
        // The bounds add up: of 100 rolls, 45 tap a card, 15 drag one, 18 tap the deck, 14 undo, 2
        // ask for a hint, 1 presses the magic stick and 5 go to the monkey.
        const int roll = below(100);
        if (roll < 45)
            card(anyCard());
        else if (roll < 60)
            dragCard(anyCard(), below(kCardStackCount));
        else if (roll < 78)
            tap(table().getDeckItem());
        else if (roll < 92)
            press("Btn_undo");
        else if (roll < 94)
            press("Btn_hint");
        else if (roll < 95)
            press("magicStick");
        else
            monkey(1);
        for (int frames = below(12); frames > 0; --frames)
            step();
    }

    /// True when the table has unlocked, or been won. A showcase gets the tap that it waits for.
    bool settle()
    {
        for (int tries = 0; tries < 20; ++tries) {
            if (waitUntil([this] { return table().isAtRest() || screen_->winsEnded > 0; }, 1.5f))
                return true;
            if (table().getIsUseMagic())
                tap({5, 110});
        }
        return false;
    }

    std::mt19937 random_;
};

TEST_P(RandomTouchTest, TheSpritesAlwaysMatchTheModelAndTheTableUnlocks)
{
    const unsigned variant = GetParam();
    giveWands(500);
    // The remainders mix the settings. Variant 4, for example, plays at speed 1.0, draws one card,
    // has the new magic stick and is not left-handed.
    gameUser()->setActionSpeed(std::array{0.3f, 1.0f, 2.0f}[variant % 3]);
    gameUser()->setCardPatternType(variant % 2 ? kCardPatternDrawThree : kCardPatternDrawOne);
    gameUser()->setIsNewMagicStick(variant % 4 < 2);
    gameUser()->setDidCardMoveTip(true);
    appSetting()->setLeftHandEnable(variant % 5 == 0);
    openNewDeal();

    for (int burst = 0; burst < kBursts; ++burst) {
        for (int actions = 1 + below(kLongestBurst); actions > 0 && table().isVisible(); --actions)
            actHastily();
        ASSERT_TRUE(settle()) << "burst " << burst << describeCards();
        if (screen_->winsEnded > 0)
            openNewDeal();
        ASSERT_TRUE(spritesMatchModel()) << "burst " << burst;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouchTest, testing::Range(0u, 6u));

}  // namespace
