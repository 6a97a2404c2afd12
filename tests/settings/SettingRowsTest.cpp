/*
 * Lays setting rows out on a stage and measures their letters in window coordinates, for each
 * language value from English to Vietnamese. The first test puts up one row at a time, in both
 * font sizes, and asks findCollisions for overlaps between the letters that inkOf measures. The
 * second puts the size row and the speed row up together and compares how far their words were
 * shrunk. Language and font size are set before the rows are created.
 */
#include "profile/DataSource.h"
#include "settings/options/SettingCellNodeNormal.h"
#include "settings/options/SettingCellNodeToggle.h"
#include "settings/options/SettingRowLook.h"
#include "support/GameTest.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

using SettingRowsTest = GameTest;

/// The letters themselves, in the window: a line's box is taller than its letters by a fifth at each end.
Rect inkOf(const TextNode& label)
{
    const Rect lines = label.getTextBox();
    // Two lines in a box 100 high take 50 each, so the leading is 10 and a height of 80 stays
    // around the same centre. The max keeps a label without lines from dividing by zero.
    const float leading = lines.size.height / std::max(1, label.getLineCount()) * 0.2f;
    return label.getWorldTransform().apply(
        Rect::around(lines.center(), {lines.size.width, lines.size.height - 2 * leading}));
}

Node* createRow(SettingCellType type)
{
    // The order decides: a type is a normal row only when the toggle's create gives null for it.
    if (Node* row = SettingCellNodeToggle::create(type, nullptr))
        return row;
    return SettingCellNodeNormal::create(type, nullptr);
}

/// Each text of a row against every other text and picture of it; a text on its own pill is held, not hit.
std::vector<std::string> findCollisions(const std::vector<drive::SeenNode>& tree)
{
    std::vector<std::string> collisions;
    for (const drive::SeenNode& text : tree) {
        const auto* label = dynamic_cast<const TextNode*>(text.node);
        if (!label)
            continue;
        const Rect ink = inkOf(*label).grown(-1);
        for (const drive::SeenNode& other : tree) {
            const bool isPicture = !other.facts.frame.empty() && !other.facts.frame.ends_with("line.png");
            const auto* otherLabel = dynamic_cast<const TextNode*>(other.node);
            if (&other == &text || (!isPicture && !otherLabel))
                continue;
            const Rect box = otherLabel ? inkOf(*otherLabel) : other.box;
            // Two opposite corners inside mean that all the ink is inside. A text that hangs half
            // off its pill still intersects it without being held, and so is reported.
            const bool holds = isPicture && box.contains(ink.origin) && box.contains({ink.right(), ink.top()});
            if (ink.intersects(box) && !holds)
                collisions.push_back(label->getText() + " meets " +
                                     (otherLabel ? otherLabel->getText() : other.facts.frame));
        }
    }
    return collisions;
}

TEST_F(SettingRowsTest, NoTitleMeetsItsSwitchOptionsOrValueInAnyLanguageOrFontSize)
{
    showStage();
    const Sheet sheet("AlertLayer/SettingLayer.plist");
    for (int language = kQVLanguageEnglish; language <= kQVLanguageVietnamese; ++language) {
        QVLanguageHelper::setCurrentLanguage(static_cast<QVLanguageType>(language));
        for (const bool large : {false, true}) {
            gameUser()->setIsMaxFontSize(large);
            for (int type = kSettingCellLeftHandedOn; type <= kSettingCellCloudSave; ++type) {
                SCOPED_TRACE(testing::Message()
                             << "language " << language << (large ? ", large" : "") << ", row " << type);
                Node* felt = showStage();
                Node* row = createRow(static_cast<SettingCellType>(type));
                ASSERT_NE(row, nullptr);
                felt->addChildAt(row, windowCenter());
                step();
                EXPECT_EQ(findCollisions(tree()), std::vector<std::string>{});
            }
        }
    }
}

// The size choices stand just above the speed choices, on the same pills in the same letters: shrunk by more than
// a tenth beyond them to fit, a word reads as a misprint.
TEST_F(SettingRowsTest, TheSizeChoicesStandAsLargeAsTheSpeedChoicesInEveryLanguage)
{
    showStage();
    const Sheet sheet("AlertLayer/SettingLayer.plist");
    for (int language = kQVLanguageEnglish; language <= kQVLanguageVietnamese; ++language) {
        QVLanguageHelper::setCurrentLanguage(static_cast<QVLanguageType>(language));
        SCOPED_TRACE(QVLanguageHelper::getColumnCode(static_cast<QVLanguageType>(language)));
        Node* felt = showStage();
        felt->addChildAt(createRow(kSettingCellFontRegular), windowCenter() + Point{0, 100});
        felt->addChildAt(createRow(kSettingCellSpeedSlow), windowCenter());
        step();
        std::map<std::string, float> scales;
        // Height in the window over the label's own height is the scale it is drawn at: 18 from 24
        // gives 0.75. Of labels with the same key, the last one found counts.
        for (const QVLabel* label : findAll<QVLabel>())
            scales[label->getTextKey()] = label->getWorldBox().size.height / label->getContentSize().height;
        float smallestSpeed = 1;
        for (const SpeedOption& option : kSpeedOptions) {
            // Without this check a missing key would be inserted with scale 0, which would pull
            // the smallest speed to 0 and let any size choice pass.
            ASSERT_TRUE(scales.contains(option.key));
            smallestSpeed = std::min(smallestSpeed, scales[option.key]);
        }
        for (const char* choice : {"SetLaley_Des_Regular", "SetLaley_Des_Large"}) {
            ASSERT_TRUE(scales.contains(choice));
            EXPECT_GE(scales[choice], 0.9f * smallestSpeed) << choice;
        }
    }
}

}  // namespace
