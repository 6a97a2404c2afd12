/*
 * Exercises the theme offers of the profile: which items are drawn, how buying shrinks the stock,
 * and how ownership is stored. The tests share the ThemesData of the current game user, so a draw
 * changes the type and id that unlockThemes and useThemes then act on. checkShowThemesType is
 * asked before the first draw, and it turns false once the stock is empty.
 */
#include "profile/features/ThemesData.h"

#include "FeatureTest.h"

class ThemesDataTest : public FeatureTest {
protected:
    using Item = std::pair<int, int>;

    Item drawOffer()
    {
        // The draw stores its pick in ThemesData, so it has to run before the two getters below.
        themes_->getShowThemesTypeId();
        return {themes_->getNowThemesType(), themes_->getNowThemesTypeId()};
    }

    /// The priced items that belong to no event: 15 backgrounds, 5 faces, 16 backs, 6 and 5 effects.
    static constexpr int kOfferCount = 47;

    ThemesData* themes_ = gameUser()->getThemesData();
};

TEST_F(ThemesDataTest, EveryItemIsOfferedOnceBeforeAnyRepeats)
{
    ASSERT_TRUE(themes_->checkShowThemesType());
    std::set<Item> offered;
    for (int i = 0; i < kOfferCount; ++i) {
        EXPECT_TRUE(offered.insert(drawOffer()).second);
        EXPECT_GT(themes_->getThemesGoldNum(), 0);
    }
    EXPECT_TRUE(offered.contains(drawOffer()));
    for (Item eventItem : {Item{kThemesBg, 33}, Item{kThemesCardFace, 8}, Item{kThemesCardBack, 26}})
        EXPECT_FALSE(offered.contains(eventItem));
}

TEST_F(ThemesDataTest, OffersAndRefreshesRunOutAsItemsAreBought)
{
    for (int left = kOfferCount; left > 0; --left) {
        ASSERT_TRUE(themes_->checkShowThemesType());
        // One item is already the current offer, so 47 left allow 5 refreshes, 3 left allow 2 and
        // the last one allows none.
        EXPECT_EQ(themes_->getCanRefreshNum(), std::min(5, left - 1));
        drawOffer();
        themes_->unlockThemes();
    }
    EXPECT_FALSE(themes_->checkShowThemesType());
    themes_->addRefreshNum();
    EXPECT_EQ(themes_->getCanRefreshNum(), 0);
    EXPECT_EQ(themes_->getRefreshNumOfDay(), 0);
}

TEST_F(ThemesDataTest, UsingAnOfferChoosesItAndTellsTheScreens)
{
    std::string posted;
    for (const char* name : {"GameBgDidChanged", "CardFaceChanged", "BgEffDidChanged"})
        notifications().observe(themes_, name, [&posted, name] { posted += name; });

    const std::tuple<ThemesType, int (GameUser::*)() const, const char*> cases[] = {
        {kThemesBg, &GameUser::getGameBgID, "GameBgDidChanged"},
        {kThemesCardFace, &GameUser::getCardFaceType, "CardFaceChanged"},
        {kThemesCardBack, &GameUser::getCardBackType, "CardFaceChanged"},
        {kThemesBgEffect, &GameUser::getGameBgEffID, "BgEffDidChanged"},
        {kThemesClickEffect, &GameUser::getClickCardEffID, ""}};
    for (const auto& [type, chosen, notification] : cases) {
        themes_->setNowThemesType(type);
        themes_->setNowThemesTypeId(type + 1);
        themes_->useThemes();
        EXPECT_EQ((gameUser()->*chosen)(), type + 1);
        // Reading and clearing posted in one step lets each case see only its own notifications;
        // the click effect posts none of the three.
        EXPECT_EQ(std::exchange(posted, ""), notification);
    }
}

TEST_F(ThemesDataTest, OwnershipAndBadgesTravelThroughCloudAndArchive)
{
    const std::string packed = "12,4;2;5;3;1;1_12,3_5;";
    themes_->setThemeSetData(packed);
    // Background 12 is already owned, so granting it again must not lengthen the packed string.
    themes_->setBgItemOfIndex(12);
    ThemesData* next = reloaded(themes_);
    EXPECT_EQ(next->getThemeSetData(), packed);
    EXPECT_TRUE(next->getClickCardEffItemOfIndex(3) && next->getBgEffItemOfIndex(1));
    EXPECT_FALSE(next->getBgItemOfIndex(2));

    next->removeNewThemesOfIndex(kThemesBg);
    EXPECT_FALSE(next->checkHavmeNewThemes(kThemesBg));
    EXPECT_TRUE(next->checkHavmeNewThemes(kThemesNone));
    next->setThemeSetData("7");
    // A string of one field replaces the backgrounds only; 1_12 is gone because its badge was
    // removed above.
    EXPECT_EQ(next->getThemeSetData(), "7;2;5;3;1;3_5;");
}
