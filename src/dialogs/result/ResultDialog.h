#pragma once

#include "toolkit/widgets/QVAlertLayer.h"

class GameData;
class GameOverAdItem;
class QVLabel;
class RewardedVideoOffer;

/// What the results of an ordinary and of a ranked deal share: rows that fly in, the offer to double, the day's wins
/// and the one way out. Each lays out a page of 768 by 1280 art pixels.
class ResultDialog : public QVAlertLayer {
public:
    ResultDialog();
    ~ResultDialog() override;

    /// The OK button: closes a dialog that stands over the result, or else the result.
    void closeItemAction();
    /// The back key: closes the result with whatever stands over it. False while that is refused.
    bool closeLayerDismiss();
    void onBackKey() override { closeLayerDismiss(); }
    /// Pays what is owed, tells the delegate and goes. Only the first call counts.
    void startGoldBonusAction();

    void onEnterTransitionDidFinish() override { playSoundEffect(kSoundEffectGameSuccessWow); }

protected:
    static constexpr float kFirstRowDelay = 0.5f;
    static constexpr float kRowInterval = 0.2f;
    static constexpr int kCountUpSteps = 40;

    /// The two names are those of the dialog's analytics events and of the one for a completed video.
    bool init(GameData* deal, const std::string& category, const std::string& levelEvent);

    /// The button that doubles.
    virtual GameOverAdItem* createVideoItem(MenuCallback callback, bool needsVideo, float pulseDelay) const = 0;
    /// The text of the doubled figure at a step of its count-up, from 0 to `kCountUpSteps`.
    virtual std::string countUpText(int step, int multiple) const = 0;
    /// Adds the second share of a doubled reward to the profile.
    virtual void payDouble() = 0;
    virtual void reportDismiss() = 0;

    /// The point so many art pixels below the page's top.
    Point onPage(float standard, float tall) const;
    /// The row shrinks into its place after `wait`.
    void addRow(Node* row, Point place, float wait);
    /// The figure that a double counts up.
    void setDoubledFigure(QVLabel* figure) { figure_ = figure; }
    /// Offers the double.
    void showVideoItemSprite(Point place, float wait);
    void addOkButton(Point place, float wait);
    /// Lets the player act when the panel has had its say.
    void showDailyWinPanel(float wait, bool countsAsWin);
    /// Lets the player act after `wait`; for a result without the day's wins.
    void releaseAfter(float wait);
    /// Ends the player's say and pays what is owed. False when that has happened before.
    bool settle();
    bool acceptsInput() const;

    RefPtr<GameData> deal_;
    GameOverAdItem* videoItem_ = nullptr;

private:
    Sprite* getBgSprite() override { return nullptr; }
    Size alertLayerBackgroundContentSize() override;
    Point getBackgroundPos() override;
    static Node* getButtonSprite();
    void addVideoOffer(const std::string& levelEvent);

    void videoItemAction();
    void grantDouble();
    void videoAdsCompletedAction();
    float showMultipleLabelChange();

    void showDailyWinLayer(int gold, int wands);
    void onDailyHelpAction();

    std::string category_;
    RefPtr<RewardedVideoOffer> video_;  // in the tree only while there is something to double
    QVLabel* figure_ = nullptr;
    Skeleton* finger_ = nullptr;
    bool needsVideo_ = false;  // the one free double has been used
    bool isHeld_ = true;       // an animation must end before the player acts
    bool isDoubled_ = false;
    bool isSettled_ = false;
    bool hasPressed_ = false;
};
