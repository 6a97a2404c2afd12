/*
 * Shows the settings dialogs, the cloud save dialogs and the rating dialogs as three groups of
 * scenes. A scene first writes whatever player data its dialog depends on, then opens the dialog
 * on a stage through open, and may press buttons or tap stars to reach a later state. Nothing
 * launches the full game. A button or star that cannot be found throws, so a scene does not
 * quietly show the wrong state.
 */
#include "gallery/Gallery.h"
#include "profile/DataSource.h"
#include "profile/StatisticsData.h"
#include "settings/cloud/DeleteAccountLayer.h"
#include "settings/cloud/SaveProgressLoadingLayer.h"
#include "settings/cloud/SaveProgressLoginLayer.h"
#include "settings/cloud/SaveProgressStateLayer.h"
#include "settings/cloud/SelectProgressLayer.h"
#include "settings/cloud/SyncProgressLayer.h"
#include "settings/notices/IDFALayer.h"
#include "settings/notices/NoNetworkConnectionLayer.h"
#include "settings/options/LanguageLayer.h"
#include "settings/options/SettingLayer.h"
#include "settings/rating/EvaluateLayer.h"
#include "settings/rating/RateUsLayer.h"
#include "settings/statistics/StatisticsLayer.h"

namespace {

// Returns 0.6 seconds after the dialog is shown, so callers can press or tap it straight away. The
// dialog itself is handed back for scenes that call its methods, as tip-bar does.
template <class Dialog, class... Arguments>
Dialog* open(Driver& driver, Arguments... arguments)
{
    Node* stage = driver.showStage();
    Dialog* dialog = Dialog::create(arguments...);
    dialog->showInNode(stage);
    driver.wait(0.6f);
    return dialog;
}

template <class Dialog>
void plain(Driver& driver)
{
    open<Dialog>(driver);
}

// The state is a template parameter so that each result<...> is an ordinary function of a Driver,
// which fits the scene table without a lambda.
template <SaveProgressState state>
void result(Driver& driver)
{
    open<SaveProgressStateLayer>(driver, state);
}

// Turns a failed press into an exception that names the button, and makes a single attempt without
// waiting for the button to appear.
void press(Driver& driver, std::string_view word)
{
    if (!driver.press(word))
        throw std::runtime_error("no button " + std::string(word));
}

/// The star in that place from the left, of those whose picture has that name.
void tapStar(Driver& driver, std::string_view frame, int stars)
{
    // Counts down only on sprites whose picture matches, because the decrement stands after the &&
    // check. With stars at 4, the first three matches bring it to 1 and the fourth brings it to 0
    // and is tapped. Left to right holds as long as findAll yields the stars in that order.
    for (Sprite* sprite : driver.findAll<Sprite>()) {
        NodeFacts facts;
        sprite->describe(facts);
        if (facts.frame.find(frame) != std::string::npos && --stars == 0)
            return driver.tap(sprite);
    }
    throw std::runtime_error("no such star");
}

// Both flags are stored before the layer is created, so that it is built with them. The offset can
// only be set afterwards, once there is a scroll layer to find.
template <bool largeFont>
void settingsEnd(Driver& driver)
{
    gameUser()->setIsLoginSaveProgress(true);
    gameUser()->setIsMaxFontSize(largeFont);
    open<SettingLayer>(driver);
    driver.find<QVScrollLayer>()->setContentOffset({0, 0});
}

void statistics(Driver& driver)
{
    // The layer takes no arguments, so the figures go into the player's record before it opens.
    StatisticsData* record = gameUser()->getStatisticsData_Nor_1();
    record->setAllGames(186);
    // The wins differ so that the record has a spread: the second value climbs from 97 to 343 and
    // the third, by whole-number division, from 104 to 145.
    for (int win = 0; win < 124; ++win)
        record->recordWin(900, 97 + 2.0f * win, 104 + win / 3);
    open<StatisticsLayer>(driver);
}

void choice(Driver& driver)
{
    // Stored first because SelectProgressLayer is created without arguments and gets the cloud
    // side of the choice from the player's data.
    gameUser()->setCloudSnapshootData("2026/2/14 21:07:45", 1230, 105400);
    open<SelectProgressLayer>(driver);
}

// Stars are tapped before any button, and the buttons are then pressed in list order with no pause
// between them. An empty list leaves the card as it looks just after the stars are chosen.
void ratingCard(Driver& driver, int stars, std::initializer_list<const char*> buttons)
{
    open<RateUsLayer>(driver, "gallery");
    tapStar(driver, "star_none", stars);
    for (const char* button : buttons)
        press(driver, button);
}

// clang-format off
const gallery::Scenes kScenes("settings", {
    {"list", plain<SettingLayer>},
    {"list-end", settingsEnd<false>},
    {"list-end-large", settingsEnd<true>},
    {"draw-three", [](Driver& driver) { open<SettingLayer>(driver), press(driver, "SetLaley_Des_Draw3"); }, 0.4f},
    {"tip-bar", [](Driver& driver) { open<SettingLayer>(driver)->showModeChangedTipsSprite(kSettingItemCard3On); }, 0.4f},
    {"cut-out", [](Driver& driver) { driver.java("getAndroidPNotchHeight", "80"), open<SettingLayer>(driver); }},
    {"language", plain<LanguageLayer>},
    {"statistics", statistics},
    {"statistics-reset", [](Driver& driver) { statistics(driver), press(driver, "StatisticsLayer_Btn_Reset"); }},
    {"no-network", plain<NoNetworkConnectionLayer>},
    {"tracking", plain<IDFALayer>},
});

// Seven of these entries share SaveProgressStateLayer and differ only in the state passed to it.
const gallery::Scenes kCloudScenes("cloud", {
    {"sign-in", plain<SaveProgressLoginLayer>},
    {"sync", plain<SyncProgressLayer>},
    {"choice", choice},
    {"waiting", plain<SaveProgressLoadingLayer>},
    {"failed", result<kSaveProgressFailed>},
    {"success", result<kSaveProgressSuccess>},
    {"restored", result<kSaveProgressRestored>},
    {"sign-out", result<kSaveProgressSignOutConfirm>},
    {"use-cloud", result<kSaveProgressUseCloudConfirm>},
    {"keep-device", result<kSaveProgressKeepDeviceConfirm>},
    {"delete", result<kSaveProgressDeleteConfirm>},
    {"delete-word", plain<DeleteAccountLayer>},
});

// The two dialogs use different star pictures, so EvaluateLayer is searched for btnBg while
// ratingCard looks for star_none. Five stars and two stars both go on through button_rate, but
// only the two-star scenes press something after it.
const gallery::Scenes kRatingScenes("rating", {
    {"stars", plain<EvaluateLayer>},
    {"stars-chosen", [](Driver& driver) { open<EvaluateLayer>(driver), tapStar(driver, "btnBg", 4); }},
    {"card", [](Driver& driver) { open<RateUsLayer>(driver, "gallery"); }},
    {"card-chosen", [](Driver& driver) { ratingCard(driver, 4, {}); }},
    {"card-store", [](Driver& driver) { ratingCard(driver, 5, {"button_rate"}); }},
    {"card-reasons", [](Driver& driver) { ratingCard(driver, 2, {"button_rate", "feeditem_2"}); }},
    {"card-thanks", [](Driver& driver) { ratingCard(driver, 2, {"button_rate", "button_submit"}); }},
});
// clang-format on

}  // namespace
