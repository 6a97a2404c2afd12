// The settings as they are reached from the table, and what each does to it.

#include "JourneyTest.h"
#include "dialogs/HowToPlayLayer.h"
#include "dialogs/QuitGameLayer.h"
#include "dialogs/rescue/NoMoreMovesLayer.h"
#include "engine/text/EditBox.h"
#include "settings/options/SettingLayer.h"
#include "settings/statistics/StatisticsLayer.h"
#include "table/cards/sprites/CardSprite.h"
#include "table/cards/sprites/DeckItemSprite.h"
#include "table/cards/sprites/HintsSprite.h"
#include "toolkit/widgets/QVIgnoreMoveMenu.h"

namespace {

// Changes settings from the table and checks their effect on play, both at once and after a
// relaunch. Most tests hand an observation to expectRowToChange or expectRowToTurn, which run it
// before the change, after it and after the relaunch. The cloud and account tests go through the
// same settings but check wins, coins and the deal in progress. This ace is the card that several
// observations tap, since replaying the deal makes it playable again.
constexpr int kAceOfHearts = cardCode(kCardSuitHearts, kCardNumAce);

class SettingsJourneysTest : public JourneyTest {
protected:
    void startAtTheTable(int wins = 0, int coins = 0)
    {
        prepare(wins, coins);
        arrive();
        sitDown();
    }

    /// `observe` tries something on the table and tells what happened.
    template <class Value>
    void expectRowToChange(const char* row, const std::function<Value()>& observe, Value before, Value after)
    {
        // The observation runs three times, so it must start from a resting table and bring about
        // its own conditions, such as a fresh deal. It may leave a dialog open, because
        // returnToTable follows before the row is sought.
        startAtTheTable();
        EXPECT_EQ(observe(), before);
        returnToTable();
        chooseSetting(row);
        returnToTable();
        EXPECT_EQ(observe(), after);
        look(format("setting-%s", testing::UnitTest::GetInstance()->current_test_info()->name()));
        comeBack();
        sitDown();
        EXPECT_EQ(observe(), after) << "after a relaunch";
    }
    void expectRowToTurn(const char* row, bool on, const std::function<bool()>& observe)
    {
        // The row must start in the opposite state; a default that already equals the wanted one
        // fails at the first observation.
        expectRowToChange(row, observe, !on, on);
    }

    void dealAgain(const char* which)
    {
        choose({"bottomLayer_btn_NewGame", which});
        returnToTable();
    }
    void replay() { dealAgain("GamePattern_Btn_Replay"); }

    float heightOf(std::string_view word) const
    {
        // The first match counts, by exact key or by part of a frame name. A word that is not on
        // screen gives 0.
        for (const drive::SeenNode& seen : tree()) {
            if (seen.facts.key == word || seen.facts.frame.find(word) != std::string::npos)
                return seen.box.size.height;
        }
        return 0;
    }

    void syncWithCloud()
    {
        // The sign-in button shows only while no account is connected, so a repeated sync skips
        // that step.
        chooseSetting("Save_Title");
        if (showsButton("Save_GoogleBtn"))
            choose({"Save_GoogleBtn", "Save_ContinueBtn"});
        choose({"Save_GameSyncBtn"});
        wait(2);
    }
    /// Leaves 30 wins and 500 coins in the cloud, and a player with 2 and 40 one move into a deal, choosing.
    void reachTheChoice()
    {
        startAtTheTable(30, 500);
        syncWithCloud();
        ASSERT_TRUE(showsText("Save_SuccessDes"));
        // The local player is wiped while the cloud keeps its copy, and the next launch begins
        // with other figures. The two copies then differ, which is what brings up the choice.
        DataSource::sharedDataSource()->deleteAccount();
        kill();
        startAtTheTable(2, 40);
        tapStock();
        syncWithCloud();
    }
    void takeTheCloudCopy()
    {
        // The cloud copy's button is the last menu item on screen; a later item added above it
        // would be tapped instead.
        tap(findAll<MenuItem>().back());
        choose({"Save_SureYesBtn"});
        wait(2);
    }
};

TEST_F(SettingsJourneysTest, DrawThree)
{
    const auto drawFromANewDeal = [this] {
        dealAgain("GamePattern_Btn_WinningDeal");
        tapStock();
        // A new stock holds 24 cards, so 23 left means one was drawn and 21 left means three.
        return 24 - deal().getCardStackData(kCardStackDeck)->getCardsCount();
    };
    expectRowToChange<int>("SetLaley_Des_Draw3", drawFromANewDeal, 1, 3);
}

TEST_F(SettingsJourneysTest, Sound)
{
    expectRowToTurn("SetLaley_Des_Sound", false, [this] {
        // Earlier calls are taken away first, so that only the sound of this tap is counted.
        takeCalls();
        tapStock();
        return countCalls("sound") > 0;
    });
}

TEST_F(SettingsJourneysTest, IdleHints)
{
    // Nothing is touched during the wait, since the hint has to come from idling.
    expectRowToTurn("SettingLayer/hints", false, [this] { return waitFor<HintsSprite>(12) != nullptr; });
}

TEST_F(SettingsJourneysTest, PointingFinger)
{
    expectRowToTurn("SetLaley_Des_AutoHintsAnimation", false, [this] {
        EXPECT_TRUE(press("Btn_hint"));
        wait(0.3f);
        // The hint itself must appear in both states; the row only decides whether the finger
        // comes with it.
        EXPECT_TRUE(find<HintsSprite>());
        return showsFrame("inger");
    });
}

TEST_F(SettingsJourneysTest, MoveTips)
{
    expectRowToTurn("SetLaley_Des_CardMoveTip", true, [this] {
        // Replaying refills the stock, and 24 single draws go through all of it. The answer is
        // false only if no draw brought the tip.
        replay();
        for (int draws = 0; draws < 24; ++draws) {
            tapStock();
            if (waitUntil([this] { return showsFrame("CardTip.png"); }, 0.3f))
                return true;
        }
        return false;
    });
}

TEST_F(SettingsJourneysTest, AutomaticMoves)
{
    const auto movesOfOneTap = [this] {
        replay();
        card(kAceOfHearts);
        wait(2);
        // With the row on, the ace is followed by a move that the table makes itself, which counts
        // 2; with it off, only the tap counts.
        return deal().getMoves();
    };
    expectRowToChange<int>("SetLaley_Des_AutoCard", movesOfOneTap, 2, 1);
}

TEST_F(SettingsJourneysTest, LeftHanded)
{
    expectRowToTurn("SetLaley_Des_LeftHanded", true, [this] {
        const float stock = table().getDeckItem()->getWorldBox().center().x;
        const Node* topCard = table().getCardSprite(deal().getDeckStackLastCard());
        // The top card of the stock must lie where the stock does, so that moving one without the
        // other is noticed.
        EXPECT_NEAR(topCard->getWorldPosition().x, stock, 5);
        return stock < windowCenter().x;
    });
}

TEST_F(SettingsJourneysTest, NoticeOfADeadEnd)
{
    // Set up before the helper launches the game, as the table has to open on this deal.
    prepareDeadEnd();
    expectRowToTurn("SetLaley_Des_NoMoveTip", false, [this] {
        choose({"Btn_hint"});
        // Exactly one of the two must show, the dialog or the short message; neither or both
        // fails.
        EXPECT_NE(find<NoMoreMovesLayer>() != nullptr, showsText("OneMoreGame_Dec"));
        return find<NoMoreMovesLayer>() != nullptr;
    });
}

TEST_F(SettingsJourneysTest, FontSize)
{
    std::optional<float> large;
    expectRowToTurn("SetLaley_Des_FontSize", true, [&] {
        choose({"bottomLayer_btn_Set"});
        const float height = heightOf("SetLaley_Des_Sound");
        // The first observation stores its height as the measure and so answers false; later ones
        // answer true if the text has become smaller.
        large = large.value_or(height);
        return height < *large;
    });
}

TEST_F(SettingsJourneysTest, CardNumbers)
{
    std::optional<float> large;
    expectRowToTurn("SetLaley_Des_CardFont", true, [&] {
        const float height = drive::lookAt(table().getCardSpriteForIndex(kAceOfHearts)).back().box.size.height;
        large = large.value_or(height);
        const RefVector<CardData>& pile = deal().getCardStackData(kCardStackTable6)->getCardsArray();
        const float spread = table().getPosForCardData(pile.front()).y - table().getPosForCardData(pile.back()).y;
        // Seven cards leave six gaps. With large numbers they span 6 * 0.27 * 33, about 53.5, and
        // with small ones 6 * 0.27 * 30, or 48.6.
        EXPECT_NEAR(spread, 6 * 0.27f * (height < *large ? 30 : 33), 1);
        return height < *large;
    });
}

TEST_F(SettingsJourneysTest, Speed)
{
    std::optional<double> normal;
    expectRowToTurn("SetLaley_Des_Slow", true, [&] {
        replay();
        const double start = now();
        card(kAceOfHearts);
        waitForTable();
        normal = normal.value_or(now() - start);
        // The first run is compared with itself and answers false; a slow one must take more than
        // one and a half times as long.
        return now() - start > 1.5 * *normal;
    });
}

TEST_F(SettingsJourneysTest, GermanReachesTheSettingsAndTheTable)
{
    startAtTheTable();
    chooseSetting("SetLaley_Des_Language");
    tap(find<QVIgnoreMoveMenu>()->getChildByTag(kQVLanguageGerman));
    wait(0.5f);
    backOutTo<SettingLayer>();
    EXPECT_TRUE(showsText("Sprache"));
    // The settings are already open, so the list is dragged by hand to its lower rows.
    for (int drags = 0; drags < 4; ++drags)
        drag({40, 600}, {40, 200}), wait(2);
    // Buttons keep their names in every language, so the row is found by the same key and must
    // still work in German.
    choose({"SetLaley_Des_LeftHanded"});
    EXPECT_TRUE(appSetting()->getLeftHandEnable());
    returnToTable();
    look("setting-German");
    const std::vector<std::string> onTheTable = texts();
    EXPECT_TRUE(showsText("Punkte"));

    comeBack();
    sitDown();
    EXPECT_EQ(texts(), onTheTable);
}

TEST_F(SettingsJourneysTest, TheOtherRowsOpenTheirPagesAndLeadBackToTheDeal)
{
    startAtTheTable();
    const std::pair<const char*, std::function<bool()>> rows[] = {
        {"SetLaley_Des_Statistics", [this] { return find<StatisticsLayer>(); }},
        {"SetLaley_Des_HowToPlay", [this] { return find<HowToPlayLayer>(); }},
        {"SetLaley_Des_Quit", [this] { return find<QuitGameLayer>(); }},
    };
    for (const auto& [row, hasOpened] : rows) {
        chooseSetting(row);
        EXPECT_TRUE(hasOpened()) << row;
        returnToTable();
        tapStock();
    }
    // One draw after each of the three pages: the count reaches 3 only if the same deal went on.
    EXPECT_EQ(deal().getMoves(), 3);
}

TEST_F(SettingsJourneysTest, TheCloudCopyIsTakenInMidDealAndTheDealGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(reachTheChoice());
    look("cloud-choice");
    // Both copies must be shown with their wins and coins, 2 and 40 against 30 and 500.
    for (const char* figure : {"2", "40", "30", "500"})
        EXPECT_GT(std::ranges::count(texts(), figure), 0) << figure;
    takeTheCloudCopy();
    choose({"Save_ContinueBtn"});
    EXPECT_FALSE(find<QVAlertLayer>());
    EXPECT_EQ(coins(), 500);
    // The coins are the cloud's, yet the deal still has the one move made before the sync.
    EXPECT_EQ(deal().getMoves(), 1);

    win();
    choose({"GameOver_Ok"});
    drive::settleAtHome(driver());
    EXPECT_EQ(gameUser()->getWinLevelNum(), 31);
    // A lower bound, as the win pays at least 80 and other rewards may come on top.
    EXPECT_GE(coins(), 500 + 80);
    EXPECT_TRUE(showsButton("PuzzleItem"));
}

TEST_F(SettingsJourneysTest, ACloudThatFailsLeavesTheDealAndTheProgress)
{
    ASSERT_NO_FATAL_FAILURE(reachTheChoice());
    // The network goes only now, after the choice has opened, so it is taking the copy that fails.
    java("isNetworkAvailable", "false");
    takeTheCloudCopy();
    EXPECT_TRUE(showsText("Save_FailedDes"));
    returnToTable();
    tapStock();
    EXPECT_EQ(deal().getMoves(), 2);
    EXPECT_EQ(std::pair(gameUser()->getWinLevelNum(), coins()), std::pair(2, 40));
}

TEST_F(SettingsJourneysTest, DeletingTheAccountInMidDealStartsTheFirstDeal)
{
    startAtTheTable(30, 500);
    tapStock();
    chooseSetting("Save_DeleteTitle");
    choose({"Save_DeleteBtn"});
    wait(1);
    tap(find<EditBox>());
    // The word has to be typed before the second press, which goes to a button of the same name as
    // the first.
    type("DELETE");
    choose({"Save_DeleteBtn"});
    ASSERT_TRUE(waitFor<HowToPlayLayer>(20));
    returnToTable();
    EXPECT_EQ(deal().getMoves(), 0);
    EXPECT_EQ(std::pair(gameUser()->getWinLevelNum(), coins()), std::pair(0, 0));
}

}  // namespace
