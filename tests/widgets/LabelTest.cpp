/*
 * Checks text labels, a check box, picture digits and animated letters against a small set of
 * texts. The fixture points the package at a folder with those texts and a link to the real fonts,
 * and starts in English. Switching language sets the new one and then posts a notification, upon
 * which existing labels rebuild themselves. Font sizes and widths are shown at 0.625 of the value
 * asked for, so 40 becomes 25.
 */
#include "WidgetTest.h"

#include "platform/Notifications.h"
#include "profile/DataSource.h"
#include "profile/GameUser.h"
#include "toolkit/widgets/QVCheckBoxBtn.h"
#include "toolkit/widgets/QVLabel.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"
#include "toolkit/widgets/QVLanguageFitLabelBMFont.h"
#include "toolkit/widgets/effects/QVLabelBMFontAnimated.h"

#include <filesystem>

namespace {

// Has no language suffix and no extension; the path lookup adds both, such as "_De.fnt".
constexpr char kBitmapFont[] = "GameText/GameTextY60";

// The German score drops one placeholder and swaps the others, and Percent has no German text, so
// it must fall back on English.
constexpr char kTexts[] = R"(<plist><dict>
    <key>Title</key><dict><key>En</key><string>A very long title for a dialog</string>
                          <key>De</key><string>Titel</string></dict>
    <key>Score</key><dict><key>En</key><string>{0} of {1}, {2} and {0}</string>
                          <key>De</key><string>{2} von {0}</string></dict>
    <key>Won</key><dict><key>En</key><string>Won: </string><key>De</key><string>Siege: </string></dict>
    <key>Percent</key><dict><key>En</key><string>%s%</string></dict>
</dict></plist>)";

/// The package's fonts, with a few texts of its own.
class LabelTest : public WidgetTest {
protected:
    LabelTest()
    {
        // Comes before setPackageRoot(), after which getPackageRoot() would no longer lead to the
        // real fonts.
        std::filesystem::create_directory_symlink(files().getPackageRoot() + "Font", folder() + "Font");
        Files::createFolders(folder() + "Text");
        Files::write(folder() + "Text/GameText.plist", kTexts);
        files().setPackageRoot(folder());
        QVLanguageHelper::setCurrentLanguage(kQVLanguageEnglish);
    }

    static void switchToGerman()
    {
        // The language has to be set before the notification, or the labels would rebuild in the
        // old one.
        QVLanguageHelper::setCurrentLanguage(kQVLanguageGerman);
        notifications().post(kLanguageDidChangedNotification);
    }
};

TEST_F(LabelTest, EachKindOfTextIsRebuiltInANewLanguageUnlessItIsKept)
{
    // The values 5, -1 and 2.5 fill {0}, {1} and {2} with one decimal. The negative one leaves its
    // placeholder standing, and {0} is filled in both places.
    const QVLabel* numbers = QVLabel::createDescribeFontWithNum("Score", 40, 5, -1, 2.5f, 1);
    QVLabel* joined = QVLabel::create("", 40);
    // The number goes between the two texts with two decimals. The percent text is appended as it
    // stands, so its "%s" is not treated as a format.
    joined->setLabel2String("Won", "Percent", 33.333f, 2);
    const QVLabel* kept = QVLabel::create("Won", 40, true);
    const QVLabel* plain = QVLabel::createWithText("1234", 40);
    EXPECT_EQ(numbers->getText(), "5.0 of {1}, 2.5 and 5.0");
    EXPECT_EQ(joined->getText(), "Won: 33.33%s%");

    switchToGerman();
    EXPECT_EQ(numbers->getText(), "2.5 von 5.0");
    EXPECT_EQ(joined->getText(), "Siege: 33.33%s%");
    EXPECT_EQ(kept->getText(), "Won: ");
    EXPECT_EQ(plain->getText(), "1234");
    // Neither the English fallback nor the plain "1234", which is no key, may count as missing
    // content.
    EXPECT_TRUE(missingContent().empty());
}

TEST_F(LabelTest, ATitleShrinksToItsWidthOnlyWhileItIsTooLong)
{
    const QVLabel* title = QVLabel::createTitleFont("Title");
    QVLabel* large = QVLabel::create("Title", 68);
    large->setLabelWidth(500);
    EXPECT_EQ(title->getScale(), 1);
    // The limit of 500 is scaled like the font: 500 * 0.625 = 312.5.
    EXPECT_FLOAT_EQ(large->getLabelContentSize().width, 312.5f);

    switchToGerman();
    // The short German word fits, so the earlier shrinking must be undone rather than kept. The
    // long name then brings it back.
    EXPECT_EQ(large->getScale(), 1);
    large->setPlainText("A very long name of a player");
    EXPECT_FLOAT_EQ(large->getLabelContentSize().width, 312.5f);
    EXPECT_FALSE(QVLabel::create("Title", 0));
}

TEST_F(LabelTest, OnlyALabelWithABigSizeFollowsTheBigFontOption)
{
    // Set before the labels are made, so the first one starts at its big size, 44 * 0.625 = 27.5.
    gameUser()->setIsMaxFontSize(true);
    const QVLabel* growing = QVLabel::create("Won", 40, false, 44);
    const QVLabel* fixed = QVLabel::create("Won", 40);
    EXPECT_EQ(growing->getFontSize(), 27.5f);
    // The option itself stays as it is in this loop; the notification alone flips the label
    // between its two sizes. A label without a big size stays at 25.
    for (const float size : {25.0f, 27.5f}) {
        notifications().post(kLabelFontSizeDidChangedNotification);
        EXPECT_EQ(growing->getFontSize(), size);
        EXPECT_EQ(fixed->getFontSize(), 25);
    }
}

TEST_F(LabelTest, ACheckBoxLeavesItsTickToItsOwner)
{
    const Sheet sheet(
        writeSheet({{"CommonResources/checkBox_Bg.png", {40, 40}}, {"CommonResources/checkBox_draw.png", {30, 30}}}));
    int presses = 0;
    auto* box = QVCheckBoxBtn::create([&] { ++presses; }, "Title", 60);
    scene()->addChild(Menu::create())->addChildAt(box, windowCenter());
    // The picture's 40 plus a text width of 420 * 0.625 = 262.5 make 302.5.
    EXPECT_FLOAT_EQ(box->getContentSize().width, 40 + 420 * 0.625f);

    // Far to the right of the centre, over the text, which must react as well. The press only
    // calls back; the tick waits for showSelected().
    tap(windowCenter() + Point{140, 30});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(box->getIsSelected());
    box->showSelected();
    EXPECT_TRUE(box->getIsSelected());
}

TEST_F(LabelTest, PictureDigitsLeaveGapsStackLinesAndReuseTheirSprites)
{
    const Sheet sheet(writeSheet({{"n/1.png", {10, 30}}, {"n/2.png", {20, 30}}}));
    // Digit 1 is 10 wide and digit 2 is 20. A space, or a character without a picture, leaves a
    // gap of 20: in "21?1" the last digit starts at 20 + 10 + 20 = 50. A spacing of -2 moves the
    // second digit of "12" from 10 to 8. Two lines with 1 between them are 30 + 1 + 30 = 61 high,
    // the first on top at 31.
    const struct {
        const char* text;
        float spacing;
        Size size;
        std::vector<Point> places;
    } cases[] = {{"22 22", 0, {100, 30}, {{0, 0}, {20, 0}, {60, 0}, {80, 0}}},
                 {"21?1", 0, {60, 30}, {{0, 0}, {20, 0}, {50, 0}}},
                 {"12", -2, {28, 30}, {{0, 0}, {8, 0}}},
                 {"1\n22", 0, {40, 61}, {{0, 31}, {0, 0}, {20, 0}}},
                 {"", 0, {0, 0}, {}}};

    QVLabelSpriteFrame* label = QVLabelSpriteFrame::create("", "n/");
    // With this anchor and no parent, the digits' world positions equal their places inside the
    // label.
    label->setAnchorPoint(kAnchorBottomLeft);
    const Node* batch = label->getChildren().front();
    for (const auto& [text, spacing, size, expected] : cases) {
        label->setString(text);
        label->setCharacterOffset({spacing, 1});
        std::vector<Point> places;
        for (int index = 0; index < 5; ++index) {
            // Sprites left from a longer text stay in the batch but hidden, so they must not
            // count.
            if (const Node* digit = batch->getChildByTag(index); digit && digit->isVisible())
                places.push_back(digit->getWorldPosition());
        }
        EXPECT_EQ(label->getContentSize(), size) << text;
        EXPECT_EQ(places, expected) << text;
    }
    // As many as the longest text, "22 22", has characters; the other texts made no new ones.
    EXPECT_EQ(batch->getChildCount(), 5);
}

TEST_F(LabelTest, ABitmapFontFollowsTheLanguageAndFallsBackOnEnglish)
{
    const auto* node = QVLanguageFitLabelBMFont::createWithBMFontFitLanguage(kBitmapFont, "Title");
    const float englishWidth = node->getContentSize().width;
    switchToGerman();
    // The old label must be replaced, not joined by a second one.
    ASSERT_EQ(node->getChildCount(), 1);
    EXPECT_LT(node->getContentSize().width, englishWidth);
    EXPECT_EQ(node->getChildren().front()->getBoundingBox(), Rect({}, node->getContentSize()));

    EXPECT_EQ(QVLabelBMFont::BMFontPathFitLanguage(kBitmapFont), "GameText/GameTextY60_De.fnt");
    // With no font in the current language the English path is returned, even if that does not
    // exist either; creating a label from it then gives null.
    EXPECT_EQ(QVLabelBMFont::BMFontPathFitLanguage("Absent"), "Absent_En.fnt");
    EXPECT_FALSE(QVLabelBMFont::createWithBMFontFitLanguage("Absent", "text"));
}

TEST_F(LabelTest, AnimatedLettersAllEndWhereTheyBelong)
{
    using Letters = QVLabelBMFontAnimated;
    const std::function<void(Letters*)> effects[] = {
        [](Letters* text) { text->animateInTypewriter(1); },
        [](Letters* text) { text->animateInFlyInFromRight(1); },
        [](Letters* text) { text->animateInDropFromTop(1); },
        [](Letters* text) { text->animateInSwell(1); },
        [](Letters* text) { text->animateInRevealFromLeft(1); },
        [](Letters* text) { text->animateInSpin(1, 2); },
        [](Letters* text) { text->animateInVortex(1, 2); },
        [](Letters* text) { text->animateJump(1, 30); },
        [](Letters* text) { text->animateStretchElastic(0.5f, 1, 2); },
        [](Letters* text) { text->animateRainbow(1); },
    };
    const auto create = [] {
        return scene()->addChild(Letters::createWithBMFont(QVLabelBMFont::BMFontPathFitLanguage(kBitmapFont), "12 34"));
    };
    Letters* still = create();
    const auto isAtRest = [&](Letters* text) {
        // Index 2 is the space and is left out. The box shows shifts, turns and changes of size;
        // the colour is needed for the rainbow, which need not move anything.
        return std::ranges::all_of(std::array{0, 1, 3, 4}, [&](int index) {
            const Sprite* letter = text->getLetter(index);
            return letter->getWorldBox().origin.distanceTo(still->getLetter(index)->getWorldBox().origin) < 0.1f &&
                   letter->getDisplayedColor() == kWhite;
        });
    };

    for (const auto& effect : effects) {
        SCOPED_TRACE(&effect - effects);
        Letters* text = create();
        effect(text);
        wait(0.4f);
        // Proves that the effect is really under way, as one that did nothing would pass the check
        // at rest.
        EXPECT_FALSE(isAtRest(text));
        wait(3);
        EXPECT_TRUE(isAtRest(text));
    }

    // Held by a reference, because the label removes itself from the scene at the end and is still
    // asked for its parent.
    const RefPtr<Letters> passing = create();
    // Four letters at 0.1 seconds make 0.4. After 0.25 seconds two have appeared, and the third is
    // due at 0.3.
    EXPECT_FLOAT_EQ(passing->setAnimationString("5678", 0.1f), 0.4f);
    wait(0.25f);
    EXPECT_EQ(passing->getText(), "56");
    wait(1);
    passing->flyPastAndRemove();
    wait(3);
    EXPECT_FALSE(passing->getParent());
}

}  // namespace
