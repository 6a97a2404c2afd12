/*
 * Builds a day's badge from two stacked sprites, the disc below and the crown above. The crown's
 * visibility tells whether the day is solved, its opacity whether the sweep is still to come. The
 * sweep raises the opacity alone, so a crown that setStatus hid stays hidden.
 */
#include "daily/challenge/IconNode.h"

#include "common_ui/Effects.h"

namespace {

constexpr float kSweepTime = 0.67f;

}  // namespace

bool IconNode::init(DailyItemType state, bool awaitsSweep)
{
    setContentSize({50, 50});
    setAnchorPoint(kAnchorCenter);
    addChildAt(Sprite::createWithFrame("DailyChallengeLayer/ic_crown_round_unsolved.png"), getContentCenter());
    crown_ = addChildAt(Sprite::createWithFrame("DailyChallengeLayer/ic_crown_round_gold.png"), getContentCenter(), 2);
    setStatus(state, awaitsSweep);
    return true;
}

void IconNode::setStatus(DailyItemType state, bool awaitsSweep)
{
    crown_->setVisible(isSolved(state));
    crown_->setOpacity(awaitsSweep ? 0 : 255);
    // The old gleam goes first, so repeated calls don't stack them. A kDailyItemSolvedAlt day gets
    // the crown without a gleam.
    removeAndClear(gleam_);
    if (state == kDailyItemSolved)
        gleam_ = crown_->addChildAt(loopingEffect(kGameAnimationMedalSweep), crown_->getContentCenter());
}

float IconNode::showSweepAction(float wait)
{
    crown_->runAction(sequence(delay(wait), call([this] { showStar(); }), fadeIn(kSweepTime)));
    return kSweepTime;
}

void IconNode::showStar()
{
    addChildAt(passingEffect(kGameAnimationNumberChange, "active", 0.55f), getContentSize().at({0.55f, 0.655f}), 10);
}

void IconNode::showIcon()
{
    crown_->setVisible(true);
    crown_->setOpacity(255);
}
