#pragma once

#include "daily/challenge/DailyChallengeLayerDelegate.h"
#include "daily/challenge/DailyChallengeTipLayerDelegate.h"
#include "daily/missions/DailyMissionActivityLayerDelegate.h"
#include "daily/missions/DailyMissionLayerDelegate.h"
#include "ranked/league/RankedMatchLayerDelegate.h"
#include "settings/cloud/CloudSaveFlow.h"
#include "table/GameLayerDelegate.h"
#include "table/GameTopLayer.h"
#include "table/cards/CardLayerDelegate.h"
#include "themes/screen/ThemesLayerDelegate.h"
#include "toolkit/widgets/QVAlertLayer.h"

class CardData;
class CardLayer;
class RegretData;
enum BottomItemType : int;
enum PauseItemType : int;

/// The play screen: a top bar and a card table. It starts deal after deal, scores what the table reports, books the
/// end of a deal, and opens and answers the dialogs of play.
class GameLayer : public Layer,
                  public CardLayerDelegate,
                  public QVAlertLayerDelegate,
                  public DailyMissionLayerDelegate,
                  public DailyMissionActivityLayerDelegate,
                  public GameTopLayerDelegate,
                  public DailyChallengeLayerDelegate,
                  public DailyChallengeTipLayerDelegate,
                  public ThemesLayerDelegate,
                  public RankedMatchLayerDelegate {
public:
    struct Day {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    /// Which deal to start; by default the next of the player's draw mode.
    struct NextDeal {
        bool replay = false;
        bool ranked = false;
        std::optional<Day> challenge = {};
        /// A mission's draw mode, which becomes the player's.
        std::optional<CardPatternType> mission = {};
        /// Above 0, the new table fades in and waits this long before it deals.
        float fadeTime = 0;
    };

    /// Play begins half a second after the screen has entered. Null without a deal.
    static GameLayer* create(GameData* deal) { return make<GameLayer>(deal); }
    bool init(GameData* deal);

    GameLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(GameLayerDelegate* delegate) { delegate_ = delegate; }
    GameData* getGameData() const { return gameData_; }
    CardLayer* getCardLayer() const { return cardLayer_; }

    // ---- Starting deals (GameLayer.cpp)

    void gotoPlayNextLevel(const NextDeal& next);
    /// Starts the deal that a dialog chose, after an interstitial if one is due.
    void StayLayerDelegate_back(const NextDeal& next);
    /// Applies the settings that a cloud restore has changed.
    void saveProgressState(int state);
    virtual void backHomeAction() {}

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override { stopObserving(); }

    // ---- What the table and the bar report (GameLayerEvents.cpp, GameLayerWand.cpp)

    void cardLayerDelegate_LayerIsLock() override { topLayer_->layerIsLock(); }
    void cardLayerDelegate_LayerIsUnlock() override { topLayer_->layerIsUnlock(); }
    void cardLayerDelegate_movedCards(CardSprite* sprite, CardStackIndex from, CardStackIndex to, Point target,
                                      float duration, CardSuitTypes suit, int extraScore, bool first) override;
    void cardLayerDelegate_UpdateScoreLabel() override { topLayer_->updateScoreLabel(); }
    void cardLayerDelegate_DidNoMoreMoves() override;
    void cardLayerDelegate_StartShowGameSuccessAction() override;
    void cardLayerDelegate_GameSuccess() override;
    void cardLayerDelegate_DisplayNoMoreLayer() override;
    void cardLayerDelegate_DisplayPauseLayer() override { showPauseLayer(); }
    void cardLayerDelegate_DisplaySetLayer() override { showSettingLayer(); }
    void cardLayerDelegate_DisplayThemeLayer() override { showThemesLayer(); }
    void cardLayerDelegate_usePropMagicStick() override;
    void cardLayerDelegate_showNoMoreMovesLayer() override { showNoMoreMovesLayer(true); }
    void cardLayerDelegate_changeToAdUI(float, float) override {}
    void cardLayerDelegate_showLuckySpinLayer() override { showLuckySpinLayer(); }
    void cardLayerDelegate_WatchVideoLayer() override { showWatchVideoLayer(); }
    void cardLayerDelegate_ShowAutoCardTipLayer() override { showAutoCardTipLayer(); }
    void cardLayerDelegate_stopUpdateTime() override { topLayer_->stopUpdateTime(); }
    void gameTopLayerDelegate_Update() override;
    /// The buttons of a `BottomLayer`.
    void bottomLayerItemAction(BottomItemType item);

    // ---- What the dialogs report (GameLayerAnswers.cpp)

    void alertLayerDelegateDidDismiss(QVAlertLayer* dialog) override;
    void alertLayerDelegateDidPressMenuItem(QVAlertLayer* dialog, int code, float) override;
    void dailyMissionLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                            CardPatternType cards) override;
    void DailyMissionActivityLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType level,
                                                    CardPatternType cards) override;
    void dailyChallengeLayerDelegate_play(int year, int month, int day) override;
    void DailyChallengeTipLayerDelegate_play(int year, int month, int day) override;
    void DailyChallengeTipLayerDelegate_showChallengeLayer() override;
    void themesLayerDelegate_ShowDailyMissionActivityLayer() override;
    void rankedMatchLayerDelegate_GotoPlay(QVAlertLayer* dialog, LevelPatternType, CardPatternType) override;

    // ---- Opening dialogs (GameLayerDialogs.cpp). Most open nothing while another is showing.

    void showPauseLayer();
    void showSettingLayer();
    void showThemesLayer();
    void showLuckySpinLayer();
    void showWatchVideoLayer();
    void showAutoCardTipLayer();
    void showMissionLayer();
    /// True when the dialog opened.
    bool showRateUsLayer();
    void showHowToPlayLayer();
    void showQuitGameLayer();
    void showDailyChallengeLayer(int year = 0, int month = 0, bool afterFinish = false);
    void showRankedMatchLayer();
    void showRankedMatchGiveUpLayer(int points);
    void showNoMoreMovesLayer(bool fromWandButton);
    void showOneMoreGameLayer();
    void showShopLayer();
    void showDailyChallengeTipLayer();

private:
    /// The score that a moved card brings when it lands.
    struct Landing {
        RefPtr<CardSprite> sprite;
        CardStackIndex from;
        CardStackIndex to;
        int score;
        int rankedScore;
        bool counts;
    };

    void loadResources();
    bool layNewTable();
    void takeDealFromProfile(const NextDeal& next);
    void dailyChallengeLayer_play(Day day);
    void reportAbandonedDeal();
    void prepareGame(float wait);
    void showPkPrepare();
    void startDealCardsAction();
    void prapareGameFinished();
    void greetPlayer();
    void startClocks();
    bool isPlaying() const;
    void gameLeftHandedModeDidChanged();
    void gameAutoHintsModeDidChanged();
    void gameBgFitSpriteChanged();

    void showScore(const Landing& landing, Point target, float wait);
    void cardDidLand(const Landing& landing);
    void followMove(const Landing& landing);
    void showCardSuitEffect(Point point, float wait, int combo, CardSuitTypes suit);
    void showAddChipAction(CardSprite* sprite, float wait);
    void markDeadEnd();
    void gameSucceeSkiplayer();
    void endRankedDeal();

    /// In the style that the player has chosen; the showcase; the plain one. None spends a wand, and each is false when
    /// the wand finds no move.
    bool useWand();
    bool newUsePropMagicStick();
    bool usePropMagicStick();
    /// A dialog has taken the price: without a move, the player gets a wand back.
    void useSpentWand();
    /// Once the dialog has left.
    void useWandSoon(std::function<void()> use);
    bool waveWand(void (GameLayer::*style)(RegretData*), std::string_view styleName);
    RegretData* findWandMove();
    void usePropMagicStickTwoCard(RegretData* first);
    void usePropMagicStickTwoCard1(RegretData* first);
    float flyWand(const RegretData* first, const RegretData* second);

    void pausePlay();
    /// Pauses play; true when no dialog with that tag is in the way.
    bool makeWayForDialog(int tag = QVAlertLayer::kDefaultTag);
    bool showsDialog(int tag = QVAlertLayer::kDefaultTag) const { return getChildByTag<QVAlertLayer>(tag); }
    void open(QVAlertLayer* dialog);
    void onKeyReleased();

    void noMoreMovesDidReport(PauseItemType item);
    void pauseDidReport(PauseItemType item);
    void leaveDealFor(PauseItemType item, float wait);
    void askToGiveUp();
    void giveUp();

    RefPtr<GameData> gameData_;
    GameLayerDelegate* delegate_ = nullptr;
    std::vector<Sheet> sheets_;
    GameTopLayer* topLayer_ = nullptr;
    CardLayer* cardLayer_ = nullptr;
    /// Runs the delayed steps of this deal, so that they end with it.
    Node* dealSteps_ = nullptr;
    ColorLayer* bgShade_ = nullptr;
    CloudSaveFlow cloudSave_{this, this, [this] { pausePlay(); }};

    bool isReplay_ = false;
    bool winRecorded_ = false;
    bool isTimeOver_ = false;
};
