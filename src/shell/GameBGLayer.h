#pragma once

#include "common_ui/fish/FishShoal.h"
#include "dialogs/result/GameOverLayerDelegate.h"
#include "model/GameData.h"
#include "ranked/result/RankedMatchOverLayerDelegate.h"
#include "shell/SuspendLayer.h"
#include "shell/home/HomeLayerDelegate.h"
#include "table/GameLayerDelegate.h"

class GameBgFitSprite;
class GameLayer;
class HomeLayer;

enum GameSceneType : int { kGameSceneNone = 0, kGameScenePlay = 2 };

/// The root of the play scene. Over the background and its fish it shows the home screen, or the table, or the result
/// of a deal, and leads from each to the next.
class GameBGLayer : public Layer,
                    public GameLayerDelegate,
                    public HomeLayerDelegate,
                    public SuspendLayerDelegate,
                    public GameOverLayerDelegate,
                    public RankedMatchOverLayerDelegate {
public:
    /// It opens on home, unless `showTable` is set or this is the player's first launch.
    static Scene* scene(GameData* deal, GameSceneType type, bool showTable);
    static GameBGLayer* create(GameData* deal, GameSceneType /*type*/, bool showTable)
    {
        return make<GameBGLayer>(deal, showTable);
    }
    bool init(GameData* deal, bool showTable);

    GameSceneType getCurGameSceneType() const { return kGameSceneNone; }
    /// The deal on the table, or the one last shown.
    GameData* getGameData() const { return gameData_; }

    // ---- Home, table and result (GameBGLayer.cpp)

    /// Shows the deal of the current mode, dealing anew unless one is under way. The date is a daily challenge's.
    void showGameLayer(int year = 0, int month = 0, int day = 0);
    void hiddenGameLayer();
    void showHomeLayer();
    void hiddenHomeLayer();

    void homeLayerDelegate_showGameLayer() override;
    void homeLayerDelegate_GotoPlay(LevelPatternType level, CardPatternType cards, bool ranked) override;
    void homeLayerDelegate_playDailyChallenge(int year, int month, int day) override;
    void gameLayerDelegate_showHomeLayer() override { showHomeLayer(); }
    void gameLayerDelegate_showGameOverLayer() override;
    void gameLayerDelegate_updateGameData(GameData* deal) override;
    void gameOverLayerDelegate_Dismiss(bool newGame) override;
    void rankedMatchOverLayerDelegate_Dismiss() override { showHomeLayer(); }
    void suspendLayerDelegate_Dismiss() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override { stopObserving(); }

    // ---- Background, fish and effect (GameBGLayerScenery.cpp)

    /// Sets up the aquarium, if the background is one.
    void showAllFishSprite();
    /// Follows the player's choice of background effect.
    void showBgEffAnmation();
    void hiddenBgEffAnmation() { removeAndClear(bgEffect_); }
    /// Once a second, gives the fish the chance to speak.
    void startUpdateFishBubble();
    void stopUpdateFishBubble();
    void showBackgroundBlur(int zOrder);
    void hiddenBackgroundBlur();

    /// What no button or card takes stirs the water.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    static GameData* prepareDeal(int year, int month, int day);
    void showResultAfterInterstitial();
    void showResult();
    void closeResult();
    void saveProgressState(Object* state);

    void didChangedBg();
    void checkFishBubble();
    void stirWater(const Touch& touch, float depth);

    Sheet commonPictures_{"MainMenu/CommonResources.plist"};
    RefPtr<GameData> gameData_;
    GameLayer* table_ = nullptr;
    HomeLayer* home_ = nullptr;

    GameBgFitSprite* background_ = nullptr;
    Skeleton* aquarium_ = nullptr;
    FishShoal shoal_{this};
    Skeleton* bgEffect_ = nullptr;
    std::optional<int> bgEffectId_;
    Sprite* blur_ = nullptr;
    int blurredBgId_ = 0;
};
