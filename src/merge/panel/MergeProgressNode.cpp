/*
 * Builds a strip that scrolls sideways, with one icon per level over a bar, and follows the
 * highest level in the game data. A new level takes three calls: checkAdjustScrollLayerPos scrolls
 * to it, showNewProgressIconSp colours its icon, and startUpdateProgress lets the bar grow frame
 * by frame. Bar and icons are children of the scroll layer, so they move together. icons_ is
 * indexed by level, so the levels must start at 0 and have no gaps.
 */
#include "merge/panel/MergeProgressNode.h"

#include "common_ui/Effects.h"
#include "merge/panel/MergeProgressItemSprite.h"
#include "profile/features/merge/MergeGameData.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVProgressSprite.h"
#include "toolkit/widgets/scroll/QVScrollLayer.h"

namespace {

constexpr Size kStripSize{400, 43};
constexpr float kFirstIconX = 26;
constexpr float kIconStep = 51;
// In art pixels.
constexpr float kContentWidth = 900;
constexpr Rect kBarCaps{10, 0, 800, 26};

/// The strip starts to scroll after the first of these levels, and is at its end from the second.
constexpr int kLastLevelAtStart = 3;
constexpr int kFirstLevelAtEnd = 7;
constexpr float kScrollSpeed = 300;

// With ten steps from the first level to the last, each is worth 0.1 of the bar, or 0.0025 a frame
// while it grows.
constexpr float kProgressPerLevel = 1.0f / static_cast<int>(kMergeItemBase10);
constexpr int kFramesPerLevel = 40;
constexpr char kGrowthTimer[] = "growth";

}  // namespace

bool MergeProgressNode::init(MergeGameData* data)
{
    if (!data)
        return false;
    data_ = data;
    setContentSize(kStripSize);
    setAnchorPoint(kAnchorCenter);
    addChildAt(Sprite::createWithFrame("MergeLayer/proggressBottomBG.png"), getContentCenter());
    // The bars and icons are put into scroll_, so it has to exist first.
    addScrollView();
    // A full bar lies underneath as the track for bar_.
    addBar("MergeLayer/progressBg.png", 1);
    bar_ = addBar("MergeLayer/progress.png", reachedProgress());
    showAllItemSprite();
    for (const float end : {0.03f, 0.97f})
        addChildAt(Sprite::createWithFrame("MergeLayer/proggressStartBG.png"), kStripSize.at({end, 0.5f}));
    return true;
}

Size MergeProgressNode::getScrollBonusSize() const
{
    return {0.9f * kStripSize.width, kStripSize.height};
}

void MergeProgressNode::addScrollView()
{
    // The view is 0.9 of 400, so 360 wide, which leaves 20 free at each end.
    const Size view = getScrollBonusSize();
    scroll_ =
        addChildAt(QVScrollLayer::createList(view, kQVScrollLayerStyleHorizontal), getContentCenter() - view.center());
    scroll_->setSwallowTouches(false);
    scroll_->setContentSize({resNumber(kContentWidth), view.height});
}

QVProgressSprite* MergeProgressNode::addBar(const std::string& frame, float progress)
{
    QVProgressSprite* bar = QVProgressSprite::createWithFrameName(frame, resRect(kBarCaps));
    if (!bar)
        return nullptr;
    bar->setAnchorPoint(kAnchorLeft);
    bar->setProgressPercentage(progress);
    return scroll_->addChildAt(bar, {kFirstIconX, kStripSize.height / 2});
}

void MergeProgressNode::showAllItemSprite()
{
    for (int level = kMergeItemBase0; level <= kMergeItemBase10; ++level) {
        auto* icon = MergeProgressItemSprite::create(static_cast<MergeItemTypes>(level));
        icons_.push_back(scroll_->addChildAt(icon, {kFirstIconX + kIconStep * level, kStripSize.height / 2}, 1));
        if (level <= data_->getHighItemTypes())
            icon->showIconSprite(false);
    }
    scroll_->setContentOffset(offsetShowing(data_->getHighItemTypes()));
}

Point MergeProgressNode::offsetShowing(int level) const
{
    // Levels up to 3 give 0, level 5 gives -102, and from 7 on the content's right edge meets the
    // view's.
    if (level >= kFirstLevelAtEnd)
        return {getScrollBonusSize().width - scroll_->getContentSize().width, 0};
    return {-kIconStep * std::max(0, level - kLastLevelAtStart), 0};
}

MergeProgressItemSprite* MergeProgressNode::getItemForKey(int level) const
{
    return level >= 0 && level < std::ssize(icons_) ? icons_[level] : nullptr;
}

Point MergeProgressNode::getProgressItemPos(int level) const
{
    const Node* icon = getItemForKey(level);
    return icon ? icon->getWorldPosition() : Point{};
}

void MergeProgressNode::checkAdjustScrollLayerPos(int level)
{
    if (getItemForKey(level))
        scroll_->setContentOffset(offsetShowing(level), kQVScrollLayerOffsetAnimationSineIn, kScrollSpeed, 3.2f);
}

void MergeProgressNode::showNewProgressIconSp(int level)
{
    MergeProgressItemSprite* icon = getItemForKey(level);
    Node* panel = getParent();
    // The burst is added to the parent, at the icon's place converted by way of the window, so
    // without a parent the icon stays as it was too.
    if (!icon || !panel)
        return;
    icon->showIconSprite(true);
    panel->addChildAt(passingEffect(kMapAnimationMergeLight, "finger_fx_lv5"),
                      panel->convertToNodeSpace(icon->getWorldPosition()), 10);
}

float MergeProgressNode::reachedProgress() const
{
    return data_->getHighItemTypes() * kProgressPerLevel;
}

void MergeProgressNode::startUpdateProgress()
{
    // A second call during growth starts no second timer and needs none, since each frame reads
    // the target anew.
    if (bar_ && !isScheduled(kGrowthTimer))
        schedule(kGrowthTimer, 0, [this] { updateProgress(); });
}

void MergeProgressNode::updateProgress()
{
    const float shown = bar_->getProgressPercentage();
    const float next = shown + kProgressPerLevel / kFramesPerLevel;
    // The saved level falls back to 0 when the game ends, which is no reason for the bar to shrink.
    const float target = std::max(shown, reachedProgress());
    // Growing from 0.3 to 0.4 takes about 40 frames; the smaller value keeps the last one from
    // overshooting.
    bar_->setProgressPercentage(std::min(next, target));
    // With the saved level back at 0, the target is what is shown, so the timer stops at once.
    if (next >= target)
        stopUpdateProgress();
}

void MergeProgressNode::stopUpdateProgress()
{
    unschedule(kGrowthTimer);
}

void MergeProgressNode::isLock()
{
    scroll_->setTouchEnabled(false);
}

void MergeProgressNode::isUnlock()
{
    scroll_->setTouchEnabled(true);
}
