#pragma once

#include "themes/shop/ThemeShop.h"
#include "toolkit/widgets/QVMenuItemNormalSprite.h"

/// A cell of the themes screen's lists. It knows nothing of prices or ownership: the screen tells it what to show.
class ThemesItem : public QVMenuItemNormalSprite {
public:
    /// False for a theme that does not exist.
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

protected:
    /// For a kind that looks different under its padlock.
    virtual void dim(bool /*dimmed*/) {}

    Sprite* picture_ = nullptr;

private:
    void showLockAnimation();
    void startUpdateTime();
    void stopUpdateTime();
    void updateTime();

    Theme theme_;
    Node* lock_ = nullptr;
    Node* selection_ = nullptr;
    ProgressBar* checkMark_ = nullptr;
    Sprite* newMark_ = nullptr;
    bool isLocked_ = false;
};

/// A background, a background effect or a click effect.
class ThemesBgItem : public ThemesItem {
public:
    static ThemesBgItem* create(Theme theme, MenuCallback callback)
    {
        return make<ThemesBgItem>(theme, std::move(callback));
    }
};

/// Four cards of a face on a mat, grey while it is locked.
class ThemesCardFaceItem : public ThemesItem {
public:
    static ThemesCardFaceItem* create(int id, MenuCallback callback)
    {
        return make<ThemesCardFaceItem>(id, std::move(callback));
    }
    bool init(int id, MenuCallback callback);

private:
    void dim(bool dimmed) override;

    Sprite* mat_ = nullptr;
};

class ThemesCardBackItem : public ThemesItem {
public:
    static ThemesCardBackItem* create(int id, MenuCallback callback)
    {
        return make<ThemesCardBackItem>(Theme{kThemesCardBack, id}, std::move(callback));
    }
};
