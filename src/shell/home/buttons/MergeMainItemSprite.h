#pragma once

#include "common_ui/FeatureButton.h"

class HomeMergeItemDelegate {
public:
    virtual void homeMergeItemDelegate_TimeOver() = 0;
    virtual void homeMergeItemDelegate_CollectionActionDone() {}

protected:
    ~HomeMergeItemDelegate() = default;
};

/// The way to the merge game. It counts down to the end of the event, and is marked while there is energy to spend.
class MergeMainItemSprite : public FeatureButton {
public:
    static MergeMainItemSprite* create(MenuCallback callback) { return make<MergeMainItemSprite>(std::move(callback)); }
    bool init(MenuCallback callback);

    HomeMergeItemDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HomeMergeItemDelegate* delegate) { delegate_ = delegate; }

    /// Makes the mark follow the energy.
    void checkRefreshView();
    /// Books the energy won in deals and flies it in. Returns the seconds that takes; 0 when there is none.
    float startCollectionAction();
    void stopUpdateTime();

private:
    void updateTime();
    void reportTimeOver();

    HomeMergeItemDelegate* delegate_ = nullptr;
};
