#pragma once

#include "engine/Engine.h"
#include "model/levels/LevelConfig.h"

class EditCardLayer;

/// The editing screen of one level. Changes reach a file only by saving or by a test play.
class EditLevelLayer : public Layer {
public:
    static constexpr Color kBackground{14, 72, 50};

    static Scene* scene(LevelConfig* level);
    static EditLevelLayer* create(LevelConfig* level) { return make<EditLevelLayer>(level); }
    bool init(LevelConfig* level);

    LevelConfig* getLevelConfig() const { return level_; }

    /// Switch the buttons off and on.
    void layerIsLock() { menu_->setEnabled(false); }
    void layerIsUnlock() { menu_->setEnabled(true); }

private:
    void addTopRow();
    void addTypeToggle();
    void addHeadings();
    void showCards();

    void backToLevelPointsAction();
    void saveLevelToFileAction();
    void randomLevelAction();
    void checkSameLevelAction();
    void showCheckingLevelSame() { layerIsLock(); }
    void hiddenCheckingLevelSame() { layerIsUnlock(); }
    void tryToPlayAction();
    void levelAstItemAction(int toggleIndex);

    /// Loads the level of the chosen type.
    void refreshEditJewelLayer();
    /// Whether all 52 cards are there; an alert names the first that is not.
    bool checkCardsLawful() const;
    /// An alert says so when it fails.
    bool saveLevel() const;

    Sheet sheet_{"EditResources/EditResources.plist"};
    RefPtr<LevelConfig> level_;
    Menu* menu_ = nullptr;
    EditCardLayer* cards_ = nullptr;
    GamePatternType levelType_ = kGamePatternDrawOne;
    int baseLevelID_ = 0;
};
