#pragma once

#include "engine/Engine.h"

class QVLabel;

enum HomeBottomItemTypes : int {
    kHomeBottomItemDrawOne = 1,
    kHomeBottomItemDrawThree,
    kHomeBottomItemPlay,
    kHomeBottomItemDailyChallenge,
};

/// The buttons at the foot of the home screen: the two toggles of the draw mode, play, and the daily challenge.
class HomeBottomItem : public MenuItemSprite {
public:
    /// It shows the profile's draw mode, and has its type as its tag.
    static HomeBottomItem* create(MenuCallback callback, HomeBottomItemTypes type)
    {
        return make<HomeBottomItem>(std::move(callback), type);
    }
    bool init(MenuCallback callback, HomeBottomItemTypes type);

    /// A toggle's look.
    void refreshUi(bool chosen);
    bool isChosen() const { return glow_ && glow_->isVisible(); }
    /// The play button's icon.
    void refresPlayIcon(bool drawThree);

    // Bounces: after a win, and when a reward lands. Each returns the seconds to wait, or 0 during another.
    float showSucceedAction();
    float showFlyEnd() { return bounce(0.15f); }

    void selected() override;
    void unselected() override;

private:
    void buildToggle(bool drawThree);
    void buildWideButton(const std::string& plate, const std::string& icon, const std::string& key, float fontSize,
                         Color outline);
    Sprite* addPicture(const std::string& frame, Point place);
    void placePlayIcon(bool drawThree);
    float bounce(float squashSeconds);

    Node* body_ = nullptr;
    Sprite* glow_ = nullptr;
    Sprite* icon_ = nullptr;
    QVLabel* label_ = nullptr;
};
