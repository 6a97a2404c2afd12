#pragma once

#include "model/levels/LevelConfig.h"
#include "table/GameLayer.h"

/// The real table, for trying a level out. Its ways home and to the themes lead back to the editor.
class EditGameLayer : public GameLayer {
public:
    static Scene* scene(GameData* deal);
    static EditGameLayer* create(GameData* deal) { return make<EditGameLayer>(deal); }
    bool init(GameData* deal);

    void backHomeAction() override;
    void cardLayerDelegate_DisplayThemeLayer() override { backHomeAction(); }
    /// There is no result dialog here, so a win leads back as well.
    void cardLayerDelegate_GameSuccess() override;
    /// Only says so; play goes on.
    void cardLayerDelegate_DidNoMoreMoves() override;

private:
    Sheet commonSheet_{"MainMenu/CommonResources.plist"};
    /// Kept apart from the deal, which a new game from the pause dialog replaces.
    RefPtr<LevelConfig> level_;
};
