#pragma once

#include "dialogs/PauseItemType.h"
#include "toolkit/widgets/QVAlertLayer.h"

class RewardedVideoOffer;
class VideoButton;

/// The rescue of a stuck deal: one wand move, for a wand, for coins or for a video. It takes the price and reports
/// `kPauseItemUseMagicStick`; the delegate dismisses it and makes the move.
class NoMoreMovesLayer : public QVAlertLayer {
public:
    static NoMoreMovesLayer* create(int /*wandsUsed*/, bool onRequest) { return make<NoMoreMovesLayer>(onRequest); }
    bool init(bool onRequest);

    /// The player turned down a rescue that came unasked: the delegate then opens the pause sheet.
    bool getDidClose() const { return didClose_; }
    void setDidClose(bool closed) { didClose_ = closed; }

    /// Closes the free-coins dialog if that is open, and otherwise this one.
    void layerDismiss();
    void onBackKey() override { layerDismiss(); }

    // Ways out for which the dialog shows no button.

    void newDealItemAction() { choose(kPauseItemWinningDeal); }
    void dailyChallengeItemAction() { choose(kPauseItemDailyChallenge); }
    void replayItemAction() { choose(kPauseItemReplay); }
    void homeItemAction() { choose(kPauseItemHome); }
    /// Uses a wand, or opens the shop when there is none.
    void magicItemAction();
    static Sprite* getReplayItemSprite();

private:
    Sprite* getBgSprite() override { return Sprite::create("AlertLayer/BG680x920.png"); }
    void loadResources() { addSpriteFramesWithFile("AlertLayer/NoMovesLayer.plist"); }
    void addWand(int wands);
    void addWandButtons(Point left, Point right);
    void addPaidButtons(Point left, Point right);

    void choose(PauseItemType code);
    void useItemAction();
    void goldItemAction();
    void videoItemAction();
    void closeItemAction();
    void showWatchVideoLayer();
    void grantMove();
    bool isCommitted() const;

    RewardedVideoOffer* video_ = nullptr;  // none while the player has a wand
    VideoButton* videoButton_ = nullptr;
    bool didClose_ = false;
    bool isOnRequest_ = false;
    bool isFirstEver_ = false;
    bool isPaid_ = false;
    bool hasPressedGold_ = false;
};
