#pragma once

#include "themes/shop/ThemeShop.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

/// A cell of the themes screen's lists. It knows nothing of prices or ownership: the screen tells it what to show.
class ThemesItem : public QVMenuItemNormalSprite {
public:
    /// Null for a theme that does not exist.
    static ThemesItem* create(Theme theme, MenuCallback callback)
    {
        return make<ThemesItem>(theme, std::move(callback));
    }
    bool init(Theme theme, MenuCallback callback);

    /// In points.
    static Size getCellSize(ThemesType type);
    /// The frame that stands for a theme; empty for one that does not exist.
    static std::string getPictureName(Theme theme);

    Theme getTheme() const { return theme_; }
    int getCardId() const { return theme_.id; }
    /// Shows another theme of the same kind, with no lock, frame or mark.
    void refreshWithId(int id);

    /// The padlock and the price; nothing for a price below 1.
    void showLockSprite(int price);
    /// Bursts the padlock, after which the check mark draws itself.
    void hiddenLockSprite();
    bool isLocked() const { return isLocked_; }

    void showSelectedSprite() { selection_->setVisible(true); }
    /// Takes the check mark along.
    void hiddenSelectedSprite();

    /// A new check mark, which draws itself from the left unless the item is locked.
    void showProgressTimes();
    void hiddenProgressTimes();
    /// A new check mark, already drawn so far.
    void setPercentage(float percentage);
    float getPercentage() const { return checkMark_ ? checkMark_->getPercentage() : 0; }

    void showNewSp() { newMark_->setVisible(true); }
    void hiddenNewSp() { newMark_->setVisible(false); }

private:
    void showLockAnimation();
    void dim(bool dimmed);
    void startUpdateTime();
    void stopUpdateTime();
    void updateTime();

    Theme theme_;
    Sprite* mat_ = nullptr;  // under a card face's strip only
    Sprite* picture_ = nullptr;
    Node* lock_ = nullptr;
    Node* selection_ = nullptr;
    ProgressBar* checkMark_ = nullptr;
    Sprite* newMark_ = nullptr;
    bool isLocked_ = false;
};

using ThemesBgItem = ThemesItem;
using ThemesCardFaceItem = ThemesItem;
using ThemesCardBackItem = ThemesItem;
