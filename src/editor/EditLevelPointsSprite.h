/*
 * Declares a menu button that remembers its level number.
 */
#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

/// A level's button in the editor's list.
class EditLevelPointsSprite : public QVMenuItemNormalSprite {
public:
    static EditLevelPointsSprite* create(MenuCallback callback, int level)
    {
        return make<EditLevelPointsSprite>(std::move(callback), level);
    }
    bool init(MenuCallback callback, int level);

    int getLevelPointIndex() const { return levelPointIndex_; }
    // Changes only the stored number; the digits on the face were made in init and stay as they
    // are.
    void setLevelPointIndex(int level) { levelPointIndex_ = level; }

private:
    int levelPointIndex_ = 0;
};
