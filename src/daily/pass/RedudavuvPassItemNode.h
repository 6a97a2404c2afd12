#pragma once

#include "daily/pass/PassRewardCell.h"

class RedudavuvPassLayer;

/// One level of the pass: its number on the line of progress, between its free reward and its video reward.
/// The top level has only the grand prize, which counts as a video reward.
class RedudavuvPassItemNode : public Node {
public:
    enum class Track { free, video };

    /// In art pixels.
    static constexpr float kHeight = 260;
    static constexpr float kTopLevelHeight = 560;

    /// Null without a screen. It takes no touch until `setTouchEnable`.
    static RedudavuvPassItemNode* create(int level, bool locked, RedudavuvPassLayer* screen)
    {
        return make<RedudavuvPassItemNode>(level, locked, screen);
    }
    /// Only the free reward, for the first-open guide to show over its shade.
    static RedudavuvPassItemNode* createGuide(int level, RedudavuvPassLayer* screen)
    {
        return make<RedudavuvPassItemNode>(level, screen);
    }
    bool init(int level, bool locked, RedudavuvPassLayer* screen);
    bool init(int level, RedudavuvPassLayer* screen) { return initGuide(level, screen); }

    int getLv() const { return level_; }
    bool getTouchEnable() const { return touchEnable_; }
    void setTouchEnable(bool enable);
    /// Null for a reward that the row does not have.
    PassRewardCell* getCell(Track track) const { return track == Track::free ? free_ : video_; }

    // Places in the list.
    /// The line of progress lies here while this is the player's level.
    float getLinPosY() const { return getBoundingBox().bottom(); }
    /// At the list's top edge, this height leaves the row before in sight.
    float getScrollLayerY() const { return getPositionY() + getContentSize().height; }
    /// The free reward's middle in another node; zero on the top level.
    Point getFreeBtnPos(const Node* layer) const;

    // The video reward's button, while that is still to be claimed.
    void showAdBtn() { video_->setLoading(false); }
    void showLodingBtn() { video_->setLoading(true); }
    bool isShowAdLoading() const { return video_->isLoading(); }
    void videoAdsCompleted() { showClaimBonusAction(Track::video); }

    /// Ticks off the free reward that the guide's row has paid.
    void showGuideClaimBonusAction() { free_->showClaimed(); }
    /// Pays a reward and records its claim, once.
    void showClaimBonusAction(Track track);
    /// Fills the row's stretch of the line.
    void showProgressAction(float seconds);
    /// Opens the level's rewards.
    void showLockAction();

private:
    bool initGuide(int level, RedudavuvPassLayer* screen);
    bool initRow(int level, bool locked, RedudavuvPassLayer* screen);
    PassRewardCell* addCell(Track track, bool locked);
    void addProgressSegment(bool locked);
    void addLevelBadge(bool locked);
    Node* addReachedNumber();
    Point badgePlace() const;
    Size segmentSize(bool filled) const;
    void cellAction(Track track);

    int level_ = 0;
    bool touchEnable_ = false;
    RedudavuvPassLayer* screen_ = nullptr;
    PassRewardCell* free_ = nullptr;
    PassRewardCell* video_ = nullptr;
    NineSlice* fill_ = nullptr;
    Skeleton* badge_ = nullptr;
    Node* lockedNumber_ = nullptr;
};
