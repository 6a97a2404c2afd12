/*
 * Checks how GameConfig finds and reads its content, using a package folder that starts empty and
 * receives only what a test ships. One test builds the encrypted archive and loads it back,
 * another adds level files one source at a time to see which is preferred, and the last checks
 * layout sizes. The parsed values also show which entries of a property list are skipped and which
 * defaults fill the gaps.
 */
#include "model/ModelTest.h"

#include "model/GameConfig.h"

namespace {

/// Has an empty package of its own.
class ConfigurationTest : public ModelTest {
protected:
    ConfigurationTest()
    {
        // Points the file lookup at the test's own folder before anything is read, so a result can
        // only come from files shipped here.
        files().setPackageRoot(folder() + "package");
        for (const char* name : {"GameConfig/Levels", "EncryptConfig", "EditResources"})
            Files::createFolders(folder() + "package/" + name);
    }

    void ship(const std::string& name, const std::string& entries)
    {
        ASSERT_TRUE(Files::write(folder() + "package/" + name, "<plist><dict>" + entries + "</dict></plist>"));
    }

    GameConfig* config = GameConfig::sharedGameConfig();
};

TEST_F(ConfigurationTest, ReadsTheArchiveThatItBuilds)
{
    // Without an archive, loading leaves the settings null, and with no source files there is
    // nothing to build one from.
    config->decryptGameCfg();
    EXPECT_EQ(config->getAdConfigDic(), nullptr);
    EXPECT_EQ(config->getGuideConfig(kGuideMergeTopProgress), nullptr);
    EXPECT_FALSE(config->encryptGameCfg());

    ship("GameConfig/QVAdConfig.plist", "<key>Banner</key><array><dict/></array>");
    ship("GameConfig/Guide.plist", R"(<key>Guide1</key><dict><key>GuideID</key><integer>1</integer>
        <key>Steps</key><array>
            <dict><key>Type</key><string>2</string><key>TextKey</key><string>Hello</string></dict>
            <integer>7</integer>
            <dict><key>Type</key><integer>3</integer></dict>
        </array></dict>)");
    // A separate object builds the archive in the writable folder. It is then copied to where the
    // package keeps it, so the shared config gets its values from the archive alone.
    ASSERT_TRUE(make<GameConfig>()->encryptGameCfg());
    Files::write(folder() + "package/EncryptConfig/GameConfig.bin", files().read(folder() + "GameConfig.bin").value());
    config->decryptGameCfg();

    EXPECT_EQ(config->getAdConfigDic()->get<Array>("Banner")->count(), 1);
    EXPECT_EQ(config->getGuideConfig(kGuideMergePlay), nullptr);
    const GuideConfig* guide = config->getGuideConfig(kGuideMergeTopProgress);
    // Of the three entries the bare 7 is no step and is dropped, so the third entry moves up to
    // index 1. Its step type is a number where the first one's is a string; both forms are
    // accepted.
    ASSERT_EQ(guide->getSteps().size(), 2u);
    EXPECT_EQ(guide->getGuideID(), kGuideMergeTopProgress);
    EXPECT_EQ(guide->getGuideStepConfigForIndex(0)->getStepType(), 2);
    EXPECT_EQ(guide->getGuideStepConfigForIndex(0)->getTextKey(), "Hello");
    EXPECT_EQ(guide->getGuideStepConfigForIndex(1)->getTextKey(), "");
    EXPECT_EQ(guide->getGuideStepConfigForIndex(2), nullptr);
}

TEST_F(ConfigurationTest, TheEditorPrefersItsOwnFileThenThePackageThenTheTemplate)
{
    EXPECT_EQ(GameConfig::getEditLevelConfig(7, kGamePatternDailyChallenge), nullptr);
    // Looking for a level that does not exist is normal here and must not be reported as missing
    // content.
    EXPECT_TRUE(missingContent().empty());

    ship("EditResources/Level_0.plist", "<key>Cards</key><array/>");
    // Only the template exists now. The level built from it takes the number that was asked for.
    EXPECT_EQ(GameConfig::getEditLevelConfig(7, kGamePatternDailyChallenge)->getLevelID(), 7);

    ship("GameConfig/Levels/Lv_7_Ch1.plist",
         "<key>Cards</key><array><string>2_1</string><string>,</string><true/><string>4_13,,1_2</string></array>");
    LevelConfig* level = GameConfig::getEditLevelConfig(7, kGamePatternDailyChallenge);
    deal->layOut(level);
    EXPECT_EQ(level->getLevelID(), 1);
    // The lone comma and the boolean yield no pile, so the fourth entry becomes pile 1. In it
    // "4_13,,1_2" reads as suit 4 rank 13 and suit 1 rank 2, the gap between the commas is
    // ignored, and only the last card lies face up: "#KD 2C".
    EXPECT_EQ(level->getCardStackCount(), 2);
    EXPECT_EQ(pileText(1), "#KD 2C");

    // The shipped file gave the level the number 1, so 7 has to be set again for the saved file to
    // be found under it.
    level->setLevelID(7);
    level->setLevelType(kLevelTypeHard);
    level->crateRandomAllCards();
    ASSERT_TRUE(GameConfig::saveLevelToFile(level, kGamePatternDailyChallenge));
    EXPECT_TRUE(files().exists(folder() + "EditLevels/Lv_7_Ch1.plist"));
    // The same request now finds the editor's own file, ahead of the package and the template that
    // both still exist.
    const LevelConfig* saved = GameConfig::getEditLevelConfig(7, kGamePatternDailyChallenge);
    EXPECT_EQ(saved->getLevelType(), kLevelTypeHard);
    EXPECT_EQ(saved->getCardStackConfig(kStock)->getCardsCount(), 24);
    EXPECT_TRUE(saved->isSameConfig(level));

    CardStackConfig* stock = level->getCardStackConfig(kStock);
    // Swaps two cards in the level in memory only. The cards stay the same as a set, so the
    // comparison has to look at their order.
    stock->exchangeObject(stock->getCardConfigIndex(0), stock->getLastCard());
    EXPECT_FALSE(saved->isSameConfig(level));
}

TEST_F(ConfigurationTest, LayoutFiguresAreInPoints)
{
    EXPECT_EQ(config->getCardSize(), Size(63.75, 98.125));
    // The height is drawn at random, so the test allows the whole range: 218.75 to 328.125 here,
    // and 393.75 to 468.75 for the far fish.
    EXPECT_NEAR(config->getFishRandomPosY(), 273.4375, 54.6875);
    EXPECT_NEAR(config->getFishRandomFarPosY(), 431.25, 37.5);
}

}  // namespace
