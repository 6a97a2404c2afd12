#pragma once

#include "engine/Base.h"

class MergeLayer;

/// The screen that opened the merge panel.
class MergeLayerDelegate {
public:
    virtual void mergeLayerDelegateDidShow(MergeLayer* panel) = 0;
    virtual void mergeLayerDelegateWillDismiss() = 0;
    /// The panel leaves its parent right after this.
    virtual void mergeLayerDelegateDidDismiss(MergeLayer* panel) = 0;
    /// The chain is complete and its announcement closed: close the panel and end the event.
    virtual void mergeLayerDelegateFishPrize(MergeLayer* panel, int prize, Point from) = 0;
    /// The player wants a card game, to win more plays.
    virtual void mergeLayerDelegatePlayCardGame() = 0;

protected:
    ~MergeLayerDelegate() = default;
};
