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
        return make<RedudavuvPassItemNode>(level, locked, screen, false);
    }
    /// Only the free reward, for the first-open guide to show over its shade.
    static RedudavuvPassItemNode* createGuide(int level, RedudavuvPassLayer* screen)
    {
        return make<RedudavuvPassItemNode>(level, false, screen, true);
    }
    bool init(int level, bool locked, RedudavuvPassLayer* screen, bool isGuide);

    int getLv() const { return level_; }
    void setTouchEnable(bool enable);
    /// Null for a reward that the row does not have.
    PassRewardCell* getCell(Track track) const { return track == Track::free ? free_ : video_; }

    /// Pays a reward and records its claim, once.
    void showClaimBonusAction(Track track);
    /// Fills the row's stretch of the line.
    void showProgressAction(float seconds);
    /// Opens the level's rewards.
    void showLockAction();

private:
    PassRewardCell* addCell(Track track, bool locked);
    void addProgressSegment(bool locked);
    void addLevelBadge(bool locked);
    Node* addReachedNumber();
    Point badgePlace() const;
    Size segmentSize(bool filled) const;
    void cellAction(Track track);

    int level_ = 0;
    RedudavuvPassLayer* screen_ = nullptr;
    PassRewardCell* free_ = nullptr;
    PassRewardCell* video_ = nullptr;
    NineSlice* fill_ = nullptr;
    Skeleton* badge_ = nullptr;
    Node* lockedNumber_ = nullptr;
};
