/*
 * Pins down the rules of the merge board: which items merge, the odds of the random draws, how
 * tiles fill, when a game opens and closes, and what a damaged save is read as. The fixture takes
 * the game from the user's profile, so the user's activity time, the fixture's clock and the board
 * act together. checkMergeGameAvaiable drives the state, so the tests change the board or the
 * clock first, call it, and then read the status. Saves are tested through JSON, either by a round
 * trip or with archives written by hand.
 */
#include "profile/features/merge/MergeGameData.h"

#include "FeatureTest.h"

class MergeGameDataTest : public FeatureTest {
protected:
    // Puts the game straight into the running state, past the wins that a new game asks for. With
    // an activity time of 14, passing 14 days on the clock ends the event.
    void startGame()
    {
        gameUser()->setActivityTime(14);
        game_->setMergeGameStatus(kMergeGameStatusRunning);
    }
    // Passes 8, which is enough to open a new game, so a false answer comes from the game's state.
    // The call is more than a query: it can change the status, clear the board and deal plays.
    bool isAvailable() { return game_->checkMergeGameAvaiable(8); }

    /// How often a draw gives each kind, in outcomes of the 101 that a roll has.
    static std::map<int, int> oddsOf(auto draw)
    {
        // Over 202,000 draws a kind's count strays by a standard deviation of at most about 225,
        // far less than the 1000 that would tip the rounding below to a neighbouring outcome.
        constexpr int kDrawsPerOutcome = 2000;
        std::map<int, int> odds;
        for (int i = 0; i < 101 * kDrawsPerOutcome; ++i)
            ++odds[draw()];
        // Rounds to the nearest outcome: 12,300 draws give (12300 + 1000) / 2000 = 6. A kind that
        // was never drawn has no entry, so comparing maps also catches a missing or an extra kind.
        for (auto& [kind, count] : odds)
            count = (count + kDrawsPerOutcome / 2) / kDrawsPerOutcome;
        return odds;
    }

    MergeGameData* game_ = gameUser()->getMergeGameData();
};

TEST_F(MergeGameDataTest, EqualFreeItemsMergeUpToTheTopOfTheirChain)
{
    // Each row holds two kinds and the kind they merge into, or -1. Chains end at 10, 104 and 204,
    // where an equal pair no longer merges; -1 and 50 belong to no chain.
    const int cases[][3] = {{0, 0, 1},      {9, 9, 10},      {10, 10, -1},   {0, 1, -1},   {103, 103, 104},
                            {104, 104, -1}, {200, 200, 201}, {204, 204, -1}, {-1, -1, -1}, {50, 50, -1}};
    for (const auto& [a, b, merged] : cases) {
        MergeItemData* first = MergeItemData::create(0, 0, MergeItemTypes(a));
        MergeItemData* second = MergeItemData::create(1, 0, MergeItemTypes(b));
        EXPECT_EQ(first->checkCanMergeNextLevel(second), merged) << a;
        EXPECT_EQ(first->checkNormalSame(second), merged != -1) << a;
        // Equal kinds are not enough, because an item must not count as its own partner.
        EXPECT_FALSE(first->checkNormalSame(first));
        // One bubble rules the pair out, whichever side asks. The flag is set last because the
        // checks above need both items free.
        second->setIsBubble(true);
        EXPECT_FALSE(first->checkNormalSame(second) || second->checkNormalSame(first));
    }
}

TEST_F(MergeGameDataTest, TheOddsImproveWithTheBoard)
{
    using Odds = std::map<int, int>;
    // Each row gives the highest level and the expected outcomes per kind, which add up to 101.
    // The rows share one game, so they go in rising order.
    const std::pair<int, Odds> spawns[] = {{1, {{0, 101}}},
                                           {2, {{0, 90}, {1, 6}, {2, 5}}},
                                           {7, {{0, 71}, {1, 19}, {2, 11}}},
                                           {9, {{0, 20}, {1, 40}, {2, 41}}}};
    for (const auto& [highest, odds] : spawns) {
        game_->addHighItemTypes(highest);
        EXPECT_EQ(oddsOf([&] { return game_->getRandomBaseItemTypes(); }), odds) << highest;
    }
    // A draw that yields nothing is counted under -1, so 80 and 21 again make 101.
    EXPECT_EQ(oddsOf([] { return MergeGameData::checkBaseItemTypeForBubble(kMergeItemBase2); }),
              (Odds{{-1, 80}, {2, 21}}));
    EXPECT_EQ(oddsOf([] { return MergeGameData::checkSpecialItemTypeForTypes(kMergeItemBase3); }),
              (Odds{{100, 70}, {200, 31}}));
}

TEST_F(MergeGameDataTest, ATileHoldsOneItem)
{
    ASSERT_NE(game_->addMergeItemData(0, 1, kMergeItemBase4, true), nullptr);
    EXPECT_EQ(game_->addMergeItemData(0, 1, kMergeItemBase7, false), nullptr);
    // Tiles are numbered x + 5 * y, which would turn (5, 0) into 5, the taken tile (0, 1). A null
    // result shows that a column off the board does not wrap into the next row.
    EXPECT_EQ(game_->getMergeItemData(5, 0), nullptr);
    // Tile 5 is the taken (0, 1), so its add must change nothing, as the reloaded picture below
    // confirms. The board is full only after tile 24.
    for (int tile = 0; tile < 25; ++tile) {
        EXPECT_FALSE(game_->isCheckTilesFull());
        game_->addMergeItemData(tile % 5, tile / 5, kMergeItemGold1, false);
    }
    EXPECT_TRUE(game_->isCheckTilesFull());
    // Neither the refused kMergeItemBase7 nor the gold items raise the highest level.
    EXPECT_EQ(game_->getHighItemTypes(), 4);
    EXPECT_EQ(reloaded(game_)->getMergeItemData(0, 1)->getFileStr(), "MergeLayer/base_5.png");
    EXPECT_EQ(reloaded(game_)->getMergeItemData(4, 4)->getFileStr(), "MergeLayer/gold_2.png");
}

TEST_F(MergeGameDataTest, ANewGameNeedsEightWinsAndStartsOnAnEmptyBoard)
{
    game_->addMergeItemData(0, 0, kMergeItemBase3, false);
    // Leaves no plays, so the 5 read at the end must have been dealt by the new game.
    game_->addMergePlayNum(-10);
    EXPECT_FALSE(game_->checkMergeGameAvaiable(7));
    EXPECT_EQ(game_->getMergePlayNum(), 0);
    EXPECT_TRUE(isAvailable());
    EXPECT_TRUE(game_->getAllMergeItemsDic().empty());
    EXPECT_EQ(game_->getMergePlayNum(), 5);
}

TEST_F(MergeGameDataTest, AfterTheEventTheGameStaysOpenWhileSomethingPays)
{
    startGame();
    game_->addMergeItemData(0, 0, kMergeItemGem3, false);
    game_->addMergeItemData(1, 0, kMergeItemGold0, false);
    passDays(14);
    EXPECT_TRUE(isAvailable());
    EXPECT_EQ(game_->getMergeGameStatus(), kMergeGameStatusTimeUp);

    // Index 1 is tile (1, 0), so the gold item goes and the gem stays. The gem alone does not hold
    // the game open.
    game_->removeMergeItemData(1);
    EXPECT_FALSE(isAvailable());
    EXPECT_TRUE(game_->isWaittingNextTimeOut());
    EXPECT_TRUE(game_->getForceOver());
    // The forced end is not carried over by the archive.
    EXPECT_FALSE(reloaded(game_)->getForceOver());
    game_->forceStartMergeGame();
    EXPECT_TRUE(isAvailable());
}

TEST_F(MergeGameDataTest, TheTopItemEndsTheGameOnceItsPrizeIsTaken)
{
    startGame();
    game_->addMergeItemData(2, 2, kMergeItemBase10, false);
    EXPECT_TRUE(isAvailable());
    EXPECT_TRUE(isAvailable());
    EXPECT_TRUE(game_->checkClaimBigPrize());
    game_->setDidClaimBigPrize(true);
    EXPECT_FALSE(isAvailable());
    EXPECT_EQ(game_->getMergeGameStatus(), kMergeGameStatusOver);
}

TEST_F(MergeGameDataTest, TheBoardTellsWhatADamagedNumberCannot)
{
    // A saved status and level over a saved board: what is read, and whether the top's prize is then due.
    struct Case {
        // Status and level are pasted into the JSON as raw text, so a row can hold null, a
        // fraction or a quoted string.
        const char* status;
        const char* highest;
        // Kinds laid along row 0, so an element's position is both its x and its tile index.
        std::vector<int> board;
        bool prizeTaken;
        MergeGameStatus readStatus;
        int readHighest;
        bool isPrizeDue;
    };
    // Items on the board show that a game is under way, so a status that is unreadable or below
    // running is read as running, while 4 and 5 are kept. A level that is unreadable or too low
    // becomes the highest base item: 6 for {6, 2, 100}, since 100 is in another chain. A
    // believable 8 stays, but 10 without a top item becomes 9. With an empty board, status 7 falls
    // back to new. A 10 on the board means time is up, with the prize due unless taken.
    const Case cases[] = {
        {"3", "6", {6, 2, 100}, false, kMergeGameStatusRunning, 6, false},
        {"3", "11", {6, 2, 100}, false, kMergeGameStatusRunning, 6, false},
        {"3", "1e30", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"3", "-1", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"3", "\"x\"", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"3", "8", {6, 2}, false, kMergeGameStatusRunning, 8, false},
        {"3", "10", {6, 2}, false, kMergeGameStatusRunning, 9, false},
        {"3", "0", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"7", "6", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"-1", "6", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"0.5", "6", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"null", "6", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"1", "6", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"2", "6", {6, 2}, false, kMergeGameStatusRunning, 6, false},
        {"4", "6", {6, 101}, false, kMergeGameStatusTimeUp, 6, false},
        {"5", "0", {6, 2}, false, kMergeGameStatusOver, 6, false},
        {"7", "1e30", {}, false, kMergeGameStatusNew, 0, false},
        {"2", "1e30", {}, false, kMergeGameStatusUnlocked, 0, false},
        {"3", "10", {10, 2}, false, kMergeGameStatusTimeUp, 10, true},
        {"7", "10", {10, 2}, false, kMergeGameStatusTimeUp, 10, true},
        {"3", "10", {10, 2}, true, kMergeGameStatusTimeUp, 10, false},
    };
    startGame();
    for (const Case& saved : cases) {
        std::string board;
        for (int x = 0; x < std::ssize(saved.board); ++x)
            board +=
                format(R"(%s"%d":{"CodingClass":"QVCoder","CodingValue":{"MergeItemTypes":%d,"PosX":%d,"PosY":0}})",
                       x > 0 ? "," : "", x, saved.board[x], x);
        SCOPED_TRACE(format("status %s, level %s over {%s}", saved.status, saved.highest, board.c_str()));
        MergeGameData* read = fromJson<MergeGameData>(
            format(R"({"MergeGameStatus":%s,"MergePlayNum":53,"HighItemTypes":%s,"DidClaimBigPrize":%s,)"
                   R"("MergeItemsDic":{%s}})",
                   saved.status, saved.highest, saved.prizeTaken ? "true" : "false", board.c_str()));
        EXPECT_EQ(read->getMergeGameStatus(), saved.readStatus);
        EXPECT_EQ(read->getHighItemTypes(), saved.readHighest);
        // A new game would deal 5 plays and clear the board, so 53 plays and an unchanged item
        // count prove that the saved game was continued.
        if (saved.readStatus == kMergeGameStatusRunning) {
            EXPECT_TRUE(read->checkMergeGameAvaiable(8));
            EXPECT_EQ(read->getAllMergeItemsDic().size(), saved.board.size());
            EXPECT_EQ(read->getMergePlayNum(), 53);
        }
        read->checkMergeGameAvaiable(8);
        EXPECT_EQ(read->checkClaimBigPrize(), saved.isPrizeDue);
    }
}

TEST_F(MergeGameDataTest, AnItemStaysOnTheTileItIsFiledUnder)
{
    const auto item = [](int type, const char* place) {
        return format(R"({"CodingClass":"QVCoder","CodingValue":{"MergeItemTypes":%d%s}})", type, place);
    };
    // The key decides the tile, and the saved position serves only when the key is off the board.
    // Keys 7 and 8 keep their items despite bad positions. Key 99 points to (2, 1), which is tile
    // 7 and taken, so its item is dropped. Key -3 points to (4, 4), or 4 + 5 * 4 = 24, which is
    // free.
    const MergeGameData* read = fromJson<MergeGameData>(
        format(R"({"MergeGameStatus":3,"MergeItemsDic":{"7":%s,"8":%s,"99":%s,"-3":%s}})",
               item(4, R"(,"PosX":0.5)").c_str(), item(5, R"(,"PosX":9,"PosY":-9)").c_str(),
               item(6, R"(,"PosX":2,"PosY":1)").c_str(), item(3, R"(,"PosX":4,"PosY":4)").c_str()));
    std::map<int, int> board;
    for (const auto& [index, onTile] : read->getAllMergeItemsDic())
        board[index] = onTile->getMergeItemTypes();
    EXPECT_EQ(board, (std::map<int, int>{{7, 4}, {8, 5}, {24, 3}}));
    EXPECT_EQ(read->getMergeItemData(2, 1)->getMergeItemTypes(), kMergeItemBase4);
}

TEST_F(MergeGameDataTest, ElevenVideosADay)
{
    // Called before any video is counted, so the second call on the same day must leave the count
    // alone; only the call a day later clears it.
    gameUser()->checkTimeOfDay();
    startGame();
    game_->addWatchVideoNum(10);
    EXPECT_TRUE(game_->isVideoForGetMagic());
    game_->addWatchVideoNum(1);
    isAvailable();
    gameUser()->checkTimeOfDay();
    EXPECT_FALSE(game_->isVideoForGetMagic());
    passDays(1);
    gameUser()->checkTimeOfDay();
    EXPECT_TRUE(game_->isVideoForGetMagic());
}

TEST_F(MergeGameDataTest, TheOfferClimbsFiveLevels)
{
    startGame();
    EXPECT_TRUE(game_->checkMergeIAPAvaiable());
    // With the level bought and its free gift taken, one check answers false, and the next opens
    // level 2 without any time passing.
    game_->setDidBuyCurLevel(true);
    game_->setDidClaimFree(true);
    EXPECT_FALSE(game_->checkMergeIAPAvaiable());
    for (int level = 2; level <= 5; ++level) {
        EXPECT_TRUE(game_->checkMergeIAPAvaiable());
        EXPECT_EQ(game_->getCurIAPLevel(), level);
        // Levels 2 to 5 are left unbought, and four hours are enough to move the offer on. After
        // level 5 it stays shut, with no cooling time to wait for.
        passSeconds(14400);
    }
    EXPECT_FALSE(game_->checkMergeIAPAvaiable());
    EXPECT_EQ(game_->getIAPCoolTime(), 0);
}
