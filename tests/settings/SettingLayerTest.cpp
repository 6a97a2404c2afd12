/*
 * Drives the settings list row by row and checks stored values, posted notifications and calls to
 * the Java side. The tests open the dialog with openSettings, press rows with chooseRow, and read
 * the result from the game user and the app settings, which outlive the dialog. Where a setting
 * has to last, the test saves, kills the game and opens the settings again. Answers about network,
 * login and privacy are set before opening, because the rows or what they do depend on them.
 */
#include "settings/SettingsTest.h"

#include "model/GameConfig.h"
#include "settings/notices/NoNetworkConnectionLayer.h"
#include "settings/options/LanguageLayer.h"
#include "settings/options/SetActionItemNode.h"
#include "settings/options/SetItemNode.h"
#include "toolkit/core/language/QVLanguageHelper.h"
#include "toolkit/core/language/QVLocalizedString.h"

using SettingLayerTest = SettingsTest;

TEST_F(SettingLayerTest, EachSwitchTurnsItsOwnSettingTellsTheTableAndSurvivesARelaunch)
{
    struct Case {
        const char* row;
        bool (*read)();
        const char* notification = nullptr;
    };
    const Case cases[] = {
        {"SetLaley_Des_Draw3", [] { return gameUser()->getCardPatternType() == kCardPatternDrawThree; }},
        {"SetLaley_Des_Sound", [] { return appSetting()->getIsEffectSoundOn(); }},
        {"SettingLayer/hints", [] { return appSetting()->getAutoHintsEnable(); }, kAutoHintsChanged},
        {"SetLaley_Des_AutoHintsAnimation", [] { return gameUser()->getFingerHints(); }, kTipsChanged},
        {"SetLaley_Des_CardMoveTip", [] { return gameUser()->getDidCardMoveTip(); }},
        {"SetLaley_Des_AutoCard", [] { return gameUser()->getDidAutoCard(); }},
        {"SetLaley_Des_LeftHanded", [] { return appSetting()->getLeftHandEnable(); }, kLeftHandedChanged},
        {"SetLaley_Des_NoMoveTip", [] { return appSetting()->getNoMoveTip(); }},
        {"SetLaley_Des_FontSize", [] { return gameUser()->getIsMaxFontSize(); }, kLabelFontSizeDidChangedNotification},
        {"SetLaley_Des_CardFont", [] { return gameUser()->getCardNumScael() != 1; }, kCardNumChanged},
    };
    const auto readAll = [&] {
        std::vector<bool> values;
        for (const Case& each : cases)
            values.push_back(each.read());
        return values;
    };

    openSettings();
    std::vector<bool> expected = readAll();
    for (int i = 0; const Case& each : cases) {
        SCOPED_TRACE(each.row);
        // The count is a live reference and goes on rising after this line. A row without a
        // notification watches the name none, where 0 posts are expected.
        const int& posts = countPosts(each.notification ? each.notification : "none");
        // The flips build up over the rows, and all values are compared after each one, so a
        // switch that also turns another setting is caught.
        expected[i++].flip();
        // Three is odd, so the value ends up turned, and a notification has to come once for each
        // tap.
        for (int tap = 0; tap < 3; ++tap)
            ASSERT_TRUE(chooseRow(each.row));
        EXPECT_EQ(readAll(), expected);
        EXPECT_EQ(posts, each.notification ? 3 : 0);
    }

    ASSERT_TRUE(DataSource::saveDataSource());
    kill();
    openSettings();
    EXPECT_EQ(readAll(), expected);
}

TEST_F(SettingLayerTest, LargeCardNumbersWidenThePilesAndOnlyRealChangesAreReported)
{
    gameUser()->setCardNumScael(1);
    openSettings();
    ASSERT_TRUE(chooseRow("SetLaley_Des_AutoCard"));
    // Turned twice, the tip is back where it started, so closing must not report it; the single
    // turn of the row before is the one event expected.
    ASSERT_TRUE(chooseRow("SetLaley_Des_CardMoveTip") && chooseRow("SetLaley_Des_CardMoveTip"));
    ASSERT_TRUE(chooseRow("SetLaley_Des_CardFont"));
    EXPECT_EQ(gameUser()->getCardNumScael(), 1.1f);
    EXPECT_EQ(GameConfig::sharedGameConfig()->getCardOffsetY(), 33);

    // Counting begins after the row was chosen, so the 1 expected below is the post made on
    // closing.
    const int& redraws = countPosts(kCardNumChanged);
    takeCalls();
    goBack();
    std::vector<std::vector<JavaValue>> events;
    for (const drive::Call& call : takeCalls()) {
        if (call.name != "sound")
            events.push_back(call.arguments);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].back(), JavaValue(std::string("NoAutoCard")));
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(showsDialog());
}

TEST_F(SettingLayerTest, ASpeedButtonTakesOnlyATapThatStaysOnIt)
{
    openSettings();
    QVScrollLayer* list = find<QVScrollLayer>();
    list->setContentOffset({0, -200});
    const Node* slow = findAll<SetItemNode>().front();
    const Point place = slow->getWorldPosition();

    // The finger strays from the button by 80 and returns before it lifts. The speed stays 1,
    // since a touch that has left no longer counts.
    down(place), move(place + Point{0, 80}), move(place), up(place);
    EXPECT_EQ(gameUser()->getActionSpeed(), 1);
    tap(slow);
    EXPECT_EQ(gameUser()->getActionSpeed(), 0.3f);

    // Behind the title bar it leaves the cross alone.
    const Node* quick = findAll<SetItemNode>().back();
    const Point cross{446, windowSize().height - 37};
    // Shifts the list by the distance between button and cross: a button at 300 and a cross at 700
    // would turn -200 into 200. One point then lies on both, and the cross has to win.
    list->setShowView({0, -200 + cross.y - quick->getWorldPosition().y}, true);
    ASSERT_TRUE(quick->containsWorldPoint(cross));
    tap(cross);
    wait(1);
    EXPECT_EQ(gameUser()->getActionSpeed(), 0.3f);
    EXPECT_FALSE(showsDialog());
}

TEST_F(SettingLayerTest, TheFreeStandingSpeedRowStoresTheSpeed)
{
    Node* stage = showStage();
    // The row is built without the settings dialog here, so the test brings the sheet itself.
    const Sheet sheet("AlertLayer/SettingLayer.plist");
    stage->addChild(SetActionItemNode::create(kSettingCellSpeedSlow));
    ASSERT_TRUE(press("SetLaley_Des_Quick"));
    EXPECT_EQ(gameUser()->getActionSpeed(), 2);
}

TEST_F(SettingLayerTest, AfterChoosingGermanTheListIsGermanAndStillScrollsAndToggles)
{
    openSettings();
    ASSERT_TRUE(chooseRow("SetLaley_Des_Language"));
    ASSERT_TRUE(find<LanguageLayer>());
    tap(find<QVIgnoreMoveMenu>()->getChildByTag(kQVLanguageGerman));
    wait(0.2f);
    goBack();

    EXPECT_FALSE(find<LanguageLayer>());
    EXPECT_TRUE(showsText("Sprache") && showsText("Deutsch"));
    // Scrolls by hand, first to the end of the list and then back up, since the German list has to
    // follow real drags.
    for (int i = 0; i < 4; ++i)
        drag({40, 100}, {40, 300}), wait(2);
    EXPECT_TRUE(showsText("Konto löschen"));
    for (int i = 0; i < 6; ++i)
        drag({40, 600}, {40, 200}), wait(2);
    ASSERT_TRUE(choose("SetLaley_Des_LeftHanded"));
    EXPECT_TRUE(appSetting()->getLeftHandEnable());

    ASSERT_TRUE(DataSource::saveDataSource());
    kill();
    openSettings();
    EXPECT_TRUE(showsText("Linkshänder"));
}

TEST_F(SettingLayerTest, TheChooserNamesEachLanguageAsTheLanguageRowDoesInThatLanguage)
{
    const auto nameOn = [](Node* row) {
        for (Node* node : drive::visibleNodes(row)) {
            if (const auto* label = dynamic_cast<const TextNode*>(node))
                return label->getText();
        }
        return std::string();
    };
    // The table marks where a Chinese or Japanese phrase may break, which a name on one line has no use for.
    const auto unmarked = [](std::string text) {
        // The mark takes three bytes in UTF-8, so its full size is erased; the search repeats
        // until none is left.
        for (std::size_t mark; (mark = text.find("\u200b")) != std::string::npos;)
            text.erase(mark, std::string_view("\u200b").size());
        return text;
    };
    openSettings();
    ASSERT_TRUE(chooseRow("SetLaley_Des_Language"));
    Node* rows = find<QVIgnoreMoveMenu>();
    for (int language = kQVLanguageEnglish; language <= kQVLanguageKorean; ++language) {
        // The tag of a row is its language number. The key looked up stays the same, and the
        // current language decides which name comes back.
        QVLanguageHelper::setCurrentLanguage(static_cast<QVLanguageType>(language));
        EXPECT_EQ(
            nameOn(rows->getChildByTag(language)),
            unmarked(QVLocalizedString::sharedInstance()->getLocalizedString("SetLaley_Des_English", kGameTextPlist)));
    }
}

TEST_F(SettingLayerTest, RowsThatTheDeviceCannotServeAreLeftOut)
{
    java("canLogin", "false");
    openSettings();
    for (const char* row : {"Save_Title", "Save_DeleteTitle", "Setting_PrivacySettings"}) {
        find<QVScrollLayer>()->setContentOffset({0, 0});
        EXPECT_FALSE(showsText(row)) << row;
    }

    java("isPrivacyOptionsRequired", "true");
    // The settings are opened again after the answer changed, as the dialog above was built
    // without the row.
    openSettings();
    ASSERT_TRUE(chooseRow("Setting_PrivacySettings"));
    EXPECT_EQ(countCalls("showPrivacyOptionsForm"), 1);
}

TEST_F(SettingLayerTest, OfflineTheCloudRowShowsANoticeWhichTheBackKeyClosesFirst)
{
    java("isNetworkAvailable", "false");
    openSettings();
    ASSERT_TRUE(chooseRow("Save_Title"));
    ASSERT_TRUE(find<NoNetworkConnectionLayer>());
    // One back closes the notice alone; the settings below it have to stay.
    goBack();
    EXPECT_FALSE(find<NoNetworkConnectionLayer>());
    EXPECT_TRUE(find<SettingLayer>());
}

TEST_F(SettingLayerTest, RandomTouchesNeverLeaveADialogThatCannotBeClosed)
{
    for (int round = 0; round < 60; ++round) {
        openSettings();
        find<QVScrollLayer>()->setContentOffset({0, -150});
        monkey(25);
        wait(3);
        // Four backs have to be enough for whatever the touches stacked up.
        for (int backs = 0; backs < 4 && showsDialog(); ++backs)
            goBack();
        // A round that quit the game has ended on other screens.
        ASSERT_FALSE(find<SettingsOpener>() && showsDialog()) << "round " << round;
        // Each round ends with a kill, so the next one starts from a new launch and not from
        // leftover dialogs.
        kill();
    }
}
