/*
 * Walks through the level editor as its user would: choose a number, deal or swap cards, save,
 * check for duplicates and play the level on a test table. Buttons are found by their visible
 * text, outcomes are read from the last alert, and levels are compared as the text of their piles.
 * Some tests first write a prepared level with GameConfig and then open it in the editor.
 */
#include "editor/EditCardSprite.h"
#include "editor/EditGameLayer.h"
#include "editor/EditLevelLayer.h"
#include "editor/EditLevelPointsLayer.h"
#include "model/GameConfig.h"
#include "model/GameData.h"
#include "profile/DataSource.h"
#include "support/GameTest.h"
#include "table/cards/CardLayer.h"

namespace {

class LevelEditorTest : public GameTest {
protected:
    LevelEditorTest()
    {
        gameUser()->setIsDidGuide(true);
        showStage();
        stage().showScene(EditLevelPointsLayer::scene());
    }

    // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // end the test as well.
    void openLevel(int number)
    {
        ASSERT_TRUE(waitFor<EditLevelPointsLayer>());
        pressText(std::to_string(number));
        ASSERT_TRUE(waitFor<EditLevelLayer>());
    }

    // Taps the first node whose text matches exactly, then waits for the outcome. With no match it
    // returns before the end iterator could be dereferenced.
    void pressText(const std::string& text)
    {
        const auto nodes = findAll<Node>();
        const auto label = std::ranges::find_if(nodes, [&](const Node* node) {
            NodeFacts facts;
            node->describe(facts);
            return facts.text == text;
        });
        ASSERT_NE(label, nodes.end()) << text;
        tap(*label);
        wait(1.1f);
    }

    LevelConfig* level() const { return find<EditLevelLayer>()->getLevelConfig(); }

    /// The piles as a level file holds them.
    static std::vector<std::string> piles(const LevelConfig* config)
    {
        std::vector<std::string> texts;
        for (const auto& [index, pile] : config->getStackDic())
            texts.push_back(pile->toText());
        return texts;
    }

    /// The message of the last alert since the last time.
    std::string takeAlert()
    {
        std::string message;
        // Taking the calls empties the log, so an old alert is not reported twice. Of several
        // alerts the last wins, and without one the message stays empty.
        for (const drive::Call& call : takeCalls()) {
            if (call.name == "showAlert")
                message = std::get<std::string>(call.arguments.at(1));
        }
        return message;
    }
};

TEST_F(LevelEditorTest, ARandomDealIsSavedReopenedAndPlayed)
{
    ASSERT_NO_FATAL_FAILURE(openLevel(12));
    const auto blank = piles(level());
    pressText("随机");
    const auto dealt = piles(level());
    EXPECT_NE(dealt, blank);
    pressText("保存");
    EXPECT_EQ(takeAlert(), "Save Successfully To File!");
    // This second deal is not saved. Reopening must show the first one, which proves that the
    // level was read back rather than left over in the editor.
    pressText("随机");
    pressText("返回");
    ASSERT_NO_FATAL_FAILURE(openLevel(12));
    EXPECT_EQ(piles(level()), dealt);

    pressText("试玩");
    EditGameLayer* table = waitFor<EditGameLayer>();
    ASSERT_TRUE(table);
    ASSERT_TRUE(waitUntil([&] { return table->getGameData()->getGameStatus() == kGameStatusPlaying; }));
    // The test table must play the very deal that was saved, and coming back from it must leave
    // the level as it was.
    EXPECT_EQ(piles(table->getGameData()->getCurLevelConfig()), dealt);
    wait(2);
    ASSERT_TRUE(press("bottomLayer_btn_Themes"));
    ASSERT_TRUE(waitFor<EditLevelLayer>());
    EXPECT_EQ(piles(level()), dealt);
}

TEST_F(LevelEditorTest, TwoTappedCardsChangePlacesInTheLevel)
{
    ASSERT_NO_FATAL_FAILURE(openLevel(1));
    const auto before = piles(level());
    // In the order found, the first card is the last of the first tableau pile and the final one
    // is the last of the deck.
    const std::vector<EditCardSprite*> cards = findAll<EditCardSprite>();
    EditCardSprite* onTableau = cards.front();
    EditCardSprite* inStock = cards.back();

    // Tapping a card twice drops the choice again. Were it still chosen, the tap on the tableau
    // card would swap those two, and the pair after it would not change places.
    tap(cards[5]), tap(cards[5]), tap(onTableau), tap(inStock);
    EXPECT_EQ(level()->getCardStackConfig(kCardStackTable0)->getLastCard(), inStock->getCardConfig());
    EXPECT_EQ(level()->getCardStackConfig(kCardStackDeck)->getLastCard(), onTableau->getCardConfig());

    // The same pair once more undoes the swap, and the two swaps of cards 40 and 41 cancel out, so
    // the level must equal its start.
    tap(onTableau), tap(inStock);
    for (int swaps = 0; swaps < 2; ++swaps)
        tap(cards[40]), tap(cards[41]);
    EXPECT_EQ(piles(level()), before);
}

TEST_F(LevelEditorTest, ASaveThatFailsIsNotAnnouncedAsASuccess)
{
    // A file where the levels' folder belongs.
    ASSERT_TRUE(Files::replace(files().getWritablePath() + "EditLevels", ""));
    ASSERT_NO_FATAL_FAILURE(openLevel(1));
    pressText("保存");
    EXPECT_EQ(takeAlert(), "The level could not be saved.");
}

TEST_F(LevelEditorTest, ALevelThatLacksACardIsNeitherSavedNorPlayed)
{
    LevelConfig* broken = GameConfig::getEditLevelConfig(3, kGamePatternDrawOne);
    CardConfig* card = broken->getCardStackConfig(kCardStackTable0)->getLastCard();
    // Written before the card is overwritten, since afterwards it would name the suit and number
    // of the other card.
    const std::string complaint = format("缺少纸牌Suit=%d  num=%d", card->getCardSuitType(), card->getCardNumTypes());
    // The tableau card becomes a second copy of the deck's last card, so one card is there twice
    // and its own is lacking.
    card->refreshOtherConfig(broken->getCardStackConfig(kCardStackDeck)->getLastCard());
    // Stored directly through GameConfig, because the editor's own save refuses such a level.
    ASSERT_TRUE(GameConfig::saveLevelToFile(broken, kGamePatternDrawOne));
    ASSERT_NO_FATAL_FAILURE(openLevel(3));
    for (const char* button : {"保存", "试玩"}) {
        pressText(button);
        EXPECT_EQ(takeAlert(), complaint);
    }
    EXPECT_TRUE(find<EditLevelLayer>());
}

TEST_F(LevelEditorTest, TheDuplicateCheckComparesTheSavedLevelWithAllOthers)
{
    ASSERT_NO_FATAL_FAILURE(openLevel(7));
    pressText("随机");
    pressText("保存");
    pressText("检重");
    // The saved level must not be reported as a duplicate of itself.
    EXPECT_EQ(takeAlert(), "没有发现重复的配置");

    // The same deal goes under number 900 into the daily challenges, so the check has to look
    // beyond the level's own pattern to find it.
    LevelConfig* copy = GameConfig::getEditLevelConfig(7, kGamePatternDrawOne);
    copy->setLevelID(900);
    ASSERT_TRUE(GameConfig::saveLevelToFile(copy, kGamePatternDailyChallenge));
    pressText("检重");
    EXPECT_EQ(takeAlert(), "关卡配置重复，请检查配置 LevelID=7 , C1LevelID=900");
}

TEST_F(LevelEditorTest, EachTypeKeepsItsNumberAlsoAfterATestPlay)
{
    ASSERT_NO_FATAL_FAILURE(openLevel(5));
    pressText("正常");
    // The type adds an offset to the chosen number: 5 becomes 10005 here, 20005 under Card3 and
    // plain 5 under Challenge1.
    EXPECT_EQ(level()->getLevelID(), 10005);
    pressText("试玩");
    waitFor<EditGameLayer>()->backHomeAction();
    ASSERT_TRUE(waitFor<EditLevelLayer>());
    pressText("Card3");
    // Coming from 10005 after a test play, the number must still be built on 5 and not on the
    // number with its offset.
    EXPECT_EQ(level()->getLevelID(), 20005);
    pressText("Challenge1");
    EXPECT_EQ(level()->getLevelID(), 5);
}

TEST_F(LevelEditorTest, AWinOnTheTestTableLeadsBackToTheEditor)
{
    // A deal from the game's own supply, which solve() can play to a win. It is renumbered and
    // saved so that the editor opens it as level 2.
    LevelConfig* winnable = gameUser()->getNewLevelConfig(false, kCardPatternDrawOne);
    winnable->setLevelID(2);
    winnable->setLevelType(kLevelTypeEasy);
    ASSERT_TRUE(GameConfig::saveLevelToFile(winnable, kGamePatternDrawOne));
    ASSERT_NO_FATAL_FAILURE(openLevel(2));
    pressText("试玩");
    ASSERT_TRUE(waitForTable());
    ASSERT_TRUE(solve());
    EXPECT_TRUE(waitFor<EditLevelLayer>(30));
}

TEST_F(LevelEditorTest, TheTestTableSurvivesRandomTouchesWithoutADelegate)
{
    ASSERT_NO_FATAL_FAILURE(openLevel(4));
    pressText("随机");
    // Keeps the level alive while each round replaces the scene whose layer it came from.
    const RefPtr<LevelConfig> dealt = level();
    for (int round = 0; round < 40; ++round) {
        stage().showScene(EditLevelLayer::scene(dealt));
        wait(0.1f);
        pressText("试玩");
        ASSERT_TRUE(waitFor<EditGameLayer>()) << round;
        wait(3);
        // Random touches can lead out of the test table, so the round ends early once it is gone.
        for (int input = 0; input < 30 && find<EditGameLayer>(); ++input)
            monkey(1);
        // Gives whatever the last touch set going time to run before the next round replaces the
        // scene.
        wait(3);
    }
}

}  // namespace
