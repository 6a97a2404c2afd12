/*
 * Draws a merge piece from its MergeItemData and runs the countdown of its bubble. A one-second
 * timer adds the elapsed time to the data, so the label and the burst follow from the data and not
 * from the sprite. When the time is up, the data is reset, the icon is replaced and the delegate
 * hears of it. The icon rests at targetScale_ times iconScale_, apart from the node's own scale,
 * which moves and lights use.
 */
#include "merge/pieces/MergeItemSprite.h"

#include "common_ui/Effects.h"
#include "model/GameConfig.h"
#include "platform/GameSound.h"
#include "profile/DataSource.h"
#include "toolkit/core/resolution/QVRes.h"
#include "toolkit/widgets/QVLabelSpriteFrame.h"

namespace {

constexpr float kBubbleSeconds = 30;
constexpr float kScaleInBubble = 0.85f;
constexpr float kBurstSeconds = 1.34f;
constexpr double kLightGraceSeconds = 0.15;
constexpr char kCountdownTimer[] = "countdown";

/// X is the colon among the picture digits.
std::string clockDigits(int seconds)
{
    // 95 seconds give 01X35; whole hours drop out, so 3600 gives 00X00.
    return format("%.2dX%.2d", seconds / 60 % 60, seconds % 60);
}

}  // namespace

bool MergeItemSprite::init(MergeItemData* data)
{
    if (!data)
        return false;
    data_ = data;
    setAnchorPoint(kAnchorCenter);
    setContentSize(GameConfig::sharedGameConfig()->getMergeTileSize());
    showIconSprite();
    showBubbleSprite(false);
    showHighLevelSprite();
    return true;
}

void MergeItemSprite::showIconSprite()
{
    const std::string picture = data_->getFileStr();
    targetScale_ = getIsBubble() ? kScaleInBubble : 1;
    icon_ = addChildAt(picture.empty() ? Sprite::create() : Sprite::createWithFrame(picture), getContentCenter());
    icon_->setScale(restingIconScale());
}

void MergeItemSprite::setIconScale(float scale)
{
    // Swaps the old factor for the new one and keeps whatever else scales the icon: 0.935 at
    // factor 1.1 becomes 1.275 at 1.5. A factor of 0 cannot be divided out, so then only the field
    // changes.
    if (iconScale_ != 0)
        icon_->setScale(icon_->getScale() / iconScale_ * scale);
    iconScale_ = scale;
}

void MergeItemSprite::setCloseUp(const std::string& frame)
{
    // Read before the frame changes, since the finer picture may bring a size of its own.
    const Size size = icon_->getContentSize();
    icon_->setFrame(frame);
    icon_->setContentSize(size);
    removeAndClear(highLevelMark_);
}

void MergeItemSprite::showHighLevelSprite()
{
    if (data_->isHighLevel())
        highLevelMark_ = addChildAt(Sprite::createWithFrame("MergeLayer/highLevel.png"), getContentCenter(), 1);
}

// The bubble

void MergeItemSprite::showBubbleSprite(bool alreadyBlown)
{
    if (!getIsBubble())
        return;
    if (!bubble_)
        bubble_ = addChildAt(createEffect(kMapAnimationMergeBubble), getContentCenter(), 1);
    if (bubble_) {
        bubble_->play(alreadyBlown ? "pp_loop" : "pp_play");
        bubble_->queue("pp_loop", true);
    }
    if (!countdown_) {
        countdown_ = QVLabelSpriteFrame::create(clockDigits(kBubbleSeconds), "MergeLayer/yellowNum/");
        countdown_->setCharacterOffset({-2, 0});
        addChildAt(countdown_, getContentSize().at(kAnchorTop) - resPoint({0, 94}), 1);
    }
    startUpdateTime();
    // Fills the label at once from the time already waited, instead of a tick later.
    updateTime(0);
}

void MergeItemSprite::startUpdateTime()
{
    if (!isScheduled(kCountdownTimer))
        schedule(kCountdownTimer, 1, [this](float elapsed) { updateTime(elapsed); });
}

void MergeItemSprite::stopUpdateTime()
{
    unschedule(kCountdownTimer);
}

void MergeItemSprite::updateTime(float elapsed)
{
    if (!getIsBubble())
        return stopUpdateTime();
    // The timer goes on ticking but nothing is counted, so the countdown resumes by itself once
    // the flag is cleared.
    if (gameUser()->getIsPlayingAdsForMerge())
        return;
    data_->addWaitingTime(elapsed);
    const float remaining = kBubbleSeconds - data_->getWaitingTime();
    if (remaining <= 0)
        hiddenBubbleSpriteForTime(true);
    else
        countdown_->setString(clockDigits(static_cast<int>(remaining)));
}

void MergeItemSprite::hiddenBubbleSpriteForTime(bool timedOut)
{
    if (!getIsBubble())
        return;
    // Comes first because turnToGold takes the new picture from the data.
    data_->resetBubbleData(timedOut);
    targetScale_ = 1;
    stopUpdateTime();
    // The member is cleared while the skeleton still plays its end, so a later showBubbleSprite
    // makes a new one.
    if (Skeleton* bubble = std::exchange(bubble_, nullptr)) {
        bubble->play("pp_end");
        bubble->runAction(sequence(delay(kBurstSeconds), removeSelf()));
        playSound(kSoundEffectBubbleBreak);
    }
    countdown_->setString(clockDigits(0));
    std::exchange(countdown_, nullptr)->runAction(sequence(fadeOut(0.2f), removeSelf()));

    if (!timedOut) {
        icon_->runAction(scaleTo(0.1f, restingIconScale()));
        return;
    }
    turnToGold();
    // The first update runs inside init, before a delegate can be set.
    if (delegate_)
        delegate_->mergeItemDelegate_TimeOut(getItemIndex());
}

void MergeItemSprite::turnToGold()
{
    // The old icon shrinks away on its own; showIconSprite then points icon_ at a new one, which
    // stays hidden for the same 0.1 s.
    icon_->runAction(sequence(scaleTo(0.1f, 0), removeSelf()));
    showIconSprite();
    const float rest = restingIconScale();
    icon_->setScale(0.2f * iconScale_);
    icon_->setVisible(false);
    icon_->runAction(sequence(delay(0.1f), show(), scaleTo(0.15f, 1.3f * rest), delay(0.05f), scaleTo(0.1f, rest)));
}

// Lights

void MergeItemSprite::showLightAnimation()
{
    const Point behind = getContentSize().at({0.5f, 0.53f});
    if (Skeleton* light = addChildAt(playedEffect(kMapAnimationBonusLight, "active", 1.4f), behind, -1))
        light->queue("idle", true);
    playSound(kSoundEffectDailyBonusDisplay);
    runAction(sequence(scaleTo(0.2f, 1.05f * targetScale_), scaleTo(0.1f, 0.97f * targetScale_),
                       scaleTo(0.1f, targetScale_)));
}

void MergeItemSprite::showWillMergeLightAnimation()
{
    if (!glow_)
        glow_ = addChildAt(loopingEffect(kMapAnimationMergeLight, "finger_fx_loop"), getContentCenter(), -1);
    glowTime_ = now();
}

bool MergeItemSprite::checkIsVaildMergeForLight(const MergeItemData* other) const
{
    // Hiding the glow leaves glowTime_ alone, so a drop just after it still counts: 0.1 s ago
    // passes, 0.2 s does not. The test for more than 0 lets resetDisplayLightVaildTime end that at
    // once.
    return other && other->getMergeItemTypes() == getMergeItemType() && glowTime_ > 0 &&
           std::abs(now() - glowTime_) <= kLightGraceSeconds;
}
