#pragma once

#include "daily/challenge/DailyChallengeLayerDelegate.h"
#include "daily/challenge/TrophyRoomLayerDelegate.h"
#include "daily/missions/DailyMissionActivityLayerDelegate.h"
#include "daily/missions/DailyMissionLayerDelegate.h"
#include "merge/panel/MergeLayerDelegate.h"
#include "profile/features/ActivityType.h"
#include "ranked/league/RankedMatchLayerDelegate.h"
#include "settings/cloud/CloudSaveFlow.h"
#include "shell/home/HomeLayerDelegate.h"
#include "shell/home/buttons/HomeSpinItem.h"
#include "shell/home/buttons/MergeMainItemSprite.h"
#include "themes/screen/ThemesLayerDelegate.h"
#include "toolkit/widgets/QVAlertLayer.h"

class CupItem;
class DailyChallengeLayer;
class GoldSprite;
class HomeBottomItem;
class NormalItme;
class PuzzleItem;
class VideoGoldItem;
enum HomeBottomItemTypes : int;

/// The screen between deals: a top bar, the play buttons, and a column of feature buttons on each side.
/// It comes up with a start-up sequence: its entrance, the flight of what was earned, then the announcements that are
/// due, one at a time. The buttons answer only once that is over.
class HomeLayer : public Layer,
                  public QVAlertLayerDelegate,
                  public DailyMissionLayerDelegate,
                  public DailyChallengeLayerDelegate,
                  public TrophyRoomLayerDelegate,
                  public MergeLayerDelegate,
                  public HomeMergeItemDelegate,
                  public HomeSpinItemDelegate,
                  public DailyMissionActivityLayerDelegate,
                  public ThemesLayerDelegate,
                  public RankedMatchLayerDelegate {
public:
    static HomeLayer* create() { return make<HomeLayer>(); }
    bool init();

    HomeLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HomeLayerDelegate* delegate) { delegate_ = delegate; }
    /// The start-up sequence is over.
    bool getDoNextFinish() const { return doNextFinish_; }
    void setDoNextFinish(bool finished) { doNextFinish_ = finished; }

    // ---- What is on screen (HomeLayer.cpp, HomeLayerColumns.cpp)

    /// These lay a column out again, with the buttons that the player may see now.
    void showRightItem();
    void showLefItem();
    /// Shows the profile's draw mode on the toggles and the play button.
    void refreshBotton();
    /// Follows the profile after a cloud restore.
    void saveProgressState(int state);

    void onEnter() override;
    void onExit() override { stopObserving(); }

    // ---- The start-up sequence (HomeLayerStartUp.cpp)

    void onEnterTransitionDidFinish() override;
    /// Takes the next step, unless one is under way or a dialog is open.
    void doNext();

    // ---- Opening dialogs (HomeLayerDialogs.cpp). Each is false, or null, when it opened nothing.

    bool showStatisticsLayer();
    bool showSettingLayer();
    bool showWatchVideoLayer();
    bool showQuitGameLayer();
    bool showIDFALayer();
    bool showNoNetworkConnection();
    /// The mission event while one runs, else the daily missions.
    bool showMissionLayer();
    bool showStartMissionActivityLayer();
    DailyChallengeLayer* showDailyChallengeLayer();
    bool showChallengeUnlockLayer();
    bool showTrophyRoomLayer();
    bool showRedudavuvPassLayer();
    bool showNewActivity2Layer(ActivityType type);
    bool showActivity2EndLayer(ActivityType type);
    bool showActivity2EndClaimLayer(ActivityType type);
    bool showThemesLayer();
    bool showActivityThemesLayer();
    bool showThemesGuideLayer();
    bool showThemesPreviewLayer(int background);
    bool showLuckyThemeLayer();
    bool showHomeSpinLayer();
    /// The league, or without a network the notice of that.
    bool showRankedMatchLayer();
    bool showRankedMatchEndLayer();
    bool showNewRankedMatchStart();
    bool showPuzzleLayer();
    bool showMergeLayer();
    bool showMergeUnlockLayer();
    bool showMergeTimeUpLayer();
    /// The same, if the merge game has ended with something left to claim.
    bool checkShowMergeTimeUpLayer();

    bool isAlertLayerDisplay(int tag) const { return getChildByTag<QVAlertLayer>(tag); }
    /// Any dialog, or the merge panel.
    bool isHaveOtherLayerOpne() const;

    // ---- What dialogs and buttons report (HomeLayerAnswers.cpp)

    void alertLayerDelegateDidDismiss(QVAlertLayer* dialog) override;
    void alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float value) override;
    void dailyMissionLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                            CardPatternType cards) override;
    void DailyMissionActivityLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                                    CardPatternType cards) override;
    void rankedMatchLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                           CardPatternType cards) override;
    void dailyChallengeLayerDelegate_play(int year, int month, int day) override;
    void TrophyRoomLayerDelegate_updateView(int year, int month) override;
    void themesLayerDelegate_ShowDailyMissionActivityLayer() override;
    void mergeLayerDelegateDidShow(MergeLayer*) override {}
    void mergeLayerDelegateWillDismiss() override;
    void mergeLayerDelegateDidDismiss(MergeLayer*) override { doNext(); }
    void mergeLayerDelegateFishPrize(MergeLayer* panel, int prize, Point from) override;
    void mergeLayerDelegatePlayCardGame() override { play(); }
    void homeMergeItemDelegate_TimeOver() override;
    void homeSpinItemDelegate_TimeOver() override;

private:
    /// A side of the screen and the buttons that stand there, from the top.
    struct Column {
        float x = 0;
        RefVector<MenuItem> buttons = {};
    };
    enum class Click { sounds, silent };

    // Building.
    void showTopBar();
    void addToTopBar(Node* parent, Node* node, Point place, int zOrder);
    void showLogo();
    void showBottomNode();
    HomeBottomItem* addBottomItem(HomeBottomItemTypes type, Point position);
    void showFirstFinger();
    void placeEventButton();
    template <class Button, class... Arguments>
    Button* placeIn(Column& column, Button*& button, Arguments... arguments);
    void clear(Column& column);
    /// Starts the entrance and returns its seconds.
    float showLayerAction();

    // Buttons.
    MenuCallback whenReady(std::function<void()> action, Click click = Click::sounds);
    void statisticsItemAction() { showStatisticsLayer(); }
    void setItemAction() { showSettingLayer(); }
    void goldItemAction() { showWatchVideoLayer(); }
    void dailyMissionItemAction() { showMissionLayer(); }
    void puzzleItemAction() { showPuzzleLayer(); }
    void rankedMatchItemAction() { showRankedMatchLayer(); }
    void themeItemAction() { showThemesLayer(); }
    void MissionActivityThemeItemAction() { showActivityThemesLayer(); }
    void spinItemAction() { showHomeSpinLayer(); }
    void mergeItemAction() { showMergeLayer(); }
    void passItemAction() { showRedudavuvPassLayer(); }
    void watchVideoItemAction();
    void trophyRoomItemAction();
    void itemAction(HomeBottomItemTypes type);
    void chooseDrawMode(CardPatternType mode);
    void play();

    // The start-up sequence.
    void doNextAfter(float seconds, std::function<void()> step = {});
    void doNextWhenClear();
    float flyRewards();
    float flyEventReward();
    float flyMagicAction(Point start);
    bool announce();
    bool announcePuzzle();
    bool announcePassEnd();
    bool announceEvent();
    bool announceSeasons();
    bool announceMissions();
    bool announceThemes();
    bool announceChallenge();
    bool announceLeaguePoints();
    bool celebrateWin();

    // Dialogs.
    bool open(QVAlertLayer* dialog);
    template <class Dialog, class... Arguments>
    Dialog* openUnless(int tag, Arguments... arguments);
    MergeLayer* mergePanel() const;
    void refreshAfter(QVAlertLayer* dialog);
    void followUp(QVAlertLayer* dialog);
    void onBackKey();

    Sheet pictures_{"HomeLayer/HomeLayer.plist"};
    HomeLayerDelegate* delegate_ = nullptr;
    CloudSaveFlow cloudSave_{this, this};

    Menu* menu_ = nullptr;
    std::vector<Node*> topBar_;
    Node* logo_ = nullptr;
    GoldSprite* coins_ = nullptr;
    HomeBottomItem* drawOneItem_ = nullptr;
    HomeBottomItem* drawThreeItem_ = nullptr;
    HomeBottomItem* playItem_ = nullptr;
    Skeleton* finger_ = nullptr;

    Column left_;
    NormalItme* missionItem_ = nullptr;
    PuzzleItem* puzzleItem_ = nullptr;
    VideoGoldItem* videoItem_ = nullptr;
    NormalItme* rankedItem_ = nullptr;

    Column right_;
    NormalItme* themesItem_ = nullptr;
    NormalItme* eventThemesItem_ = nullptr;
    CupItem* cupItem_ = nullptr;
    MergeMainItemSprite* mergeItem_ = nullptr;
    HomeSpinItem* spinItem_ = nullptr;
    NormalItme* passItem_ = nullptr;

    /// The draw mode that the buttons show.
    CardPatternType shownMode_ = kCardPatternDrawOne;
    /// The event that the right column was laid out for.
    ActivityType shownEvent_ = kActivityNone;
    bool isEntrancePending_ = true;
    bool doNextFinish_ = false;
    /// This sequence has flown a win into the spin button.
    bool didAddSpin_ = false;
};
