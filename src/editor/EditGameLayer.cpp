/*
 * Runs a level on the real table and returns to its editing screen after a win or on the way home.
 * The level is taken from the deal at the start and handed back to a new editor scene.
 */
#include "editor/EditGameLayer.h"

#include "common_ui/GameBgFitSprite.h"
#include "common_ui/SceneOf.h"
#include "editor/EditLevelLayer.h"
#include "model/GameData.h"
#include "table/cards/CardLayer.h"
#include "toolkit/core/QVGameCommon.h"

Scene* EditGameLayer::scene(GameData* deal)
{
    return sceneOf(create(deal));
}

bool EditGameLayer::init(GameData* deal)
{
    if (!GameLayer::init(deal))
        return false;
    level_ = deal->getCurLevelConfig();
    addChildAt(GameBgFitSprite::create(), windowSize().at(kAnchorBottom), -1)->setAnchorPoint(kAnchorBottom);
    return true;
}

void EditGameLayer::backHomeAction()
{
    stage().showScene(EditLevelLayer::scene(level_), Transition::fade(0.5f));
}

void EditGameLayer::cardLayerDelegate_GameSuccess()
{
    // The table's own handling of the win comes first, before the scene changes.
    GameLayer::cardLayerDelegate_GameSuccess();
    backHomeAction();
}

void EditGameLayer::cardLayerDelegate_DidNoMoreMoves()
{
    QVGameCommon::showAlert("Waring", "No More Moves!", "OK");
    // Unlocks the cards so that play can go on after the message.
    getCardLayer()->layerIsUnlock();
}
