#pragma once

#include "common_ui/EventNotice.h"

/// Announces the start of a merge event. Its opener reads `getDidColse` when it has gone.
class MergeUnlockLayer : public EventNotice {
public:
    static MergeUnlockLayer* create() { return make<MergeUnlockLayer>(); }
    bool init();

    /// Counts as the cross: the player does not want to start now.
    void onBackKey() override { closeItemAction1(); }

private:
    void loadResources() { addSpriteFramesWithFile("AlertLayer/ActivityCommon.plist"); }
};
