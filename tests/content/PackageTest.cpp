// The engine reads everything that the content builder writes.
#include "../engine/DrawingTest.h"
#include "BuildSettings.h"
#include "engine/audio/Audio.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/SystemFont.h"
#include "model/GameConfig.h"

#include <filesystem>

namespace {

// Tests list the package's files by walking its folders and load each one through the engine's own
// classes, so a new file is covered without a change here.
class PackageTest : public DrawingTest {
protected:
    // Set in the constructor, so the key is in place before a test loads its first texture.
    PackageTest() { textures().setCipherKey(kTextureKey); }

    /// The names that the game would use for a folder's files of one kind, without the ending.
    static std::vector<std::string> namesIn(const std::string& folder, const std::string& ending)
    {
        const auto root = std::filesystem::path(files().getPackageRoot()) / folder;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Subfolders stay in the name: sub/cards.plist gives sub/cards. An empty ending fits
            // each entry and cuts nothing off, which keeps the sounds' full file names.
            const std::string name = entry.path().lexically_relative(root);
            if (name.ends_with(ending))
                names.push_back(name.substr(0, name.size() - ending.size()));
        }
        // Without this, a loop over an empty list would pass and check nothing.
        EXPECT_FALSE(names.empty()) << "no " << ending << " in " << folder;
        return names;
    }

    void TearDown() override
    {
        // A load may return something usable although a part of it was not found; what was noted
        // as missing fails the test here.
        for (const auto& [what, times] : missingContent())
            ADD_FAILURE() << "missing: " << what;
    }
};

TEST_F(PackageTest, EverySheetAndSkeletonLoads)
{
    // The sheet is a temporary that ends with its check, so the loop does not hold all sheets at
    // once.
    for (const std::string& name : namesIn("768x1280", ".plist"))
        EXPECT_TRUE(Sheet(name + ".plist").isLoaded()) << name;
    // Listing the atlases also demands a .json of the same name for each.
    for (const std::string& name : namesIn("768x1280", ".atlas"))
        EXPECT_NE(SkeletonData::create(name + ".json", name + ".atlas", 1), nullptr) << name;
}

TEST_F(PackageTest, EveryFontAndSoundLoads)
{
    for (const std::string& name : namesIn("Font", ".fnt"))
        EXPECT_GT(BitmapLabel::create(name + ".fnt", "+10")->getContentSize().width, 0) << name;
    for (const std::string& name : namesIn("Sound", ""))
        EXPECT_NE(audio().playEffect(name), 0u) << name;
}

TEST_F(PackageTest, ANoBreakSpaceIsDrawnAsASpaceInEveryFont)
{
    // The texts write one inside a Vietnamese word ("kết nối") and a Korean compound, and between a French word and
    // its mark; a phrase break of Chinese and Japanese takes no room.
    for (const bool bold : {false, true}) {
        const SystemFont font(30, bold, U"kết nối");
        // Without this, two widths of zero would pass as equal below.
        EXPECT_GT(font.advance(U' '), 0);
        EXPECT_EQ(font.advance(U'\u00a0'), font.advance(U' ')) << bold;
        EXPECT_EQ(font.advance(U'\u200b'), 0) << bold;
    }
    std::size_t fontsWithOne = 0;
    for (const std::string& name : namesIn("Font", ".fnt")) {
        const BitmapFont* font = bitmapFonts().load(name + ".fnt");
        ASSERT_NE(font, nullptr) << name;
        // A bitmap font may lack the no-break space; the count makes sure that the comparison ran
        // for at least one.
        if (!font->findGlyph(U'\u00a0'))
            continue;
        ++fontsWithOne;
        EXPECT_EQ(font->advance(U'\u00a0'), font->advance(U' ')) << name;
    }
    EXPECT_GT(fontsWithOne, 0u);
}

TEST_F(PackageTest, TheBlurSoftensAnEdgeAndLeavesTheRest)
{
    const Image halves = paint(kSide, kSide, [](int x, int) { return x < kSide / 2 ? kRed : kBlue; });
    Sprite* sprite = scene()->addChild(Sprite::create(write("halves.png", halves)));
    sprite->setPosition({kSide / 2, kSide / 2});
    ShaderProgram* blur = ShaderProgram::createWithFile("Shaders/example_Blur.fsh");
    ASSERT_NE(blur, nullptr);
    blur->setUniform("resolution", Point{kSide, kSide});
    blur->setUniform("blurRadius", 15.0f);
    blur->setUniform("sampleNum", 8.0f);
    sprite->setShader(blur);

    look();
    // This pixel is out of the blur's reach and stays pure red. The next two checks look at the
    // edge, where red and blue mix half and half and each channel comes near 255 / 2.
    EXPECT_EQ(pixel(20, 50), kRed);
    EXPECT_NEAR(pixel(50, 50).r, 128, 20);
    EXPECT_NEAR(pixel(50, 50).b, 128, 20);
}

TEST_F(PackageTest, TheConfigurationHoldsTheWaterfallsAndTheGuides)
{
    GameConfig* config = GameConfig::sharedGameConfig();
    config->decryptGameCfg();
    EXPECT_NE(config->getAdConfigDic(), nullptr);
    // With 3 steps, index 2 must exist and index 3 must give null, so a step too many fails as
    // well as one too few.
    for (const auto& [id, steps] : {std::pair{kGuideMergeTopProgress, 3}, {kGuideMergePlay, 1}}) {
        const GuideConfig* guide = config->getGuideConfig(id);
        ASSERT_NE(guide, nullptr);
        EXPECT_NE(guide->getGuideStepConfigForIndex(steps - 1), nullptr);
        EXPECT_EQ(guide->getGuideStepConfigForIndex(steps), nullptr);
    }
}

}  // namespace
