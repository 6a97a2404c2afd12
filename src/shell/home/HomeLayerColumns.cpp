/*
 * Lays out the two side columns from what the profile allows at the moment. Each layout hides the
 * whole column and then gives rows, from the top, to the buttons that still qualify, so no gaps
 * remain and the order of the calls is the order on screen. Buttons are made once and reused,
 * apart from those of the merge and spin events, which are removed when their event is no longer
 * the current one.
 */
#include "shell/home/HomeLayer.h"

#include "common_ui/NormalItme.h"
#include "common_ui/VideoGoldItem.h"
#include "profile/DataSource.h"
#include "profile/features/pass/ActivityData2.h"
#include "shell/home/HomeLayout.h"
#include "shell/home/buttons/CupItem.h"
#include "shell/home/buttons/PuzzleItem.h"

namespace {

// Rows are measured from the top: the first three stand at 180, 330 and 480.
constexpr float kFirstRow = 180;
constexpr float kRowPitch = 150;
constexpr int kWinsToShowCup = 5;
constexpr int kWinsToShowSpin = 8;

}  // namespace

/// Gives a button the column's next row, making it from the arguments if it does not exist yet.
template <class Button, class... Arguments>
Button* HomeLayer::placeIn(Column& column, Button*& button, Arguments... arguments)
{
    // The arguments count only when the button is first made; on later layouts they are ignored
    // and the old callback stays.
    if (!button)
        button = menu_->addChild(Button::create(arguments...));
    // An entrance still running would carry the button on to its former row and leave it to finish
    // growing, so it is stopped and the full scale set at once.
    button->stopActionsByTag(home::kEntranceTag);
    button->setScale(1);
    button->setPosition(column.x, home::fromTop(kFirstRow + kRowPitch * column.buttons.size()));
    // Before the entrance the button stays hidden in its row, and showLayerAction reveals it.
    button->setVisible(!isEntrancePending_);
    column.buttons.push_back(button);
    return button;
}

void HomeLayer::clear(Column& column)
{
    // The column is emptied, but the buttons stay in the menu, ready for placeIn to show them
    // again.
    for (MenuItem* button : std::exchange(column.buttons, {}))
        button->setVisible(false);
}

void HomeLayer::showLefItem()
{
    GameUser* user = gameUser();
    clear(left_);
    if (user->checkUnlockMission()) {
        user->getAllDailyMissionTypeNew();  // opens a mission event that is due, which changes the icon
        placeIn(left_, missionItem_, whenReady([this] { dailyMissionItemAction(); }), kNormalItmeDailyMission);
    }
    if (user->checkCanShowPuzzle())
        placeIn(left_, puzzleItem_, whenReady([this] { puzzleItemAction(); }))->showNewSprite();

    placeIn(left_, videoItem_, whenReady([this] { watchVideoItemAction(); }), false);
    if (user->getNewGameShowNewSp())
        videoItem_->showNewSprite();

    if (user->checkOpenRankedMatch()) {
        const MenuCallback openLeague = whenReady([this] { rankedMatchItemAction(); }, Click::silent);
        placeIn(left_, rankedItem_, openLeague, kNormalItmeRankedMatch)->updateTimeNum();
    }
}

void HomeLayer::showRightItem()
{
    GameUser* user = gameUser();
    clear(right_);
    placeIn(right_, themesItem_, whenReady([this] { themeItemAction(); }), kNormalItmeThemes);
    if (user->checkUnlockMissionActivity()) {
        const MenuCallback openEventThemes = whenReady([this] { MissionActivityThemeItemAction(); }, Click::silent);
        placeIn(right_, eventThemesItem_, openEventThemes, kNormalItmeMissionThemes);
    }
    if (user->getWinLevelNum() >= kWinsToShowCup) {
        placeIn(right_, cupItem_, whenReady([this] { trophyRoomItemAction(); }));
        if (user->getHaveNewCup())
            cupItem_->showNewSprite();
    }
    // The event button comes after the cup and before the pass. With three buttons above it, it
    // stands at 180 + 3 * 150 = 630.
    placeEventButton();
    if (activityData()->checkCurActivityType() == kActivityPass) {
        placeIn(right_, passItem_, whenReady([this] { passItemAction(); }, Click::silent), kNormalItmePass);
        passItem_->showNewSprite();
        passItem_->updateTimeNum();
    }
}

void HomeLayer::placeEventButton()
{
    GameUser* user = gameUser();
    // The event is recorded even when the player has too few wins to see its button.
    const ActivityType event = shownEvent_ = user->checkCurActivityType();
    // The column has already been cleared, so it no longer holds the button being removed. A later
    // event of the same type gets a new one.
    if (event != kActivityMerge)
        removeAndClear(mergeItem_);
    if (event != kActivitySpin)
        removeAndClear(spinItem_);

    if (event == kActivityMerge && user->checkMergeGameAvaiable())
        placeIn(right_, mergeItem_, whenReady([this] { mergeItemAction(); }))->setDelegate(this);
    if (event == kActivitySpin && user->getWinLevelNum() >= kWinsToShowSpin)
        placeIn(right_, spinItem_, whenReady([this] { spinItemAction(); }))->setDelegate(this);
}
