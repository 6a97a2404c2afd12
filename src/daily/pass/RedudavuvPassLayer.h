#pragma once

#include "profile/features/pass/RedudavuvPassData.h"
#include "toolkit/widgets/QVAlertLayer.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

class PassKeyBar;
class RedudavuvPassItemNode;
class RewardedVideoOffer;

/// The pass season: its levels with their two rewards each. On opening it counts the keys won since the last visit
/// into levels and unlocks their rows; the very first opening guides the player to the first reward.
class RedudavuvPassLayer : public QVAlertLayer, public QVScrollLayerDelegate {
public:
    /// The screen is closing itself. Its claims post no news, so the delegate refreshes its counters.
    static constexpr int kCodeClosed = 0;

    static RedudavuvPassLayer* create() { return make<RedudavuvPassLayer>(); }
    bool init();

    /// Closes the help when that is open, else the screen. Ignored during an animation or a video.
    void layerDismiss();
    void showRedudavuvPassHelpLayer();

    // For the rows.

    /// Says how a locked level is opened.
    void showTipsText();
    /// Pays the row's free reward, or starts the video for its other one.
    void claimFreeReward(RedudavuvPassItemNode* row);
    void requestVideo(RedudavuvPassItemNode* row);

    void onBackKey() override { layerDismiss(); }
    void layerIsLock() override;
    void layerIsUnlock() override;

private:
    Sprite* getBgSprite() override { return nullptr; }
    int alertLayerMenuZOrder() override { return 4; }
    void didShowActionDone() override;
    void loadResources() { addSpriteFramesWithFile("AlertLayer/RedudavuvPassLayer.plist"); }
    void setLocked(bool locked);
    /// The season that the screen opened on has been wound up meanwhile.
    bool isSeasonSettled() const;
    /// Closes the screen if so, and says whether it did.
    bool leaveSettledSeason();

    // Building.
    void addHeader();
    Size getScrollBonusSize() const;
    void addList();
    void addProgressLine();
    void addVideoOffer();

    // The list.
    /// Null for level 0.
    RedudavuvPassItemNode* rowOfLevel(int level) const;
    Point getLineAnimationPos(int level) const;
    /// The list's offset that has this height of its content at its top edge, as far as it scrolls.
    Point offsetForTop(float y) const;
    void scrollLayerMoveAction(float seconds);
    void updateItemVisable();
    void scrollLayerDidScroll(QVScrollLayer*) override { updateItemVisable(); }

    // Keys into levels.
    void repairProgress();
    void refreshKeyBar();
    void updateTopLvNum();
    void countHeldKeys();
    void checkUpdateLevel();
    void showUpdateLevelAction();
    void updateLevelEnd();

    // The first opening.
    void showGuide();
    void guideFreeBtn();

    // The video track.
    /// The row's video has started: its end will pay that row.
    void touchAdItemVideoAdsCompleted(RedudavuvPassItemNode* row);
    void endVideo(bool completed);
    void checkRefreshView(bool ready);

    RefPtr<RedudavuvPassData> passData_;
    double seasonEnd_ = 0;
    int level_ = 0;
    int levelUps_ = 0;
    bool isLocked_ = false;
    /// The guide is to run, and the help to follow the next automatic scroll.
    bool isGuidePending_ = false;

    PassKeyBar* keyBar_ = nullptr;
    QVScrollLayer* list_ = nullptr;
    std::vector<RedudavuvPassItemNode*> rows_;
    Node* progressLine_ = nullptr;
    Node* guide_ = nullptr;
    RewardedVideoOffer* video_ = nullptr;
    RedudavuvPassItemNode* requestingRow_ = nullptr;  // the last to ask for a video
    RedudavuvPassItemNode* watchingRow_ = nullptr;    // the one whose video is on
};
