#pragma once

#include "merge/panel/MergeLayerDelegate.h"
#include "toolkit/widgets/QVAlertLayer.h"

/// The screen of the merge event: a board of five by five tiles on a panel.
class MergeLayer : public Layer {
public:
    static constexpr int kTag = 1016;

    static MergeLayer* create() { return make<MergeLayer>(); }
    bool init();

    void showInNode(Node* node);
    /// Closes the dialog that is open over the panel, or else the panel, unless something is under way.
    void dismiss();
    /// The event is over: closes the panel, whatever is open or under way on it.
    void dismissForTimeOver();

    MergeLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(MergeLayerDelegate* delegate) { delegate_ = delegate; }
    bool getIsShowing() const { return isShowing_; }
    bool getIsDismissing() const { return isDismissing_; }

private:
    MergeLayerDelegate* delegate_ = nullptr;
    bool isShowing_ = false;
    bool isDismissing_ = false;
};
