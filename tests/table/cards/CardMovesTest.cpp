/*
 * Plays on a live card table by tap, drag, undo, hint and wand, and compares the model with the
 * sprites and the score. A test usually lays out a position, acts, waits for the table to settle
 * and then looks at piles or at the text of describeCards(). In a position, a negative code lies
 * face down and cards that are not named go to the stock. Changed settings are stored first and
 * then announced by a notification, on which the table updates itself.
 */
#include "CardTableTest.h"

#include "desktop/java/JavaStandIn.h"
#include "model/GameConfig.h"
#include "platform/Notifications.h"
#include "platform/QVAdController.h"
#include "table/cards/bar/BottomItemSprite.h"
#include "table/cards/sprites/DeckItemSprite.h"
#include "table/cards/sprites/HintsSprite.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

using CardMovesTest = CardTableTest;

TEST_F(CardMovesTest, TheFirstDealIsPlayedSavedAndUndone)
{
    openNewDeal();
    const std::string firstLayout = describeCards();
    // One tap sets off two moves: the two of hearts follows the ace by itself, for 30 points
    // together.
    play(hearts(1));
    EXPECT_EQ(stackOf(hearts(2)), kCardStackSuit0);
    EXPECT_EQ(std::pair(deal().getScore(), deal().getMoves()), std::pair(30, 2));
    for (const int number : {3, 4, 5})
        play(hearts(number));
    // Three more cards at 15 points each: 30 + 45 = 75, and 2 + 3 = 5 moves.
    EXPECT_EQ(std::pair(deal().getScore(), deal().getMoves()), std::pair(75, 5));

    // Saved before the kill, so the undo list used below has to come back from the file.
    DataSource::saveDataSource();
    kill();
    openTable();
    EXPECT_TRUE(spritesMatchModel());
    // Five entries, the automatic move among them. Undoing counts as moving, so the counter goes
    // from 5 to 10 while the score returns to 0.
    for (int undo = 0; undo < 5; ++undo)
        pressAndSettle("Btn_undo");
    EXPECT_EQ(describeCards(), firstLayout);
    EXPECT_EQ(std::pair(deal().getScore(), deal().getMoves()), std::pair(0, 10));
    EXPECT_TRUE(spritesMatchModel());
}

TEST_F(CardMovesTest, ARunNeedsAFreshHoverAndOneCardFindsAFoundationWithout)
{
    openPosition({{kCardStackTable0, {-clubs(5), hearts(9), spades(8)}},
                  {kCardStackTable3, {clubs(10)}},
                  {kCardStackTable4, {-clubs(6), diamonds(1)}}});
    // Carries the card in one jump, rests, and lets go without another move, so the hover is no
    // longer fresh at the release.
    const auto dropAfterPause = [&](int code, CardStackIndex target) {
        const Point slot = table().getLayout().getSlotPos(target);
        down(table().getCardSpriteForIndex(code)->getTopBoudingBox().center());
        move(slot);
        wait(0.3f);
        up(slot);
        ASSERT_TRUE(waitForTable());
    };
    // The nine carries the eight with it, so this is a run; it returns although the black ten
    // would take it.
    dropAfterPause(hearts(9), kCardStackTable3);
    EXPECT_EQ(stackOf(hearts(9)), kCardStackTable0);
    EXPECT_TRUE(spritesMatchModel());

    // The same gesture succeeds with a single card on its way to a foundation.
    dropAfterPause(diamonds(1), kCardStackSuit2);
    EXPECT_EQ(stackOf(diamonds(1)), kCardStackSuit2);

    dragCard(hearts(9), kCardStackTable3);
    ASSERT_TRUE(waitForTable());
    // The eight was not dragged itself, so its new pile shows that the run moved whole.
    EXPECT_EQ(stackOf(spades(8)), kCardStackTable3);
    EXPECT_TRUE(table().getCardSpriteForIndex(clubs(5))->showsFace());
    EXPECT_TRUE(spritesMatchModel());
}

TEST_F(CardMovesTest, TheStockGoesRoundInThreesAndBack)
{
    // Set before the position is opened, because openPosition() copies the pattern into the deal.
    gameUser()->setCardPatternType(kCardPatternDrawThree);
    openPosition({{kCardStackTable0, {-clubs(5), hearts(9)}}});
    const std::string before = describeCards();

    // Fifty cards: sixteen turns, a partial one that is no move, and the recycling.
    for (int turn = 0; turn < 18; ++turn) {
        pressAndSettle("DeckItemSprite");
        ASSERT_TRUE(spritesMatchModel());
    }
    // 50 cards are 16 threes and a rest of 2. The 16 full turns and the recycling count, the turn
    // of the last two does not.
    EXPECT_EQ(deal().getMoves(), 17);
    EXPECT_EQ(describeCards(), before);

    pressAndSettle("Btn_undo");
    // Undoing the recycling lays the cards back on the waste, which leaves the stock empty.
    EXPECT_TRUE(deal().getIsEmpty_DeckStack());
    // Runs until the list is empty instead of counting, so an entry too many or too few shows in
    // the final layout.
    while (!deal().isEmptyRegertCardStack()) {
        ASSERT_TRUE(spritesMatchModel());
        pressAndSettle("Btn_undo");
    }
    EXPECT_EQ(describeCards(), before);
}

TEST_F(CardMovesTest, AnAutoMoveSetOffByAnUndoKeepsItsOwnEntry)
{
    openPosition(
        {{kCardStackSuit0, {hearts(1)}}, {kCardStackTable0, {-clubs(5), spades(2)}}, {kCardStackTable1, {clubs(1)}}});
    // The ace leaves its foundation for the black two, which gives the first undo something to
    // take back.
    play(hearts(1));
    ASSERT_EQ(stackOf(hearts(1)), kCardStackTable0);

    pressAndSettle("Btn_undo");
    // The first undo returns the ace of hearts and sets off the ace of clubs. Any foundation will
    // do for it.
    ASSERT_TRUE(isSuitStackIndex(stackOf(clubs(1))));
    // Takes back the automatic move alone; if it had no entry of its own, the ace of clubs would
    // stay where it is.
    pressAndSettle("Btn_undo");
    EXPECT_EQ(stackOf(clubs(1)), kCardStackTable1);
    EXPECT_TRUE(deal().isEmptyRegertCardStack());
}

TEST_F(CardMovesTest, ThePlainWandTurnsItsCardAtOnceAndIsUndoneWithoutRefund)
{
    giveWands(1);
    gameUser()->setIsNewMagicStick(false);
    openPosition({{kCardStackTable0, {-clubs(1), -spades(1), hearts(9)}}});
    const std::string before = describeCards();

    ASSERT_TRUE(press("magicStick"));
    // Looked at before the table settles: the model must already hold the card face up while its
    // sprite is still moving.
    const CardData* lifted = deal().getSuitStackLastCard(kCardStackSuit0);
    ASSERT_TRUE(lifted);
    EXPECT_TRUE(lifted->getIsFaceUp());
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(deal().getScore(), 30);
    EXPECT_TRUE(spritesMatchModel());

    // The undos restore the layout and the score, but the wand stays spent and the count remains
    // 0.
    pressAndSettle("Btn_undo");
    pressAndSettle("Btn_undo");
    EXPECT_EQ(describeCards(), before);
    EXPECT_EQ(deal().getScore(), 0);
    EXPECT_EQ(gameUser()->getPropNumber(kPropMagicStick), 0);
    EXPECT_TRUE(spritesMatchModel());
}

TEST_F(CardMovesTest, TheShowcaseWaitsForItsTapThroughIdleTimeAndCanBeTurnedOff)
{
    giveWands(1);
    gameUser()->setShowNewMagicStickNum(3);
    openPosition({{kCardStackTable0, {-clubs(1), -spades(1), hearts(9)}}});
    ASSERT_TRUE(press("magicStick"));
    tap(windowSize().center());  // too early
    table().checkAutoTip();      // as when the dialog that sold the wand has closed
    // Longer than the ten idle seconds that bring a hint, so its absence shows that the showcase
    // holds it back.
    wait(15);
    EXPECT_TRUE(table().getIsLock());
    EXPECT_FALSE(find<HintsSprite>());
    EXPECT_EQ(deal().getScore(), 0);

    // This button only changes the setting; the showcase still needs the tap that follows.
    ASSERT_TRUE(press("CardLayer_DotAgain"));
    EXPECT_FALSE(gameUser()->getIsNewMagicStick());
    tap(windowSize().center());
    ASSERT_TRUE(waitForTable());
    EXPECT_EQ(deal().getScore(), 30);
    EXPECT_TRUE(spritesMatchModel());
}

TEST_F(CardMovesTest, AHintComesAfterTenIdleSecondsAndGoesWithATouch)
{
    openPosition({{kCardStackTable0, {-clubs(5), hearts(9), spades(8)}}, {kCardStackTable3, {clubs(10)}}});
    // The two waits end at 9 and 10.5 seconds, on either side of the ten.
    wait(9);
    EXPECT_FALSE(find<HintsSprite>());
    wait(1.5f);
    // One for each card of the run, the nine and the eight.
    EXPECT_EQ(findAll<HintsSprite>().size(), 2u);
    // The ten has no place to go, as the red jacks are in the stock, so the touch alone removes
    // the hint.
    play(clubs(10));
    EXPECT_FALSE(find<HintsSprite>());
}

TEST_F(CardMovesTest, TheTableFollowsTheHandAndTheThemeInMidDeal)
{
    openNewDeal();
    pressAndSettle("DeckItemSprite");
    play(hearts(1));
    appSetting()->setLeftHandEnable(true);
    notifications().post(kLeftHandedChanged);
    gameUser()->setCardFaceType(3);
    notifications().post(kCardFaceChanged);
    ASSERT_TRUE(waitForTable());

    EXPECT_LT(table().getDeckItem()->getPositionX(), 50);
    EXPECT_TRUE(showsFrame("CardSuit_3/"));
    // A single sprite that kept its old face would still show this frame.
    EXPECT_FALSE(showsFrame("CardSuit_0/"));
    EXPECT_TRUE(spritesMatchModel());
}

TEST_F(CardMovesTest, TheGiftOnTheStockBringsAnOffer)
{
    for (int win = 0; win < 10; ++win)
        gameUser()->setStatisticsData(kCardPatternDrawOne, 100, 100, 100, false);
    gameUser()->setDidShowMagic(true);
    appInfo()->setNextShowRateUsLevelIndex();
    openPosition({{kCardStackTable0, {-clubs(5), hearts(9)}}});
    // The gift appears by the sixth draw, and the next press on the stock takes it.
    for (int draw = 0; draw < 6; ++draw)
        pressAndSettle("DeckItemSprite");
    EXPECT_TRUE(showsFrame("AwardBox"));

    pressAndSettle("DeckItemSprite");
    wait(4);
    EXPECT_FALSE(showsFrame("AwardBox"));
    // Either offer may come up; the second button is tried only when the first cannot be pressed.
    EXPECT_TRUE(press("LuckySpinItem") || press("VideoGoldItem"));
    EXPECT_EQ(screen_->offersTaken, 1);
}

TEST_F(CardMovesTest, LargerNumbersSpreadThePilesAtOnce)
{
    openPosition({{kCardStackTable0, {hearts(9), spades(8)}}, {kCardStackTable1, {-clubs(5), clubs(6)}}});
    // The step grows with the scale: 30 × 1.1 = 33.
    for (const auto& [scale, step] : {std::pair{1.0f, 30.0f}, {1.1f, 33.0f}}) {
        gameUser()->setCardNumScael(scale);
        GameConfig::sharedGameConfig()->setCardOffsetY(step);
        notifications().post(kCardNumChanged);
        ASSERT_TRUE(waitForTable());
        // A card higher in the pile has a smaller y, so the lower one's y comes first to give a
        // positive step.
        EXPECT_NEAR(table().getPosForCardData(hearts(9)).y - table().getPosForCardData(spades(8)).y, step, 0.01f);
    }
}

TEST_F(CardMovesTest, ADealResumedWithEveryCardFaceUpOffersToFinish)
{
    // The other 51 cards lie face down in the stock and must not prevent the offer; only the piles
    // on the table count.
    openPosition({{kCardStackTable0, {hearts(9)}}});
    EXPECT_TRUE(showsButton("GameLayer_btn_Autocomplete"));
}

TEST_F(CardMovesTest, TheBarMakesRoomForABannerAndStillAnswers)
{
    openNewDeal();
    const Node* button = find<BottomItemSprite>();
    // The height without a banner is the base for both later comparisons.
    const float resting = button->getWorldPosition().y;
    javaSide().setBannerEnabled(true);
    QVAdController::showBannerAd(kAdAnimationBottom);
    wait(1);
    ASSERT_GT(QVAdController::getBannerAdHeight(), 0);
    // The button rises by the banner's height and 4 more units.
    EXPECT_NEAR(button->getWorldPosition().y, resting + QVAdController::getBannerAdHeight() + 4, 0.01f);
    play(hearts(1));
    pressAndSettle("Btn_undo");

    QVAdController::dismissBannerAd();
    wait(1);
    EXPECT_NEAR(button->getWorldPosition().y, resting, 0.01f);
}

TEST_F(CardMovesTest, TheWandCountStaysOnItsButtonWhenItGrowsInMidDeal)
{
    giveWands(0);
    openNewDeal();
    const BottomItemSprite* wand = nullptr;
    const QVLabelSpriteFrame* count = nullptr;
    // The wand's button is recognised by its figure, a child of this label type, so both pointers
    // are set together.
    for (const BottomItemSprite* button : findAll<BottomItemSprite>()) {
        for (const Node* child : button->getChildren()) {
            if (const auto* figure = dynamic_cast<const QVLabelSpriteFrame*>(child))
                std::tie(wand, count) = std::pair(button, figure);
        }
    }
    ASSERT_TRUE(count);
    for (const auto& [wands, shown] : {std::pair{0, "B"}, {12, "12"}, {123, "123"}, {9999, "9999"}}) {
        gameUser()->setPropNumber(kPropMagicStick, wands);
        // The count is redrawn on this notification, not when the number is stored.
        notifications().post(kGoldDidChanged);
        EXPECT_EQ(count->getString(), shown);
        const Rect figure = count->getWorldBox();
        // The overlap equals the figure's own box only when the figure lies wholly inside the
        // button.
        EXPECT_TRUE(figure.intersection(wand->getWorldBox()) == figure) << shown << " leaves the button";
    }
}

TEST_F(CardMovesTest, WithoutTheFingerTheHintSlidesToItsTarget)
{
    gameUser()->setFingerHints(false);
    openPosition({{kCardStackTable0, {-clubs(5), hearts(9)}}, {kCardStackTable3, {clubs(10)}}});
    ASSERT_TRUE(press("Btn_hint"));
    const Point target = table().getLayout().getLandingPos(kCardStackTable3);
    // Polled, because the hint is on its way and passes within one unit of the target at a moment
    // not known beforehand.
    EXPECT_TRUE(waitUntil([&] { return find<HintsSprite>()->getWorldPosition().distanceTo(target) < 1; }, 3));
    EXPECT_TRUE(waitForTable());
}

TEST_F(CardMovesTest, AMoveBuriedInTheWasteIsHintedAtTheEmptyStock)
{
    Piles piles{{kCardStackTable0, {-clubs(5), hearts(9)}}};
    // The stock gets no cards, since each one is named. The waste holds both black eights, which
    // fit on the nine, under other cards.
    for (int code = 1; code <= kCardsInPack; ++code) {
        if (code != clubs(5) && code != hearts(9) && code != clubs(7))
            piles[kCardStackDiscard].push_back(code);
    }
    // Added last to lie on top, where it has no move: no red eight is on the table.
    piles[kCardStackDiscard].push_back(clubs(7));
    openPosition(piles);
    pressAndSettle("Btn_hint");
    EXPECT_FALSE(find<HintsSprite>());
    EXPECT_TRUE(showsFrame("hint_yellowBox"));

    pressAndSettle("DeckItemSprite");
    EXPECT_FALSE(showsFrame("hint_yellowBox"));
    // Pressing the empty stock turned the waste over, so its top card is in the stock again.
    EXPECT_EQ(stackOf(clubs(7)), kCardStackDeck);
    EXPECT_TRUE(spritesMatchModel());
}

TEST_F(CardMovesTest, ASpriteIsDealtOnceAndCanBecomeAnotherCard)
{
    openPosition({{kCardStackTable0, {-clubs(5), hearts(9)}}});
    CardSprite* sprite = table().addChild(CardSprite::create(CardData::create(kCardSuitSpades, kCardNumAce)));
    sprite->getCardData()->setIsFaceUp(true);
    // The result is the time until the card lies still: 0.1 + 0.3 = 0.4.
    EXPECT_FLOAT_EQ(sprite->dealCardsMoveAction(0.1f, 0.3f, {200, 300}), 0.4f);
    // A second dealing takes no time and must not redirect the card; the check against {200, 300}
    // below relies on that.
    EXPECT_EQ(sprite->dealCardsMoveAction(0, 0.1f, {10, 10}), 0);
    wait(1);
    EXPECT_TRUE(sprite->showsFace());

    sprite->showSelectedSprite();
    // Stands for a drag away from the resting place, to which the reset has to return the sprite.
    sprite->setPosition({50, 50});
    sprite->resetAllSelectedData();
    EXPECT_TRUE(sprite->isStill());
    EXPECT_LT(sprite->getPosition().distanceTo({200, 300}), 0.01f);

    // The new card has not been turned up, and the sprite must take over its side as well as its
    // face.
    sprite->setCardData(CardData::create(kCardSuitClubs, kCardNumKing));
    EXPECT_FALSE(sprite->showsFace());
}
