#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

class QVLabel;

/// The way to the trophy room. It counts the months that earned a cup, out of all months so far.
class CupBtn : public QVMenuItemNormalSprite {
public:
    static CupBtn* create(MenuCallback callback) { return make<CupBtn>(callback); }
    bool init(MenuCallback callback);

    void updatePassNum(int cups);
    /// The mark of a new cup.
    void showNewSprite() { newMark_->setVisible(true); }
    void hiddenNewSprite() { newMark_->setVisible(false); }

private:
    int months_ = 0;
    QVLabel* count_ = nullptr;
    Sprite* newMark_ = nullptr;
};
