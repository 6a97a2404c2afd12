/*
 * Takes a deal through its whole life: dealing and replaying levels, saving and restoring, taking
 * steps back, and judging whether restored data is sound. Most checks compare piles as text, seven
 * columns first, then four foundations, the stock and the waste. Undo steps are lists of records
 * that name a card, its piles and its position. They are saved with the deal, so they must both
 * survive the file and be refused when they do not fit the table. A restored deal is a new object,
 * so cards have to be looked up again after each round trip.
 */
#include "model/ModelTest.h"

#include "engine/java/Java.h"
#include "profile/DataSource.h"
#include "profile/GameUser.h"
#include "toolkit/core/archive/QVKeyedArchiver.h"

namespace {

class DealStateTest : public ModelTest {
protected:
    std::vector<std::string> allPiles() const
    {
        std::vector<std::string> piles = {};
        for (int index = 0; index < kCardStackCount; ++index)
            piles.push_back(pileText(index));
        return piles;
    }

    void saveAndRestore()
    {
        // Writes a real archive file and reads it back into a new GameData. Whatever the archive
        // does not carry shows up as a default there, and cards fetched before this call belong to
        // the old deal.
        Dictionary* saved = Dictionary::create();
        saved->set("deal", deal);
        ASSERT_TRUE(QVKeyedArchiver::archiveDictionarytoFile(saved, "key", folder() + "deal.bin"));
        deal = GameData::create();
        deal->initWithCoder(QVKeyedArchiver::unarchiveFromFile("key", folder() + "deal.bin")->get<QVCoder>("deal"));
    }
};

TEST_F(DealStateTest, ANewPlayerGetsTheFirstLevel)
{
    deal->createCardsForLevelConig(false, kLevelPatternNormal);

    EXPECT_EQ(deal->getLevelId(), 1);
    EXPECT_EQ(deal->getLevelConfigID(), 1);
    EXPECT_EQ(pileText(0), "AH");
    EXPECT_EQ(pileText(2), "#9C #3S 3H");
    // The seven columns take 1 + 2 + ... + 7 = 28 of the 52 cards, which leaves 24 in the stock,
    // all face down.
    EXPECT_EQ(deal->getDeckStackRemainNum(), 24);
    EXPECT_EQ(deal->getStackBackCardsCont(kStock), 24);
    EXPECT_EQ(nameOf(deal->getDeckStackLastCard()), "5C");
}

TEST_F(DealStateTest, AReplayDealsThisLevelAgainEvenAfterTheDrawModeChanged)
{
    // Works on the profile's own deal in place of the fixture's separate one.
    deal = gameUser()->getGameData();
    deal->createCardsForLevelConig(false, kLevelPatternNormal);
    const auto dealt = allPiles();
    playAtRandom();
    deal->addScore(15);
    deal->addClickNum();
    deal->addSuitCombeNum();
    deal->addRegertCardStack(RegretStackData::create());

    // Changed between the deal and its replay: the replay has to keep the mode the level was dealt
    // in, not take up the new setting.
    gameUser()->setCardPatternType(kCardPatternDrawThree);
    deal->retryCurrentLevel();

    EXPECT_EQ(allPiles(), dealt);
    EXPECT_EQ(deal->getCardType(), kCardPatternDrawOne);
    EXPECT_EQ(deal->getScore(), 0);
    // The replay clears the score and the undo list, but these two counters do not go back to
    // zero.
    EXPECT_EQ(deal->getClickNum(), 5);
    EXPECT_EQ(deal->getSuitCombeNum(), 1);
    EXPECT_TRUE(deal->isEmptyRegertCardStack());
}

TEST_F(DealStateTest, TheDailyChallengeIsAlwaysDrawOne)
{
    gameUser()->setCardPatternType(kCardPatternDrawThree);
    deal->cutChallengeLevel(2021, 1, 2);
    // Replays at once, so draw one has to hold for a repeated challenge as well as for a new one,
    // although the profile asks for draw three.
    deal->retryCurrentLevel();
    EXPECT_TRUE(deal->getIsChallenge());
    EXPECT_EQ(deal->getCardType(), kCardPatternDrawOne);
    EXPECT_EQ(deal->getLevelConfigID(), 20002);

    deal->missionGotoPlay(kLevelPatternNormal, kCardPatternDrawThree);
    EXPECT_FALSE(deal->getIsChallenge());
    EXPECT_EQ(deal->getLevelConfigID(), 10001);
}

TEST_F(DealStateTest, ADealInProgressSurvivesSaving)
{
    dealLevel(g_level3TableDiff1, g_level3TableDiff1.records.front());
    for (int move = 0; move < 40; ++move)
        playAtRandom();
    RegretStackData* step = RegretStackData::create(card("KD")->getCardStackIndex());
    // The pile the card comes from is not passed: the record takes it from where the card lies
    // now, as the check of its origin below shows.
    step->addRegretCard(card("KD"), kCardStackSuit1, 4, true, true);
    deal->addRegertCardStack(step);
    card("KD")->setHaveChip(true);
    deal->addScore(85);
    deal->addUndoNum(2);
    const auto before = allPiles();

    saveAndRestore();

    EXPECT_EQ(allPiles(), before);
    EXPECT_TRUE(card("KD")->getHaveChip());
    EXPECT_EQ(deal->getScore(), 85);
    EXPECT_EQ(deal->getCardType(), kCardPatternDrawThree);
    // The two undos added above are not part of the saved deal.
    EXPECT_EQ(deal->getUndoNum(), 0);
    const RegretData* record = deal->getLastRegertCardStack()->getFirstRegretCard();
    // Cards are numbered through the suits from 1 to 52: the king of diamonds, suit 4 and rank 13,
    // is 3 * 13 + 13 = 52.
    EXPECT_EQ(record->getCardIndex(), 52);
    EXPECT_EQ(record->getOriginStackIndex(), card("KD")->getCardStackIndex());
    EXPECT_EQ(record->getRankIndex(), 4);
    EXPECT_TRUE(record->getIsBackSLCard());
}

/// Every field of a step, in the order undo meets them.
std::string describe(const RegretStackData& step)
{
    std::string text = format("from %d%s:", step.getRegretStackIndex(), step.getDidUsedMagicStick() ? " by wand" : "");
    // A step of one record reads, for example, "from 3 by wand: 52 3>8 at 4 up turned".
    for (const RegretData* record : step.getRegretsArray())
        text += format(" %d %d>%d at %d%s%s", record->getCardIndex(), record->getOriginStackIndex(),
                       record->getToStackIndex(), record->getRankIndex(), record->getIsFaceUp() ? " up" : "",
                       record->getIsBackSLCard() ? " turned" : "");
    return text;
}

TEST_F(DealStateTest, ALongUndoListComesBackStepForStep)
{
    dealLevel(g_level3TableDiff1, g_level3TableDiff1.records.front());
    constexpr int kSteps = 1200;
    std::vector<std::string> steps;
    // Nothing is moved; only the records count. Steps hold one, two or three of them in turn, 2400
    // in all, and the different remainders keep neighbouring steps from looking alike, so a lost
    // or swapped one would show.
    for (int i = 0; i < kSteps; ++i) {
        const CardData* moved = deal->getCardStackData(i % 7)->getLastCard();
        RegretStackData* step = RegretStackData::create(static_cast<CardStackIndex>(i % 13));
        step->setDidUsedMagicStick(i % 5 == 0);
        for (int card = 0; card <= i % 3; ++card)
            step->addRegretCard(moved, static_cast<CardStackIndex>((i + card) % 13), i % 19, i % 7 == 0, card == 1);
        deal->addRegertCardStack(step);
        steps.push_back(describe(*step));
    }

    saveAndRestore();

    // The list gives up its newest step first, so the comparison runs backwards. It stops at the
    // first difference, since one lost step would make all the older ones fail too.
    for (int i = kSteps - 1; i >= 0; --i) {
        ASSERT_FALSE(deal->isEmptyRegertCardStack()) << i;
        ASSERT_EQ(describe(*deal->getLastRegertCardStack()), steps[i]) << i;
        deal->removeRegertLastCardStack();
    }
    EXPECT_TRUE(deal->isEmptyRegertCardStack());
}

TEST_F(DealStateTest, AStepIsTakenBackOnlyWhereItFitsTheTable)
{
    // One record of a step as plain numbers: columns are 0 to 6 and the first foundation is 7. The
    // position is the card's place in the pile it returns to, counted from the bottom.
    struct Record {
        const char* card;
        int from, to, position;
        bool faceUp;
        bool uncovered = false;
    };
    struct Case {
        const char* what;
        int from;
        std::vector<Record> records;
        bool byWand;
        // The first column, the fourth, the first foundation, the stock and the waste after the step, where it fits.
        std::vector<std::string> piles = {};
    };
    // The 5H went up from the first column and turned up the 9C; the stock then turned the 7S, in draw three.
    const Piles kPlayed = {{0, "9C"}, {3, "#2D TS 9H"}, {kCardStackSuit0, "5H"}, {kStock, "#KD"}, {kWaste, "7S"}};
    const std::vector<std::string> kAsPlayed = {"9C", "#2D TS 9H", "AH 2H 3H 4H 5H", "#KD", "7S"};
    // The first case traced: the 5H returns to position 1 of the first column, and the record for
    // position 0 turns the 9C down again, giving "#9C 5H" and a foundation that ends at 4H.
    const std::vector<std::string> kMoveTakenBack = {"#9C 5H", "#2D TS 9H", "AH 2H 3H 4H", "#KD", "7S"};
    // A case without piles is a step that must be refused. A single card turned in draw three is
    // refused because the KD still in the stock would have been turned with it. Steps by the wand
    // have no record for the card they uncovered, only a mark on the moved card, so the first of
    // them leads to the same table as the ordinary move.
    const Case kCases[] = {
        {"the move", 0, {{"5H", 0, 7, 1, true}, {"9C", 0, 7, 0, false}}, false, kMoveTakenBack},
        {"the move said to come from another column", 3, {{"5H", 0, 7, 1, true}, {"9C", 0, 7, 0, false}}, false},
        {"the move from another column, which would hide a card under a face-up one",
         3,
         {{"5H", 3, 7, 3, true}, {"9H", 3, 7, 2, false}},
         false},
        {"the move naming a card that is not on its target", 0, {{"7S", 0, 7, 1, true}, {"9C", 0, 7, 0, false}}, false},
        {"the move turning down a card that is not the top", 0, {{"5H", 0, 7, 1, true}, {"TS", 0, 7, 0, false}}, false},
        {"the move back to a place that is not the top", 0, {{"5H", 0, 7, 0, true}, {"9C", 0, 7, 0, false}}, false},
        {"a turn of one card in draw three, from a stock that has more",
         kStock,
         {{"7S", kStock, kWaste, 1, false}},
         false},
        {"the wand's card, which uncovered the 9C", 0, {{"5H", 0, 7, 1, true, true}}, true, kMoveTakenBack},
        {"the wand's card, lifted from under its column onto its top",
         3,
         {{"9H", 3, 3, 0, false}},
         true,
         {"9C", "#9H #2D TS", "AH 2H 3H 4H 5H", "#KD", "7S"}},
        {"the wand's card, uncovering a card on a face-up one", 3, {{"5H", 3, 7, 3, true, true}}, true},
        {"the wand's card, tucked face down above a face-up one", 3, {{"5H", 3, 7, 2, false}}, true},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.what);
        // Dealt afresh for every case, because a step that fits changes the table.
        arrange(kPlayed, kCardPatternDrawThree);
        RegretStackData* step = RegretStackData::create(static_cast<CardStackIndex>(each.from));
        step->setDidUsedMagicStick(each.byWand);
        for (const Record& record : each.records) {
            step->addRegretCard(card(record.card), static_cast<CardStackIndex>(record.to), record.position, each.byWand,
                                record.uncovered);
            // The record took its origin from where the card lies now, after the step. The case's
            // own pile replaces it, so that wrong origins can be tried as well.
            step->getLastRegretCard()->setOriginStackIndex(static_cast<CardStackIndex>(record.from));
            step->getLastRegretCard()->setIsFaceUp(record.faceUp);
        }

        // A refused step must also leave the table alone: the piles are compared in both outcomes,
        // so a step taken back halfway would be noticed.
        EXPECT_EQ(deal->takeBack(*step), !each.piles.empty());
        EXPECT_EQ(
            (std::vector{pileText(0), pileText(3), pileText(kCardStackSuit0), pileText(kStock), pileText(kWaste)}),
            each.piles.empty() ? kAsPlayed : each.piles);
    }
}

TEST_F(DealStateTest, ADamagedRecordStillHasThirteenPiles)
{
    arrange({{0, "AH"}, {1, "2H"}, {2, "3H"}});
    QVCoder* coder = QVCoder::create();
    deal->encodeWithCoder(coder);
    Dictionary* piles = coder->decodeDictionaryForKey("AllCardStackDic");
    // One pile is removed from the record and the next gets an index that no pile has. Both must
    // come back empty, while the third, which is untouched, keeps its card.
    piles->remove(0);
    QVCoder::coderOf(piles->get(1))->encodeIntForKey(99, "CardStackIndex");

    // Clears the table first, so the 3H found afterwards can only come from the record.
    arrange({});
    deal->initWithCoder(coder);
    EXPECT_EQ(allPiles(), (std::vector<std::string>{"", "", "3H", "", "", "", "", "", "", "", "", "", ""}));
}

TEST_F(DealStateTest, OnlyOneWholeDeckWithItsOwnUndoStepsIsIntact)
{
    // Swaps the bottom card for another, which keeps the number of cards unchanged. Counting them
    // would therefore not reveal the damage.
    const auto replace = [](CardStackData* pile, CardData* card) {
        pile->removeFirstCard();
        pile->addCard(card, 0);
    };
    // Returns the step added just before the damage, whose one record is that of the KD.
    const auto lastStep = [](GameData& deal) { return deal.getLastRegertCardStack(); };
    const std::pair<const char*, std::function<void(GameData&)>> kDamages[] = {
        {"a pile lost", [](GameData& deal) { deal.getCardStackData(kCardStackTable3)->removeAllCards(); }},
        {"a card twice",
         [&](GameData& deal) { replace(deal.getCardStackData(0), deal.getCardStackData(6)->getLastCard()); }},
        {"a suit of none", [&](GameData& deal) { replace(deal.getCardStackData(kStock), CardData::create()); }},
        {"a fourteenth rank",
         [&](GameData& deal) {
             replace(deal.getCardStackData(kStock), CardData::create(kCardSuitClubs, CardNumTypes(14)));
         }},
        {"the largest suit",
         [&](GameData& deal) {
             // The extreme values test the arithmetic as well: a card number worked out as (suit -
             // 1) * 13 + rank would overflow for this suit before it could be compared with 52.
             replace(deal.getCardStackData(kStock), CardData::create(CardSuitTypes(INT_MAX), kCardNumKing));
         }},
        {"the smallest rank",
         [&](GameData& deal) {
             replace(deal.getCardStackData(kStock), CardData::create(kCardSuitHearts, CardNumTypes(INT_MIN)));
         }},
        {"a king on a foundation out of turn",
         [&](GameData& deal) {
             // Moves the king without the cards that belong beneath it. The deck stays whole, so
             // the order on the foundation is what gives it away.
             deal.movedCardToOtherStack(card("KD"), card("KD")->getCardStackIndex(), kCardStackSuit3);
         }},
        {"a step from no pile", [&](GameData& deal) { deal.addRegertCardStack(RegretStackData::create()); }},
        {"a step of no card", [&](GameData& deal) { lastStep(deal)->getFirstRegretCard()->setCardIndex(53); }},
        {"a step to no pile",
         [&](GameData& deal) { lastStep(deal)->getFirstRegretCard()->setToStackIndex(CardStackIndex(40)); }},
        {"a step from nowhere",
         [&](GameData& deal) { lastStep(deal)->getFirstRegretCard()->setOriginStackIndex(kCardStackNone); }},
        {"no cards, but begun",
         [](GameData& deal) {
             for (int index = 0; index < kCardStackCount; ++index)
                 deal.getCardStackData(index)->removeAllCards();
             deal.clearAllRegertCardStackData();
             // An empty deal that was not begun is accepted below. With cards and steps gone, the
             // playing status is what makes this one wrong.
             deal.setGameStatus(kGameStatusPlaying);
         }},
    };

    EXPECT_TRUE(GameData::create()->isIntact()) << "not dealt yet";
    for (const auto& [damage, apply] : kDamages) {
        SCOPED_TRACE(damage);
        dealLevel(g_levelTableDiff1, g_levelTableDiff1.records.front());
        for (int move = 0; move < 30; ++move)
            playAtRandom();
        RegretStackData* step = RegretStackData::create(card("KD")->getCardStackIndex());
        step->addRegretCard(card("KD"), kCardStackSuit1, 4);
        deal->addRegertCardStack(step);
        // A first round trip without damage has to pass, so a failure later can only come from the
        // damage itself.
        saveAndRestore();
        ASSERT_TRUE(deal->isIntact());

        apply(*deal);
        // The damage goes through the file too: saving and loading must neither repair it nor trip
        // over it before the check is made.
        saveAndRestore();
        EXPECT_FALSE(deal->isIntact());
    }
}

TEST_F(DealStateTest, CountersStopAtZeroAndLeaveTheSeededDrawsAlone)
{
    // A copy of the generator's state. If it is still equal after the counters were changed, no
    // random number was drawn, and later seeded deals stay as they were.
    const std::mt19937 chance = environment().random;
    deal->addScore(30);
    deal->addScore(-50);
    deal->addPlayTime(0.9f);
    EXPECT_EQ(deal->getScore(), 0);
    // Whole seconds are kept, so 0.9 counts as none.
    EXPECT_EQ(deal->getPlayTime(), 0);
    EXPECT_TRUE(environment().random == chance);

    // The bonus is 100000 divided by the moves in whole numbers: 100 moves give 1000, and 100001
    // give 0. No moves at all give the full 100000 and no division by zero.
    for (const auto& [moves, bonus] : {std::pair{0, 100000}, {100, 1000}, {100000, 1}, {100001, 0}}) {
        // Moves can only be added, so the difference from the present count is passed.
        deal->addMoves(moves - deal->getMoves());
        EXPECT_EQ(deal->getExtraScoreForMoves(), bonus);
    }
}

TEST_F(DealStateTest, TheAwardBoxComesOnTheSixthDrawWithAVideoOnOffer)
{
    struct VideoOnOffer : JavaSide {
        // Answers yes to every static call, which is enough to put a video on offer.
        JavaValue callStatic(const JavaCall&) override { return true; }
    };
    // Asked without a video on offer, this is refused and does not count towards the six.
    EXPECT_FALSE(deal->checkCanShowAwardBox());
    setJavaSide(std::make_shared<VideoOnOffer>());
    // Each check is itself one draw, so the loop asks exactly once per turn. The seventh shows
    // that the box does not stay on offer.
    for (int draw = 1; draw <= 7; ++draw)
        EXPECT_EQ(deal->checkCanShowAwardBox(), draw == 6) << draw;
}

}  // namespace
