#pragma once

#include "toolkit/widgets/QVMenuItemNormalSprite.h"

class QVLabel;

// The buttons of `NewGameTopLayer`, whose sheet must be loaded.

/// The player's title, which opens the chooser.
class TitleItem : public QVMenuItemNormalSprite {
public:
    static TitleItem* create(MenuCallback callback) { return make<TitleItem>(std::move(callback)); }
    bool init(MenuCallback callback);

    void showTitle(int title);

private:
    QVLabel* label_ = nullptr;
};

/// A row of the chooser: a title and the level that earns it.
class TitleBtnItem : public MenuItemSprite {
public:
    static constexpr Size kSize{300, 54};

    static TitleBtnItem* create(int title, MenuCallback callback)
    {
        return make<TitleBtnItem>(title, std::move(callback));
    }
    bool init(int title, MenuCallback callback);

    int getTitle() const { return title_; }
    void setChosen(bool chosen) { mark_->setVisible(chosen); }

private:
    int title_ = 0;
    Node* mark_ = nullptr;
};

/// A row that is not earned yet.
class TitleGrayItem : public TitleBtnItem {
public:
    static TitleGrayItem* create(int title) { return make<TitleGrayItem>(title); }
    bool init(int title);
};
