#pragma once

#include "profile/PropData.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

/// A button that shows one of the player's props. "GameLayer/BottomLayer.plist" must be loaded.
class PropSprite : public QVMenuItemNormalSprite {
public:
    /// Null for a prop that the profile lacks or that has no picture.
    static PropSprite* create(PropID id, MenuCallback callback) { return make<PropSprite>(id, std::move(callback)); }
    bool init(PropID id, MenuCallback callback);

    static std::string getIconFileName(PropID id);
    PropData* getPropData() const { return prop_; }

private:
    RefPtr<PropData> prop_;
};
