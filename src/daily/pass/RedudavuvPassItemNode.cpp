/*
 * Lays out one level of the pass as a row with reward cells, a piece of the progress line and the
 * level's badge. A tap goes from a cell through cellAction to the screen, while
 * showClaimBonusAction pays the reward and records the claim. showProgressAction and
 * showLockAction play the moment a level is reached. The top level has no free cell and a guide
 * row no video cell, so code that handles both cells must expect null.
 */
#include "daily/pass/RedudavuvPassItemNode.h"

#include "common_ui/Buttons.h"
#include "common_ui/Effects.h"
#include "daily/pass/PassPieces.h"
#include "daily/pass/RedudavuvPassLayer.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "profile/features/DataCfg.h"
#include "profile/features/pass/ActivityData2.h"
#include "toolkit/core/QvUtilityClass.h"
#include "toolkit/core/resolution/QVRes.h"

namespace {

using Kind = PassRewardCell::Kind;
using State = PassRewardCell::State;

// Art pixels.
constexpr float kCellInset = 175;
constexpr float kSegmentWidth = 25;
/// The top level's badge stands above its prize, and the line ends there.
constexpr float kTopBadgeDepth = 80;

}  // namespace

bool RedudavuvPassItemNode::init(int level, bool locked, RedudavuvPassLayer* screen)
{
    if (!initRow(level, locked, screen))
        return false;
    video_ = addCell(Track::video, locked);
    // The first level has no row above to be divided from.
    if (level > 1)
        addChildAt(passSprite("itemIlne"), getContentSize().at(kAnchorTop));
    addProgressSegment(locked);
    addLevelBadge(locked);
    return true;
}

bool RedudavuvPassItemNode::initGuide(int level, RedudavuvPassLayer* screen)
{
    // A guide row is always unlocked and has neither line nor badge. Since lockedNumber_ stays
    // null, showLockAction does nothing on it.
    return initRow(level, false, screen);
}

bool RedudavuvPassItemNode::initRow(int level, bool locked, RedudavuvPassLayer* screen)
{
    if (!screen)
        return false;
    level_ = level;
    screen_ = screen;
    // The size and level_ must be set before addCell, which places the cell and looks up its
    // reward by them.
    setContentSize({windowSize().width, resNumber(level == kPassTopLevel ? kTopLevelHeight : kHeight)});
    setAnchorPoint(kAnchorCenter);
    if (level < kPassTopLevel)
        free_ = addCell(Track::free, locked);
    return true;
}

PassRewardCell* RedudavuvPassItemNode::addCell(Track track, bool locked)
{
    const RedudavuvPassCfg cfg = DataCfg::getRedudavuvPassCfg(level_);
    const int claims = activityData()->getPassItemState(level_);
    const bool isFree = track == Track::free;
    // One number holds both claims of a level, the free one as A and the video one as B, in the
    // order showClaimBonusAction packs them.
    const bool isClaimed = isFree ? QvUtilityClass::UnpackBoolA(claims) : QvUtilityClass::UnpackBoolB(claims);
    const Kind kind = isFree ? Kind::free : level_ == kPassTopLevel ? Kind::grandPrize : Kind::video;
    const auto reward = isFree ? PassRewardCell::Reward{cfg.freeGold, cfg.freeWands}
                               : PassRewardCell::Reward{cfg.videoGold, cfg.videoWands};
    // Claimed is asked first, so a claimed reward keeps its tick even if the row is built as
    // locked.
    const State state = isClaimed ? State::claimed : locked ? State::locked : State::open;

    const Size size = getContentSize();
    Point place{isFree ? resNumber(kCellInset) : size.width - resNumber(kCellInset), 0.55f * size.height};
    if (kind == Kind::grandPrize)
        place = size.at({0.5f, 0.45f});
    auto* cell = PassRewardCell::create(kind, reward, state, [this, track] { cellAction(track); });
    // A cell made after setTouchEnable still follows the row's current setting.
    cell->setTouchEnable(touchEnable_);
    return addChildAt(cell, place, 5);
}

Size RedudavuvPassItemNode::segmentSize(bool filled) const
{
    // An ordinary segment reaches 2 art pixels past its row, so it overlaps the next one without a
    // gap. The top one stops at its badge.
    const float length = level_ == kPassTopLevel ? kTopBadgeDepth : kHeight + 2;
    return resSize({kSegmentWidth, filled ? length : 0});
}

void RedudavuvPassItemNode::addProgressSegment(bool locked)
{
    const auto hang = [this](const char* picture, Size size) {
        NineSlice* segment =
            addChildAt(NineSlice::createWithFrame(passFrame(picture)), getContentSize().at(kAnchorTop), 2);
        segment->setAnchorPoint(kAnchorTop);
        segment->setContentSize(size);
        return segment;
    };
    hang("itemProgressBG", segmentSize(true));
    // The background has its full length from the start; in a locked row the fill begins at zero
    // for showProgressAction to lengthen.
    fill_ = hang("itemProgress", segmentSize(!locked));
}

Point RedudavuvPassItemNode::badgePlace() const
{
    return level_ == kPassTopLevel ? belowTop(getContentSize(), kTopBadgeDepth) : getContentCenter();
}

void RedudavuvPassItemNode::addLevelBadge(bool locked)
{
    badge_ = addChildAt(loopingEffect(kGameAnimationPassLevelUp, locked ? "blue" : "green"), badgePlace(), 6);
    // Besides showing the number, lockedNumber_ marks the row as still locked for showLockAction.
    if (locked)
        lockedNumber_ = addChildAt(passDigits(std::to_string(level_), "levelNum"), badgePlace(), 6);
    else
        addReachedNumber();
}

Node* RedudavuvPassItemNode::addReachedNumber()
{
    return addChildAt(plainLabel(std::to_string(level_), 44, 0, {140, 44, 0}), badgePlace(), 6);
}

Point RedudavuvPassItemNode::getFreeBtnPos(const Node* layer) const
{
    // Without a free cell or a layer the result is the origin, which a caller cannot tell from a
    // real place.
    return free_ && layer ? layer->convertToNodeSpace(free_->getWorldPosition()) : Point{};
}

void RedudavuvPassItemNode::setTouchEnable(bool enable)
{
    touchEnable_ = enable;
    for (PassRewardCell* cell : {free_, video_}) {
        if (cell)
            cell->setTouchEnable(enable);
    }
}

void RedudavuvPassItemNode::cellAction(Track track)
{
    // The call comes from the cell itself, so the cell for this track exists.
    if (getCell(track)->getState() == State::locked)
        screen_->showTipsText();
    else if (track == Track::free)
        screen_->claimFreeReward(this);
    else
        screen_->requestVideo(this);
}

void RedudavuvPassItemNode::showClaimBonusAction(Track track)
{
    // Only an open cell pays, and showClaimed below ends that state, so a repeated call for the
    // same reward adds nothing.
    PassRewardCell* cell = getCell(track);
    if (!cell || cell->getState() != State::open)
        return;
    playSound(kSoundEffectCollectionBonus);
    gameUser()->addGoldCoinsNum(cell->getReward().gold);
    gameUser()->addPropNumber(kPropMagicStick, cell->getReward().wands);
    const int claim = QvUtilityClass::pack2Bool(track == Track::free, track == Track::video);
    // Merged with the stored claims: when the free reward is already taken, claiming the video one
    // leaves both marked.
    activityData()->changePassItemState(level_, activityData()->getPassItemState(level_) | claim);
    cell->showClaimed();
    cell->raiseReward(screen_->getBgNode());
}

void RedudavuvPassItemNode::showProgressAction(float seconds)
{
    // fill_ is made by init alone, so this must not be called on a guide row.
    fill_->runAction(resizeTo(seconds, segmentSize(true)));
}

void RedudavuvPassItemNode::showLockAction()
{
    // Null for a row that is already unlocked, so the sound and the animations play once.
    if (!lockedNumber_)
        return;
    playSound(kSoundEffectLockBreak);
    // Unlocking changes the cells' state at once, so their buttons exist before the animations
    // end.
    for (PassRewardCell* cell : {free_, video_}) {
        if (cell)
            cell->unlock();
    }
    if (badge_) {
        badge_->play("green_blue");
        badge_->queue("green", true);
    }
    // The field is emptied before the label removes itself, so no later call can reach a removed
    // node.
    std::exchange(lockedNumber_, nullptr)->runAction(sequence(scaleTo(0.25f, 0), removeSelf()));
    Node* number = addReachedNumber();
    number->setScale(0);
    number->runAction(scaleTo(0.25f, 1));
}
