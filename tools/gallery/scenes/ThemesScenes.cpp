/*
 * Shows the theme shop, its event and preview dialogs and the two prize wheels. Most scenes go
 * through open, which puts a dialog on a stage and presses a list of buttons to reach the wanted
 * state. Event and win data are written before the dialog opens, by startSummerEvent, earnSpin or
 * the scene itself. Items far down a list are reached by dragging until a press succeeds.
 */
#include "gallery/Gallery.h"
#include "profile/DataSource.h"
#include "profile/features/daily/DailyMissionData.h"
#include "themes/events/ActivityThemesLayer.h"
#include "themes/lucky/LuckyThemeLayer.h"
#include "themes/preview/ThemesGuideLayer.h"
#include "themes/preview/ThemesPreviewLayer.h"
#include "themes/screen/ThemesLayer.h"
#include "themes/wheels/GameOverSpinLayer.h"
#include "themes/wheels/LuckySpinLayer.h"

namespace {

/// Opens a dialog on the empty stage, then presses those buttons one after another.
template <class Dialog, class... Arguments>
Dialog* open(Driver& driver, std::initializer_list<std::string_view> buttons, Arguments... arguments)
{
    Node* stage = driver.showStage();
    Dialog* dialog = Dialog::create(arguments...);
    dialog->showInNode(stage);
    for (const std::string_view button : buttons) {
        // Each press is preceded by a one-second pause and then retried for up to 15 seconds,
        // which gives a button time to appear after the previous press. waitUntil ends at the
        // first press that succeeds, so a button is pressed once. With an empty list there is no
        // wait at all.
        driver.wait(1);
        if (!driver.waitUntil([&] { return driver.press(button); }, 15))
            throw std::runtime_error("cannot press " + std::string(button));
    }
    return dialog;
}

/// The mission events close for good on 22 June 2026, so the scene keeps to a day before that.
void startSummerEvent(Driver& driver)
{
    // The clock moves first, so that the mission type and its cool time are set on a day when the
    // event is open.
    driver.setClock("2026-03-02T12:00:00");
    gameUser()->addWinNum(kCardPatternDrawOne, 20, false);
    DailyMissionData* missions = gameUser()->getDailyMissionData();
    missions->setDailyMissionType(kDailyMissionSummerDay);
    missions->setActivityCoolTime();
}

// Marking the help as seen is why the two scenes that use this do not press SpinGreat, unlike the
// two before them. checkCanShowGameOverSpinLayer gives the wins still lacking, so adding exactly
// that many makes the spin due. Call it before opening the layer.
void earnSpin()
{
    gameUser()->setDidSpinHelpLayer(true);
    gameUser()->addWinNum(kCardPatternDrawOne, gameUser()->checkCanShowGameOverSpinLayer(), false);
}

void showDiscount(Driver& driver)
{
    startSummerEvent(driver);
    open<ThemesLayer>(driver, {"back_icon"}, false);
    // The press sits in the loop condition, so an item already in view is picked without any drag.
    // Otherwise the finger moves up by 100, which brings lower rows into view, and two seconds let
    // the list settle before the next try. Ten drags are the limit.
    for (int drags = 0; drags < 10 && !driver.press("cardback_27"); ++drags) {
        driver.drag({240, 100}, {240, 200});
        driver.wait(2);
    }
}

/// Scrolls the backgrounds down to the event ones, the dearest in the list, and picks one.
void showEventBackgrounds(Driver& driver)
{
    // Starts no event, unlike showDiscount, and needs no button first because the layer opens on
    // the backgrounds.
    open<ThemesLayer>(driver, {}, false);
    for (int drags = 0; drags < 10 && !driver.press("bg_38"); ++drags) {
        driver.drag({240, 100}, {240, 200});
        driver.wait(2);
    }
}

// Differs from the event-view scene in that the event being opened is also the one running.
void showEventView(Driver& driver)
{
    startSummerEvent(driver);
    open<ActivityThemesLayer>(driver, {"SummerDay"}, false);
}

const gallery::Scenes
    kScenes("themes",
            {
                {"backgrounds", [](Driver& driver) { open<ThemesLayer>(driver, {"bg_30"}, false); }, 3},
                {"event-backgrounds", showEventBackgrounds},
                {"faces",
                 [](Driver& driver) {
                     // The icon comes first because it switches the list that holds the second
                     // button. The dot ends the number in the name, so cf__1. does not fit a
                     // longer one such as cf__12.
                     open<ThemesLayer>(driver, {"face_icon", "cf__1."}, false);
                 }},
                {"backs",
                 [](Driver& driver) {
                     open<ThemesLayer>(driver, {"back_icon", "cardback_4."}, false);
                 }},
                {"background-effects",
                 [](Driver& driver) {
                     open<ThemesLayer>(driver, {"bgEff_icon", "bgEff_sakura"}, false);
                 }},
                {"click-effects",
                 [](Driver& driver) {
                     open<ThemesLayer>(driver, {"cardEff_icon", "cardEff_yellow"}, false);
                 }},
                {"discount", showDiscount},
                {"guide", [](Driver& driver) { open<ThemesGuideLayer>(driver, {}); }},
                {"preview", [](Driver& driver) { open<ThemesPreviewLayer>(driver, {}, 28); }, 4},
                {"events",
                 [](Driver& driver) {
                     startSummerEvent(driver);
                     open<ActivityThemesLayer>(driver, {}, false);
                 }},
                {"event-view", [](Driver& driver) { open<ActivityThemesLayer>(driver, {"FatherDay"}, false); }},
                {"event-view-discount", showEventView},
                {"lucky-theme", [](Driver& driver) { open<LuckyThemeLayer>(driver, {}); }},
                {"lucky-theme-reward", [](Driver& driver) { open<LuckyThemeLayer>(driver, {"Shop_Des_get"}); }, 7},
                {"lucky-spin", [](Driver& driver) { open<LuckySpinLayer>(driver, {}, true); }},
                {"lucky-spin-prize", [](Driver& driver) { open<LuckySpinLayer>(driver, {"Btn_tap"}, true); }, 10},
                {"spin-help", [](Driver& driver) { open<GameOverSpinLayer>(driver, {}); }, 1.5f},
                {"spin-not-due", [](Driver& driver) { open<GameOverSpinLayer>(driver, {"SpinGreat"}); }},
                // One win to go is a sentence of its own, without the number.
                {"spin-one-win-left",
                 [](Driver& driver) {
                     // If five wins are lacking, this adds four, where earnSpin would add all
                     // five.
                     gameUser()->addWinNum(kCardPatternDrawOne, gameUser()->checkCanShowGameOverSpinLayer() - 1, false);
                     open<GameOverSpinLayer>(driver, {"SpinGreat"});
                 }},
                {"spin-due",
                 [](Driver& driver) {
                     earnSpin();
                     open<GameOverSpinLayer>(driver, {});
                 }},
                {"spin-prize",
                 [](Driver& driver) {
                     earnSpin();
                     open<GameOverSpinLayer>(driver, {"GameOverSpinSpin"});
                 },
                 5},
            });

}  // namespace
