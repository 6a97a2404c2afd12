/*
 * Checks that the two labels of a button pair are drawn at one size, first in five dialogs and
 * then on two buttons built by hand. Labels are found by text key in the running scene, so a
 * dialog has to be opened, and some of its buttons pressed, before its pair can be measured. Sizes
 * are compared as they appear on the button, whichever node carries the scale.
 */
#include "common_ui/ButtonRow.h"
#include "common_ui/Buttons.h"
#include "dialogs/AutoCardTipLayer.h"
#include "dialogs/rescue/OneMoreGame.h"
#include "profile/DataSource.h"
#include "settings/cloud/DeleteAccountLayer.h"
#include "support/GameTest.h"
#include "themes/lucky/LuckyThemeLayer.h"
#include "themes/wheels/GameOverSpinLayer.h"
#include "toolkit/widgets/QVLabel.h"

namespace {

/// German words are long, so there each pair needs its own shrinking.
struct ButtonRowTest : GameTest {
    ButtonRowTest() : GameTest({.language = "de"}) {}

    /// The size a text shows at on its button, whether its own scale or a row's around it made it smaller.
    static float shownSize(const QVLabel* label)
    {
        float size = label->getFontSize();
        // The walk starts at the label itself and ends below the menu item, whose own scale is
        // left out. A font size of 40 on a label scaled 0.5 in a row scaled 0.8 gives 16.
        for (const Node* node = label; node && !dynamic_cast<const MenuItem*>(node); node = node->getParent())
            size *= node->getScaleY();
        return size;
    }
    // A key shown twice yields the first label in the order of findAll. Null means no label has
    // the key, and shownSize cannot take null.
    const QVLabel* labelOf(const std::string& key) const
    {
        for (QVLabel* label : findAll<QVLabel>()) {
            if (label->getTextKey() == key)
                return label;
        }
        return nullptr;
    }
};

TEST_F(ButtonRowTest, TheTwoWordsOfARowStandAtOneSize)
{
    // The seconds are waited after the last press, and the keys name the left word first.
    struct Row {
        const char* what;
        std::function<QVAlertLayer*()> open;
        std::vector<const char*> presses;
        float seconds;
        std::pair<const char*, const char*> keys;
    };
    const Row rows[] = {
        {"cloud deletion", DeleteAccountLayer::create, {}, 1, {"Save_DeleteBtn", "Save_CancelBtn"}},
        {"auto-move tip",
         AutoCardTipLayer::create,
         {},
         1,
         {"AutoCardTipLayer_Btn_Later", "AutoCardTipLayer_Btn_TryNow"}},
        {"one more game", OneMoreGame::create, {}, 1, {"OneMoreGame_Menu", "OneMoreGame_Random"}},
        {"lucky theme's reward",
         LuckyThemeLayer::create,
         {"Shop_Des_get"},
         7,
         {"AutoCardTipLayer_Btn_Later", "LuckyThemeLayer_Des_Now"}},
        {"spin's prize",
         GameOverSpinLayer::create,
         {"GameOverSpinSpin"},
         6,
         {"DailyMissionLayer_Claim", "LuckySpinLayer_Btn_ClaimX2"}},
    };
    gameUser()->setDidSpinHelpLayer(true);
    gameUser()->addWinNum(kCardPatternDrawOne, gameUser()->checkCanShowGameOverSpinLayer(), false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Node* stage = showStage();
        row.open()->showInNode(stage);
        for (const char* button : row.presses) {
            wait(1);
            // A press that fails ends the test, since the pair to measure comes after it.
            ASSERT_TRUE(press(button));
        }
        wait(row.seconds);
        const QVLabel* left = labelOf(row.keys.first);
        const QVLabel* right = labelOf(row.keys.second);
        ASSERT_TRUE(left && right);
        EXPECT_NEAR(shownSize(left), shownSize(right), 0.01f);
    }
}

TEST_F(ButtonRowTest, AWordThatShrinksBesideAnIconKeepsItsGapAndItsMiddle)
{
    Menu* menu = showStage()->addChild(Menu::create());
    auto* plain = menu->addChildAt(textButton(kBlueButtonSmall, "DailyMissionLayer_Claim", 22, {}), {120, 200});
    auto* withIcon =
        menu->addChildAt(textButton(kGreenButtonSmall, "LuckySpinLayer_Btn_ClaimX2", 49, {}, kVideoIcon), {360, 200});
    const auto look = [this] {
        // Boxes are filed under frame name plus text key, so a picture is found by its frame and a
        // label by its key.
        std::map<std::string, Rect> boxes;
        for (const drive::SeenNode& seen : tree())
            boxes[seen.facts.frame + seen.facts.key] = seen.box;
        const Rect icon = boxes.at(kVideoIcon);
        const Rect words = boxes.at("LuckySpinLayer_Btn_ClaimX2");
        return std::tuple(words.left() - icon.right(), (icon.left() + words.right()) / 2, words.size.height);
    };
    const auto [gap, middle, height] = look();

    shareLabelSize({plain, withIcon});
    EXPECT_NEAR(shownSize(labelOf("LuckySpinLayer_Btn_ClaimX2")), shownSize(labelOf("DailyMissionLayer_Claim")), 0.01f);
    const auto [gapAfter, middleAfter, heightAfter] = look();
    // The words must have lost over a tenth of their height, or the two checks below would pass
    // without any shrinking.
    EXPECT_LT(heightAfter, 0.9f * height);
    EXPECT_NEAR(gapAfter, gap, 0.1f);
    EXPECT_NEAR(middleAfter, middle, 0.1f);
}

}  // namespace
