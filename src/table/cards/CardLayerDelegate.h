#pragma once

#include "engine/Base.h"
#include "model/CardTypes.h"

class CardSprite;

/// What the card table tells the play screen.
class CardLayerDelegate {
public:
    virtual void cardLayerDelegate_LayerIsLock() = 0;
    virtual void cardLayerDelegate_LayerIsUnlock() = 0;
    /// A card has moved in the model and lands on `target` after `duration` seconds. Of the reports of one action,
    /// the `first` counts as the player's move. A stock action has no sprite and no piles; an undo has no sprite.
    /// The table starts no win until the duration of every report has passed.
    virtual void cardLayerDelegate_movedCards(CardSprite* sprite, CardStackIndex from, CardStackIndex to, Point target,
                                              float duration, CardSuitTypes suit, int extraScore, bool first) = 0;
    /// A touch has picked a card.
    virtual void cardLayerDelegate_onTouchBegan() {}
    virtual void cardLayerDelegate_gameOver() {}
    /// The table itself has changed the score, for a move of the wand.
    virtual void cardLayerDelegate_UpdateScoreLabel() = 0;
    /// The table stays locked for the delegate to unlock.
    virtual void cardLayerDelegate_DidNoMoreMoves() = 0;
    /// The win animation starts; and it has ended or been skipped. Each is sent once.
    virtual void cardLayerDelegate_StartShowGameSuccessAction() = 0;
    virtual void cardLayerDelegate_GameSuccess() = 0;

    /// The hint button found no move.
    virtual void cardLayerDelegate_DisplayNoMoreLayer() = 0;
    /// The new-game, settings and themes buttons.
    virtual void cardLayerDelegate_DisplayPauseLayer() = 0;
    virtual void cardLayerDelegate_DisplaySetLayer() = 0;
    virtual void cardLayerDelegate_DisplayThemeLayer() = 0;
    /// The wand button, with a wand in hand and without one.
    virtual void cardLayerDelegate_usePropMagicStick() = 0;
    virtual void cardLayerDelegate_showNoMoreMovesLayer() = 0;
    /// The bar is moving to `offset` points above the bottom edge.
    virtual void cardLayerDelegate_changeToAdUI(float duration, float offset) = 0;
    /// The two offer buttons.
    virtual void cardLayerDelegate_showLuckySpinLayer() = 0;
    virtual void cardLayerDelegate_WatchVideoLayer() = 0;
    virtual void cardLayerDelegate_ShowAutoCardTipLayer() = 0;
    /// Auto-complete starts.
    virtual void cardLayerDelegate_stopUpdateTime() = 0;

protected:
    ~CardLayerDelegate() = default;
};
