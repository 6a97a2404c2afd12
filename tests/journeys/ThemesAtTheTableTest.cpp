// The whole catalogue of themes, bought at the table and played on. Missing content fails any journey.

#include "JourneyTest.h"
#include "common_ui/Effects.h"
#include "common_ui/GameBgFitSprite.h"
#include "dialogs/WatchVideoLayer.h"
#include "table/cards/sprites/CardSprite.h"
#include "themes/screen/ThemesItem.h"
#include "themes/screen/ThemesLayer.h"

namespace {

// Buys themes at the table and checks the price, the choice and what the table then shows. pick
// finds a theme in its tab by scrolling, buy adds the purchase and its checks, and the long test
// repeats this round by round, with one item of each kind and a move of this ace after each. The
// ace is undone every time, so that one deal serves all rounds.
constexpr int kAceOfHearts = cardCode(kCardSuitHearts, kCardNumAce);
// Indexed by the type's distance from kThemesBg, so the order must follow ThemesType.
constexpr const char* kTabIcons[] = {"Bg_icon", "face_icon", "back_icon", "bgEff_icon", "cardEff_icon"};
constexpr Rect kListArea{0, 20, 480, 380};

class ThemesAtTheTableTest : public JourneyTest {
protected:
    ThemesItem* cellInSight(int id) const
    {
        for (ThemesItem* item : findAll<ThemesItem>()) {
            // A cell can exist while it is scrolled out of the list, where a tap would miss it, so
            // its centre has to lie in the visible area.
            if (item->getCardId() == id && kListArea.contains(item->getWorldBox().center()))
                return item;
        }
        return nullptr;
    }

    /// Opens its tab, scrolls down until its cell shows, and taps that.
    void pick(Theme theme)
    {
        ASSERT_TRUE(press(kTabIcons[theme.type - kThemesBg]));
        // A drag covers 300, less than the height of the list area, so no cell is passed over
        // unseen.
        for (int drags = 0; drags < 20 && !cellInSight(theme.id); ++drags) {
            // The last step is short, so that the list is not flung.
            down({240, 60});
            for (const float y : {100, 359, 360})
                move({240, y});
            up({240, 360});
            wait(0.5f);
        }
        ASSERT_TRUE(cellInSight(theme.id));
        tap(cellInSight(theme.id));
    }

    void buy(Theme theme)
    {
        SCOPED_TRACE(format("kind %d, id %d", theme.type, theme.id));
        const int before = coins();
        ASSERT_NO_FATAL_FAILURE(pick(theme));
        // A theme with a price needs the buy button; a free one is chosen by the tap alone and
        // must not show it.
        ASSERT_EQ(press("Btn_buy"), theme_shop::listPrice(theme) > 0);
        ASSERT_EQ(theme_shop::getChosen(theme.type), theme.id);
        // Counted from before the pick, so a free theme must leave the coins untouched.
        ASSERT_EQ(before - coins(), theme_shop::listPrice(theme));
        ASSERT_FALSE(find<ThemesLayer>()->isFullScreen());
    }

    bool showsAnimation(GameAnimationType type) const
    {
        NodeFacts facts;
        // The effect is created only to learn its frame name, which is then sought on screen.
        createEffect(type)->describe(facts);
        return showsFrame(facts.frame);
    }
};

TEST_F(ThemesAtTheTableTest, EveryThemeIsBoughtAtItsPriceAndPlayedOn)
{
    prepare(0, 1'000'000);
    arrive();
    sitDown();
    // The backgrounds set the number of rounds, so the whole catalogue is covered only while no
    // other kind has more items. A kind that has run out keeps its last choice.
    for (int round = 0; round < ThemesData::getItemCount(kThemesBg); ++round) {
        SCOPED_TRACE(round);
        choose({"Btn_theme"});
        for (const ThemesType type :
             {kThemesBg, kThemesCardFace, kThemesCardBack, kThemesBgEffect, kThemesClickEffect}) {
            if (round < ThemesData::getItemCount(type)) {
                ASSERT_NO_FATAL_FAILURE(buy({type, round}));
            }
        }
        returnToTable();

        const GameUser* user = gameUser();
        EXPECT_EQ(find<GameBgFitSprite>()->getBgID(), round);
        EXPECT_TRUE(showsFrame(format("cardback_%d.", user->getCardBackType())));
        EXPECT_TRUE(showsFrame(CardData::getCardNumFileName(kCardSuitHearts, kCardNumAce, user->getCardFaceType())));
        EXPECT_TRUE(showsAnimation(ThemesData::getBgEffAnimationNameOfIndex(user->getGameBgEffID())));

        const int moves = deal().getMoves();
        card(kAceOfHearts);
        // A short wait, to catch the click effect before it ends.
        wait(0.2f);
        EXPECT_TRUE(showsAnimation(kGameAnimationClickCardEff));
        look(format("theme-%02d", round));
        ASSERT_TRUE(waitForTable());
        choose({"Btn_undo", "Btn_undo"});
        // The ace's tap makes two moves and the two undos count two more, which leaves the cards
        // as they were for the next round.
        ASSERT_EQ(deal().getMoves(), moves + 4);
    }
}

TEST_F(ThemesAtTheTableTest, TooFewCoinsLeadToFreeCoinsAndThenToThePurchase)
{
    prepare(3, 799);
    arrive();
    sitDown();
    choose({"Btn_theme"});
    ASSERT_NO_FATAL_FAILURE(pick({kThemesCardBack, 4}));
    choose({"Btn_buy"});
    ASSERT_TRUE(find<WatchVideoLayer>());
    look("themes-free-coins");
    choose({"Shop_Des_get"});
    ASSERT_TRUE(waitUntil([this] { return !find<WatchVideoLayer>(); }));
    // The shop still has the theme picked after the video, so buying needs no second pick.
    choose({"Btn_buy"});
    returnToTable();
    // 799 coins are one too few for a price of 800; the video's 80 make 879, and 79 remain.
    EXPECT_EQ(coins(), 79);
    EXPECT_TRUE(showsFrame("cardback_4."));
}

}  // namespace
