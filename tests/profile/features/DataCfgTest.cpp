/*
 * Checks the fixed feature tables for themes, events, the pass and aquarium fish, and then the
 * stepping of a guide. The tables are read through lookups that answer an unknown id with a marker
 * value, -1 or 0, so the tests probe just outside the valid range as well as inside it. Totals and
 * sets stand in for comparing each row, which means that a deliberate change of a table has to be
 * matched here.
 */
#include "profile/features/DataCfg.h"
#include "profile/features/GuideData.h"

#include "FeatureTest.h"

#include <set>

using FeatureTablesTest = FeatureTest;

TEST_F(FeatureTablesTest, TheThemesScreenListsEveryBackgroundOnce)
{
    std::set<int> listed;
    for (int position = 0; position < kThemesBgCount; ++position)
        listed.insert(DataCfg::getIndexOfShowBgId(position));
    // A repeated id would shrink the set; 43 different ids with 42 as the largest cover 0 to 42,
    // as long as none is negative.
    EXPECT_EQ(listed.size(), 43u);
    EXPECT_EQ(*listed.rbegin(), 42);
    EXPECT_EQ(DataCfg::getIndexOfShowBgId(3), 29);
}

TEST_F(FeatureTablesTest, BackgroundsCostWhatThePriceListSays)
{
    std::map<int, std::vector<int>> byPrice;
    for (int bg = 0; bg < kThemesBgCount; ++bg)
        byPrice[DataCfg::getThemesBgCfg(bg).price].push_back(bg);
    // Price 0 gathers the free backgrounds and also number 29, which has no row of its own
    // although the themes screen lists it.
    byPrice.erase(0);
    const std::map<int, std::vector<int>> expected = {{1000, {4, 10, 16, 18}},
                                                      {1200, {6, 8, 14, 20, 21}},
                                                      {1500, {12}},
                                                      {1800, {22, 23, 30, 31, 32}},
                                                      {3000, {33, 34, 35, 36, 37, 38, 39, 40, 41, 42}}};
    EXPECT_EQ(byPrice, expected);
    for (int bg : {-1, 29, 43})
        EXPECT_EQ(DataCfg::getThemesBgCfg(bg).index, -1) << bg;
}

TEST_F(FeatureTablesTest, EveryEventBringsItemsAtEventPrices)
{
    for (int type = 1; type <= 10; ++type) {
        const auto themes = DataCfg::getDailyMissionActiviyCfg(static_cast<DailyMissionType>(type));
        EXPECT_EQ(DataCfg::getThemesCardFaceCfg(themes.cardFace).price, 3000);
        EXPECT_EQ(DataCfg::getThemesCardBackCfg(themes.cardBack).price, 1800);
        EXPECT_EQ(DataCfg::getThemesBgCfg(themes.background).price, 3000);
    }
    EXPECT_EQ(DataCfg::getDailyMissionActiviyCfg(kDailyMissionNone).background, -1);
}

TEST_F(FeatureTablesTest, ThePassAddsUp)
{
    std::array<int, 5> sums{};
    for (int level = 1; level <= kPassTopLevel; ++level) {
        const RedudavuvPassCfg row = DataCfg::getRedudavuvPassCfg(level);
        // Checking the level first exposes a placeholder row, whose -1 values would otherwise
        // quietly lower the sums.
        EXPECT_EQ(row.level, level);
        std::ranges::transform(sums,
                               std::array{row.keysNeeded, row.freeGold, row.freeWands, row.videoGold, row.videoWands},
                               sums.begin(), std::plus());
    }
    EXPECT_EQ(sums, (std::array{1124, 1615, 4, 2610, 5}));
    EXPECT_EQ(DataCfg::getRedudavuvPassCfg(0).freeGold, -1);
    EXPECT_EQ(DataCfg::getRedudavuvPassCfg(32).keysNeeded, -1);
}

TEST_F(FeatureTablesTest, OnlyTheSlotsOfAnAquariumHoldFish)
{
    // Columns are background, slot and expected fish, with 0 for none. Slots run from 1 to 7, yet
    // background 28 leaves its seventh empty.
    const int cases[][3] = {{28, 1, 1}, {28, 7, 0}, {29, 7, 13}, {30, 7, 14}, {30, 0, 0}, {30, 8, 0}, {27, 1, 0}};
    for (const auto& [bg, slot, fish] : cases)
        EXPECT_EQ(DataCfg::getFishId(bg, slot), fish) << bg << ' ' << slot;
}

TEST_F(FeatureTablesTest, AGuideRunsOutAfterItsLastStep)
{
    Object* definition = QVJSON::create()->objectWithString(R"({"GuideID": 2, "Steps": [{"Type": 1}, {"Type": 2}]})");
    GuideConfig* config = GuideConfig::create(dynamic_cast<Dictionary*>(definition));
    GuideData* guide = GuideData::create(config);
    // The test stops here on a wrong count, because the lines below index both steps directly.
    ASSERT_EQ(config->getSteps().size(), 2u);
    EXPECT_EQ(guide->getCurGuideStepConfig(), config->getSteps()[0].get());
    EXPECT_EQ(guide->getNextStepGuideStepConfig(), config->getSteps()[1].get());
    // Running past the last step gives null, and asking again neither wraps around nor starts
    // over.
    EXPECT_EQ(guide->getNextStepGuideStepConfig(), nullptr);
    EXPECT_EQ(guide->getNextStepGuideStepConfig(), nullptr);
    EXPECT_EQ(GuideData::create(nullptr), nullptr);
}
