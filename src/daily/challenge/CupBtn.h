#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

class QVLabel;

/// The way to the trophy room. It counts the months that earned a cup, out of all months so far.
class CupBtn : public QVMenuItemNormalSprite {
public:
    static CupBtn* create(MenuCallback callback) { return make<CupBtn>(callback); }
    bool init(MenuCallback callback);

    void updatePassNum(int cups);
    /// Whether it wears the mark of a new cup.
    void setNew(bool isNew) { newMark_->setVisible(isNew); }

private:
    int months_ = 0;
    QVLabel* count_ = nullptr;
    Sprite* newMark_ = nullptr;
};
