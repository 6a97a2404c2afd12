#pragma once

#include "engine/Engine.h"

class QVLabel;

enum GoldType : int {
    kGoldCoins = 1,      ///< a coin claim pays
    kGoldMagic,          ///< counts wands
    kGoldCoinsPlus,      ///< with a plus sign; a coin claim only shows
    kGoldCoinsPlusHome,  ///< with a plus sign; a coin claim pays
};

/// The counter of coins or wands. It follows "GoldDidChanged", and rewards fly into it.
/// Each claim starts at a point of the window and returns the seconds to wait for it.
class GoldSprite : public Node {
public:
    static GoldSprite* create(GoldType type) { return make<GoldSprite>(type); }
    /// Placed where a dialog shows it: coins at the window's top right, wands at its top left, below the cut-out.
    static GoldSprite* createInCorner(GoldType type);
    bool init(GoldType type);

    /// Sprays coins into the counter, having paid them if its type pays. A wand counter flies `node` instead.
    float showClaimGoldAction(int amount, Point start, Node* node = nullptr, float scale = 0.2f, bool centred = true);
    /// Flies the caller's picture of wands that are already paid.
    float showClaimMagicAction(int amount, Point start, Node* node);
    /// Pays the wands and flies one.
    float showClaimMagicAction(int amount, Point start);

    /// Shows the profile's count at once.
    void updateNum();
    int getShownCount() const { return static_cast<int>(shown_); }
    /// Where rewards land, in the window.
    Point getIconWorldPosition() const { return icon_->getWorldPosition(); }

private:
    int profileCount() const;
    void showCount(int count);
    void aimAt(int count);
    void goldNumDidChange();

    float sprayCoins(Point from);
    void updateGoldlLabelAnimation();
    void showGoldAnimation();
    void goldAnimationDone(Node* flash);
    void claimMagicActionDone();

    Action* raiseFigure(int amount, Point from, float appear, float rise, float vanish);
    Action* raiseFigureBesideWand(int amount, Point from, float flight);
    Point iconInParent() const;

    GoldType type_ = kGoldCoins;
    Sprite* icon_ = nullptr;
    QVLabel* label_ = nullptr;
    float shown_ = 0;
    float target_ = 0;
    float span_ = 0;
    bool isFlashing_ = false;
};
